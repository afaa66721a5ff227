// AllLocationsOpenedAchievement: counts each showing of the location screen while the last location is open (menu
// scene).
#pragma once

#include "game/achievements/Achievement.h"

class AllLocationsOpenedAchievement : public Achievement {
public:
    void Listen() override;
    void Unlisten() override;

private:
    void AddValue();
};
