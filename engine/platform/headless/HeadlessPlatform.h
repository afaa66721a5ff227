// The headless backend: a fixed frame time (1/60 s unless told), no window, no waiting for the
// clock. Runs until the game quits or the frame limit is reached.
#pragma once

#include "engine/core/Application.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(float frameTime = 1.f / 60.f) : frameTime_(frameTime) {}
    float NextFrameTime() override { return frameTime_; }
    bool PumpEvents() override { return true; }

private:
    float frameTime_;
};

}  // namespace engine
