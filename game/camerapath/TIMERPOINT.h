// TIMERPOINT: a numbered moment along a camera path's playback (0..1) that raises the
// animator's timer event when playback passes it, if its flag is set.
#pragma once

#include <string>

class TIMERPOINT {
public:
    TIMERPOINT() = default;
    explicit TIMERPOINT(int index) : Name("Event " + std::to_string(index)) {}

    float Time = 0.f;
    std::string Name = "Event 0";
    bool Flag = false;
};
