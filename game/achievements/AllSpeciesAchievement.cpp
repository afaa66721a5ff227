/*
 * Between Listen and Unlisten, each catch event makes it test the profile's journal for a full
 * species count.
 */
#include "game/achievements/AllSpeciesAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void AllSpeciesAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::FishCatched(), this, &AllSpeciesAchievement::AddValue);
}

void AllSpeciesAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::FishCatched(), this, &AllSpeciesAchievement::AddValue);
}

void AllSpeciesAchievement::AddValue() {
    const PlayerData* p = PlayerData::instance.get();
    // The null test comes first, so without a profile the journal is not read and false is passed.
    CountEvent(p && p->journal.SpeciesLanded() == FishJournal::kSpeciesCount);
}
