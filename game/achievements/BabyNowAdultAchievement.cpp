/*
 * Ties the achievement to the FishCatched event and decides by the rod in use whether a catch
 * counts.
 */
#include "game/achievements/BabyNowAdultAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void BabyNowAdultAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::FishCatched(), this, &BabyNowAdultAchievement::AddValue);
}

void BabyNowAdultAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::FishCatched(), this, &BabyNowAdultAchievement::AddValue);
}

void BabyNowAdultAchievement::AddValue() {
    // With rodId 3, rods 3 and 4 count and rod 2 does not; without a profile nothing counts.
    const PlayerData* p = PlayerData::instance.get();
    CountEvent(p && p->selectedRodId >= rodId);
}
