/*
 * Measures the game's balance by playing it: child processes run the built-in player headless, and
 * the JSON report a game leaves in its folder is boiled down to one Markdown or JSON report. Run
 * plans the jobs and writes their stores first, then keeps a fixed number of children going and
 * hands a finished one to its `finish` step, which files the result under a cell, a new player's
 * first games or a run through the whole ladder. The job list, the runs and the cells are shared
 * by the lambdas inside Run, and the job list still grows while games are running. Once no child
 * is left, Work derives the figures that span several cells, and Markdown or Json prints them
 * beside the cells' own.
 */
#include "game/balance/BalanceReport.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "game/art/BalanceChart.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"

// POSIX leaves this declaration to the program. Spawn passes it on, so a game inherits this
// process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// One child process and the folder it works in, which holds both its store and its report.json.
// `cell` is an index into the cells or one of the two marker values below, so compare it with
// those before indexing; `pid` stays -1 until Spawn fills it in.
struct Job {
    std::size_t cell = 0;  // kFirstGames: a new player's first tournaments; kFreshRun: a step of one
    std::size_t run = 0;   // of runs, for kFreshRun
    std::uint64_t seed = 0;
    fs::path dir;
    pid_t pid = -1;
};
// The markers sit at the very top of size_t, so the test `cell < cells.size()` is enough to tell a
// cell's game from the other two kinds.
constexpr std::size_t kFirstGames = static_cast<std::size_t>(-1);
constexpr std::size_t kFreshRun = static_cast<std::size_t>(-2);

// Rounds to a whole per cent, halves away from zero: 0.125 gives "13 %".
std::string Percent(double rate) {
    return std::to_string(static_cast<int>(std::lround(rate * 100.0))) + " %";
}

// Goes through a stream because std::to_string has a fixed six decimals; 0.6f with two digits
// gives "0.60".
std::string Fixed(double v, int digits) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(digits);
    s << v;
    return s.str();
}

// Writes a one-sided band with a single bound: 0.80 to 1 reads "≥ 80 %", 0 to 0.25 reads "≤ 25 %",
// and 0.25 to 0.70 reads "25–70 %". The upper end is tested first, so a band from 0 to 1 would
// read "≥ 0 %".
std::string BandText(const BalanceCell::Range& b) {
    const int lo = static_cast<int>(std::lround(b.low * 100.0)), hi = static_cast<int>(std::lround(b.high * 100.0));
    if (hi >= 100) return "≥ " + std::to_string(lo) + " %";
    if (lo <= 0) return "≤ " + std::to_string(hi) + " %";
    return std::to_string(lo) + "–" + std::to_string(hi) + " %";
}

// The arguments of one headless run of the built-in player: from the menu, in `dir`'s store, its
// JSON report on stdout.
std::vector<std::string> GameArgs(const std::string& program, int location, int mission, int games, float skill,
                                  std::uint64_t seed, const fs::path& dir, const char* shopping = "none") {
    // The program must stay the first element, since Spawn both executes args[0] and passes it on
    // as argv[0]. The options that take a value are followed by it directly.
    return {program,      "--headless",
            "--no-dev",   "--autoplay",
            "--mode",     "tournament",
            "--location", std::to_string(location),
            "--level",    std::to_string(mission),
            "--games",    std::to_string(games),
            "--skill",    Fixed(skill, 2),
            "--seed",     std::to_string(seed),
            "--shopping", shopping,
            "--report",   "json",
            "--data-dir", dir.string()};
}

// Starts one run; its report goes to report.json in its folder.
bool Spawn(std::vector<std::string> args, Job& job) {
    // O_TRUNC below matters for the runs through the ladder: their next game uses the same folder
    // and replaces this file, so a report has to be read before the following game starts.
    const std::string out = (job.dir / "report.json").string();
    // argv only points into the strings of `args`. That vector is this function's own copy and is
    // not changed after this, so the pointers hold until posix_spawn returns. The list must end in
    // a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The redirections are carried out in the child, so this process keeps its own stdout for the
    // final report. The games' stderr is dropped.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawn does not search PATH, so the program has to be given as a path. It returns an
    // error number instead of setting errno, with 0 for success.
    const int rc = posix_spawn(&job.pid, args[0].c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return rc == 0;
}

// A file that cannot be opened gives an empty string, which the JSON parsers below then turn down
// as not being JSON.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The money a fresh profile has after its first tournaments (the achievements' rewards claimed),
// or -1 when the run did not play them all.
int MoneyAfter(const std::string& report, int tournaments) {
    // With exceptions switched off, broken text parses to a discarded value, which is not an
    // object and so ends in -1. The order of the tests counts: operator[] on a const object needs
    // the key to exist, so `contains` has to come first.
    const nlohmann::json doc = nlohmann::json::parse(report, nullptr, false);
    if (!doc.is_object() || !doc.contains("games") || !doc["games"].is_array() ||
        static_cast<int>(doc["games"].size()) < tournaments || !doc.contains("totals"))
        return -1;
    // A report without a money total also gives -1, the same answer as for a run that fell short.
    return doc["totals"].value("money", -1);
}

// The result points into `cells`, so it is good only while that vector is not resized. It is null
// when the report was limited to other locations, and callers have to check. The skill is compared
// with a tolerance of 0.01, far below the 0.3 between the measured skills.
const BalanceCell* Find(const std::vector<BalanceCell>& cells, int location, int mission, float skill,
                        BalanceCell::Gear gear = BalanceCell::Gear::Ladder) {
    for (const BalanceCell& c : cells)
        if (c.location == location && c.mission == mission && c.gear == gear && std::fabs(c.skill - skill) < 0.01f)
            return &c;
    return nullptr;
}

// The measured mission nearest to `mission`.
int Measured(int mission) {
    // The limits lie about midway between the measured missions: 2 goes to 1, 3 and 7 to 5, 8 and
    // 12 to 10, 13 and 17 to 15, and 18 to 20.
    return mission <= 2 ? 1 : mission <= 7 ? 5 : mission <= 12 ? 10 : mission <= 17 ? 15 : 20;
}

// Games beyond one win per mission that a player of `skill` needs, after each location, to reach
// the next location's level: the wins pay their experience with the fish the cells measured, the
// extra games are replays of the location's first mission (its fish, and the win at its rate).
std::vector<int> ExtraGames(const std::vector<BalanceCell>& cells, float skill) {
    // `exp` is a running total that is never reset between locations, so replays made for one
    // location also count towards the level of the next. The result has one entry fewer than there
    // are locations, as the last has nothing after it.
    const PlayerData profile;
    const auto& entries = LocationsData::entries();
    std::vector<int> out;
    long exp = 0;
    // Takes off one level's need at a time from its own copy of the total. A total equal to the
    // need does not level up yet. If the start were 300 and the step 150, 300 would stay level 1,
    // while 751 would leave 451 at level 2, pass that level's 450 and end at level 3 with 1 left.
    auto levelOf = [&profile](long total) {
        int level = 1;
        for (;;) {
            const long need = profile.playerStartLevelExpCount + profile.playerStepLevelExpCount * (level - 1L);
            if (level >= profile.playerMaxLevel || total <= need) return level;
            total -= need;
            ++level;
        }
    };
    // Written as l + 1 < size rather than l < size - 1, which would wrap around for an empty list.
    for (std::size_t l = 0; l + 1 < entries.size(); ++l) {
        // A mission pays its win once in full whatever the win rate, since the ladder moves on
        // only with a win. A mission without a measured cell adds the win but no fish.
        for (int m = 1; m <= LocationsData::kLevelsPerLocation; ++m) {
            const BalanceCell* c = Find(cells, static_cast<int>(l), Measured(m), skill);
            exp += profile.expForWin + std::lround(profile.expForFish * (c ? c->fishPerGame() : 0.0));
        }
        // A replay may be lost, so here the win's experience is weighted by the win rate. With 30
        // for a win, 3 for a fish, a rate of 0.5 and 8 fish, a replay would be worth 15 + 24 = 39.
        const BalanceCell* first = Find(cells, static_cast<int>(l), 1, skill);
        const double perGame =
            first ? profile.expForWin * first->winRate() + profile.expForFish * first->fishPerGame() : 0.0;
        // Replays are added until the level is reached. Without a first-mission cell perGame is 0
        // and the answer is 0 extra games. The cap ends the loop when the wanted level lies above
        // the highest one levelOf returns, or when a replay's gain rounds to nothing.
        int extra = 0;
        while (levelOf(exp) < entries[l + 1].location.neededPlayerLevel && perGame > 0.0 && extra < 100000) {
            ++extra;
            exp = std::lround(static_cast<double>(exp) + perGame);
        }
        out.push_back(extra);
    }
    return out;
}

}  // namespace

// The same seed and index give the same result, so a report can be repeated. One is added to the
// index because the mixing steps below turn 0 into 0; this way seed 0 with index 0 still starts
// from a nonzero value.
std::uint64_t BalanceReport::GameSeed(std::uint64_t seed, std::uint64_t index) {
    // splitmix64 of the report's seed and the game's place in it: neighbours land far apart.
    std::uint64_t z = seed * 0xD1B54A32D192ED03ull + (index + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Dropping a bit keeps the result below 2^63, so it also fits a signed 64-bit integer.
    return (z ^ (z >> 31)) >> 1;  // a seed the command line reads back as it was written
}

// Counts the processors this process may run on, which can be fewer than the machine has when its
// affinity is limited. The fallback may report 0 for unknown, hence the floor of 1.
int BalanceReport::Cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Turns one game's report into the counts a cell keeps. A place of 0 marks a game that does not
// count, and `problem` then says why. For a place above 0 `problem` is left as the caller set it,
// so look at the place before using the text.
BalanceCell::Game BalanceReport::GameFromReport(const std::string& report, std::string& problem) {
    BalanceCell::Game g;
    const nlohmann::json doc = nlohmann::json::parse(report, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "the game's report is not JSON";
        return g;
    }
    // A locked location or mission is looked for before the games, so that its own message is kept
    // instead of the general one about a tournament that did not end.
    if (doc.contains("locked") && doc["locked"].is_string()) {
        problem = doc["locked"].get<std::string>();
        return g;
    }
    if (!doc.contains("games") || !doc["games"].is_array() || doc["games"].empty()) {
        problem = doc.value("stuck", false) ? "the game stopped answering" : "the tournament did not end";
        return g;
    }
    // The place arrives as text. atoi reads its leading digits, so "3" or "3rd" gives 3, while an
    // empty or wordy place gives 0 and is reported as a problem.
    const std::string place = doc["games"][0].value("place", std::string());
    g.place = std::max(std::atoi(place.c_str()), 0);
    if (g.place <= 0) problem = "the tournament's place reads \"" + place + "\"";
    if (doc.contains("attempts") && doc["attempts"].is_array())
        for (const auto& a : doc["attempts"]) {
            // An unfinished attempt adds nothing to the hooked fish, but times it was sent back
            // are still counted. Any other outcome counts as a fight, so landed and escaped
            // together need not add up to fights.
            const std::string outcome = a.value("outcome", std::string());
            // A cast the clock cut short may never have had its bite.
            if (outcome != "unfinished") ++g.fights;
            g.landed += outcome == "landed";
            g.escaped += outcome == "escaped";
            g.sentBack += a.value("sentBack", 0);
        }
    return g;
}

BalanceCell::Game BalanceReport::PlayOne(const std::string& program, const BalanceCell& cell, std::uint64_t seed,
                                         const std::string& dir, std::string& problem) {
    // Plays a single game outside the pool and blocks until it ends. The store is written and
    // closed before the child starts, as the child works on the same folder.
    Job j;
    j.seed = seed;
    j.dir = dir;
    engine::Prefs::Open(dir);
    cell.WriteProfile();
    engine::Prefs::Close();
    // Waits for this very child. Ending by a signal counts as not run; the exit code is not looked
    // at, because the report itself tells whether the game counted.
    int status = 0;
    if (!Spawn(GameArgs(program, cell.location, cell.mission, 1, cell.skill, seed, j.dir), j) ||
        waitpid(j.pid, &status, 0) != j.pid || !WIFEXITED(status)) {
        problem = "the game could not be run";
        return {};
    }
    return GameFromReport(ReadFile(j.dir / "report.json"), problem);
}

// Returns the process's exit code: 0 when the report was printed and any picture asked for was
// written, otherwise 1.
int BalanceReport::Run(const Options& o) {
    std::vector<BalanceCell> cells = BalanceCell::All(static_cast<int>(LocationsData::entries().size()));
    if (o.location >= 0) std::erase_if(cells, [&o](const BalanceCell& c) { return c.location != o.location; });
    std::error_code ec;
    // The process id in the name keeps two reports running at the same time out of each other's
    // folders. A folder left behind under a reused id is cleared first.
    const fs::path root = fs::temp_directory_path(ec) / ("tightlines-balance-" + std::to_string(getpid()));
    fs::remove_all(root, ec);
    if (!fs::create_directories(root, ec)) {
        std::cerr << "tightlines: --balance: cannot make a work folder in " << root.parent_path() << " ("
                  << ec.message() << ")\n";
        return 1;
    }

    // Every game's store, made before any game runs (the store is one per process here): one per
    // cell written through the store, copied for the cell's other games, since a store's save waits
    // for the disk and hundreds of them in a row would keep the cores idle. A new player's runs
    // start from an empty folder.
    std::vector<Job> jobs;
    // Adds a job and returns its index, not a reference, because the vector may move when it
    // grows. The index also names the folder and picks the seed, so the order in which jobs are
    // planned decides which seeds the cells' games get. With 40 games per cell and no location
    // chosen, 4 runs take jobs 0 to 3, 10 new players take 4 to 13, and the first cell starts at
    // 14.
    auto job = [&](std::size_t cell) {
        Job j;
        j.cell = cell;
        j.seed = GameSeed(o.seed, jobs.size());
        j.dir = root / std::to_string(jobs.size());
        fs::create_directories(j.dir, ec);
        jobs.push_back(j);
        return jobs.size() - 1;
    };
    // The runs through the whole ladder are chains of games, one after another on their store:
    // started first, and each next game before any cell's, so that they do not trail the report.
    std::vector<FreshRun> runs(o.location >= 0 ? 0 : static_cast<std::size_t>(std::max(1, o.games / 10)));
    // Job indexes that go before the planned ones, taken from the front.
    std::vector<std::size_t> urgent;
    std::vector<std::uint64_t> steps(runs.size(), 0);
    // A run's games take their seeds by their own count, not by when they were started.
    auto step = [&](std::size_t r, const fs::path& dir) {
        // Run r owns the seed indexes from r * 4096 on: the third game of run 2 uses 8194.
        // Inverting the report's seed gives these runs a sequence apart from the one `job` uses.
        // An empty `dir` keeps the new folder, so the run starts on an empty store.
        const std::size_t k = job(kFreshRun);
        jobs[k].run = r;
        jobs[k].seed = GameSeed(~o.seed, r * 4096 + steps[r]++);
        if (!dir.empty()) jobs[k].dir = dir;
        urgent.push_back(k);
    };
    for (std::size_t r = 0; r < runs.size(); ++r) step(r, {});
    // A quarter of the games per cell, but at least one: 40 give 10, 3 give 1. A report on one
    // location leaves out these players and the ladder runs.
    const int firstRuns = o.location >= 0 ? 0 : std::max(1, o.games / 4);
    for (int r = 0; r < firstRuns; ++r) job(kFirstGames);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::size_t made = 0;
        for (int g = 0; g < o.games; ++g) {
            const std::size_t k = job(i);
            // The first game's store is closed before it is copied, so the copies are made from a
            // store no longer in use. Nothing has been spawned yet, so no game can have changed it
            // either.
            if (g == 0) {
                made = k;
                engine::Prefs::Open(jobs[k].dir.string());
                cells[i].WriteProfile();
                engine::Prefs::Close();
            } else {
                fs::copy_file(jobs[made].dir / "prefs.sqlite3", jobs[k].dir / "prefs.sqlite3", ec);
            }
        }
        // Sized now so that results can be stored by position, whatever order the games finish in.
        // An entry that is never filled keeps place 0 and counts as stalled.
        cells[i].games.assign(static_cast<std::size_t>(o.games), {});
    }

    FirstGames first;
    // Taken before the main loop adds jobs. Anything from this index on is reached through
    // `urgent` alone, and has no entry in `slot`.
    const std::size_t planned = jobs.size();  // later jobs are the fresh runs' next games
    std::vector<int> slot(jobs.size(), 0);    // each game's place in its cell
    {
        // Numbers the games within their cell: jobs 14, 15 and 16 of one cell get places 0, 1 and
        // 2.
        std::vector<int> next(cells.size(), 0);
        for (std::size_t k = 0; k < jobs.size(); ++k)
            if (jobs[k].cell < cells.size()) slot[k] = next[jobs[k].cell]++;
    }
    std::vector<std::string> names;
    for (const auto& e : LocationsData::entries()) names.push_back(e.name);
    // How many games run at once: the number asked for, or one per available processor.
    const int width = o.jobs > 0 ? o.jobs : Cores();
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0, failed = 0, cellGames = 0;
    // Files one job's result; `ran` is false when the child could not be started or was ended by a
    // signal. It may add jobs through `step`.
    auto finish = [&](std::size_t k, bool ran) {
        // A copy, because `step` below can grow `jobs` and leave a reference dangling.
        const Job j = jobs[k];
        const std::string text = ran ? ReadFile(j.dir / "report.json") : std::string();
        if (j.cell == kFreshRun) {
            // A reference is fine here, as `runs` keeps its size from the start.
            FreshRun& run = runs[j.run];
            std::string problem = "the game could not be run";
            const BalanceCell::Game g = ran ? GameFromReport(text, problem) : BalanceCell::Game{};
            const bool locked = text.find("\"locked\"") != std::string::npos;
            using Outcome = FreshRun::Outcome;
            // Place 1 is a win and a higher one a loss. Place 0 is split further: a report that
            // mentions a lock is told apart from a game that simply failed.
            run.After(g.place == 1  ? Outcome::Won
                      : g.place > 1 ? Outcome::Lost
                      : locked      ? Outcome::Locked
                                    : Outcome::Failed,
                      names, problem);
            // The next game is queued only now, after the report was read, since it will overwrite
            // that file. This also keeps a run to one game at a time on its store.
            if (!run.over()) step(j.run, j.dir);  // the same store, played on
            return;
        }
        // A run that fell short is counted apart, so its -1 never enters the money average.
        if (j.cell == kFirstGames) {
            const int money = ran ? MoneyAfter(text, FirstGames::kTournaments) : -1;
            if (money < 0)
                ++first.failed;
            else
                first.money.push_back(money);
            return;
        }
        // Counted for the cells' games alone, so the ladder runs and new players have no say in
        // whether the report is given up for lack of playable games.
        ++cellGames;
        BalanceCell& c = cells[j.cell];
        std::string problem = "the game could not be run";
        const BalanceCell::Game g = ran ? GameFromReport(text, problem) : BalanceCell::Game{};
        c.games[static_cast<std::size_t>(slot[k])] = g;
        // The cell keeps the first problem it meets; `failed` still counts the later ones.
        if (g.place == 0) {
            ++failed;
            if (c.problem.empty()) c.problem = problem;
        }
    };
    // Builds the command line at the moment of starting. A ladder run's location and mission come
    // from its current state, which the previous result has already updated.
    auto args = [&](const Job& j) {
        if (j.cell == kFreshRun) {
            const FreshRun& run = runs[j.run];
            return GameArgs(o.program, run.playLocation(), run.playMission(), 1, FreshRun::kSkill, j.seed, j.dir,
                            "ladder");
        }
        if (j.cell == kFirstGames)
            return GameArgs(o.program, 0, 1, FirstGames::kTournaments, FirstGames::kSkill, j.seed, j.dir);
        const BalanceCell& c = cells[j.cell];
        return GameArgs(o.program, c.location, c.mission, 1, c.skill, j.seed, j.dir);
    };
    // Goes on while something is planned, queued or running. A ladder run's finished game can
    // refill `urgent` after the planned jobs are used up, so `next` alone would end the loop too
    // early.
    while (next < planned || !urgent.empty() || !running.empty()) {
        // Fills the free places before waiting, and urgent games go first.
        while ((next < planned || !urgent.empty()) && static_cast<int>(running.size()) < width) {
            std::size_t k = next;
            if (!urgent.empty()) {
                k = urgent.front();
                // `next` stays put while an urgent job is taken; it advances only in the test
                // below, after k has copied its old value. The runs' first games are in both
                // lists, which is why they are skipped there.
                urgent.erase(urgent.begin());
            } else if (jobs[next++].cell == kFreshRun) {
                continue;  // a run's first game, started from `urgent`
            }
            if (Spawn(args(jobs[k]), jobs[k]))
                running[jobs[k].pid] = k;
            else
                finish(k, false);
        }
        // Blocks until any child ends, which frees one place. With no child left it returns -1 and
        // the loop ends, as happens when the last jobs could not be started.
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        const auto it = running.find(pid);
        if (it == running.end()) continue;
        // A child that exited by itself counts as run whatever its exit code; its report decides
        // the rest.
        finish(it->second, WIFEXITED(status));
        running.erase(it);
    }
    fs::remove_all(root, ec);

    if (failed == cellGames) {
        std::cerr << "tightlines: --balance: no game could be played (" << cells.front().problem << ")\n";
        return 1;
    }
    std::cout << (o.format == "json" ? Json(cells, first, o.games, runs) : Markdown(cells, first, o.games, runs));
    // The report has already been printed at this point, so a picture that cannot be written
    // changes the exit code but not the text.
    if (!o.picture.empty()) {
        std::string error;
        if (!game::art::BalanceChart::Write(cells, o.picture, error)) {
            std::cerr << "tightlines: --picture " << error << "\n";
            return 1;
        }
    }
    return 0;
}

namespace {

// The lines of the ladder that no single cell answers, worked out once for both formats.
struct Lines {
    struct Step {
        std::string from, to;
        double before = 0, after = 0;  // previous location's mission 20, this one's mission 1, at 0.6
    };
    std::vector<Step> steps;
    std::vector<std::vector<int>> extraGames;  // per skill, per location but the last
    double lost[3] = {};                       // share of hooked fish lost to the tension, per skill
    double sentBack[3] = {};                   // per hooked fish
    int inBand = 0, withBand = 0, stalled = 0;
};

// These must match the skills BalanceCell::All uses, because Find and Work pick cells by them.
constexpr float kSkills[3] = {0.3f, 0.6f, 0.9f};

// A step between two locations needs cells of both, so a report on a single location has none.
Lines Work(const std::vector<BalanceCell>& cells) {
    Lines out;
    const auto& entries = LocationsData::entries();
    for (std::size_t l = 1; l < entries.size(); ++l) {
        const BalanceCell* before = Find(cells, static_cast<int>(l) - 1, 20, 0.6f);
        const BalanceCell* after = Find(cells, static_cast<int>(l), 1, 0.6f);
        if (before && after)
            out.steps.push_back({entries[l - 1].name, entries[l].name, before->winRate(), after->winRate()});
    }
    for (int s = 0; s < 3; ++s) {
        out.extraGames.push_back(ExtraGames(cells, kSkills[s]));
        std::vector<const BalanceCell*> of;
        // Fights are added up over the cells before dividing, so a cell with more fish weighs
        // more: 1 sent back in 10 fights and 9 in 30 give 10 / 40 = 0.25, not the mean of the two
        // rates, 0.2. Both tiers of gear are included.
        int fights = 0, back = 0;
        for (const BalanceCell& c : cells)
            if (std::fabs(c.skill - kSkills[s]) < 0.01f) {
                of.push_back(&c);
                for (const BalanceCell::Game& g : c.games) fights += g.fights, back += g.sentBack;
            }
        out.lost[s] = BalanceCell::LostShare(of);
        out.sentBack[s] = fights ? static_cast<double>(back) / fights : 0.0;
    }
    // Stalled games are counted for every cell, the band figures only for cells that have one.
    for (const BalanceCell& c : cells) {
        out.stalled += c.stalled();
        if (!c.hasBand()) continue;
        ++out.withBand;
        out.inBand += c.inBand();
    }
    return out;
}

// Past the second test the interval and the band do not touch, so one comparison settles the side.
// An interval of 30 to 45 % is low against a band from 65 %, and high against one that ends at 10
// %.
std::string Verdict(const BalanceCell& c) {
    if (!c.hasBand()) return "";
    if (c.inBand()) return "in";
    return c.winInterval().high < c.band().low ? "**low**" : "**high**";
}

}  // namespace

// Prints a table per location that was played, then the figures for the ladder as a list, then the
// reasons behind the rows marked with an asterisk.
std::string BalanceReport::Markdown(const std::vector<BalanceCell>& cells, const FirstGames& first, int games,
                                    const std::vector<FreshRun>& runs) {
    const auto& entries = LocationsData::entries();
    const Lines lines = Work(cells);
    std::ostringstream out;
    out << "# Balance\n\n"
        << games << " tournament" << (games == 1 ? "" : "s")
        << " per cell, each from its own seed, played by the built-in player from the menu with the gear a player "
           "climbing the ladder would have bought by then (or the starting gear). A cell is in its band when its "
           "win rate's 90 % interval reaches into it. Lost: the hooked fish lost to the tension; sent back: times a "
           "hooked fish was sent back to the start of its run by a prompt answered wrongly or not at all.\n";
    for (std::size_t l = 0; l < entries.size(); ++l) {
        if (!Find(cells, static_cast<int>(l), 1, 0.6f)) continue;  // a report of other locations
        out << "\n## " << entries[l].name << "\n\n"
            << "| mission | gear (rod, line, hook) | level | skill | win | 90 % interval | band | | mean place | fish "
               "a game | lost | sent back | stalled |\n"
            << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
        for (const BalanceCell& c : cells) {
            if (c.location != static_cast<int>(l)) continue;
            const BalanceCell::Range w = c.winInterval();
            out << "| " << c.mission << " | " << BalanceCell::GearName(c.gear) << " (" << c.rod << ", " << c.line
                << ", " << c.hook << ") | " << c.playerLevel << " | " << Fixed(c.skill, 1) << " | "
                << Percent(c.winRate()) << " | " << static_cast<int>(std::lround(w.low * 100)) << "–"
                << static_cast<int>(std::lround(w.high * 100)) << " % | " << (c.hasBand() ? BandText(c.band()) : "")
                << " | " << Verdict(c) << " | " << Fixed(c.meanPlace(), 1) << " | " << Fixed(c.fishPerGame(), 1)
                << " | " << Percent(c.lostToTension()) << " | " << Fixed(c.sentBackPerFish(), 2) << " | " << c.stalled()
                << (c.problem.empty() ? "" : " *") << " |\n";
        }
    }

    out << "\n## The ladder\n\n"
        << "- Cells in their band: " << lines.inBand << " of " << lines.withBand << ".\n";
    for (const Lines::Step& s : lines.steps) {
        // The difference is in percentage points: from 0.20 to 0.75 reads "+55". A negative number
        // brings its own minus sign.
        const int points = static_cast<int>(std::lround((s.after - s.before) * 100.0));
        out << "- " << s.to << " mission 1 against " << s.from << " mission 20 at skill 0.6: " << Percent(s.after)
            << " against " << Percent(s.before) << ", " << (points >= 0 ? "+" : "") << points << " points (at least "
            << "+40 asked).\n";
    }
    out << "- Games beyond one win per mission to reach the next location's level:\n";
    for (std::size_t l = 0; l + 1 < entries.size(); ++l) {
        // The experience is counted from the Lake on: without a location's cells the rest is unknown.
        if (!Find(cells, static_cast<int>(l), 1, 0.6f)) break;
        out << "  - " << entries[l].name << " to " << entries[l + 1].name << " (level "
            << entries[l + 1].location.neededPlayerLevel << "):";
        for (int s = 0; s < 3; ++s)
            out << (s ? "," : "") << " skill " << Fixed(kSkills[s], 1) << " " << lines.extraGames[s][l];
        out << "\n";
    }
    out << "- Hooked fish lost to the tension:";
    for (int s = 0; s < 3; ++s)
        out << (s ? "," : "") << " skill " << Fixed(kSkills[s], 1) << " " << Fixed(lines.lost[s] * 100.0, 1) << " %";
    out << " (5–25 % asked at 0.3, under 3 % at 0.9); sent back a fish:";
    for (int s = 0; s < 3; ++s) out << (s ? "," : "") << " " << Fixed(lines.sentBack[s], 2);
    out << ".\n";
    const PlayerData shop;
    // 0 stands for nothing found yet. Items that cost nothing are passed over, or the starting
    // gear could count as an upgrade anyone can buy.
    int cheapest = 0;
    auto cheaper = [&cheapest](const auto& list) {
        for (const auto& item : list)
            if (item.cost > 0 && (cheapest == 0 || item.cost < cheapest)) cheapest = item.cost;
    };
    cheaper(shop.rods);
    cheaper(shop.lines);
    cheaper(shop.hooks);
    // The test keeps the average from dividing by zero and min_element from being read on an empty
    // list.
    if (!first.money.empty()) {
        const int afford = static_cast<int>(
            std::count_if(first.money.begin(), first.money.end(), [cheapest](int m) { return m >= cheapest; }));
        long sum = 0;
        for (int m : first.money) sum += m;
        out << "- A new player at skill " << Fixed(FirstGames::kSkill, 1) << " after the Lake's first "
            << FirstGames::kTournaments << " tournaments (the daily reward and the achievements' rewards taken): "
            << sum / static_cast<long>(first.money.size()) << " money on average, lowest "
            << *std::min_element(first.money.begin(), first.money.end()) << "; " << afford << " of "
            << first.money.size() << " runs can buy the cheapest upgrade (" << cheapest << ").\n";
    }
    if (first.failed > 0) out << "- New players' runs that did not play their tournaments: " << first.failed << ".\n";
    if (!runs.empty()) {
        // `through` also tells whether a run was seen before, so `fewest` takes the first value
        // instead of being held at 0. Runs of 90 and 84 tournaments give 90, then 84, with `most`
        // at 90. Runs that stalled are left out of these figures.
        int through = 0, fewest = 0, most = 0;
        long sum = 0, replays = 0;
        for (const FreshRun& r : runs) {
            if (!r.through) continue;
            fewest = through ? std::min(fewest, r.tournaments) : r.tournaments;
            most = std::max(most, r.tournaments);
            ++through, sum += r.tournaments, replays += r.replays;
        }
        out << "- A new player at skill " << Fixed(FreshRun::kSkill, 1)
            << " from a fresh profile, every mission in order, shopping for the ladder before each tournament: "
            << through << " of " << runs.size() << " runs played every location through";
        if (through > 0)
            out << ", in " << sum / through << " tournaments on average (" << fewest << "–" << most << "), "
                << std::lround(static_cast<double>(replays) / through)
                << " of them replays for the level a location asks";
        out << ".\n";
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (!runs[i].stalled.empty())
                out << "  - run " << i + 1 << " stalled at " << runs[i].stalled << " (" << runs[i].tournaments
                    << " tournaments played).\n";
    }
    out << "- Stalled games: " << lines.stalled << ".\n";
    // Makes the heading appear once, and only if some cell has a problem to explain.
    bool problems = false;
    for (const BalanceCell& c : cells)
        if (!c.problem.empty()) {
            if (!problems) out << "\n* games that did not play or did not end:\n";
            problems = true;
            out << "  - " << entries[c.location].name << " mission " << c.mission << ", "
                << BalanceCell::GearName(c.gear) << " gear, skill " << Fixed(c.skill, 1) << ": " << c.problem << "\n";
        }
    return out.str();
}

// Gives the same results for programs to read. Keys stay in the order they are added here, which
// is what the ordered type is for.
std::string BalanceReport::Json(const std::vector<BalanceCell>& cells, const FirstGames& first, int games,
                                const std::vector<FreshRun>& runs) {
    const auto& entries = LocationsData::entries();
    const Lines lines = Work(cells);
    nlohmann::ordered_json doc, list = nlohmann::ordered_json::array();
    doc["gamesPerCell"] = games;
    // k sets the precision: 1000 keeps three decimals, so 0.12345 becomes 0.123.
    auto round = [](double v, double k) { return std::round(v * k) / k; };
    for (const BalanceCell& c : cells) {
        nlohmann::ordered_json e;
        e["location"] = c.location;
        e["locationName"] = entries[c.location].name;
        e["mission"] = c.mission;
        // The skill is a float, and 0.3f widened to double is slightly more than 0.3; rounding
        // brings it back to a plain 0.3.
        e["skill"] = round(c.skill, 100.0);
        e["gear"] = BalanceCell::GearName(c.gear);
        e["rod"] = c.rod;
        e["line"] = c.line;
        e["hook"] = c.hook;
        e["playerLevel"] = c.playerLevel;
        e["ladderMoney"] = c.ladderMoney;
        std::vector<int> places;
        // One place per game in planned order, with 0 for a game that did not count, so the win
        // rate can be worked out again from the list.
        for (const BalanceCell::Game& g : c.games) places.push_back(g.place);
        e["places"] = places;
        e["winRate"] = round(c.winRate(), 1000.0);
        const BalanceCell::Range w = c.winInterval();
        e["interval"] = {round(w.low, 1000.0), round(w.high, 1000.0)};
        // Optional keys are left out rather than set to null, so a reader has to test for them.
        // The same goes for `problem` and a run's `stalled`.
        if (c.hasBand()) {
            e["band"] = {c.band().low, c.band().high};
            e["inBand"] = c.inBand();
        }
        e["meanPlace"] = round(c.meanPlace(), 100.0);
        e["fishPerGame"] = round(c.fishPerGame(), 100.0);
        e["lostToTension"] = round(c.lostToTension(), 1000.0);
        e["sentBackPerFish"] = round(c.sentBackPerFish(), 1000.0);
        e["stalled"] = c.stalled();
        if (!c.problem.empty()) e["problem"] = c.problem;
        list.push_back(std::move(e));
    }
    doc["cells"] = list;
    nlohmann::ordered_json ladder;
    ladder["inBand"] = lines.inBand;
    ladder["withBand"] = lines.withBand;
    // Built apart and then put in: an ordered object's members move as members are added.
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const Lines::Step& s : lines.steps)
        steps.push_back(
            {{"from", s.from}, {"to", s.to}, {"before", round(s.before, 1000.0)}, {"after", round(s.after, 1000.0)}});
    nlohmann::ordered_json extra = nlohmann::ordered_json::object(), lost = nlohmann::ordered_json::object();
    // The skills become text keys, "0.3", "0.6" and "0.9". Under them extraGames holds a list with
    // one number per location but the last.
    for (int s = 0; s < 3; ++s) {
        extra[Fixed(kSkills[s], 1)] = lines.extraGames[s];
        lost[Fixed(kSkills[s], 1)] = round(lines.lost[s], 1000.0);
    }
    ladder["steps"] = steps;
    ladder["extraGames"] = extra;
    ladder["lostToTension"] = lost;
    ladder["firstGamesMoney"] = first.money;
    nlohmann::ordered_json fresh = nlohmann::ordered_json::array();
    for (const FreshRun& r : runs) {
        nlohmann::ordered_json e;
        e["through"] = r.through;
        e["tournaments"] = r.tournaments;
        e["replays"] = r.replays;
        if (!r.stalled.empty()) e["stalled"] = r.stalled;
        fresh.push_back(std::move(e));
    }
    ladder["freshRuns"] = fresh;
    ladder["stalled"] = lines.stalled;
    doc["ladder"] = ladder;
    return doc.dump(2) + "\n";
}
