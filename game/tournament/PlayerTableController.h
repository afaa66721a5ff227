// PlayerTableController: a leaderboard of names and caught weights (the tournament table or the
// free-fishing catch table). This first version only takes the calls of the fishing controller.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class PlayerTableController : public engine::Component {
public:
    // Row i gets names[i]; row 0 is the player.
    void SetNames(const std::vector<std::string>& names) { (void)names; }
    // Adds a catch to competitor playerId (0 = the player).
    void AddPlayerWeight(int playerId, float weight) {
        (void)playerId;
        (void)weight;
    }
};
