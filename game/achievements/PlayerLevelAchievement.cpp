/*
 * While listening, turns each level-up signal into a CountEvent call whose flag tells whether the
 * player's current level has reached the target.
 */
#include "game/achievements/PlayerLevelAchievement.h"

#include "game/achievements/AchievementSources.h"
#include "game/core/PlayerData.h"

void PlayerLevelAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::AddLevel(), this, &PlayerLevelAchievement::AddValue);
}

void PlayerLevelAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::AddLevel(), this, &PlayerLevelAchievement::AddValue);
}

void PlayerLevelAchievement::AddValue() {
    const PlayerData* p = PlayerData::instance.get();
    // Without a PlayerData the flag is false, and nothing is dereferenced.
    CountEvent(p && p->GetPlayerLevel() >= targetLevel);
}
