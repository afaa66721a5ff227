// AchievementsData: the ordered set of achievements; an achievement's index is its storage index
// in the profile and its default place in the list.
#pragma once

#include <memory>
#include <vector>

#include "game/core/Achievement.h"

class AchievementsData {
public:
    std::vector<std::shared_ptr<Achievement>> achievements;
};
