#include "game/achievements/AllFishKindsAtLocationAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void AllFishKindsAtLocationAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::FishCatched(), this,
                                  &AllFishKindsAtLocationAchievement::AddValue);
}

void AllFishKindsAtLocationAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::FishCatched(), this,
                                    &AllFishKindsAtLocationAchievement::AddValue);
}

void AllFishKindsAtLocationAchievement::AddValue() {
    // The landing is in the journal before the catch event is raised. The fish may come from
    // another location's water too (a species several places share).
    const PlayerData* p = PlayerData::instance.get();
    CountEvent(p && p->journal.LandedEverySpeciesAt(locationId));
}
