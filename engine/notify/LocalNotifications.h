// engine::LocalNotifications: the desktop's stand-in for a phone's alarm service. It keeps every
// scheduled notification in a table of its own beside the key-value store, in the same file, so
// a notification outlives the program and a delete-all of the store's keys leaves it alone. A
// notification scheduled under the id of a pending one replaces it. Once installed, it delivers
// each notification when it falls due while the program runs, and at the next start it delivers
// once those that fell due while the program was closed. Delivery goes to the desktop's
// notification service (DesktopNotifier) unless a test sets its own, always on a worker thread:
// a frame never waits for the service. A notification leaves the table only once the service
// has taken it; one it did not take (no bus, no answer in time) is kept and tried again at the
// next start, not again in this run. Due times are instants of the game's one clock
// (WallClock). Main thread only, but for the deliverer.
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
    // Shows one notification; false (with the reason in `why`) when it could not be shown. Runs
    // on a worker thread.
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

    // Hands every notification due by WallClock::Now() (and not already tried in this run) to the
    // worker, once each however long ago it fell due, unless a delivery is still on its way.
    // Returns how many were handed over. What the service took is marked in the end-of-frame
    // hook of a later frame: a repeating one then waits for its first time after now, the others
    // are removed.
    static int DeliverDue();
    // A delivery is on its way (tests wait for it to end).
    static bool Busy();

    // Empty: the desktop's notification service.
    static void SetDeliverer(Deliverer deliverer);
    // Checks for due notifications and for the worker's answers at the end of every frame (again
    // after Application::ResetForTests()). Quitting waits at most kQuitWaitMs for an answer on
    // its way, so one the service took is not shown again at the next start.
    static void Install();
    static constexpr int kQuitWaitMs = 500;
};

}  // namespace engine
