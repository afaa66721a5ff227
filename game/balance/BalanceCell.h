// BalanceCell: one cell of the balance report — a location, a tournament mission, the built-in
// player's skill and a tier of gear — with the profile a player would bring to it (the ladder
// before it won, the player level that earned, the gear the tier means) and what its games gave.
#pragma once

#include <string>
#include <vector>

class BalanceCell {
public:
    enum class Gear { Start, Ladder, Best };

    int location = 0;
    int mission = 1;  // from 1
    float skill = 0.6f;
    Gear gear = Gear::Start;

    // The profile, worked out by Prepare.
    int playerLevel = 1;
    int playerExp = 0;
    int rod = 0, line = 0, hook = 0;
    int ladderMoney = 0;  // what the wins before this mission paid

    // What its games gave: places from 1 (0: the game did not end).
    std::vector<int> places;
    std::string problem;  // why a game did not play (a locked choice, a failed run)

    static const char* GearName(Gear g);
    // Every location × missions 1, 5, 10, 15, 20 × skill 0.3, 0.6, 0.9 × the three gear tiers.
    static std::vector<BalanceCell> All(int locations);

    // Works out the profile from the authored ladder (data already loaded).
    void Prepare();
    // Writes that profile into the store in use, as the game stores it.
    void WriteProfile() const;

    int wins() const;
    double winRate() const;
    double meanPlace() const;  // over the games that ended
};
