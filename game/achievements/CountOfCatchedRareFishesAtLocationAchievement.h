// CountOfCatchedRareFishesAtLocationAchievement: counts the rare fish landed at one location.
#pragma once

#include "game/achievements/Achievement.h"

class CountOfCatchedRareFishesAtLocationAchievement : public Achievement {
public:
    int locationId = 0;  // index into the profile's locationInfos

    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
