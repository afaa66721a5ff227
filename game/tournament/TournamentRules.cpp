/*
 * Computes scores and prizes from its arguments alone, keeping no state between calls.
 */
#include "game/tournament/TournamentRules.h"

#include <cstdio>

std::string TournamentRules::WeightText(float weight) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(weight));
    std::string s = buf;
    // Exactly 5 characters stay whole: 12.34 is kept, while 1.2345 becomes 1.23.
    if (s.size() > 5) s.resize(4);
    return s;
}

int TournamentRules::Place(const std::vector<float>& weights, int id) {
    if (id < 0 || id >= static_cast<int>(weights.size())) return 0;
    int place = 1;
    // The competitor's own total is never greater than itself, so it needs no skipping.
    for (float w : weights)
        if (w > weights[static_cast<std::size_t>(id)]) ++place;
    return place;
}

int TournamentRules::LevelBonus(int level) {
    // Levels 0 to 5 add nothing, and neither do levels above 30.
    if (level < 6) return 0;
    if (level <= 10) return 50;
    if (level <= 15) return 70;
    if (level <= 20) return 90;
    if (level <= 25) return 120;
    if (level <= 30) return 150;
    return 0;
}

int TournamentRules::WinReward(const Location& location, int level) {
    return location.PrizeForLevel(level) + LevelBonus(level);
}
