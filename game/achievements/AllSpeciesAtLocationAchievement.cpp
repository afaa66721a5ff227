#include "game/achievements/AllSpeciesAtLocationAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void AllSpeciesAtLocationAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::FishCatched(), this, &AllSpeciesAtLocationAchievement::AddValue);
}

void AllSpeciesAtLocationAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::FishCatched(), this,
                                    &AllSpeciesAtLocationAchievement::AddValue);
}

void AllSpeciesAtLocationAchievement::AddValue() {
    // The landing is in the journal before the catch event is raised. The fish may come from
    // another location's water too (a species several places share).
    const PlayerData* p = PlayerData::instance.get();
    CountEvent(p && p->journal.LandedEverySpeciesAt(locationId));
}
