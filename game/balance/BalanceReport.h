// BalanceReport: `tightlines --balance`. Plays headless tournaments of the built-in player for
// every cell (location × mission × skill × gear), each game a run of this program of its own with
// its own seed and a store made for the cell, as many at once as there are cores; then prints each
// cell's win rate and mean place (markdown or JSON) and, when asked, draws them as a heat map.
// The same seeds give the same report, byte for byte.
#pragma once

#include <string>
#include <vector>

#include "game/balance/BalanceCell.h"

class BalanceReport {
public:
    struct Options {
        int games = 3;                    // per cell
        std::string format = "markdown";  // or "json"
        std::string picture;              // a PNG to draw, or empty
        std::uint64_t seed = 1;           // the first game's; each game after it takes the next
        int jobs = 0;                     // runs at once; 0: one per core
        std::string program;              // this program, to run the games with
    };

    // Plays every cell, prints the report on stdout; returns the program's exit code (0, or 1 with
    // one line on stderr when the games could not be run).
    static int Run(const Options& options);

    // The report of cells already played.
    static std::string Markdown(const std::vector<BalanceCell>& cells, int games);
    static std::string Json(const std::vector<BalanceCell>& cells, int games);

    // Writes the cell's profile into `dir` and plays one game there: its place (1 to 5), or 0 with
    // `problem` saying why it did not play.
    static int PlayOne(const std::string& program, const BalanceCell& cell, std::uint64_t seed, const std::string& dir,
                       std::string& problem);

    // The place of the first tournament in a built-in player's JSON report ("2/5" → 2), 0 when it
    // has none; `problem` says why.
    static int PlaceFromReport(const std::string& report, std::string& problem);
};
