#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include "engine/core/Debug.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

enum Kind { kInt = 0, kFloat = 1, kText = 2 };
using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value> values;
    std::set<std::string> dirty;  // changed or deleted since the last save
    bool clearOnSave = false;
    // Set when the file could neither be read nor moved aside: saving would write over it.
    std::string blocked;
    // Rows the file holds that cannot be read as their kind (an int past 32 bits, text under an
    // int, a kind we do not know). They read as the caller's fallback and stay in the file as
    // they are, unless the game sets the key to another value.
    struct Unreadable {
        std::optional<Value> handedOut;  // the last fallback a read gave for it
    };
    std::map<std::string, Unreadable> unreadable;
    // Keys read as another kind than they hold (a float where a whole number is read): told once
    // each, and the fallback a read gave, so writing it back leaves the stored value.
    std::map<std::string, Value> otherKindHandedOut;
    // The cause of the last failed save already told, so a save that fails the same way again
    // (a lock, a full disk) does not repeat it; cleared by a save that goes through.
    std::string lastTold;
    bool waitedForLock = false;  // a locked file was waited for once; later saves do not wait
    int batchDepth = 0;          // open Prefs::Batch scopes; saves wait for the outermost
    long commits = 0;            // commits begun since Open, for the crash-test hook
    long killAtCommit = 0;       // TL_PREFS_KILL_AT_COMMIT; 0: never
    std::string dir;
    std::string file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

Store& S() {
    static Store s;
    return s;
}

// Debug::LogError reaches stderr whatever the console's quiet setting, and every listener.
void say(const std::string& line) {
    Debug::LogError(line);
}

// What went wrong with the file, in a form that decides what to do about it.
struct Failure {
    int code = SQLITE_OK;
    std::string why;
    bool foreign = false;  // a readable database, but another program's
    // SQLite says the bytes are not a database it can read, or it is not ours: set the file
    // aside. Anything else (a folder we may not write, a full disk, a lock, an I/O error) leaves
    // the file where it is.
    bool damaged() const {
        const int primary = code & 0xff;
        return foreign || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
    }
    // Another process holds the file: it is in use, not broken.
    bool busy() const {
        const int primary = code & 0xff;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    }
};

Failure failureOf(sqlite3* db, int rc) {
    Failure f;
    f.code = db ? sqlite3_extended_errcode(db) : rc;
    if (f.code == SQLITE_OK) f.code = rc;
    f.why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return f;
}

void closeDb(Store& s) {
    if (s.upsert) sqlite3_finalize(s.upsert);
    if (s.remove) sqlite3_finalize(s.remove);
    s.upsert = s.remove = nullptr;
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

constexpr int kLockWaitMs = 2000;

// Whether the db holds our table, and whether it holds anything else at all. Also the first read
// of the file, so a file that is no database fails here.
int inspect(sqlite3* db, bool* ours, bool* empty) {
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master", -1, &q, nullptr);
    if (rc != SQLITE_OK) return rc;
    *ours = false;
    *empty = true;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        *empty = false;
        const unsigned char* name = sqlite3_column_text(q, 0);
        if (name && std::string(reinterpret_cast<const char*>(name)) == "prefs") *ours = true;
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens the file for writing and prepares it, waiting `waitMs` for another program's lock; on
// failure the db stays closed.
bool openDb(Store& s, Failure* fail, int waitMs) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(s.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *fail = failureOf(db, rc);
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, waitMs);
    s.db = db;
    s.waitedForLock = false;
    // Another program's database is left exactly as it is: not even its journal mode changes.
    bool ours = false, empty = true;
    if ((rc = inspect(db, &ours, &empty)) != SQLITE_OK) {
        *fail = failureOf(db, rc);
        closeDb(s);
        return false;
    }
    if (!ours && !empty) {
        *fail = Failure{SQLITE_FORMAT, "a database without this game's table", true};
        closeDb(s);
        return false;
    }
    // WAL with a full sync at commit: a commit either reaches the disk whole or not at all.
    if ((rc = exec(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        (rc = exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK ||
        (!ours && (rc = exec(db,
                             "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                             "value NOT NULL) WITHOUT ROWID")) != SQLITE_OK) ||
        (rc = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                                 SQLITE_PREPARE_PERSISTENT, &s.upsert, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.remove,
                                 nullptr)) != SQLITE_OK) {
        *fail = failureOf(db, rc);
        closeDb(s);
        return false;
    }
    sqlite3_busy_timeout(db, kLockWaitMs);
    return true;
}

// Control bytes and very long keys from a hostile file stay out of the log.
std::string shown(const std::string& text) {
    std::string out;
    for (const char c : text.substr(0, 40)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return text.size() > 40 ? out + "..." : out;
}

// One stored row as the value of its kind, or why it cannot be.
std::optional<Value> readRow(sqlite3_stmt* q, std::string* why) {
    const int type = sqlite3_column_type(q, 2);
    if (sqlite3_column_type(q, 1) != SQLITE_INTEGER) {
        *why = "its kind is not a number";
        return std::nullopt;
    }
    switch (sqlite3_column_int64(q, 1)) {
        case kInt: {
            const sqlite3_int64 n = sqlite3_column_int64(q, 2);
            if (type == SQLITE_INTEGER && n >= INT32_MIN && n <= INT32_MAX) return Value(static_cast<int>(n));
            *why = type == SQLITE_INTEGER ? "a whole number past 32 bits" : "not a whole number";
            return std::nullopt;
        }
        case kFloat: {
            const double d = sqlite3_column_double(q, 2);
            if ((type == SQLITE_FLOAT || type == SQLITE_INTEGER) && std::isfinite(d) && std::fabs(d) <= FLT_MAX)
                return Value(static_cast<float>(d));
            *why = type == SQLITE_FLOAT || type == SQLITE_INTEGER ? "a number past a float's range" : "not a number";
            return std::nullopt;
        }
        case kText: {
            if (type != SQLITE_TEXT) {
                *why = "not a text";
                return std::nullopt;
            }
            const unsigned char* t = sqlite3_column_text(q, 2);
            return Value(std::string(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(q, 2)));
        }
        default:
            *why = "a kind this game does not know";
            return std::nullopt;
    }
}

// Reads every entry of an open db into `out`.
bool loadAll(sqlite3* db, std::map<std::string, Value>& out, Failure* fail,
             std::map<std::string, Store::Unreadable>* unreadableOut) {
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &q, nullptr);
    if (rc != SQLITE_OK) {
        *fail = failureOf(db, rc);
        return false;
    }
    rc = sqlite3_step(q);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(q, 0) : nullptr;
    const bool ok = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
    if (!ok) {
        *fail = rc == SQLITE_ROW ? Failure{SQLITE_CORRUPT, "integrity check failed"} : failureOf(db, rc);
        sqlite3_finalize(q);
        return false;
    }
    sqlite3_finalize(q);
    // A readable file without our table is someone else's database: not ours to reuse.
    bool ours = false, empty = true;
    if ((rc = inspect(db, &ours, &empty)) != SQLITE_OK) {
        *fail = failureOf(db, rc);
        return false;
    }
    if (empty) {
        out.clear();
        return true;
    }
    if (!ours) {
        *fail = Failure{SQLITE_FORMAT, "a database without this game's table", true};
        return false;
    }
    if ((rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr)) != SQLITE_OK) {
        *fail = failureOf(db, rc);
        if (fail->why.find("no such") != std::string::npos) fail->foreign = true;
        return false;
    }
    std::map<std::string, Value> loaded;
    std::map<std::string, Store::Unreadable> unreadable;
    std::string told;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        if (!k) continue;
        const std::string key(k, sqlite3_column_bytes(q, 0));
        std::string why;
        if (auto v = readRow(q, &why)) {
            loaded[key] = std::move(*v);
            continue;
        }
        unreadable[key] = {};
        if (unreadable.size() <= 5)
            told += std::string(told.empty() ? "" : ", ") + "\"" + shown(key) + "\" (" + why + ")";
    }
    if (rc != SQLITE_DONE) {
        *fail = failureOf(db, rc);
        sqlite3_finalize(q);
        return false;
    }
    sqlite3_finalize(q);
    if (!unreadable.empty()) {
        if (unreadable.size() > 5) told += " and " + std::to_string(unreadable.size() - 5) + " more";
        say("prefs: " + std::to_string(unreadable.size()) +
            (unreadable.size() == 1 ? " stored value cannot be read: " : " stored values cannot be read: ") + told +
            "; the game uses its defaults for them and leaves them in the file as they are");
    }
    out = std::move(loaded);
    if (unreadableOut) *unreadableOut = std::move(unreadable);
    return true;
}

bool loadFrom(const std::string& name, int flags, std::map<std::string, Value>& out, Failure* fail,
              std::map<std::string, Store::Unreadable>* unreadable) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        *fail = failureOf(db, rc);
        sqlite3_close(db);
        return false;
    }
    const bool ok = loadAll(db, out, fail, unreadable);
    sqlite3_close(db);
    return ok;
}

std::string uriPath(const std::string& path) {
    std::string out = "file:";
    for (const char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// For a file we may read but not write (a read-only folder, a full disk): loads what it holds.
// A WAL file cannot even be read when its folder refuses the shared-memory file; with no log
// beside it (or an empty one), the main file alone is the whole saved state and can be read as
// unchanging.
bool loadReadOnly(const std::string& file, std::map<std::string, Value>& out, Failure* fail,
                  std::map<std::string, Store::Unreadable>* unreadable) {
    if (loadFrom(file, SQLITE_OPEN_READONLY, out, fail, unreadable)) return true;
    std::error_code ec;
    const bool log = fs::exists(file + "-wal", ec) && fs::file_size(file + "-wal", ec) > 0;
    if (fail->damaged() || log) return false;
    return loadFrom(uriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out, fail, unreadable);
}

std::string utcStamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// A name beside the file that no earlier damaged copy holds (two in one second keep both).
std::string asideName(const std::string& file) {
    const std::string base = file + ".damaged-" + utcStamp();
    std::string name = base;
    std::error_code ec;
    for (int i = 1; fs::exists(name, ec); ++i) name = base + "-" + std::to_string(i);
    return name;
}

void markDirty(const std::string& key) {
    S().dirty.insert(key);
}

std::string unsaved() {
    const std::size_t n = S().dirty.size() + (S().clearOnSave ? 1 : 0);
    return std::to_string(n) + (n == 1 ? " change is" : " changes are") + " kept in memory";
}

bool bindAndStep(sqlite3_stmt* st, const std::string& key, const Value* v) {
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (v) {
        if (auto* i = std::get_if<int>(v)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int(st, 3, *i);
        } else if (auto* f = std::get_if<float>(v)) {
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_double(st, 3, *f);
        } else {
            const auto& t = std::get<std::string>(*v);
            sqlite3_bind_int(st, 2, kText);
            sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        }
    }
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
    return ok;
}
}  // namespace

bool Prefs::Open(const std::string& dir) {
    Store& s = S();
    Close();
    // Commits are counted from the opening of the file.
    const char* kill = std::getenv("TL_PREFS_KILL_AT_COMMIT");
    s.killAtCommit = kill ? std::atol(kill) : 0;
    s.commits = 0;
    s.dir = dir;
    s.file = (fs::path(dir) / "prefs.sqlite3").string();
    std::error_code ec;
    fs::create_directories(dir, ec);

    Failure fail;
    // Not waiting here: a file another program holds is read past its lock below.
    if (openDb(s, &fail, 0)) {
        if (loadAll(s.db, s.values, &fail, &s.unreadable)) return true;
        closeDb(s);
    } else if (!fs::exists(s.file, ec)) {
        say("prefs: cannot create " + s.file + " (" + fail.why + "); progress is kept in memory until it can be saved");
        return false;
    }

    if (!fail.damaged() && !fail.busy()) {
        // A folder we may not write, a full disk, an I/O error: the file is not at fault, so it
        // stays where it is and is read as far as it can be.
        Failure readFail;
        s.values.clear();
        s.unreadable.clear();
        if (loadReadOnly(s.file, s.values, &readFail, &s.unreadable)) {
            say("prefs: cannot write " + s.file + " (" + fail.why +
                "); progress is read from it and kept in memory until it can be saved");
            return false;
        }
        if (!readFail.damaged()) {
            s.values.clear();
            s.unreadable.clear();
            // Saving over a file we could not read would write defaults over its progress.
            say("prefs: cannot read " + s.file + " (" + fail.why +
                "); it is left as it is and nothing is saved in this run");
            s.blocked = s.file + " could not be read";
            return false;
        }
        fail = readFail;
    }

    s.values.clear();
    s.unreadable.clear();
    if (fail.busy()) {
        // Another program holds the file: what it holds is read at once, without waiting, and
        // saves wait until it lets go.
        Failure readFail;
        if (loadFrom(s.file, SQLITE_OPEN_READONLY, s.values, &readFail, &s.unreadable)) {
            say("prefs: " + s.file + " is in use by another process; progress is read from it, and saves wait " +
                "until it is free");
            s.lastTold = "busy";
            return false;
        }
        s.values.clear();
        s.unreadable.clear();
        // Not even readable (a lock that keeps readers out, a journal only the holder may roll
        // back): it is no missing profile, and saving would write defaults over its progress.
        say("prefs: " + s.file + " is in use by another process and cannot be read (" + readFail.why +
            "); it is left as it is and nothing is saved in this run");
        s.blocked = s.file + " is in use by another process and could not be read";
        s.lastTold = s.blocked;  // said above: saves do not say it again
        return false;
    }

    // SQLite reports the file damaged, or it is another program's database: set it aside whole
    // and start afresh.
    const std::string aside = asideName(s.file);
    fs::rename(s.file, aside, ec);
    if (ec) {
        say("prefs: " + s.file + " is unreadable (" + fail.why + ") and could not be moved aside (" + ec.message() +
            "); progress is kept in memory only");
        s.blocked = s.file + " is unreadable and could not be moved aside";
        return false;
    }
    for (const char* ext : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(s.file + ext, ignored)) fs::rename(s.file + ext, aside + ext, ignored);
    }
    say("prefs: " + s.file + (fail.foreign ? " is not this game's store (" : " was unreadable (") + fail.why +
        "); moved it to " + aside + " and started a new store");
    if (!openDb(s, &fail, kLockWaitMs)) {
        say("prefs: cannot create " + s.file + " (" + fail.why + "); progress is kept in memory until it can be saved");
        return false;
    }
    return true;
}

void Prefs::Close() {
    Store& s = S();
    if (!s.file.empty() && (!s.dirty.empty() || s.clearOnSave)) Save();
    closeDb(s);
    s.values.clear();
    s.unreadable.clear();
    s.otherKindHandedOut.clear();
    s.dirty.clear();
    s.clearOnSave = false;
    s.blocked.clear();
    s.lastTold.clear();
    s.waitedForLock = false;
    s.file.clear();
    s.dir.clear();
}

void Prefs::UseMemoryOnly() {
    Close();
}

const std::string& Prefs::path() {
    return S().file;
}

namespace {
template <class T>
T read(const std::string& key, const T& fallback) {
    Store& s = S();
    const auto it = s.values.find(key);
    if (it == s.values.end()) {
        // Reported once at Open; remembered so that writing the same fallback back leaves the row.
        if (const auto u = s.unreadable.find(key); u != s.unreadable.end()) u->second.handedOut = Value(fallback);
        return fallback;
    }
    if (const T* p = std::get_if<T>(&it->second)) return *p;
    if (s.otherKindHandedOut.find(key) == s.otherKindHandedOut.end()) {
        static const char* const kKinds[] = {"a whole number", "a float", "a text"};
        say("prefs: \"" + shown(key) + "\" holds " + kKinds[it->second.index()] + " where " +
            kKinds[Value(fallback).index()] + " is read; the game uses its default for it and leaves it as it is");
    }
    s.otherKindHandedOut[key] = Value(fallback);
    return fallback;
}

void write(const std::string& key, Value value) {
    Store& s = S();
    if (const auto u = s.unreadable.find(key); u != s.unreadable.end()) {
        // The game writing back the default it was given is no new value: the stored row stays.
        if (u->second.handedOut == value) return;
        s.unreadable.erase(u);
    }
    if (const auto o = s.otherKindHandedOut.find(key); o != s.otherKindHandedOut.end()) {
        if (o->second == value) return;
        s.otherKindHandedOut.erase(o);
    }
    s.values[key] = std::move(value);
    markDirty(key);
}
}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
    return read<int>(key, fallback);
}
float Prefs::GetFloat(const std::string& key, float fallback) {
    return read<float>(key, fallback);
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return read<std::string>(key, fallback);
}

void Prefs::SetInt(const std::string& key, int value) {
    write(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    // SQLite would store it as NULL, which the table refuses: every later save would fail.
    if (!std::isfinite(value)) {
        say("prefs: not storing \"" + shown(key) + "\" = " + std::to_string(value) +
            ": not a finite number; it keeps its earlier value");
        return;
    }
    write(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    write(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    return S().values.count(key) > 0 || S().unreadable.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    S().otherKindHandedOut.erase(key);
    const bool had = S().values.erase(key) + S().unreadable.erase(key) > 0;
    if (had) markDirty(key);
}

void Prefs::DeleteAll() {
    S().values.clear();
    S().unreadable.clear();
    S().otherKindHandedOut.clear();
    S().dirty.clear();
    S().clearOnSave = true;
}

int Prefs::pendingChanges() {
    return static_cast<int>(S().dirty.size()) + (S().clearOnSave ? 1 : 0);
}

bool Prefs::Save() {
    Store& s = S();
    if (s.batchDepth > 0) return true;  // the outermost batch's Commit saves
    if (s.file.empty()) return true;    // memory only
    if (s.dirty.empty() && !s.clearOnSave) return true;
    // Each cause of failure is told once, until a save goes through again.
    auto tell = [&](const std::string& cause, const std::string& line) {
        if (cause != s.lastTold) say(line);
        s.lastTold = cause;
        return false;
    };
    if (!s.blocked.empty()) return tell(s.blocked, "prefs: not saving (" + s.blocked + "); " + unsaved());
    Failure fail;
    if (!s.db) {
        // Open could not write here; the folder may have come back since.
        std::error_code ec;
        fs::create_directories(s.dir, ec);
        // A file another program held at Open is not waited for in a frame: the save gives up at
        // once and the next one tries again.
        if (!openDb(s, &fail, s.lastTold == "busy" ? 0 : kLockWaitMs)) {
            if (fail.busy())
                return tell("busy", "prefs: " + s.file + " is in use by another process; " + unsaved() +
                                        " and saved when it is free again");
            return tell(fail.why, "prefs: could not save to " + s.file + " (" + fail.why + "); " + unsaved());
        }
    }
    auto failed = [&](const std::string& what, int rc) {
        fail = failureOf(s.db, rc);
        if (!sqlite3_get_autocommit(s.db)) exec(s.db, "ROLLBACK");
        if (fail.busy()) {
            // Waited once already: from now on a save that meets the lock gives up at once, so
            // the frame never stalls, and the next save tries again.
            s.waitedForLock = true;
            sqlite3_busy_timeout(s.db, 0);
            return tell("busy", "prefs: " + s.file + " is in use by another process; " + unsaved() +
                                    " and saved when it is free again");
        }
        return tell(what + fail.why,
                    "prefs: could not save to " + s.file + " (" + what + ": " + fail.why + "); " + unsaved());
    };
    int rc;
    if ((rc = exec(s.db, "BEGIN IMMEDIATE")) != SQLITE_OK) return failed("begin", rc);
    if (s.clearOnSave && (rc = exec(s.db, "DELETE FROM prefs")) != SQLITE_OK) return failed("clear", rc);
    for (const std::string& key : s.dirty) {
        const auto it = s.values.find(key);
        const bool present = it != s.values.end();
        if (!bindAndStep(present ? s.upsert : s.remove, key, present ? &it->second : nullptr))
            return failed("write '" + shown(key) + "'", sqlite3_errcode(s.db));
    }
    // A crash test stops here: every write of the transaction made, none of them committed.
    if (++s.commits == s.killAtCommit) raise(SIGKILL);
    if ((rc = exec(s.db, "COMMIT")) != SQLITE_OK) return failed("commit", rc);
    s.dirty.clear();
    s.clearOnSave = false;
    s.lastTold.clear();
    if (s.waitedForLock) {
        s.waitedForLock = false;
        sqlite3_busy_timeout(s.db, kLockWaitMs);
    }
    return true;
}

Prefs::Batch::Batch() {
    ++S().batchDepth;
}

Prefs::Batch::~Batch() {
    Commit();
}

bool Prefs::Batch::Commit() {
    if (!open_) return true;
    open_ = false;
    if (--S().batchDepth > 0) return true;
    return Save();
}

}  // namespace engine
