// The desktop's notification service for real, on a private session bus owned by the test's
// listener: a service that hangs never holds a frame, and what it did not take comes at the next
// start. The game's side runs in a child process (this program again, under dbus-run-session).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/notify/DesktopNotifier.h"
#include "engine/notify/LocalNotifications.h"

using engine::LocalNotification;
using engine::LocalNotifications;
using namespace std::chrono;

namespace {

const system_clock::time_point kStart = sys_days{year{2027} / 1 / 10} + hours(9);

int rows(const std::string& table) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(table.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM local_notifications", -1, &q, nullptr) == SQLITE_OK &&
            sqlite3_step(q) == SQLITE_ROW)
            n = sqlite3_column_int(q, 0);
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return n;
}

// The game's side: opens the table (scheduling a reminder already due when asked), then plays
// frames of ~10 ms until the delivery has ended, and writes what it saw.
[[noreturn]] void playAsTheGame(const char* out) {
    const std::string table = std::getenv("TL_NOTIFY_TABLE");
    engine::Application::ResetForTests();
    engine::WallClock::Set(kStart);
    LocalNotifications::Open(table);
    LocalNotifications::Install();
    if (std::getenv("TL_NOTIFY_SCHEDULE")) {
        LocalNotification n;
        n.id = "daily";
        n.title = "Get your reward!";
        n.message = "Your daily reward is ready!";
        n.due = kStart - seconds(5);
        LocalNotifications::Schedule(n);
    }
    const auto main = std::this_thread::get_id();
    bool offMain = true, shown = false;
    LocalNotifications::SetDeliverer([&](const LocalNotification& n, std::string& why) {
        offMain = offMain && std::this_thread::get_id() != main;
        shown = engine::DesktopNotifier::Show(n, why);
        return shown;
    });
    int framesOnItsWay = 0, frames = 0;
    long longestFrameMs = 0;
    bool started = false;
    const auto until = steady_clock::now() + seconds(10);
    while (steady_clock::now() < until) {
        const auto t0 = steady_clock::now();
        engine::Application::Frame(1.f / 60.f);
        longestFrameMs = std::max<long>(longestFrameMs, duration_cast<milliseconds>(steady_clock::now() - t0).count());
        ++frames;
        const bool busy = LocalNotifications::Busy();
        started = started || busy;
        framesOnItsWay += busy;
        if (!busy && frames > 5) break;
        std::this_thread::sleep_for(milliseconds(10));
    }
    LocalNotifications::Close();
    std::ofstream(out) << framesOnItsWay << ' ' << longestFrameMs << ' ' << offMain << ' ' << shown << ' '
                       << rows(table) << '\n';
    std::fflush(nullptr);
    _exit(0);
}

// Before the tests run: this program started as the game's side does only that.
[[maybe_unused]] const bool kChild = [] {
    if (const char* out = std::getenv("TL_NOTIFY_CHILD")) playAsTheGame(out);
    return false;
}();

struct Seen {
    int framesOnItsWay = -1;
    long longestFrameMs = -1;
    int offMain = -1, shown = -1, rows = -1;
};

TEST(DesktopService, AHungServiceHoldsNoFrameAndTheReminderComesOnceAtTheNextStart) {
    const std::string dir = testsetup::TempFolder("tl-desktop");
    ASSERT_FALSE(dir.empty());
    const std::string table = dir + "/prefs.sqlite3", record = dir + "/shown.txt";
    const auto start = [&](const std::string& listenerFlags, const std::string& env) {
        const std::string out = dir + "/seen.txt";
        std::filesystem::remove(out);
        const std::string cmd = "dbus-run-session -- '" TL_BUILD_DIR "/tests/notify_listener' '" + record + "' " +
                                listenerFlags + " -- env TL_NOTIFY_CHILD='" + out + "' TL_NOTIFY_TABLE='" + table +
                                "' " + env + " /proc/" + std::to_string(getpid()) + "/exe >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        Seen s;
        std::ifstream in(out);
        in >> s.framesOnItsWay >> s.longestFrameMs >> s.offMain >> s.shown >> s.rows;
        return s;
    };
    const auto lines = [&] {
        std::ifstream in(record);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };

    // The service holds every call for 5 s: the frames go on meanwhile, the call is the worker's,
    // and the reminder it never took stays in the table.
    const Seen hung = start("--hang-ms 5000", "TL_NOTIFY_SCHEDULE=1");
    EXPECT_GE(hung.framesOnItsWay, 30);
    EXPECT_LT(hung.longestFrameMs, 100);
    EXPECT_EQ(hung.offMain, 1);
    EXPECT_EQ(hung.shown, 0);
    EXPECT_EQ(hung.rows, 1);
    EXPECT_EQ(lines(), "");
    std::printf("frames while the service hung: %d, longest frame %ld ms\n", hung.framesOnItsWay, hung.longestFrameMs);

    // It answers again: the reminder is shown at this start, once, and not at the next.
    const Seen back = start("", "");
    EXPECT_EQ(back.shown, 1);
    EXPECT_EQ(back.rows, 0);
    start("", "");
    EXPECT_EQ(lines(), "Tight Lines|Get your reward!|Your daily reward is ready!\n");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
