#include "game/fishing/AimMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/art/MarkerArt.h"
#include "game/fishing/FirstPersonLook.h"
#include "game/fishing/PlayerController.h"
#include "game/ui/LangLabel.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiPalette.h"

using engine::Vector3;

void AimMarker::ShowLabel(bool show) {
    if (label && label->gameObject()->activeSelf() != show) label->gameObject()->SetActive(show);
}

void AimMarker::OnDisable() {
    ShowLabel(false);
}

void AimMarker::LateUpdate() {
    PlayerController* rig = player.get();
    engine::Camera* cam = engine::Camera::main();
    engine::GameObject* marker = rig && rig->MarkerTransform ? rig->MarkerTransform->gameObject() : nullptr;
    if (!marker || !marker->activeInHierarchy() || !cam || !ring) {
        ShowLabel(false);
        return;
    }
    const Vector3 eye = cam->transform()->position();
    const Vector3 at = rig->MarkerTransform->position();
    const float distance = std::max(engine::Vec3::Distance(eye, at), 1e-3f);
    const float size = std::clamp(distance / trueSizeWithin, 1.f, maxGrowth);

    // Far off a ring lying on the water is seen almost edge on: it turns its far side up until it
    // is seen from at least the least angle, and rises so that its near side stays on the water.
    Vector3 flat(at.x - eye.x, 0.f, at.z - eye.z);
    const float flatLength = glm::length(flat);
    flat = flatLength > 1e-4f ? flat / flatLength : rig->transform()->forward();
    const float seenFrom = std::atan2(eye.y - at.y, flatLength) * engine::Mathf::Rad2Deg;
    const float tilt = std::clamp(leastViewAngle - seenFrom, 0.f, 90.f);
    const float yaw = std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg;
    const engine::Quaternion turn =
        engine::Quat::AngleAxis(yaw, engine::Vec3::up) * engine::Quat::AngleAxis(-tilt, engine::Vec3::right);
    const Vector3 stand = at + engine::Vec3::up * (ringRadius * size * std::sin(tilt * engine::Mathf::Deg2Rad));

    // The same picture drawn nearer: a copy k times as large k times as far from the eye looks the
    // same, so one within arm's length covers the boat instead of hiding behind it.
    const float standDistance = std::max(engine::Vec3::Distance(eye, stand), 1e-3f);
    const float k = std::min(1.f, drawnWithin / standDistance);
    ring->setPosition(eye + (stand - eye) * k);
    ring->setRotation(turn);
    ring->setLocalScale(Vector3(size * k));

    // Only while the player can aim: not while the game is held (the pause menu, the end of a game,
    // the tutorial) nor while the look is (a practice series).
    const bool canAim =
        engine::Time::timeScale() > 0.f && (!rig->fpsController || rig->fpsController->isActiveControl());
    if (!label || !labelArea || !canAim) {
        ShowLabel(false);
        return;
    }
    const bool fish = rig->markerShowsFishInReach();
    if (labelText) {
        LangLabel::Set(labelText.get(), fish ? kFishHere : kNoFish);
        // In the ring's own colours.
        labelText->setColor(game::art::MarkerArt::RingColor(fish ? game::art::MarkerArt::Look::FishInReach
                                                                 : game::art::MarkerArt::Look::NoFishInReach));
    }
    // Under the ring's lowest point on screen: its near edge.
    const Vector3 nearEdge = stand - (turn * engine::Vec3::forward) * (ringRadius * size);
    const Vector3 screen = cam->WorldToScreenPoint(nearEdge);
    if (screen.z <= 0.f) {
        ShowLabel(false);
        return;
    }
    const engine::Vector2 local = labelArea->ScreenToLocal({screen.x, screen.y});
    const float half = 0.5f * label->sizeDelta().y;
    label->setAnchoredPosition({local.x, local.y - labelGap - half});
    ShowLabel(true);
}

AimMarker* AimMarker::Build(PlayerController* rig, engine::Transform* drawnRing, engine::GameObject* hud) {
    auto* aim = rig->gameObject()->AddComponent<AimMarker>();
    aim->player = rig;
    aim->ring = drawnRing;
    if (!hud) return aim;
    engine::RectTransform* area = UiKit::Fill("AimLabel", hud);
    engine::RectTransform* pill = UiKit::Rect("Label", area->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {500.f, 60.f});
    UiKit::Rounded(pill, UiKit::kRadiusPill, UiPalette::kNavy)->setRaycastTarget(false);
    engine::Text* text = UiKit::OneLine(UiKit::FillLabel(pill->gameObject(), "Text", kFishHere, 32, UiPalette::kGreen));
    text->setRaycastTarget(false);
    pill->gameObject()->SetActive(false);
    aim->label = pill;
    aim->labelText = text;
    aim->labelArea = area;
    return aim;
}
