// TournamentRules: the small rules a tournament is scored by — how a weight is written, the place
// a total earns, the bonus a level adds to first place's prize, and the whole prize of a win.
#pragma once

#include <string>
#include <vector>

#include "game/core/Location.h"

class TournamentRules {
public:
    // A weight as the game shows it: general decimal text of at most 7 significant digits; a text
    // longer than 5 characters keeps its first 4 (12.3456 shows 12.3, 123.45 shows "123.").
    static std::string WeightText(float weight);
    // 1 + how many others have a strictly greater total: equal totals share a place and the next
    // place is skipped (5, 5, 3 give 1, 1, 3). 0 for an id outside the list.
    static int Place(const std::vector<float>& weights, int id);
    // What a win on the 0-based level `level` adds to the location's prize.
    static int LevelBonus(int level);
    // First place's money on `level` of `location`: the prize of the first band past the level
    // (0 past the last band) plus the level bonus.
    static int WinReward(const Location& location, int level);
};
