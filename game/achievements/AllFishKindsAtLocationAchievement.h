// AllFishKindsAtLocationAchievement: completes on the catch that leaves no species of one location's
// water unlanded, as the fish journal counts them.
#pragma once

#include "game/achievements/Achievement.h"

class AllFishKindsAtLocationAchievement : public Achievement {
public:
    int locationId = 0;  // index into the profile's locationInfos

    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
