// Location: one fishing location's progress (tournament ladder, rare-fish tally), its access
// flags for the current run and its authored rules (prize bands, what opens it).
#pragma once

#include <vector>

#include "game/core/LocationReward.h"

struct Location {
    // Stored with the profile. maxLevel is the highest playable 0-based tournament level; it
    // reaches the profile's countLevels (not countLevels - 1) once the last level is won.
    int maxLevel = 0;
    // Start at their authored values each run; only the location screen's unlock rules change
    // them, and only to true.
    bool isOpened = false;
    bool isFreeOpened = false;
    int countOfGreatFishs = 0;  // stored with the profile
    // Rare fish needed here to open the *next* location for free fishing.
    int neededCountOfGreatToOpen = 0;
    std::vector<LocationReward> rewards;  // ascending endLevel
    // Player level needed for *this* location to open for tournaments.
    int neededPlayerLevel = 0;

    // First place's prize on a 0-based level: the first band whose endLevel lies above it, or 0
    // past the last band.
    int PrizeForLevel(int levelIndex) const {
        for (const LocationReward& band : rewards)
            if (band.endLevel > levelIndex) return band.reward;
        return 0;
    }
};
