/*
 * Plays the cells' games as separate child processes and gathers their places into one report. Run
 * gives each game a folder with its own store, keeps a limited number of children going and reads
 * each one's report.json through PlaceFromReport. Results are filed by job index, so the order in
 * which children end does not shift the places. Markdown and Json then format the filled cells,
 * while PlayOne takes the same path for a single game and waits for it.
 */
#include "game/balance/BalanceReport.h"

#include <fcntl.h>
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

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One game to run. The cell is an index into Run's list, the folder holds both the store and the
// report, and the pid means something only after Spawn has succeeded.
struct Job {
    std::size_t cell = 0;
    std::uint64_t seed = 0;
    fs::path dir;
    pid_t pid = -1;
};

std::string Percent(double rate) {
    return std::to_string(static_cast<int>(std::lround(rate * 100.0))) + " %";
}

std::string Fixed(double v, int digits) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(digits);
    s << v;
    return s.str();
}

// Starts one game: this program, headless, the built-in player from the menu, one tournament of
// the cell's mission at its skill, in the cell's own store; the JSON report goes to a file.
bool Spawn(const std::string& program, const BalanceCell& c, Job& job) {
    const std::string out = (job.dir / "report.json").string();
    std::vector<std::string> args = {program,      "--headless",
                                     "--no-dev",   "--autoplay",
                                     "--mode",     "tournament",
                                     "--location", std::to_string(c.location),
                                     "--level",    std::to_string(c.mission),
                                     "--games",    "1",
                                     "--skill",    Fixed(c.skill, 2),
                                     "--seed",     std::to_string(job.seed),
                                     "--report",   "json",
                                     "--data-dir", job.dir.string()};
    // argv holds bare pointers into args, so args must not change or go away before the spawn
    // call.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child's stdout becomes report.json, which keeps the games' output out of this program's
    // own report on stdout.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawn returns the error number itself, 0 for success, and does not search PATH, so
    // program has to be a usable path.
    const int rc = posix_spawn(&job.pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return rc == 0;
}

}  // namespace

// Returns 0 for anything but a place, with the reason in problem; on success problem is left as it
// was. The parse runs with exceptions off, so an empty or cut-off report comes back as a reason.
int BalanceReport::PlaceFromReport(const std::string& report, std::string& problem) {
    const nlohmann::json doc = nlohmann::json::parse(report, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "the game's report is not JSON";
        return 0;
    }
    if (doc.contains("locked") && doc["locked"].is_string()) {
        problem = doc["locked"].get<std::string>();
        return 0;
    }
    if (!doc.contains("games") || !doc["games"].is_array() || doc["games"].empty()) {
        problem = doc.value("stuck", false) ? "the game stopped answering" : "the tournament did not end";
        return 0;
    }
    const std::string place = doc["games"][0].value("place", std::string());
    // atoi stops at the slash, so "2/5" gives 2; a missing place is an empty string, which gives 0
    // and is reported as a problem.
    const int p = std::atoi(place.c_str());
    if (p <= 0) problem = "the tournament's place reads \"" + place + "\"";
    return std::max(p, 0);
}

int BalanceReport::PlayOne(const std::string& program, const BalanceCell& cell, std::uint64_t seed,
                           const std::string& dir, std::string& problem) {
    Job j;
    j.seed = seed;
    j.dir = dir;
    engine::Prefs::Open(dir);
    cell.WriteProfile();
    // Closed before the child starts, since the child opens the same folder as its store.
    engine::Prefs::Close();
    int status = 0;
    // The order matters: waitpid is reached only with a pid from a successful spawn. A child
    // killed by a signal fails WIFEXITED; an exit code is not looked at, as the report decides.
    if (!Spawn(program, cell, j) || waitpid(j.pid, &status, 0) != j.pid || !WIFEXITED(status)) {
        problem = "the game could not be run";
        return 0;
    }
    std::ifstream in(j.dir / "report.json");
    std::stringstream text;
    text << in.rdbuf();
    return PlaceFromReport(text.str(), problem);
}

int BalanceReport::Run(const Options& o) {
    std::vector<BalanceCell> cells = BalanceCell::All(static_cast<int>(LocationsData::entries().size()));
    std::error_code ec;
    const fs::path root = fs::temp_directory_path(ec) / ("tightlines-balance-" + std::to_string(getpid()));
    // create_directories returns false for a folder that is already there, so one left by an
    // earlier process with the same pid has to go first.
    fs::remove_all(root, ec);
    if (!fs::create_directories(root, ec)) {
        std::cerr << "tightlines: --balance: cannot make a work folder in " << root.parent_path() << " ("
                  << ec.message() << ")\n";
        return 1;
    }

    // Every game's store, made before any game runs (the store is one per process here): one per
    // cell written through the store, copied for the cell's other games, since a store's save waits
    // for the disk and hundreds of them in a row would keep the cores idle.
    std::vector<Job> jobs;
    // Jobs of one cell lie side by side, so job k is game k % games of its cell, and seeds follow
    // the job index: with seed 1 and 3 games, the third cell's first game is job 6 with seed 7.
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (int g = 0; g < o.games; ++g) {
            Job j;
            j.cell = i;
            j.seed = o.seed + jobs.size();
            j.dir = root / std::to_string(jobs.size());
            fs::create_directories(j.dir, ec);
            if (g == 0) {
                engine::Prefs::Open(j.dir.string());
                cells[i].WriteProfile();
                engine::Prefs::Close();
            } else {
                // jobs.size() is still this job's own index, so taking g off it lands on the
                // cell's first game: job 7 with g 1 copies from job 6.
                fs::copy_file(jobs[jobs.size() - static_cast<std::size_t>(g)].dir / "prefs.sqlite3",
                              j.dir / "prefs.sqlite3", ec);
            }
            jobs.push_back(j);
        }
    for (BalanceCell& c : cells) c.places.assign(static_cast<std::size_t>(o.games), 0);

    const int width = o.jobs > 0 ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0, failed = 0;
    // ran is false for a game that did not start or was killed, and its report is then ignored.
    // The cell keeps only the first problem it is given.
    auto finish = [&](std::size_t k, bool ran) {
        Job& j = jobs[k];
        BalanceCell& c = cells[j.cell];
        std::ifstream in(j.dir / "report.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string problem;
        const int place = ran ? PlaceFromReport(text.str(), problem) : 0;
        if (!ran) problem = "the game could not be run";
        c.places[k % static_cast<std::size_t>(o.games)] = place;
        if (place == 0) {
            ++failed;
            if (c.problem.empty()) c.problem = problem;
        }
    };
    // Tops the running children up to width, then waits for one to end. A failed start takes no
    // place in running, so the next job is tried at once.
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < width) {
            if (Spawn(o.program, cells[jobs[next].cell], jobs[next]))
                running[jobs[next].pid] = next;
            else
                finish(next, false);
            ++next;
        }
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        // With no child left waitpid returns -1, which is how the loop ends when the last jobs
        // failed to start and running is empty.
        if (pid < 0) break;
        const auto it = running.find(pid);
        if (it == running.end()) continue;
        finish(it->second, WIFEXITED(status));
        running.erase(it);
    }
    fs::remove_all(root, ec);

    if (failed == jobs.size()) {
        std::cerr << "tightlines: --balance: no game could be played (" << cells.front().problem << ")\n";
        return 1;
    }
    std::cout << (o.format == "json" ? Json(cells, o.games) : Markdown(cells, o.games));
    // The report is already printed by now, so a failed picture returns 1 but leaves the table or
    // JSON on stdout.
    if (!o.picture.empty()) {
        std::string error;
        if (!game::art::BalanceChart::Write(cells, o.picture, error)) {
            std::cerr << "tightlines: --picture " << error << "\n";
            return 1;
        }
    }
    return 0;
}

std::string BalanceReport::Markdown(const std::vector<BalanceCell>& cells, int games) {
    const auto& entries = LocationsData::entries();
    std::ostringstream out;
    out << "# Balance\n\n"
        << games << " tournament" << (games == 1 ? "" : "s")
        << " per cell, played by the built-in player from the menu. Each cell: win rate (mean place of "
           "5).\n";
    const float skills[] = {0.3f, 0.6f, 0.9f};
    for (std::size_t l = 0; l < entries.size(); ++l) {
        out << "\n## " << entries[l].name << "\n\n| mission | gear (rod, line, hook) | level |";
        for (float s : skills) out << " skill " << Fixed(s, 1) << " |";
        out << "\n|---|---|---|---|---|---|\n";
        // Leans on the order All builds, with skill changing fastest: three neighbouring cells
        // share location, mission and gear and make one row. Reordering All's loops would mix the
        // rows.
        for (std::size_t i = 0; i < cells.size(); i += 3) {
            const BalanceCell& c = cells[i];
            if (c.location != static_cast<int>(l)) continue;
            out << "| " << c.mission << " | " << BalanceCell::GearName(c.gear) << " (" << c.rod << ", " << c.line
                << ", " << c.hook << ") | " << c.playerLevel << " |";
            for (std::size_t k = 0; k < 3 && i + k < cells.size(); ++k) {
                const BalanceCell& s = cells[i + k];
                // A game that did not play counts against the win rate but not in the mean: places
                // 1, 0, 3 print "33 % (2.0)".
                out << " " << Percent(s.winRate()) << " (" << Fixed(s.meanPlace(), 1) << ")"
                    << (s.problem.empty() ? "" : " *") << " |";
            }
            out << "\n";
        }
    }
    // The designer's two questions, answered from the table.
    int strongCells = 0, strongWon = 0, weakLate = 0, weakLateWins = 0, weakLateGames = 0;
    for (const BalanceCell& c : cells) {
        if (c.gear == BalanceCell::Gear::Ladder && c.skill > 0.85f) {
            ++strongCells;
            strongWon += c.winRate() >= 0.5 ? 1 : 0;
        }
        if (c.gear == BalanceCell::Gear::Ladder && c.skill < 0.35f && c.mission >= 15) {
            ++weakLate;
            weakLateWins += c.wins();
            weakLateGames += static_cast<int>(c.places.size());
        }
    }
    out << "\nA skilled player (0.9) with the gear the ladder's money buys wins at least half of the games in "
        << strongWon << " of " << strongCells << " missions.\n"
        << "A weak player (0.3) with that gear wins " << weakLateWins << " of " << weakLateGames
        << " games of missions 15 and 20.\n";
    bool problems = false;
    for (const BalanceCell& c : cells)
        if (!c.problem.empty()) {
            if (!problems) out << "\n* games that did not play:\n";
            problems = true;
            out << "  - " << entries[c.location].name << " mission " << c.mission << ", "
                << BalanceCell::GearName(c.gear) << " gear, skill " << Fixed(c.skill, 1) << ": " << c.problem << "\n";
        }
    return out.str();
}

std::string BalanceReport::Json(const std::vector<BalanceCell>& cells, int games) {
    const auto& entries = LocationsData::entries();
    nlohmann::ordered_json doc;
    doc["gamesPerCell"] = games;
    // ordered_json keeps its keys in a vector, so adding another key to doc after this could move
    // the array and leave list dangling.
    auto& list = doc["cells"] = nlohmann::ordered_json::array();
    for (const BalanceCell& c : cells) {
        nlohmann::ordered_json e;
        e["location"] = c.location;
        e["locationName"] = entries[c.location].name;
        e["mission"] = c.mission;
        // Drops the float's tail: 0.3f widened to double is about 0.300000012, and rounding to
        // hundredths writes 0.3.
        e["skill"] = std::round(c.skill * 100.0) / 100.0;
        e["gear"] = BalanceCell::GearName(c.gear);
        e["rod"] = c.rod;
        e["line"] = c.line;
        e["hook"] = c.hook;
        e["playerLevel"] = c.playerLevel;
        e["places"] = c.places;
        e["winRate"] = std::round(c.winRate() * 1000.0) / 1000.0;
        e["meanPlace"] = std::round(c.meanPlace() * 100.0) / 100.0;
        if (!c.problem.empty()) e["problem"] = c.problem;
        list.push_back(std::move(e));
    }
    return doc.dump(2) + "\n";
}
