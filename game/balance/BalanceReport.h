// BalanceReport: `tightlines --balance`. Plays headless tournaments of the built-in player for
// every cell (location × mission × skill × gear), each game a run of this program of its own with
// its own seed and a store made for the cell, as many at once as the cores this process may use;
// and a few runs of a new player's first tournaments, and of a skilled one through the whole
// ladder from a fresh profile (FreshRun). Then prints each cell's win rate with its
// 90 % interval and target band, mean place, fish lost and stalled games, and the ladder's lines
// (the step between locations, the experience a location's level costs, the fight's losses, a new
// player's first money) as markdown or JSON and, when asked, draws the cells as a heat map.
// The same seed gives the same report, byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/balance/BalanceCell.h"
#include "game/balance/FreshRun.h"

class BalanceReport {
public:
    struct Options {
        int games = 40;                   // per cell
        std::string format = "markdown";  // or "json"
        std::string picture;              // a PNG to draw, or empty
        std::uint64_t seed = 1;           // every game's own seed is drawn from it (GameSeed)
        int jobs = 0;                     // runs at once; 0: one per core this process may use
        std::string program;              // this program, to run the games with
        int location = -1;                // only this location's cells (and none of the new players' runs)
    };

    // Plays every cell, prints the report on stdout; returns the program's exit code (0, or 1 with
    // one line on stderr when the games could not be run).
    static int Run(const Options& options);

    // A new player's first tournaments: the Lake's missions in order from a fresh profile.
    struct FirstGames {
        static constexpr int kTournaments = 5;
        static constexpr float kSkill = 0.6f;
        std::vector<int> money;  // after them, one per run that ended
        int failed = 0;
    };

    // The report of cells already played, and of runs through the whole ladder.
    static std::string Markdown(const std::vector<BalanceCell>& cells, const FirstGames& first, int games,
                                const std::vector<FreshRun>& runs = {});
    static std::string Json(const std::vector<BalanceCell>& cells, const FirstGames& first, int games,
                            const std::vector<FreshRun>& runs = {});

    // The seed of game `index` of a report run with `seed`: scrambled, so that the games of one
    // report, and those of neighbouring seeds, never replay each other's draws.
    static std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t index);
    // Runs this process may start at once: the cores it may run on.
    static int Cores();

    // Writes the cell's profile into `dir` and plays one game there; its place is 0 with `problem`
    // saying why it did not play.
    static BalanceCell::Game PlayOne(const std::string& program, const BalanceCell& cell, std::uint64_t seed,
                                     const std::string& dir, std::string& problem);

    // The first tournament of a built-in player's JSON report: its place ("2/5" → 2; 0 when it has
    // none, `problem` saying why) and its fish.
    static BalanceCell::Game GameFromReport(const std::string& report, std::string& problem);
};
