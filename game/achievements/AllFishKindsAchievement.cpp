/*
 * On each catch event, compares the journal's count of landed species with the catalogue's size
 * and passes on the result.
 */
#include "game/achievements/AllFishKindsAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void AllFishKindsAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::FishCatched(), this, &AllFishKindsAchievement::AddValue);
}

void AllFishKindsAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::FishCatched(), this, &AllFishKindsAchievement::AddValue);
}

void AllFishKindsAchievement::AddValue() {
    const PlayerData* p = PlayerData::instance.get();
    // The landing must be in the journal before the event fires, or the completing catch reads one
    // short.
    CountEvent(p && p->journal.SpeciesLanded() == FishJournal::kSpeciesCount);
}
