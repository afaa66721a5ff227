// Achievement: a long-term goal and its progress record (completed, counted value, reward
// waiting). For now only the progress record, which the profile stores; the kinds that count
// game events build on this class.
#pragma once

class Achievement {
public:
    // The progress record the profile stores under "achievementsData.achievements<i>...".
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

    AchievementSaveData info;
};
