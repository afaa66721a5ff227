/*
 * Ties the achievement to the AllLocationsOpen event, looking the source up afresh on each Listen
 * and Unlisten; each event is passed on as counting, since the event itself carries the condition.
 */
#include "game/achievements/AllLocationsOpenedAchievement.h"

#include "game/achievements/AchievementSources.h"

void AllLocationsOpenedAchievement::Listen() {
    AchievementSources::Subscribe(AchievementSources::AllLocationsOpen(), this,
                                  &AllLocationsOpenedAchievement::AddValue);
}

void AllLocationsOpenedAchievement::Unlisten() {
    AchievementSources::Unsubscribe(AchievementSources::AllLocationsOpen(), this,
                                    &AllLocationsOpenedAchievement::AddValue);
}

void AllLocationsOpenedAchievement::AddValue() {
    CountEvent(true);
}
