#include "game/autoplay/HudView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/scenes/GameScene.h"

namespace {

bool Shown(const char* path) {
    return engine::UI::FindRect(path).has_value();
}

std::string TextAt(const char* path) {
    if (engine::RectTransform* rt = engine::UI::Find(path))
        if (auto* text = rt->gameObject()->GetComponent<engine::Text>()) return text->text();
    return {};
}

}  // namespace

HudView HudView::Read() {
    using engine::UI;
    HudView v;

    v.fishingButton = UI::FindRect(GameScene::kFishingButton);
    v.buttonLabel = TextAt(GameScene::kFishingButtonLabel);

    const auto bar = UI::FindRect(GameScene::kCastSlider);
    const auto needle = UI::FindRect(GameScene::kCastNeedle);
    const auto target = UI::FindRect(GameScene::kCastTarget);
    if (bar && needle && target) {
        v.aiming = true;
        v.needleX = needle->center().x;
        v.targetX = target->center().x;
        // The target leans at the bar's ends; its bounds are a little wider than the target then.
        v.targetHalfWidth = target->width * 0.5f;
        v.barMin = bar->xMin();
        v.barMax = bar->xMax();
    }

    const auto track = UI::FindRect(GameScene::kTensionTrack);
    const auto fill = UI::FindRect(GameScene::kTensionFill);
    if (track && track->height > 0.f) {
        v.fighting = true;
        v.tension = fill ? fill->height / track->height : 0.f;
    }

    if (Shown(GameScene::kSwipeLeft))
        v.prompt = 0;
    else if (Shown(GameScene::kSwipeRight))
        v.prompt = 1;
    else if (Shown(GameScene::kSwipeUp))
        v.prompt = 2;

    for (int i = 0; i < static_cast<int>(v.popups.size()); ++i)
        v.popups[static_cast<std::size_t>(i)] = Shown(GameScene::PopupPath(i).c_str());
    v.pauseMenu = Shown(GameScene::kPauseMenu);
    v.endMenu = Shown(GameScene::kEndGameMenu);
    if (v.endMenu) {
        v.placeText = TextAt(GameScene::kPlaceText);
        v.rewardText = TextAt(GameScene::kRewardText);
        v.nextLevelButton = UI::FindRect(GameScene::kNextLevelButton);
        v.replayButton = UI::FindRect(GameScene::kReplayButton);
    }
    v.loseMenu = Shown(GameScene::kLoseContinueMenu);
    for (int i = 0; i < 8 && !v.tutorialButton; ++i)
        v.tutorialButton = UI::FindRect("HUD/TutorialPanel/Page" + std::to_string(i) + "/CloseButton");

    if (engine::GameObject* marker = engine::GameObject::Find(GameScene::kMarker)) {
        v.markerShown = true;
        v.marker = marker->transform()->position();
    }
    if (engine::Camera* cam = engine::Camera::main()) {
        v.cameraPosition = cam->transform()->position();
        v.cameraForward = cam->transform()->forward();
    }
    return v;
}
