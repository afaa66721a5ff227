#include "engine/notify/LocalNotifications.h"

#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/WallClock.h"
#include "engine/notify/DesktopNotifier.h"

namespace engine {

namespace {
using namespace std::chrono;

// One batch of notifications on its way to the service; shared with the worker, which may
// outlive the program's interest in it (a service that never answers).
struct Delivery {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::vector<LocalNotification> sent;
    std::vector<std::pair<bool, std::string>> results;  // shown?, why not; one per sent
};

struct State {
    std::vector<LocalNotification> pending;
    sqlite3* db = nullptr;
    std::string file;
    LocalNotifications::Deliverer deliverer;
    std::shared_ptr<Delivery> inFlight;
    std::set<std::string> triedThisRun;  // not taken by the service: the next start tries again
};

State& S() {
    static State s;
    return s;
}

void say(const std::string& line) {
    Debug::LogWarning("notifications: " + line);
}

// "yyyy-mm-dd hh:mm:ss" in UTC, the form SQLite's own date functions read.
std::string utcText(system_clock::time_point t) {
    const auto secs = floor<seconds>(t);
    // floor, unlike a plain cast, keeps times before 1970 on the right day, with a time of day
    // that is not negative.
    const auto day = floor<days>(secs);
    const year_month_day ymd{day};
    const hh_mm_ss hms{secs - day};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

// The reverse of utcText. `out` is written only when the whole text is valid.
bool parseUtc(const char* text, system_clock::time_point& out) {
    int y, mo, d, h, mi, s;
    char tail;
    // Exactly six fields must match: a seventh means text follows the seconds, as in "2030-01-02
    // 03:04:05Z", which is rejected.
    if (!text || std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    out = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

bool exec(const char* sql) {
    return sqlite3_exec(S().db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string lastError() {
    return S().db ? sqlite3_errmsg(S().db) : "no file";
}

void closeDb() {
    if (S().db) sqlite3_close(S().db);
    S().db = nullptr;
}

// Appends to the pending list as it reads, so after a failure the list may be partly filled; Open
// clears it then.
bool loadTable() {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(S().db,
                           "SELECT id, title, message, due_utc, repeat_seconds, sound, sound_name FROM "
                           "local_notifications",
                           -1, &q, nullptr) != SQLITE_OK)
        return false;
    auto text = [q](int col) {
        const unsigned char* t = sqlite3_column_text(q, col);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        LocalNotification n;
        n.id = text(0);
        n.title = text(1);
        n.message = text(2);
        // One unreadable due time costs only its own row, not the whole load.
        if (!parseUtc(reinterpret_cast<const char*>(sqlite3_column_text(q, 3)), n.due)) {
            say("\"" + n.id + "\" has a due time that is not a UTC date-time (" + text(3) + "); it is skipped");
            continue;
        }
        // A negative interval is read as 0, which means once.
        n.repeatSeconds = std::max<sqlite3_int64>(0, sqlite3_column_int64(q, 4));
        n.sound = sqlite3_column_int(q, 5) != 0;
        n.soundName = text(6);
        S().pending.push_back(std::move(n));
    }
    sqlite3_finalize(q);
    // Stepping ends with SQLITE_DONE after the last row; another code means that reading broke
    // off.
    return rc == SQLITE_DONE;
}

// The id is the primary key, so the row of an earlier notification with the same id is replaced.
// This opens no transaction itself, which lets DeliverDue group several writes.
bool writeRow(const LocalNotification& n) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(S().db,
                           "INSERT OR REPLACE INTO local_notifications(id, title, message, due_utc, repeat_seconds, "
                           "sound, sound_name) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                           -1, &st, nullptr) != SQLITE_OK)
        return false;
    const std::string due = utcText(n.due);
    sqlite3_bind_text(st, 1, n.id.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, n.title.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, n.message.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, due.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 5, n.repeatSeconds);
    sqlite3_bind_int(st, 6, n.sound ? 1 : 0);
    sqlite3_bind_text(st, 7, n.soundName.c_str(), -1, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok;
}

bool deleteRow(const std::string& id) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(S().db, "DELETE FROM local_notifications WHERE id = ?1", -1, &st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(st, 1, id.c_str(), -1, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok;
}

// Runs `writes` in one transaction; on failure one line says so and memory stays ahead of the file.
template <class F>
void transact(const std::string& what, F&& writes) {
    // Memory-only mode: there is nothing to write and nothing to report.
    if (!S().db) return;
    if (exec("BEGIN IMMEDIATE") && writes() && exec("COMMIT")) return;
    // Taken before the rollback, which would overwrite SQLite's last error.
    const std::string why = lastError();
    // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself; no
    // transaction is open then.
    if (!sqlite3_get_autocommit(S().db)) exec("ROLLBACK");
    say("could not " + what + " in " + S().file + " (" + why + "); it holds for this run only");
}
}  // namespace

bool LocalNotifications::Open(const std::string& file) {
    Close();
    if (file.empty()) return false;
    State& s = S();
    s.file = file;
    if (sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        say("cannot open " + file + " (" + lastError() + "); scheduled notifications are kept for this run only");
        closeDb();
        return false;
    }
    // Short: a file another program holds must not stall the start; a lock of our own store
    // connection never outlasts one of its commits.
    sqlite3_busy_timeout(s.db, 100);
    if (!exec("PRAGMA synchronous=FULL") ||
        !exec("CREATE TABLE IF NOT EXISTS local_notifications(id TEXT PRIMARY KEY NOT NULL, title TEXT NOT NULL, "
              "message TEXT NOT NULL, due_utc TEXT NOT NULL, repeat_seconds INTEGER NOT NULL DEFAULT 0, "
              "sound INTEGER NOT NULL DEFAULT 1, sound_name TEXT NOT NULL DEFAULT '')") ||
        !loadTable()) {
        say("cannot use " + file + " (" + lastError() + "); scheduled notifications are kept for this run only");
        s.pending.clear();
        closeDb();
        return false;
    }
    return true;
}

void LocalNotifications::Close() {
    closeDb();
    S().pending.clear();
    S().file.clear();
    S().inFlight.reset();  // a late answer has no table to mark any more
    S().triedThisRun.clear();
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
    // Kept to the second, as the table keeps it, so a run that reads it back sees the same time.
    LocalNotification n = notification;
    n.due = floor<seconds>(n.due);
    auto& p = S().pending;
    std::erase_if(p, [&](const LocalNotification& o) { return o.id == n.id; });
    p.push_back(n);
    transact("schedule \"" + n.id + "\"", [&] { return writeRow(n); });
}

// An id that is not pending returns false without touching the file. A failed delete still returns
// true, as the entry has left memory.
bool LocalNotifications::Cancel(const std::string& id) {
    if (std::erase_if(S().pending, [&](const LocalNotification& o) { return o.id == id; }) == 0) return false;
    transact("cancel \"" + id + "\"", [&] { return deleteRow(id); });
    return true;
}

std::vector<LocalNotification> LocalNotifications::Pending() {
    std::vector<LocalNotification> out = S().pending;
    // Sorts a copy; entries due at the same second keep their order in the list.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
    return out;
}

namespace {
// Marks what the service took: a repeating one waits for its first time after now, the others
// leave the table. One rescheduled meanwhile (the same id, another due time) is left as it is.
void takeAnswers(Delivery& d) {
    const auto now = WallClock::Now();
    std::vector<std::string> gone;
    std::vector<LocalNotification> repeated;
    for (std::size_t i = 0; i < d.sent.size(); ++i) {
        const LocalNotification& n = d.sent[i];
        const auto& [shown, why] = d.results[i];
        if (!shown) {
            say("\"" + n.title + "\" was due but could not be shown (" + why +
                "); it is kept and tried again at the next start");
            S().triedThisRun.insert(n.id);
            continue;
        }
        Debug::Log("notifications: shown \"" + n.title + "\"");
        auto it = std::find_if(S().pending.begin(), S().pending.end(),
                               [&](const LocalNotification& p) { return p.id == n.id && p.due == n.due; });
        if (it == S().pending.end()) continue;
        if (it->repeatSeconds > 0) {
            // However many times it was missed, it is shown once and waits for its next time.
            const seconds step{it->repeatSeconds};
            const auto missed = duration_cast<seconds>(now - it->due) / step + 1;
            it->due += step * missed;
            repeated.push_back(*it);
        } else {
            gone.push_back(it->id);
            S().pending.erase(it);
        }
    }
    if (gone.empty() && repeated.empty()) return;
    transact("mark delivered notifications", [&] {
        for (const std::string& id : gone)
            if (!deleteRow(id)) return false;
        for (const LocalNotification& n : repeated)
            if (!writeRow(n)) return false;
        return true;
    });
}

// Takes the worker's answers once they are all in; true when nothing is on its way any more.
bool collect() {
    const std::shared_ptr<Delivery> d = S().inFlight;
    if (!d) return true;
    {
        std::lock_guard<std::mutex> g(d->lock);
        if (!d->done) return false;
    }
    S().inFlight.reset();
    takeAnswers(*d);
    return true;
}
}  // namespace

int LocalNotifications::DeliverDue() {
    if (!collect()) return 0;
    const auto now = WallClock::Now();
    auto d = std::make_shared<Delivery>();
    for (const LocalNotification& n : S().pending)
        if (n.due <= now && !S().triedThisRun.count(n.id)) d->sent.push_back(n);
    if (d->sent.empty()) return 0;
    std::stable_sort(d->sent.begin(), d->sent.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
    S().inFlight = d;
    // The service may take seconds to answer, or never: the call is the worker's, and the worker
    // is never waited for beyond the quit's short grace.
    std::thread([d, deliverer = S().deliverer] {
        std::vector<std::pair<bool, std::string>> results;
        for (const LocalNotification& n : d->sent) {
            std::string why;
            const bool shown = deliverer ? deliverer(n, why) : DesktopNotifier::Show(n, why);
            results.emplace_back(shown, why);
        }
        std::lock_guard<std::mutex> g(d->lock);
        d->results = std::move(results);
        d->done = true;
        d->ended.notify_all();
    }).detach();
    return static_cast<int>(d->sent.size());
}

bool LocalNotifications::Busy() {
    return !collect();
}

void LocalNotifications::SetDeliverer(Deliverer deliverer) {
    S().deliverer = std::move(deliverer);
}

void LocalNotifications::Install() {
    Application::AddHook(Phase::EndOfFrame, [] {
        if (!collect()) return;
        const auto now = WallClock::Now();
        for (const LocalNotification& n : S().pending)
            if (n.due <= now && !S().triedThisRun.count(n.id)) {
                DeliverDue();
                return;
            }
    });
    Application::AddQuitHook([] {
        const std::shared_ptr<Delivery> d = S().inFlight;
        if (!d) return;
        {
            std::unique_lock<std::mutex> g(d->lock);
            d->ended.wait_for(g, milliseconds(kQuitWaitMs), [&] { return d->done; });
        }
        collect();
    });
}

}  // namespace engine
