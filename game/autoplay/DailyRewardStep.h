// DailyRewardStep: what the built-in player does when the daily reward window comes up in the
// menu. It reads the window as a person would — the gold stars of the streak, the amount — and,
// after a moment, taps COLLECT, which pays. The day and amount it saw go into the report.
#pragma once

#include "engine/input/ScriptedInput.h"
#include "game/autoplay/KeptElement.h"

class DailyRewardStep {
public:
    static constexpr const char* kWindow = "Menu/DailyReward";
    static constexpr const char* kCollect = "Menu/DailyReward/Card/Collect";

    // Once a frame, before the menu's own choices. True while the window is up (nothing else may
    // be tapped then); `busyUntil` is pushed past the tap it makes.
    bool Step(engine::ScriptedInput& input, double now, float tapHold, double& busyUntil);

    // The last reward collected: its streak day (the gold stars shown) and amount; 0 when none.
    int day() const { return day_; }
    int amount() const { return amount_; }

private:
    KeptElement window_{kWindow};
    double seenAt_ = -1.0;
    int day_ = 0;
    int amount_ = 0;
};
