/*
 * Ties the achievement to the RareFishCatched event and lets a catch count only at the chosen
 * location.
 */
#include "game/achievements/CountOfCatchedRareFishesAtLocationAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void CountOfCatchedRareFishesAtLocationAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::RareFishCatched(), this,
                                  &CountOfCatchedRareFishesAtLocationAchievement::AddValue);
}

void CountOfCatchedRareFishesAtLocationAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::RareFishCatched(), this,
                                    &CountOfCatchedRareFishesAtLocationAchievement::AddValue);
}

void CountOfCatchedRareFishesAtLocationAchievement::AddValue() {
    // The location is read when the event arrives, not when listening starts; with locationId 2, a
    // catch at location 1 passes false.
    const PlayerData* p = PlayerData::instance.get();
    CountEvent(p && p->selectLocationId == locationId);
}
