/*
 * Build creates the ring and the tag hidden, then puts the component on the HUD itself rather than
 * on either object it switches off. Each frame Update works out from the game controller whether
 * the cue is due, switches both parts to match, and pulses the ring while it shows.
 */
#include "game/ui/HoldCue.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/fishing/GameController.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/UiKit.h"

void HoldCue::Update() {
    const GameController* gc = GameController::insctance.get();
    // Not over a menu (the pause menu, the end of a tournament).
    const bool menuUp = gc && gc->gameMenu && gc->gameMenu->paused();
    // With no game controller this is false, so the cue hides rather than keeping its last state.
    const bool show = gc && gc->isFishPeck && !gc->fishingButtonHeld() && !menuUp;
    // SetActive is called only when the state changes, not every frame.
    if (ring && ring->gameObject()->activeSelf() != show) ring->gameObject()->SetActive(show);
    if (tag && tag->activeSelf() != show) tag->SetActive(show);
    if (!show || !ring) return;
    // Real time, so the slow motion of a reel-in never slows the beat.
    const float phase = 0.5f + 0.5f * std::sin(static_cast<float>(engine::Time::unscaledTime()) * pulsesPerSecond *
                                               2.f * engine::Mathf::PI);
    // phase swings between 0 and 1, and the ring fades as it grows: at 0 it has scale 1 and alpha
    // 0.95, at 1 scale 1.1 and alpha 0.4.
    const float s = 1.f + 0.1f * phase;
    ring->setLocalScale({s, s, 1.f});
    if (ringImage) {
        engine::Color c = ringImage->color();
        c.a = 0.95f - 0.55f * phase;
        ringImage->setColor(c);
    }
}

HoldCue* HoldCue::Build(engine::GameObject* hud, engine::RectTransform* button) {
    const engine::Vector2 at = button->anchoredPosition();
    const engine::Vector2 size = button->sizeDelta();
    // The ring shares the button's anchor and position and is 44 larger each way, so a 200 by 200
    // button gets a 244 by 244 ring.
    engine::RectTransform* ring = UiKit::Rect("HoldRing", hud, button->anchorMin(), at, size + engine::Vector2(44.f));
    engine::Image* r = ring->gameObject()->AddComponent<engine::Image>();
    r->setSprite(engine::Sprites::Ring(256, 12));
    r->setColor(UiPalette::kGold);
    // The ring overlaps the button, so it must not take the presses meant for it.
    r->setRaycastTarget(false);
    ring->SetSiblingIndex(button->GetSiblingIndex());
    ring->gameObject()->SetActive(false);

    // To the left of the button, level with its middle, clear of the reel dial above.
    engine::RectTransform* tag = UiKit::Rect("HoldTag", hud, button->anchorMin(),
                                             at - engine::Vector2(0.5f * size.x + 150.f, 130.f), {220.f, 86.f});
    UiKit::Rounded(tag, UiKit::kRadiusSmall, UiPalette::kNavy)->setRaycastTarget(false);
    engine::RectTransform* finger = UiKit::Rect("Finger", tag->gameObject(), {1.f, 0.5f}, {-38.f, 0.f}, {44.f, 44.f});
    engine::Image* f = finger->gameObject()->AddComponent<engine::Image>();
    f->setSprite(engine::Sprites::Arrow(128));
    f->setColor(UiPalette::kGold);
    f->setRaycastTarget(false);
    finger->setLocalEulerAngles({0.f, 0.f, -90.f});  // pointing at the button
    engine::RectTransform* text = UiKit::Rect("Text", tag->gameObject(), {0.5f, 0.5f}, {-28.f, 0.f}, {140.f, 70.f});
    UiKit::OneLine(UiKit::Label(text, "hud.hold", 40, UiPalette::kWhite));
    tag->gameObject()->SetActive(false);

    HoldCue* cue = hud->AddComponent<HoldCue>();
    cue->ring = ring;
    cue->ringImage = r;
    cue->tag = tag->gameObject();
    return cue;
}
