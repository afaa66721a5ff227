// PlayerLevelAchievement: counts each level gained that leaves the player at `targetLevel` or above.
#pragma once

#include "game/achievements/Achievement.h"

class PlayerLevelAchievement : public Achievement {
public:
    int targetLevel = 1;  // the player level to reach

    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
