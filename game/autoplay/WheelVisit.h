// WheelVisit: the built-in player's turn at the reward wheel. On the menu's first screen, before
// its games, it opens the wheel, and for each spin asked for presses spin, watches the rewarded
// advert to its end, waits for the wheel to stop and reads the prize, then closes the result and
// the wheel — all by tapping what is on screen. It keeps what each spin paid for the report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/autoplay/AttemptLog.h"

class WheelVisit {
public:
    int spins = 0;  // spins to make

    // One look at the menu. `tap` taps the element at a path when it is shown (false when it is
    // not). True while the visit has the screen; false once every spin is made and the wheel closed.
    bool Step(const std::function<bool(const std::string&)>& tap);
    // A rewarded advert on show is being watched for its reward.
    bool wantsReward() const { return spins > 0 && !finished_; }
    const std::vector<AttemptLog::Spin>& results() const { return results_; }

    // What the panel's elements are called.
    static constexpr const char* kOpen = "Menu/Main/WheelButton";
    static constexpr const char* kPanel = "Menu/RewardWheel";
    static constexpr const char* kSpin = "Menu/RewardWheel/Card/Spin";
    static constexpr const char* kClose = "Menu/RewardWheel/Card/Close";
    static constexpr const char* kWin = "Menu/RewardWheel/Card/Win";
    static constexpr const char* kLose = "Menu/RewardWheel/Card/Lose";

private:
    std::vector<AttemptLog::Spin> results_;
    bool waiting_ = false;  // a spin was asked for and has not shown its result yet
    bool finished_ = false;
};
