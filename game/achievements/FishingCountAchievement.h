// FishingCountAchievement: counts every game started (each start of the game scene).
#pragma once

#include "game/achievements/Achievement.h"

class FishingCountAchievement : public Achievement {
public:
    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
