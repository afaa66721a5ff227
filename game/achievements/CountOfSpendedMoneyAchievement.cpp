/*
 * Ties the achievement to the AddMoney event and checks the total spent, not the current balance.
 */
#include "game/achievements/CountOfSpendedMoneyAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void CountOfSpendedMoneyAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::AddMoney(), this, &CountOfSpendedMoneyAchievement::AddValue);
}

void CountOfSpendedMoneyAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::AddMoney(), this, &CountOfSpendedMoneyAchievement::AddValue);
}

void CountOfSpendedMoneyAchievement::AddValue() {
    // The bound is inclusive: with moneyCount 300, a spent total of 300 passes and 299 fails.
    const PlayerData* p = PlayerData::instance.get();
    CountEvent(p && p->spendedGoldForAchievement >= moneyCount);
}
