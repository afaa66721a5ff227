#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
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
    // The bytes are not a store we can read: set the file aside. Anything else (a folder we
    // may not write, a lock, an I/O error) leaves the file where it is.
    bool damaged() const {
        const int primary = code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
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

// Opens the file for writing and prepares it; on failure the db stays closed.
bool openDb(Store& s, Failure* fail) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(s.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *fail = failureOf(db, rc);
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    s.db = db;
    // WAL with a full sync at commit: a commit either reaches the disk whole or not at all.
    if ((rc = exec(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        (rc = exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK ||
        (rc = exec(db,
                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                   "value NOT NULL) WITHOUT ROWID")) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                                 SQLITE_PREPARE_PERSISTENT, &s.upsert, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.remove,
                                 nullptr)) != SQLITE_OK) {
        *fail = failureOf(db, rc);
        closeDb(s);
        return false;
    }
    return true;
}

// Reads every entry of an open db into `out`.
bool loadAll(sqlite3* db, std::map<std::string, Value>& out, Failure* fail) {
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
    if ((rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr)) != SQLITE_OK) {
        *fail = failureOf(db, rc);
        if (fail->why.find("no such table") != std::string::npos) fail->code = SQLITE_FORMAT;
        return false;
    }
    std::map<std::string, Value> loaded;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        if (!k) continue;
        switch (sqlite3_column_int(q, 1)) {
            case kInt:
                loaded[k] = sqlite3_column_int(q, 2);
                break;
            case kFloat:
                loaded[k] = static_cast<float>(sqlite3_column_double(q, 2));
                break;
            case kText: {
                const unsigned char* t = sqlite3_column_text(q, 2);
                loaded[k] = std::string(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(q, 2));
                break;
            }
            default:
                break;  // a kind we do not know: skipped, the rest still loads
        }
    }
    if (rc != SQLITE_DONE) {
        *fail = failureOf(db, rc);
        sqlite3_finalize(q);
        return false;
    }
    sqlite3_finalize(q);
    out = std::move(loaded);
    return true;
}

bool loadFrom(const std::string& name, int flags, std::map<std::string, Value>& out, Failure* fail) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        *fail = failureOf(db, rc);
        sqlite3_close(db);
        return false;
    }
    const bool ok = loadAll(db, out, fail);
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

// For a file we may read but not write (a read-only folder): loads what it holds. A WAL file
// cannot even be read when its folder refuses the shared-memory file; with no log beside it,
// the main file alone is the whole saved state and can be read as unchanging.
bool loadReadOnly(const std::string& file, std::map<std::string, Value>& out, Failure* fail) {
    if (loadFrom(file, SQLITE_OPEN_READONLY, out, fail)) return true;
    std::error_code ec;
    if (fail->damaged() || fs::exists(file + "-wal", ec)) return false;
    return loadFrom(uriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out, fail);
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
    s.dir = dir;
    s.file = (fs::path(dir) / "prefs.sqlite3").string();
    std::error_code ec;
    fs::create_directories(dir, ec);

    Failure fail;
    if (openDb(s, &fail)) {
        if (loadAll(s.db, s.values, &fail)) return true;
        closeDb(s);
    } else if (!fs::exists(s.file, ec)) {
        say("prefs: cannot create " + s.file + " (" + fail.why + "); progress is kept in memory until it can be saved");
        return false;
    } else if (!fail.damaged() && !fail.busy()) {
        Failure readFail;
        if (loadReadOnly(s.file, s.values, &readFail)) {
            say("prefs: cannot write " + s.file + " (" + fail.why +
                "); progress is read from it and kept in memory until it can be saved");
            return false;
        }
        fail = readFail;
    }

    s.values.clear();
    if (fail.busy()) {
        // Saving into a file we could not read would write defaults over its progress.
        say("prefs: " + s.file + " is in use by another process (" + fail.why + "); progress is kept in memory only");
        s.blocked = s.file + " is in use by another process";
        return false;
    }

    // The file is there but damaged or unreadable: set it aside whole and start afresh.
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
    say("prefs: " + s.file + " was unreadable (" + fail.why + "); moved it to " + aside + " and started a new store");
    if (!openDb(s, &fail)) {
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
    s.dirty.clear();
    s.clearOnSave = false;
    s.blocked.clear();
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
    const auto& v = S().values;
    const auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (const T* p = std::get_if<T>(&it->second)) return *p;
    return fallback;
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
    S().values[key] = value;
    markDirty(key);
}
void Prefs::SetFloat(const std::string& key, float value) {
    S().values[key] = value;
    markDirty(key);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    S().values[key] = value;
    markDirty(key);
}

bool Prefs::HasKey(const std::string& key) {
    return S().values.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    if (S().values.erase(key)) markDirty(key);
}

void Prefs::DeleteAll() {
    S().values.clear();
    S().dirty.clear();
    S().clearOnSave = true;
}

int Prefs::pendingChanges() {
    return static_cast<int>(S().dirty.size()) + (S().clearOnSave ? 1 : 0);
}

bool Prefs::Save() {
    Store& s = S();
    if (s.file.empty()) return true;  // memory only
    if (s.dirty.empty() && !s.clearOnSave) return true;
    if (!s.blocked.empty()) {
        say("prefs: not saving (" + s.blocked + "); " + unsaved());
        return false;
    }
    Failure fail;
    if (!s.db) {
        // Open could not write here; the folder may have come back since.
        std::error_code ec;
        fs::create_directories(s.dir, ec);
        if (!openDb(s, &fail)) {
            say("prefs: could not save to " + s.file + " (" + fail.why + "); " + unsaved());
            return false;
        }
    }
    auto failed = [&](const std::string& what, int rc) {
        fail = failureOf(s.db, rc);
        if (!sqlite3_get_autocommit(s.db)) exec(s.db, "ROLLBACK");
        say("prefs: could not save to " + s.file + " (" + what + ": " + fail.why + "); " + unsaved());
        return false;
    };
    int rc;
    if ((rc = exec(s.db, "BEGIN IMMEDIATE")) != SQLITE_OK) return failed("begin", rc);
    if (s.clearOnSave && (rc = exec(s.db, "DELETE FROM prefs")) != SQLITE_OK) return failed("clear", rc);
    for (const std::string& key : s.dirty) {
        const auto it = s.values.find(key);
        const bool present = it != s.values.end();
        if (!bindAndStep(present ? s.upsert : s.remove, key, present ? &it->second : nullptr))
            return failed("write '" + key + "'", sqlite3_errcode(s.db));
    }
    if ((rc = exec(s.db, "COMMIT")) != SQLITE_OK) return failed("commit", rc);
    s.dirty.clear();
    s.clearOnSave = false;
    return true;
}

}  // namespace engine
