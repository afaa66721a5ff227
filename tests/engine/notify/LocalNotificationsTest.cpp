/*
 * Runs reminders through their whole life against a real SQLite file: scheduled, replaced,
 * cancelled, falling due, refused by the service and read back after a restart. The fixture gives
 * each test a fresh folder, a set wall clock and a deliverer that records what it is handed in
 * place of a desktop service. Tests open the file, install the frame hook and step frames, then
 * compare what was delivered and logged with the rows a separate connection finds in the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/WallClock.h"
#include "engine/notify/LocalNotifications.h"

using engine::LocalNotification;
using engine::LocalNotifications;
using namespace std::chrono;

namespace {

// 2027-01-10 09:00:00 UTC.
const system_clock::time_point kStart = sys_days{year{2027} / 1 / 10} + hours(9);

class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        dir = testsetup::TempFolder("tl-notify");
        ASSERT_FALSE(dir.empty());
        file = dir + "/prefs.sqlite3";
        engine::WallClock::Set(kStart);
        // The deliverer runs away from the test's thread, and `shown` has no lock, so tests look
        // at it only after Frames has waited for the worker. A reason is filled in even on
        // success.
        LocalNotifications::SetDeliverer([this](const LocalNotification& n, std::string& why) {
            shown.push_back(n.title + " / " + n.message);
            why = "no bus here";
            return showWorks;
        });
        listener = engine::Debug::AddListener([this](engine::LogLevel level, const std::string& line) {
            // Errors are collected along with warnings, so a size check on this list also catches
            // an unexpected error line.
            if (level != engine::LogLevel::Info) warnings.push_back(line);
        });
    }
    void TearDown() override {
        // The listener and the deliverer both hold `this`, so both are taken out before the
        // fixture goes away.
        engine::Debug::RemoveListener(listener);
        LocalNotifications::Close();
        LocalNotifications::SetDeliverer(nullptr);
        engine::Application::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The due time counts from the wall clock at the moment of the call, not from kStart. A repeat
    // of zero makes a reminder that is shown once and then dropped.
    static LocalNotification Reminder(const std::string& id, seconds in, seconds repeat = seconds(0)) {
        LocalNotification n;
        n.id = id;
        n.title = "Get your reward!";
        n.message = "Your daily reward is ready (" + id + ")";
        n.due = engine::WallClock::Now() + in;
        n.repeatSeconds = repeat.count();
        return n;
    }

    // The program ends and starts again `later`: the table is read back from the file.
    void Restart(seconds later) {
        LocalNotifications::Close();
        engine::Application::ResetForTests();
        // `later` is measured from kStart, not from the previous restart: two calls with the same
        // value start at the same moment.
        engine::WallClock::Set(kStart + later);
        ASSERT_TRUE(LocalNotifications::Open(file));
        LocalNotifications::Install();
    }

    // Runs frames, then waits for the worker to answer what they handed over.
    void Frames(int n) {
        // Each frame also moves the wall clock by one second, so n frames bring a reminder due in
        // n seconds to its time.
        for (int i = 0; i < n; ++i) engine::Application::Frame(1.f);
        // This limit uses real time, since the wall clock stands still between frames. A worker
        // that hangs ends in a failed check instead of a stuck test.
        const auto until = steady_clock::now() + seconds(5);
        while (LocalNotifications::Busy() && steady_clock::now() < until) std::this_thread::sleep_for(milliseconds(1));
    }

    // Rows of the table, read past the package: "id|due".
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* q = nullptr;
            // The stored form runs from year down to second with fixed widths, so sorting it as
            // text sorts it by time.
            if (sqlite3_prepare_v2(db, "SELECT id, due_utc FROM local_notifications ORDER BY due_utc", -1, &q,
                                   nullptr) == SQLITE_OK)
                while (sqlite3_step(q) == SQLITE_ROW)
                    out.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) + "|" +
                                  reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
            sqlite3_finalize(q);
        }
        // SQLite can hand back a handle even when opening fails, so the close stands outside the
        // check.
        sqlite3_close(db);
        return out;
    }

    std::string dir, file;
    // `shown` counts attempts, including those the deliverer then refuses.
    std::vector<std::string> shown, warnings;
    bool showWorks = true;
    int listener = 0;
};

TEST_F(Notifications, AScheduleIsKeptInTheFileInUtcAndTheSameIdReplacesIt) {
    ASSERT_TRUE(LocalNotifications::Open(file));
    LocalNotifications::Schedule(Reminder("daily", hours(24)));
    LocalNotifications::Schedule(Reminder("other", hours(1)));
    // No frame has run yet, so Schedule itself must have written the rows.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"other|2027-01-10 10:00:00", "daily|2027-01-11 09:00:00"}));

    // Offered again later: the one reminder moves.
    engine::WallClock::Set(kStart + hours(3));
    LocalNotifications::Schedule(Reminder("daily", hours(24)));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"other|2027-01-10 10:00:00", "daily|2027-01-11 12:00:00"}));
    ASSERT_EQ(LocalNotifications::Pending().size(), 2u);
    EXPECT_EQ(LocalNotifications::Pending()[1].message, "Your daily reward is ready (daily)");

    EXPECT_TRUE(LocalNotifications::Cancel("other"));
    EXPECT_FALSE(LocalNotifications::Cancel("other"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"daily|2027-01-11 12:00:00"}));
}

TEST_F(Notifications, OneDueWhileRunningIsShownOnceWhenItFallsDue) {
    ASSERT_TRUE(LocalNotifications::Open(file));
    LocalNotifications::Install();
    LocalNotifications::Schedule(Reminder("soon", seconds(5)));
    Frames(4);
    EXPECT_TRUE(shown.empty());
    // Four frames reach 09:00:04; the fifth lands exactly on 09:00:05, which already counts as
    // due.
    Frames(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Get your reward! / Your daily reward is ready (soon)"}));
    Frames(10);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(LocalNotifications::Pending().empty());
}

TEST_F(Notifications, OnesThatFellDueWhileClosedAreShownOnceAtTheNextStart) {
    ASSERT_TRUE(LocalNotifications::Open(file));
    LocalNotifications::Schedule(Reminder("daily", hours(24)));
    LocalNotifications::Schedule(Reminder("weekly", hours(13), hours(24 * 7)));
    LocalNotifications::Schedule(Reminder("later", hours(48)));

    // The clock reads 21:00, one hour before the weekly reminder's first time.
    Restart(hours(12));  // before any is due
    Frames(1);
    EXPECT_TRUE(shown.empty());

    // Now 9 February, 09:00. The weekly reminder has missed 10, 17, 24 and 31 January and 7
    // February, yet adds only one to the count.
    Restart(hours(24 * 30));  // a month away: each shown once, the repeating one once too
    Frames(1);
    EXPECT_EQ(shown.size(), 3u);
    // The weekly one waits for its first time after now: 13 h and five weeks on.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"weekly|2027-02-14 22:00:00"}));

    // Same moment again: the two single reminders are gone and the weekly row lies ahead, so the
    // count stays at three.
    Restart(hours(24 * 30));
    Frames(3);
    EXPECT_EQ(shown.size(), 3u);
}

// Not taken by the service: one warning, kept in the table and not tried again in this run, then
// shown once at the next start that reaches the service.
TEST_F(Notifications, OneThatCannotBeShownIsKeptAndShownOnceAtTheNextStart) {
    showWorks = false;
    ASSERT_TRUE(LocalNotifications::Open(file));
    LocalNotifications::Install();
    LocalNotifications::Schedule(Reminder("daily", seconds(1)));
    // The first frame reaches the due time; the other four show that a refusal is not followed by
    // another attempt.
    Frames(5);
    EXPECT_EQ(shown.size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Get your reward!\" was due but could not be shown (no bus here); it is kept and "
                               "tried again at the next start"),
              std::string::npos);
    // The row keeps its old due time, which makes it overdue at the next start.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"daily|2027-01-10 09:00:01"}));

    showWorks = true;
    Restart(seconds(60));
    Frames(3);
    // One refused attempt plus one that worked.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Rows().empty());
    Restart(seconds(120));
    Frames(3);
    EXPECT_EQ(shown.size(), 2u);
}

// A reminder scheduled again under its id while the last one is on its way stays: the answer
// for the old one removes nothing.
TEST_F(Notifications, OneScheduledAgainWhileTheOldOneIsOnItsWayStays) {
    std::atomic<bool> release{false};
    LocalNotifications::SetDeliverer([&](const LocalNotification&, std::string&) {
        while (!release) std::this_thread::sleep_for(milliseconds(1));
        return true;
    });
    ASSERT_TRUE(LocalNotifications::Open(file));
    LocalNotifications::Install();
    LocalNotifications::Schedule(Reminder("daily", seconds(1)));
    // Frames would wait here for a worker that cannot finish until `release` is set, so the frames
    // are stepped directly.
    for (int i = 0; i < 3; ++i) engine::Application::Frame(1.f);
    ASSERT_TRUE(LocalNotifications::Busy());
    // Three frames have passed, so the new due time is 09:00:03 on the next day, which tells this
    // row from the old one.
    LocalNotifications::Schedule(Reminder("daily", hours(24)));
    release = true;
    Frames(2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"daily|2027-01-11 09:00:03"}));
}

TEST_F(Notifications, ABadRowOrAnUnusableFileLeavesTheRestWorking) {
    ASSERT_TRUE(LocalNotifications::Open(file));
    LocalNotifications::Schedule(Reminder("good", hours(2)));
    LocalNotifications::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The table accepts any text as a due time, so the bad value is only noticed when Open reads
    // the rows back.
    sqlite3_exec(db, "INSERT INTO local_notifications(id, title, message, due_utc) VALUES('bad', 't', 'm', 'tomorrow')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);

    ASSERT_TRUE(LocalNotifications::Open(file));
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::Pending()[0].id, "good");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"bad\""), std::string::npos);

    // A file that is no database: one line, and this run keeps its reminders in memory.
    LocalNotifications::Close();
    const std::string junk = dir + "/junk";
    FILE* f = fopen(junk.c_str(), "w");
    fputs("not a database, not at all, nothing like one", f);
    fclose(f);
    EXPECT_FALSE(LocalNotifications::Open(junk));
    // The count carries on from above: one line for the bad row, one for the junk file.
    EXPECT_EQ(warnings.size(), 2u);
    LocalNotifications::Install();
    LocalNotifications::Schedule(Reminder("memory", seconds(1)));
    Frames(2);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
