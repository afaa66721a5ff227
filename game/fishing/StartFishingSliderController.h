// StartFishingSliderController: the casting slider — a needle bouncing across a bar with a
// randomly placed target; the first fishing-button press shows it, the second stops it and tells
// the fishing controller whether the needle stood inside the target (a "nice" cast).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Slider;
class Animation;
class Image;
}  // namespace engine

class StartFishingSliderController : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;      // the needle, 0..1
    engine::Ref<engine::Animation> anim;     // clip "SliderMove" follows the needle
    engine::Ref<engine::Image> targetImage;  // the target zone
    float targetWidth = 60.f;                // UI units
    float sliderWidth = 300.f;               // UI units

    float sliderSpeed = 1.f;  // slider units per second of game time

    // The first call starts aiming, the next ends it.
    void Casting();
    // Ends aiming and hands the result to the fishing controller.
    void EndCast();
    // The needle strictly inside the target; shows the perfect-throw text when it is.
    bool CheckIsInTarget();
    // A new random target for this cast; the needle back to 0.
    void SetTargetPosition();
    // The same with the draw given: r is the target's centre measured from the bar's left end.
    void SetTargetPosition(float r);

    // The needle's bounce and step for one frame of `dt` seconds (the frame step calls it).
    void MoveNeedle(float dt);

    const engine::Vector2& targetPosition() const { return targetPos; }
    float direction() const { return modif; }
    bool isAiming() const;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> sliderGO;  // shown while aiming

    engine::Vector2 targetPos{0.f};
    engine::Vector2 defaultPos{0.f};
    float deltaY = 28.f;
    float deltaZRot = 25.f;
    float modif = 1.f;

    void TakeSceneParts();
    bool taken_ = false;
};
