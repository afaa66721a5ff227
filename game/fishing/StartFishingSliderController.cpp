/*
 * Runs one cast from showing the needle to reporting the hit. Casting either shows the slider and
 * places a target, or hands over to EndCast, and the slider object's own active flag is the state
 * that picks between them. While it is active, Update moves the needle each frame; EndCast then
 * judges the needle where it stands against the stored target position.
 */
#include "game/fishing/StartFishingSliderController.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/GameController.h"
#include "game/ui/GameMenuController.h"

void StartFishingSliderController::Awake() {
    TakeSceneParts();
}

// The slider's object and the authored target place are taken once, when the component is
// created or, if the HUD object was built hidden, at the first cast.
void StartFishingSliderController::TakeSceneParts() {
    // The target's place must be read before a draw moves it, since each draw offsets from
    // defaultPos. The flag is set only once a slider exists, so without one the next cast tries
    // again.
    if (taken_) return;
    if (slider) sliderGO = slider->gameObject();
    if (targetImage) defaultPos = targetImage->rectTransform()->anchoredPosition();
    taken_ = static_cast<bool>(slider);
}

bool StartFishingSliderController::isAiming() const {
    return sliderGO && sliderGO->activeSelf();
}

void StartFishingSliderController::Casting() {
    TakeSceneParts();
    if (!sliderGO) return;
    if (sliderGO->activeSelf()) {
        EndCast();
        return;
    }
    sliderGO->SetActive(true);
    SetTargetPosition();
}

void StartFishingSliderController::SetTargetPosition() {
    const float w = sliderWidth;
    const float t = targetWidth;
    // The margins keep the target near the middle: with widths 300 and 60 the draw runs from 130
    // to 170, so x stays within 20 units of the centre.
    SetTargetPosition(engine::Random::Range(t / 2.f + w / 3.f, w - t / 2.f - w / 3.f));
}

void StartFishingSliderController::SetTargetPosition(float r) {
    const float w = sliderWidth;
    const float t = targetWidth;
    targetPos = defaultPos;
    const float x = r - w / 2.f;
    // The further from the centre, the lower and the more tilted the target sits.
    targetPos = engine::Vector2(x, defaultPos.y + deltaY * (-2.f * std::fabs(x) / (w + t / 2.f)));
    if (targetImage) {
        engine::RectTransform* rt = targetImage->rectTransform();
        rt->setAnchoredPosition(targetPos);
        // With x = 20 and the default sizes the tilt is -25 * 40 / 240, about -4.2 degrees, and
        // the drop above is 28 * 40 / 330, about 3.4 units.
        rt->setLocalEulerAngles(engine::Vector3(0.f, 0.f, -deltaZRot * 2.f * x / (w - t)));
    }
    if (slider) slider->setValue(0.f);
}

void StartFishingSliderController::Update() {
    if (isAiming()) MoveNeedle(engine::Time::deltaTime());
}

void StartFishingSliderController::MoveNeedle(float dt) {
    if (!slider) return;
    const float v = slider->value();
    // The needle turns at the ends; at 0 it always sets off rightwards.
    if (v >= 1.f)
        modif = -1.f;
    else if (v <= 0.f)
        modif = 1.f;
    slider->setValue(v + modif * dt * sliderSpeed);
    // The value is read back from the slider, so the clip shows what the slider holds, not the
    // computed sum.
    if (anim && anim->HasClip("SliderMove")) anim->SetTime("SliderMove", slider->value());
}

void StartFishingSliderController::EndCast() {
    if (sliderGO) sliderGO->SetActive(false);
    // The check is made only when a fishing controller exists, and it reads the needle after the
    // slider is hidden, so hiding must not reset the value.
    if (GameController::insctance) GameController::insctance->EndCasting(CheckIsInTarget());
    Invoke("PlayReelAudio", 1.f, [] { AudioController::PlayReelAudio(1.2f); });
}

bool StartFishingSliderController::CheckIsInTarget() {
    if (!slider) return false;
    const float w = sliderWidth;
    const float t = targetWidth;
    // Needle and target are compared in units from the bar's centre: value 0.5 gives p = 0, which
    // is inside a target at x = 20 (from -10 to 50).
    const float p = slider->value() * w - w / 2.f;
    // Both edges are outside.
    const bool inside = p > targetPos.x - t / 2.f && p < targetPos.x + t / 2.f;
    if (inside) {
        const GameController* gc = GameController::insctance.get();
        if (gc && gc->gameMenu) gc->gameMenu->ShowPerfectThrowText();
    }
    return inside;
}
