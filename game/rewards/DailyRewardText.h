// Velk::Plugins::DailyReward::DailyRewardText: a debug label that shows one of the daily reward's
// stored values or countdowns, refreshed whenever its RunOnState mode says so.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/DateTime.h"
#include "game/core/RunOnState.h"

namespace Velk::Plugins::DailyReward {

enum class InfoType : int {
    Money = 0,
    TimeToReward = 1,
    TimeToCountdown = 2,
    Now = 3,
    lastDailyReward = 4,
    nextDailyReward = 5,
    nextCountdownStart = 6,
    rewardDaysCount = 7,
};

class DailyRewardText : public Velk::Utils::RunOnState {
public:
    // When empty at creation, the label on the same object.
    engine::Ref<engine::Text> _text;
    Velk::Utils::DateTime::Duration time{0};  // the last duration shown
    InfoType currentType = InfoType::Money;

    DailyRewardText();
    void Awake() override;
    void RunMethod() override;

    // "hh:mm:ss" of a duration's hours (within its day), minutes and seconds, each at least two
    // digits and carrying the duration's sign.
    static std::string Clock(Velk::Utils::DateTime::Duration d);
};

}  // namespace Velk::Plugins::DailyReward
