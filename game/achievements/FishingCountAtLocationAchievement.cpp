/*
 * Ties the achievement to the StartGame event and lets a start count only at the chosen location.
 */
#include "game/achievements/FishingCountAtLocationAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void FishingCountAtLocationAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::StartGame(), this, &FishingCountAtLocationAchievement::AddValue);
}

void FishingCountAtLocationAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::StartGame(), this,
                                    &FishingCountAtLocationAchievement::AddValue);
}

void FishingCountAtLocationAchievement::AddValue() {
    // selectLocationId must already hold the new game's location when StartGame is raised, because
    // it is read at that moment.
    const PlayerData* p = PlayerData::instance.get();
    CountEvent(p && p->selectLocationId == locationId);
}
