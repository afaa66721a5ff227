/*
 * Turns the wheel graphic to a prize that is chosen before it moves. StartSpin draws the duration
 * factor and the prize, then hands Spin the seconds and the resting angle worked out from them.
 * Spin animates frame by frame and ends in Reward, which gives the result to the controller and
 * the panel. spinning_ blocks a second spin and is read by the panel to disable its button.
 */
#include "game/rewards/SpinWheel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/StaticInstance.h"
#include "game/rewards/RewardSpinScript.h"
#include "game/rewards/RewardSpinUIHandler.h"

namespace Velk::Plugins::RewardSpin {

SpinWheel* SpinWheel::instance() {
    return StaticInstance::FindOnce(instance_);
}

void SpinWheel::Start() {
    instance_ = this;
    rect_ = gameObject()->GetComponent<engine::RectTransform>();
    const RewardSpinScript* script = RewardSpinScript::instance();
    // Fixed here from the size of the list, so the prizes must be in place before the wheel's
    // first frame.
    anglePerItem_ = AnglePerItem(script ? static_cast<int>(script->spinWheelSetup.rewardsList.size()) : 0);
}

void SpinWheel::OnDestroy() {
    StaticInstance::Forget(instance_, this);
}

void SpinWheel::StartSpin() {
    if (spinning_) return;
    const RewardSpinScript* script = RewardSpinScript::instance();
    if (!script) return;
    const SpinWheelSetup& setup = script->spinWheelSetup;
    randomTime_ = engine::Random::Range(setup.spinDurationMin, setup.spinDurationMax);
    itemNumber_ = setup.GetRandItem();
    // With 7 prizes (51 degrees each), prize 3, speed 1 and factor 1, the turn takes 5 seconds and
    // ends at 51 × 3 + 360 = 513 degrees.
    StartRoutine(Spin(Duration(randomTime_), TargetAngle(anglePerItem_, itemNumber_, setup.speed, randomTime_)));
}

engine::Routine SpinWheel::Spin(float duration, float target) {
    spinning_ = true;
    float timer = 0.f;
    engine::Transform* t = rect_ ? static_cast<engine::Transform*>(rect_.get()) : transform();
    const float start = t->localEulerAngles().z;
    // Measured from the present angle, so a wheel standing at 153 turns 360 degrees to reach 513.
    const float span = target - start;

    // Drawn even when useRandom is off. With an empty list the size check below fails and
    // animationCurve is used.
    const int pick = engine::Random::Range(0, static_cast<int>(animationCurves.size()));
    const engine::AnimationCurve* curve = &animationCurve;
    if (useRandom && pick < static_cast<int>(animationCurves.size())) {
        // The pointer is kept across frames, so animationCurves must not change size during a
        // turn.
        curve = &animationCurves[pick];
        engine::Debug::Log("Animation Curve №" + std::to_string(pick));
    }
    if (soundWheel) {
        soundWheel->setLoop(true);
        soundWheel->Play();
    }
    while (timer < duration) {
        t->setLocalEulerAngles({0.f, 0.f, start + span * curve->Evaluate(timer / duration)});
        timer += engine::Time::deltaTime();
        if (soundWheel) soundWheel->setPitch(animationCurveSound.Evaluate(timer / duration));
        co_await engine::NextFrame();
    }
    // The loop ends before it draws progress 1, so the exact resting angle is set here.
    t->setLocalEulerAngles({0.f, 0.f, start + span});
    spinning_ = false;
    if (soundWheel) soundWheel->Stop();
    Reward();
}

void SpinWheel::Reward() {
    RewardSpinScript* script = RewardSpinScript::instance();
    if (!script) return;
    // Stored first, because rewardCount() and the panel's SpinCompleted both read it from the
    // controller.
    script->itemNumber = itemNumber_;
    const int count = script->rewardCount();
    engine::Debug::Log("Вы выйграли приз №" + std::to_string(itemNumber_) + ": " + std::to_string(count));
    if (RewardSpinUIHandler* handler = RewardSpinUIHandler::Instance()) {
        handler->SpinCompleted();
        handler->AddMoney(count);
    }
}

}  // namespace Velk::Plugins::RewardSpin
