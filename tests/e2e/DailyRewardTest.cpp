#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The program's runs share a zone, so local dates and the UTC due times read the same anywhere.
const std::string kProgram = "TZ=UTC '" TL_BUILD_DIR "/tightlines' ";

struct ShellRun {
    int exitCode = -1;
    std::string out;
};

ShellRun Shell(const std::string& cmd) {
    ShellRun r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        const int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return r;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StoreDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "tl-daily-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // One value of the file, read past the game: the text of a query's first row.
    std::optional<std::string> Query(const std::string& sql) const {
        sqlite3* db = nullptr;
        std::optional<std::string> out;
        if (sqlite3_open_v2((dir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                if (const unsigned char* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
    std::string Stored(const std::string& key) const {
        return Query("SELECT value FROM prefs WHERE key = '" + key + "'").value_or("(none)");
    }

    std::string dir;
};

using DailyRewardProgram = StoreDir;

// The built-in player comes back day after day and closes the reward window as a person would.
TEST_F(DailyRewardProgram, TheBuiltInPlayerBuildsAStreakDayByDay) {
    struct Day {
        const char* now;
        int day;  // the stars shown; 0: no window
        int amount;
        const char* streakAfter;
        const char* lastAfter;
    } days[] = {
        {"2027-01-10 10:00:00", 1, 100, "2", "2027-01-10 00:00:00"},
        {"2027-01-10 18:30:00", 0, 0, "2", "2027-01-10 00:00:00"},  // the same day again
        {"2027-01-11 09:00:00", 2, 200, "3", "2027-01-11 00:00:00"},
        {"2027-01-12 23:59:00", 3, 300, "4", "2027-01-12 00:00:00"},
        {"2027-01-13 00:01:00", 4, 400, "5", "2027-01-13 00:00:00"},
        {"2027-01-14 12:00:00", 5, 500, "6", "2027-01-14 00:00:00"},
        {"2027-01-15 12:00:00", 6, 600, "7", "2027-01-15 00:00:00"},
        {"2027-01-16 12:00:00", 7, 700, "8", "2027-01-16 00:00:00"},
        {"2027-01-17 12:00:00", 1, 100, "2", "2027-01-17 00:00:00"},  // the day after the seventh
        {"2027-01-19 12:00:00", 1, 100, "2", "2027-01-19 00:00:00"},  // a day missed
    };
    int money = 0;
    for (const Day& d : days) {
        SCOPED_TRACE(d.now);
        const ShellRun r = Shell(
            kProgram + "--headless --autoplay --shopping none --attempts 1 --no-dev --report json --seed 5 --now '" +
            d.now + "' --data-dir '" + dir + "' 2>/dev/null");
        ASSERT_EQ(r.exitCode, 0);
        const json report = json::parse(r.out);
        if (d.day == 0) {
            EXPECT_FALSE(report.contains("dailyReward"));
        } else {
            ASSERT_TRUE(report.contains("dailyReward"));
            EXPECT_EQ(report["dailyReward"]["day"], d.day);
            EXPECT_EQ(report["dailyReward"]["amount"], d.amount);
        }
        // Achievements claimed in the menu pay into the same money.
        money += d.amount + report.value("/achievements/moneyPaid"_json_pointer, 0);
        EXPECT_EQ(report["totals"]["money"], money);
        EXPECT_EQ(Stored("money"), std::to_string(money));
        EXPECT_EQ(Stored("CheckDailyRewardDays"), d.streakAfter);
        EXPECT_EQ(Stored("CheckDailyReward"), d.lastAfter);
        EXPECT_EQ(Stored("IsDailyRewardClaimed"), "1");
    }
}

// The reminder goes through a private session bus to a listener of the test's own that owns the
// desktop's notification service.
TEST_F(DailyRewardProgram, TheReminderReachesTheDesktopOnceADayAfterTheOffer) {
    const std::string record = dir + "/notifications.txt";
    const std::string game = kProgram + "--headless --no-dev --data-dir '" + dir + "' ";
    const std::string onBus =
        "dbus-run-session -- '" TL_BUILD_DIR "/tests/notify_listener' '" + record + "' -- env " + game.substr(0);
    const auto due = [&] { return Query("SELECT due_utc FROM local_notifications"); };

    // The window shows a second in and is left open: the reminder is due a day after it showed.
    ASSERT_EQ(Shell(game + "--frames 90 --now '2027-01-10 10:00:00'").exitCode, 0);
    EXPECT_EQ(due(), "2027-01-11 10:00:01");

    // Past it, with no bus: one line, the game runs on, and the reminder waits for a start that
    // can show it.
    const std::string noBusGame = "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus " + game;
    const ShellRun noBus = Shell(noBusGame + "--frames 30 --now '2027-01-11 12:00:00' 2>&1");
    EXPECT_EQ(noBus.exitCode, 0);
    EXPECT_EQ(std::count(noBus.out.begin(), noBus.out.end(), '\n'), 1) << noBus.out;
    EXPECT_NE(noBus.out.find("\"Get your reward!\" was due but could not be shown"), std::string::npos) << noBus.out;
    EXPECT_EQ(due(), "2027-01-11 10:00:01");

    // Offered again (which moves it to a day later), then a day later on a bus: shown once, and
    // not again at the next start.
    ASSERT_EQ(Shell(noBusGame + "--frames 90 --now '2027-01-11 12:00:00' 2>/dev/null").exitCode, 0);
    EXPECT_EQ(due(), "2027-01-12 12:00:01");
    for (const char* now : {"2027-01-12 13:00:00", "2027-01-12 13:00:05"}) {
        const ShellRun r = Shell(onBus + "--frames 30 --now '" + now + "' 2>/dev/null");
        EXPECT_EQ(r.exitCode, 0) << now;
    }
    EXPECT_EQ(ReadFile(record), "Tight Lines|Get your reward!|Your daily reward is ready!\n");
    EXPECT_EQ(due(), std::nullopt);
}

}  // namespace
