// BalanceCell: one cell of the balance report — a location, a tournament mission, the built-in
// player's skill and a tier of gear — with the profile a player would bring to it (the ladder
// before it won, the gear bought on the way, the level that opens it) and what its games gave.
#pragma once

#include <string>
#include <vector>

class BalanceCell {
public:
    // Start: what a new profile has. Ladder: what a player buys climbing the ladder (LadderGear).
    enum class Gear { Start, Ladder };

    // One game as the built-in player reported it.
    struct Game {
        int place = 0;     // from 1; 0: the game did not end (stalled, or could not be played)
        int fights = 0;    // fish hooked
        int landed = 0;    // fish landed
        int escaped = 0;   // fish lost to the tension
        int sentBack = 0;  // fish sent back by a prompt answered wrongly or not at all
    };
    // A win rate's 90 % interval (Wilson's), and the band the designer asks of the cell.
    struct Range {
        double low = 0.0, high = 1.0;
    };

    int location = 0;
    int mission = 1;  // from 1
    float skill = 0.6f;
    Gear gear = Gear::Ladder;

    // The profile, worked out by Prepare.
    int playerLevel = 1;
    int playerExp = 0;
    int rod = 0, line = 0, hook = 0;
    int ladderMoney = 0;  // what the wins before this mission paid, all of it
    int moneyLeft = 0;    // what the ladder's shopping left of it

    std::vector<Game> games;
    std::string problem;  // why a game did not play or did not end

    static const char* GearName(Gear g);
    // Every location × missions 1, 5, 10, 15, 20 × skill 0.3, 0.6, 0.9 with the ladder's gear, and
    // mission 1 of every location after the first with the starting gear; the three skills of a
    // row next to each other.
    static std::vector<BalanceCell> All(int locations);
    // One cell, prepared.
    static BalanceCell Make(int atLocation, int atMission, Gear withGear, float withSkill);

    // Works out the profile from the authored ladder (data already loaded).
    void Prepare();
    // Writes that profile into the store in use, as the game stores it.
    void WriteProfile() const;

    // The gear and money of a player who has won every tournament before `mission` of `location`
    // once: it buys, on reaching a location, the cheapest rod, line and hook that land any of its
    // fish, then after every win the cheapest upgrade the money covers (a rod that reaches farther,
    // a line or hook that holds more of the fish it reaches there), until none is affordable.
    struct Kit {
        int rod = 0, line = 0, hook = 0;
        int earned = 0, money = 0;
    };
    static Kit LadderGear(int location, int mission);

    int wins() const;
    int stalled() const;
    double winRate() const;  // over every game; a stalled one is not a win
    Range winInterval() const;
    double meanPlace() const;  // over the games that ended
    double fishPerGame() const;
    double lostToTension() const;    // share of the hooked fish
    double sentBackPerFish() const;  // per hooked fish
    bool hasBand() const;
    Range band() const;
    // Its 90 % interval reaches into the band.
    bool inBand() const;
    // Sums over cells: hooked and lost fish.
    static double LostShare(const std::vector<const BalanceCell*>& cells);
};
