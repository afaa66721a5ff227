/*
 * Moves an achievement's progress on by counted events and raises Completed at the target.
 */
#include "game/achievements/Achievement.h"

void Achievement::AchievementCompleted(Achievement* achievement) {
    Completed.Invoke(achievement);
}

void Achievement::ApplyRewardForAchievement() {
    AchievementCompleted(this);
}

void Achievement::CountEvent(bool condition) {
    if (info.completed || !condition) return;
    info.value += 1;
    // With a target of 3, two events stop here and the third completes.
    if (info.value < requireActionCount) return;
    info.completed = true;
    info.giveRewardToPlayer = true;
    AchievementCompleted(this);
}
