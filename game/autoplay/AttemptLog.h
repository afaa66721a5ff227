// AttemptLog: the built-in player's record of a game — one entry per fishing attempt (from the end
// of aiming to the rig's reset) with its outcome, the fish, its weight and whether it was rare —
// and the report printed at the end, as text or JSON, with the journal's new species and records
// as the catch card announced them. It listens to the fishing controller's
// events and watches the pop-ups; it takes no part in the player's decisions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class GameController;

class AttemptLog {
public:
    struct Attempt {
        int number = 0;
        // "landed", "escaped" (the tension went out of bounds), "line" (the line snapped), "hook"
        // (the hook slipped out), "nothing" (no fish here, or none the rod reaches), "unfinished"
        // (the tournament's clock ran out during it).
        std::string outcome;
        int fishId = -1;
        std::string fish;
        float weight = 0.f;
        bool rare = false;
        bool perfectThrow = false;
        // Times the fish was sent back to the start of its run (a prompt answered wrongly or not
        // at all).
        int sentBack = 0;
        // What the catch card said the fish was to the journal: "new species", "record" or "".
        std::string journal;
        // The gear the profile fished it with (catalogue indices), -1 when there was no profile.
        int rod = -1;
        int line = -1;
        int hook = -1;
    };
    // Something the player bought in the gear shop.
    struct Purchase {
        std::string kind;  // "rod", "line", "hook"
        int item = 0;      // catalogue index
        std::string name;
        int price = 0;
    };
    struct Competitor {
        std::string name;
        float weight = 0.f;  // the total the table shows
    };
    // A tournament as its end-of-game menu told it, with the leaderboard and the profile after it.
    struct Game {
        int number = 0;
        int level = 1;                        // the mission, from 1
        std::string place;                    // "1/5"
        std::string reward;                   // as shown
        std::vector<Competitor> competitors;  // the player first, then the bots
        int playerLevel = 1;
        int playerExp = 0;
        int money = 0;
    };
    // A spin of the reward wheel in the menu.
    struct Spin {
        int prize = 0;   // the prize's place on the wheel
        int amount = 0;  // what it paid
        int money = 0;   // the player's money after it
    };
    // What the report says about the game around the attempts.
    struct Summary {
        std::string mode;  // "free" or "tournament"
        int location = 0;
        std::string locationName;
        int level = 1;
        unsigned long long seed = 0;
        float skill = 0.f;
        int playerLevel = 1;
        int playerExp = 0;
        int money = 0;
        int rareFishHere = 0;  // the location's rare-fish count after the game
        bool stuck = false;    // the player gave up waiting for the game
        std::string locked;    // what the menu showed locked instead of the game asked for
        std::vector<Spin> spins;
        int dailyRewardDay = 0;  // the daily reward collected in the menu: its streak day (0: none)
        int dailyRewardAmount = 0;
    };

    // Follows the attempts of this scene's fishing controller (again after each scene load).
    void Watch(GameController* gc);
    // Once a frame: notes the pop-ups that came up and closes an attempt when the rig has reset.
    void Step();

    // The end-of-game menu is up: the attempt under way, cut short by the clock, counts as
    // "unfinished", and the game's result is kept (numbered here).
    void EndGame(Game game);

    void Bought(Purchase p) { purchases_.push_back(std::move(p)); }
    const std::vector<Purchase>& purchases() const { return purchases_; }
    const std::vector<Attempt>& attempts() const { return attempts_; }
    const std::vector<Game>& games() const { return games_; }
    int finished() const { return static_cast<int>(attempts_.size()); }
    bool attemptOpen() const { return open_; }

    std::string Report(const std::string& format, const Summary& summary) const;

private:
    void OnCatch();
    void OnRare();
    void Close();
    // A line in the debug log (shown with --verbose), for following a game.
    void Note(const char* what) const;

    engine::Ref<GameController> gc_;
    std::vector<Attempt> attempts_;
    std::vector<Game> games_;
    std::vector<Purchase> purchases_;
    Attempt current_;
    bool open_ = false;
    bool wasCast_ = false;
    bool wasHooked_ = false;
    bool wasPastFirstPrompt_ = false;
    bool popupWasShown_[9] = {};
};
