/*
 * Switches the engine's global time scale between a pause and a remembered running scale.
 */
#include "game/fishing/TimeScaleController.h"

#include "engine/core/Time.h"
#include "game/core/StaticInstance.h"

void TimeScaleController::Awake() {
    StaticInstance::KeepFirst(instance, this);
    tempTimeScale = curtentTimeScale;
}

void TimeScaleController::OnDestroy() {
    // Whatever way the scene is left, the next one must not start frozen or in slow motion.
    if (instance.get() == this) {
        engine::Time::setTimeScale(1.f);
        instance.reset();
    }
}

void TimeScaleController::SetPause(bool isSet) {
    if (isSet) {
        engine::Time::setTimeScale(0.f);
        curtentTimeScale = 0.f;
    } else {
        engine::Time::setTimeScale(tempTimeScale);
        curtentTimeScale = tempTimeScale;
    }
}

void TimeScaleController::SetTempTimeScale(float f) {
    tempTimeScale = f;
}

void TimeScaleController::ApplyTempTimeScale() {
    if (slowMotionScreenEffectGO) slowMotionScreenEffectGO->SetActive(tempTimeScale < 1.f);
    engine::Time::setTimeScale(tempTimeScale);
}
