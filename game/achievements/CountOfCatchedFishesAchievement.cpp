/*
 * Ties the achievement to the FishCatched event and passes each catch on as counting, with no look
 * at the rod or the location, so it needs no profile.
 */
#include "game/achievements/CountOfCatchedFishesAchievement.h"

#include "game/achievements/AchievementSources.h"

void CountOfCatchedFishesAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::FishCatched(), this, &CountOfCatchedFishesAchievement::AddValue);
}

void CountOfCatchedFishesAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::FishCatched(), this,
                                    &CountOfCatchedFishesAchievement::AddValue);
}

void CountOfCatchedFishesAchievement::AddValue() {
    CountEvent(true);
}
