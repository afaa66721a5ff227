/*
 * Moves both game clocks on by one frame: a 0.02 s frame at scale 0.5 adds 0.01 s to time_ and
 * 0.02 s to unscaledTime_.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float realDelta) {
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += realDelta;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.f;
    timeScale_ = 1.f;
    time_ = unscaledTime_ = 0.0;
    fixedDeltaTime_ = 0.02f;
    frameCount_ = 0;
    inFixed_ = false;
}

}  // namespace engine
