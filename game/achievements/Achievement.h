// Achievement: a long-term goal. Each kind listens to one game event, counts the events that meet
// its condition, completes once the count reaches its target, and then holds its money reward
// until the player claims it in the hall of fame. The progress record is what the profile stores.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

class Achievement {
public:
    // The progress record the profile stores under "achievementsData.achievements<i>...".
    // In progress (false, n, false) → completed and unclaimed (true, n, true) → claimed (true, n, false).
    class AchievementSaveData {
    public:
        AchievementSaveData() = default;
        AchievementSaveData(bool completed_, int value_, bool giveRewardToPlayer_)
            : completed(completed_), value(value_), giveRewardToPlayer(giveRewardToPlayer_) {}

        bool Completed() const { return completed; }
        void setCompleted(bool v) { completed = v; }
        int Value() const { return value; }
        void setValue(int v) { value = v; }
        bool GiveRewardToPlayer() const { return giveRewardToPlayer; }
        void setGiveRewardToPlayer(bool v) { giveRewardToPlayer = v; }

        bool completed = false;
        int value = 0;
        bool giveRewardToPlayer = false;
    };

    virtual ~Achievement() = default;

    std::string localizationKeyName;  // the display text, shown as it stands
    std::shared_ptr<engine::Sprite> sprite;
    int rewardMoney = 0;
    AchievementSaveData info;
    // Raised once, with the achievement itself, when it completes.
    engine::Event<Achievement*> Completed;

    int RequireActionCount() const { return requireActionCount; }
    // For the authored set only: the number of counted events that completes it.
    void setRequireActionCount(int count) { requireActionCount = count; }

    void AchievementCompleted(Achievement* achievement);

    virtual void ApplyRewardForAchievement();
    // Subscribes the counting step to the kind's event when its source is in the current scene and
    // the achievement is not completed yet; calling it twice still counts each event once.
    virtual void Listen() {}
    // Takes the counting step off the kind's event when its source is in the current scene.
    virtual void Unlisten() {}

protected:
    // The counting step every kind shares, given the kind's condition for this event: nothing once
    // completed or when the condition fails; else one more, and completion at the target.
    void CountEvent(bool condition);

    int requireActionCount = 1;
};
