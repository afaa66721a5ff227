// LadderShopping: what a player climbing the ladder buys for a location — a rod that reaches
// farther towards the fish of its water, a line or a hook that holds more of the fish the rod
// reaches there — the cheapest such step first. The built-in player's "ladder" shopping and the
// balance report's gear both follow it. Reads the catalogue and the fish zones, so the game's
// data must be loaded.
#pragma once

#include <vector>

class LadderShopping {
public:
    enum class Kind { Rod, Line, Hook };

    // The highest fish id a rod lands (its row's last non-zero entry), as the rig works it out.
    static int Reach(int rod);
    // The fish ids the location's water offers, in id order.
    static std::vector<int> FishOf(int location);
    // Item `to` of `kind` is a real step up from item `from` at `location`: a rod that reaches
    // more of the fish of its water; a line or a hook that holds more of them within the reach of
    // `rod`.
    static bool Better(Kind kind, int from, int to, int location, int rod);
};
