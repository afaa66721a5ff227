/*
 * Set() stores an instant with the unscaled frame time at that moment, and Now() adds the frame
 * time gained since, so calls within one frame agree.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Time.h"

namespace engine {

WallClock::time_point WallClock::Now() {
    if (!set_) return std::chrono::system_clock::now();
    const std::chrono::duration<double> since(Time::unscaledTime() - baseFrameTime_);
    return base_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

void WallClock::Set(time_point instant) {
    set_ = true;
    base_ = instant;
    baseFrameTime_ = Time::unscaledTime();
}

void WallClock::UseSystemClock() {
    set_ = false;
}

}  // namespace engine
