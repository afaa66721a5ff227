// CountOfCatchedFishesAchievement: counts every fish landed.
#pragma once

#include "game/achievements/Achievement.h"

class CountOfCatchedFishesAchievement : public Achievement {
public:
    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
