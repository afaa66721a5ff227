// engine::LocalNotifications: the desktop's stand-in for a phone's alarm service. It keeps every
// scheduled notification in a table of its own beside the key-value store, in the same file, so
// a notification outlives the program and a delete-all of the store's keys leaves it alone. A
// notification scheduled under the id of a pending one replaces it. Once installed, it delivers
// each notification when it falls due while the program runs, and at the next start it delivers
// once those that fell due while the program was closed. Delivery goes to the desktop's
// notification service (DesktopNotifier) unless a test sets its own. Due times are instants of
// the game's one clock (WallClock). Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
    std::string id;  // one pending notification per id
    std::string title;
    std::string message;
    std::chrono::system_clock::time_point due;  // an instant; kept in the table as UTC text
    std::int64_t repeatSeconds = 0;             // 0: once
    bool sound = true;
    std::string soundName;  // empty: the desktop's own sound
};

class LocalNotifications {
public:
    // Shows one notification; false (with the reason in `why`) when it could not be shown.
    using Deliverer = std::function<bool(const LocalNotification&, std::string& why)>;

    // Opens the table in the SQLite file `file` (the key-value store's) and loads what is
    // pending there. Empty `file`: kept in memory only. When the file cannot be used, one line
    // says so and notifications are kept in memory for this run. Returns whether the file is used.
    static bool Open(const std::string& file);
    static void Close();

    // Schedules `n`, due at its whole second, replacing the pending one with the same id; written
    // to the file at once.
    static void Schedule(const LocalNotification& n);
    static bool Cancel(const std::string& id);
    // What waits to be delivered, soonest first.
    static std::vector<LocalNotification> Pending();

    // Delivers every notification due by WallClock::Now(), once each however long ago it fell
    // due; a repeating one then waits for its first time after now, the others are removed. The
    // table is brought up to date before anything is shown, so a crash cannot show one twice.
    // Returns how many were delivered.
    static int DeliverDue();

    // Empty: the desktop's notification service.
    static void SetDeliverer(Deliverer deliverer);
    // Checks for due notifications at the end of every frame (again after
    // Application::ResetForTests()).
    static void Install();
};

}  // namespace engine
