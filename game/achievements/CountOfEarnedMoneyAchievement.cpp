/*
 * Ties the achievement to the AddMoney event and checks the profile's running total each time.
 */
#include "game/achievements/CountOfEarnedMoneyAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void CountOfEarnedMoneyAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::AddMoney(), this, &CountOfEarnedMoneyAchievement::AddValue);
}

void CountOfEarnedMoneyAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::AddMoney(), this, &CountOfEarnedMoneyAchievement::AddValue);
}

void CountOfEarnedMoneyAchievement::AddValue() {
    // The total is compared, not the size of this change: with moneyCount 500, a total of 499
    // fails and 500 passes.
    const PlayerData* p = PlayerData::instance.get();
    CountEvent(p && moneyCount <= static_cast<float>(p->earnedGoldForAchievement));
}
