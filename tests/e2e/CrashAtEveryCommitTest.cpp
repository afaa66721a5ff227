// The game killed at each commit of the store in one session of a player: whatever the moment,
// the file never holds money paid without what it pays for, and the next start pays nothing twice.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "game/core/PlayerData.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Plays one session uncut to learn the tournament prize and the wheel's amount, then replays it on
// a freshly seeded store, cut at commit 1, 2 and so on until a run survives. After each cut,
// Stored reads the file and Accounted works out from its other records what the money should be,
// which is compared with the money stored. An uncut restart on the same folder is then judged the
// same way. Fixed seeds and a fixed clock let the amounts from the first run serve for the later
// ones.
constexpr int kStartMoney = 3000;
// Shared by the session and the restart, so both fall on the same day and a daily reward already
// paid must not be offered again.
constexpr const char* kNow = "2027-01-10 10:00:00";

struct GameRun {
    bool killed = false;
    int exitCode = -1;
    std::string out;
};

// Runs the game with `args`, its output kept; `killAt` > 0 stops it at that commit of the store.
GameRun Game(const std::vector<std::string>& args, long killAt) {
    // Named before the fork, so parent and child agree on the path; the process id keeps test
    // programs running side by side apart.
    const std::string outFile = ::testing::TempDir() + "tl-crash-out-" + std::to_string(getpid());
    std::vector<std::string> argv{TL_BUILD_DIR "/tightlines"};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = open("/dev/null", O_WRONLY);
        dup2(out, 1);
        dup2(null, 2);
        setenv("TZ", "UTC", 1);
        // The child inherits the tester's environment, so an uncut run has to clear the variable,
        // not just leave it unset.
        if (killAt > 0)
            setenv("TL_PREFS_KILL_AT_COMMIT", std::to_string(killAt).c_str(), 1);
        else
            unsetenv("TL_PREFS_KILL_AT_COMMIT");
        std::vector<char*> raw;
        // These pointers lead into the strings of argv, which must stay unchanged until execv; the
        // null after them ends the list.
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        // Reached only when execv fails. _exit keeps the child from running the test program's own
        // exit handlers.
        _exit(127);
    }
    GameRun r;
    int status = 0;
    waitpid(pid, &status, 0);
    // Only SIGKILL counts as the planned stop. A crash by another signal leaves killed false and
    // exitCode -1, so the trial loop fails on it and does not take it for the session's end.
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outFile);
    std::stringstream s;
    s << in.rdbuf();
    r.out = s.str();
    fs::remove(outFile);
    return r;
}

// Values come back as text whatever their stored type, so 3000 reads as "3000". A store that
// cannot be opened or queried gives an empty map.
std::map<std::string, std::string> Stored(const std::string& dir) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &q, nullptr) == SQLITE_OK)
            while (sqlite3_step(q) == SQLITE_ROW)
                out[reinterpret_cast<const char*>(sqlite3_column_text(q, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return out;
}

void Seed(const std::string& dir) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
    // Only the money is seeded: a key absent later means that the change it records never reached
    // the file.
    const std::string sql =
        "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value "
        "NOT NULL) WITHOUT ROWID; INSERT INTO prefs VALUES('money', 0, " +
        std::to_string(kStartMoney) + ");";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

class CrashAtEveryCommit : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsetup::TempFolder("tl-crash");
        ASSERT_FALSE(dir.empty());
        std::ifstream in(TL_SOURCE_DIR "/data/achievements.json");
        const json data = json::parse(in);
        // Kept in file order, because the store numbers its achievement keys by the same index.
        for (const auto& a : data["achievements"]) achievementReward.push_back(a["reward"].get<int>());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // What the file says was paid for, in money, besides the wheel's prize (which leaves no
    // record of its own); `why` gets what is inconsistent in it.
    int Accounted(const std::map<std::string, std::string>& s, int tournamentPrize, std::string& why) const {
        // A missing key reads as empty text, which equals neither "0" nor "1", so nothing
        // unrecorded is counted as paid.
        const auto at = [&](const std::string& k) {
            const auto it = s.find(k);
            return it == s.end() ? std::string() : it->second;
        };
        int money = kStartMoney;
        // The day's reward: its streak day and its claimed flag stand or fall together.
        const bool streak = at("CheckDailyRewardDays") == "2", claimed = at("IsDailyRewardClaimed") == "1";
        if (streak != claimed) why += "the daily reward is half recorded; ";
        if (streak && claimed) money += 100;
        // A fresh PlayerData tells which gear is owned from the start; that gear cost nothing and
        // is skipped below.
        const PlayerData catalogue;
        int spent = 0;
        const auto bought = [&](const auto& list, const char* prefix) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!list[i].bought && at(prefix + std::to_string(i)) == "1") spent += list[i].cost;
        };
        bought(catalogue.rods, "rodsBought");
        bought(catalogue.lines, "linesBought");
        bought(catalogue.hooks, "hooksBought");
        money -= spent;
        if (std::to_string(spent) != (at("spendedGoldForAchievement").empty() ? "0" : at("spendedGoldForAchievement")))
            why += "money spent " + std::to_string(spent) + " but counted " + at("spendedGoldForAchievement") + "; ";
        if (at("locationInfos0maxLevel") == "1") money += tournamentPrize;
        for (std::size_t i = 0; i < achievementReward.size(); ++i) {
            const std::string k = "achievementsData.achievements" + std::to_string(i);
            // The second flag must be a stored "0" for the reward to count as paid; a completed
            // achievement without it adds nothing.
            if (at(k + "Completed") == "1" && at(k + "GiveRewardToPlayer") == "0") money += achievementReward[i];
        }
        return money;
    }

    std::string dir;
    std::vector<int> achievementReward;
};

// A session that collects the day's reward, buys a rod, spins the wheel, wins a tournament and
// claims its achievements, killed at its 1st, 2nd, ... commit until it runs to its end.
TEST_F(CrashAtEveryCommit, NoStateHoldsMoneyWithoutWhatItPaysForNorPaysTwiceAfterARestart) {
    const std::vector<std::string> session{"--headless", "--autoplay", "--mode",     "tournament", "--games", "1",
                                           "--skill",    "1",          "--shopping", "best",       "--spins", "1",
                                           "--no-dev",   "--report",   "json",       "--seed",     "11",      "--now",
                                           kNow,         "--data-dir", dir};
    Seed(dir);
    const GameRun whole = Game(session, 0);
    ASSERT_EQ(whole.exitCode, 0);
    const json report = json::parse(whole.out);
    // The session meets every change that moves money.
    ASSERT_EQ(report["dailyReward"]["amount"], 100);
    ASSERT_EQ(report["games"][0]["place"], "1/5");
    ASSERT_EQ(report["spins"].size(), 1u);
    ASSERT_GT(report["achievements"]["moneyPaid"].get<int>(), 0);
    const int prize = std::stoi(report["games"][0]["reward"].get<std::string>());
    const int wheel = report["spins"][0]["amount"].get<int>();
    std::string why;
    const auto end = Stored(dir);
    // Proves on the uncut run that Accounted covers the session's money changes, before the cut
    // runs are judged by it.
    ASSERT_EQ(std::stoi(end.at("money")), Accounted(end, prize, why) + wheel) << why;
    ASSERT_TRUE(why.empty()) << why;

    int trials = 0;
    for (long n = 1;; ++n) {
        SCOPED_TRACE("killed at commit " + std::to_string(n));
        ASSERT_LT(n, 400) << "the session never ran to its end";
        // Commit n is the same moment in each trial only if the session starts from the same
        // store.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Seed(dir);
        const GameRun r = Game(session, n);
        // Once n exceeds the session's commits nothing stops it: with 12 commits, n = 13 runs
        // through and trials is 12.
        if (!r.killed) {
            ASSERT_EQ(r.exitCode, 0);
            break;
        }
        ++trials;
        const auto s = Stored(dir);
        ASSERT_TRUE(s.count("money")) << "the profile was lost";
        why.clear();
        const int money = std::stoi(s.at("money"));
        const int accounted = Accounted(s, prize, why);
        EXPECT_TRUE(why.empty()) << why;
        // The wheel leaves no record, so both sums are valid: with 3100 accounted for and a wheel
        // prize of 50, the file may hold 3100 or 3150.
        EXPECT_TRUE(money == accounted || money == accounted + wheel)
            << "money " << money << ", paid for " << accounted << " (the wheel pays " << wheel << ")";
        const bool wheelPaid = money == accounted + wheel && wheel != 0;

        // The next start: the player fishes once and claims what waits; the day's reward is
        // offered only when it was not paid.
        const bool dailyPaid = s.count("IsDailyRewardClaimed") && s.at("IsDailyRewardClaimed") == "1";
        // Free fishing without shopping adds no purchase and no tournament prize, so the prize of
        // the first run still fits Accounted.
        const GameRun next =
            Game({"--headless", "--autoplay", "--mode", "free", "--attempts", "1", "--shopping", "none", "--no-dev",
                  "--report", "json", "--seed", "3", "--now", kNow, "--data-dir", dir},
                 0);
        ASSERT_EQ(next.exitCode, 0);
        const json again = json::parse(next.out);
        EXPECT_EQ(again.contains("dailyReward"), !dailyPaid);
        const auto after = Stored(dir);
        why.clear();
        const int afterMoney = std::stoi(after.at("money"));
        // A wheel prize found before the restart must still be there exactly once, and none may
        // appear if it was missing.
        EXPECT_EQ(afterMoney, Accounted(after, prize, why) + (wheelPaid ? wheel : 0));
        EXPECT_TRUE(why.empty()) << why;
        // The EXPECT checks do not stop the loop by themselves; this ends it at the first bad
        // commit.
        if (HasFailure()) break;
    }
    // If the kill setting had no effect, the first trial would run to its end and the loop would
    // pass having tested nothing.
    EXPECT_GT(trials, 5);
    std::printf("killed at %d commits\n", trials);
}

}  // namespace
