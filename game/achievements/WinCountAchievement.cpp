/*
 * Between Listen and Unlisten, passes each WinGame signal on to CountEvent as a success, with no
 * condition of its own to check.
 */
#include "game/achievements/WinCountAchievement.h"

#include "game/achievements/AchievementSources.h"

void WinCountAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::WinGame(), this, &WinCountAchievement::AddValue);
}

void WinCountAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::WinGame(), this, &WinCountAchievement::AddValue);
}

void WinCountAchievement::AddValue() {
    CountEvent(true);
}
