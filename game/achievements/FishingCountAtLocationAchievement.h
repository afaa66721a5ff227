// FishingCountAtLocationAchievement: counts the games started at one location.
#pragma once

#include "game/achievements/Achievement.h"

class FishingCountAtLocationAchievement : public Achievement {
public:
    int locationId = 0;  // index into the profile's locationInfos

    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
