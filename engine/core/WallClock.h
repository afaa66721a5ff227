// engine::WallClock: the one clock for "what time is it" (dates, reminders, labels), as opposed
// to game time. It reads the system clock, unless Set() gave it a starting instant: from then on
// it runs from that instant with the frame clock (Time::unscaledTime), so a run can be started
// on any day, and a headless run with a set clock reads the same times every time.
#pragma once

#include <chrono>

namespace engine {

class WallClock {
public:
    using time_point = std::chrono::system_clock::time_point;

    static time_point Now();
    // From now on Now() starts at `instant` and moves on with the frames.
    static void Set(time_point instant);
    // Back to the system clock (also done by Application::ResetForTests).
    static void UseSystemClock();
    static bool isSet() { return set_; }

private:
    static inline bool set_ = false;
    static inline time_point base_{};
    static inline double baseFrameTime_ = 0.0;
};

}  // namespace engine
