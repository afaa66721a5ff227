/*
 * Ties the achievement to the StartGame event and passes each start on as counting, whatever the
 * location or the outcome of the game.
 */
#include "game/achievements/FishingCountAchievement.h"

#include "game/achievements/AchievementSources.h"

void FishingCountAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::StartGame(), this, &FishingCountAchievement::AddValue);
}

void FishingCountAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::StartGame(), this, &FishingCountAchievement::AddValue);
}

void FishingCountAchievement::AddValue() {
    CountEvent(true);
}
