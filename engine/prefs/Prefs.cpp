#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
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

void say(const std::string& line) {
    Debug::LogError(line);
}

void closeDb(Store& s) {
    if (s.upsert) sqlite3_finalize(s.upsert);
    if (s.remove) sqlite3_finalize(s.remove);
    s.upsert = s.remove = nullptr;
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Opens the file and prepares it; false (with the db closed) when it cannot be used.
bool openDb(Store& s, std::string* why) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(s.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        if (why) *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    s.db = db;
    if (!exec(db, "PRAGMA journal_mode=WAL") || !exec(db, "PRAGMA synchronous=FULL") ||
        !exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                  "value NOT NULL) WITHOUT ROWID") ||
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &s.upsert,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &s.remove, nullptr) != SQLITE_OK) {
        if (why) *why = sqlite3_errmsg(db);
        closeDb(s);
        return false;
    }
    return true;
}

// Reads every entry; false when the file is damaged.
bool loadAll(Store& s, std::string* why) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &q, nullptr) != SQLITE_OK) {
        *why = sqlite3_errmsg(s.db);
        return false;
    }
    bool ok = sqlite3_step(q) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) == "ok";
    sqlite3_finalize(q);
    if (!ok) {
        *why = "integrity check failed";
        return false;
    }
    if (sqlite3_prepare_v2(s.db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK) {
        *why = sqlite3_errmsg(s.db);
        return false;
    }
    std::map<std::string, Value> loaded;
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        if (!k) continue;
        switch (sqlite3_column_int(q, 1)) {
            case kInt: loaded[k] = sqlite3_column_int(q, 2); break;
            case kFloat: loaded[k] = static_cast<float>(sqlite3_column_double(q, 2)); break;
            case kText: {
                const unsigned char* t = sqlite3_column_text(q, 2);
                loaded[k] = std::string(t ? reinterpret_cast<const char*>(t) : "");
                break;
            }
            default: break;
        }
    }
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE) {
        *why = sqlite3_errmsg(s.db);
        return false;
    }
    s.values = std::move(loaded);
    return true;
}

std::string utcStamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

void markDirty(const std::string& key) { S().dirty.insert(key); }
}  // namespace

bool Prefs::Open(const std::string& dir) {
    Store& s = S();
    Close();
    s.dir = dir;
    s.file = (fs::path(dir) / "prefs.sqlite3").string();
    std::error_code ec;
    fs::create_directories(dir, ec);

    std::string why;
    if (!openDb(s, &why)) {
        if (!fs::exists(s.file)) {
            say("prefs: cannot create " + s.file + ": " + why + "; progress is kept in memory until it can be saved");
            return false;
        }
    } else if (loadAll(s, &why)) {
        return true;
    }

    // The file is there but unusable: set it aside whole and start afresh.
    closeDb(s);
    const std::string aside = s.file + ".damaged-" + utcStamp();
    fs::rename(s.file, aside, ec);
    if (ec) {
        say("prefs: " + s.file + " is damaged (" + why + ") and could not be moved aside: " + ec.message() +
            "; progress is kept in memory");
        return false;
    }
    for (const char* ext : {"-wal", "-shm"}) fs::rename(s.file + ext, aside + ext, ec);
    say("prefs: " + s.file + " was damaged (" + why + "); moved it to " + aside + " and started a new store");
    s.values.clear();
    if (!openDb(s, &why)) {
        say("prefs: cannot create " + s.file + ": " + why);
        return false;
    }
    return true;
}

void Prefs::Close() {
    Store& s = S();
    if (s.db && (!s.dirty.empty() || s.clearOnSave)) Save();
    closeDb(s);
    s.values.clear();
    s.dirty.clear();
    s.clearOnSave = false;
    s.file.clear();
    s.dir.clear();
}

void Prefs::UseMemoryOnly() { Close(); }

const std::string& Prefs::path() { return S().file; }

int Prefs::GetInt(const std::string& key, int fallback) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (auto* p = std::get_if<int>(&it->second)) return *p;
    return fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (auto* p = std::get_if<float>(&it->second)) return *p;
    return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (auto* p = std::get_if<std::string>(&it->second)) return *p;
    return fallback;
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

bool Prefs::HasKey(const std::string& key) { return S().values.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
    if (S().values.erase(key)) markDirty(key);
}

void Prefs::DeleteAll() {
    S().values.clear();
    S().dirty.clear();
    S().clearOnSave = true;
}

int Prefs::pendingChanges() { return static_cast<int>(S().dirty.size()) + (S().clearOnSave ? 1 : 0); }

bool Prefs::Save() {
    Store& s = S();
    if (s.file.empty()) return true;  // memory only
    if (s.dirty.empty() && !s.clearOnSave) return true;
    std::string why;
    if (!s.db && !openDb(s, &why)) {
        say("prefs: could not save to " + s.file + ": " + why);
        return false;
    }
    auto fail = [&](const std::string& what) {
        why = what + ": " + sqlite3_errmsg(s.db);
        exec(s.db, "ROLLBACK");
        say("prefs: could not save to " + s.file + ": " + why);
        return false;
    };
    if (!exec(s.db, "BEGIN IMMEDIATE")) return fail("begin");
    if (s.clearOnSave && !exec(s.db, "DELETE FROM prefs")) return fail("clear");
    for (const std::string& key : s.dirty) {
        auto it = s.values.find(key);
        sqlite3_stmt* st = it == s.values.end() ? s.remove : s.upsert;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != s.values.end()) {
            const Value& v = it->second;
            if (auto* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(st, 2, kInt);
                sqlite3_bind_int(st, 3, *i);
            } else if (auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(st, 2, kFloat);
                sqlite3_bind_double(st, 3, *f);
            } else {
                const auto& t = std::get<std::string>(v);
                sqlite3_bind_int(st, 2, kText);
                sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            sqlite3_reset(st);
            return fail("write '" + key + "'");
        }
        sqlite3_reset(st);
    }
    if (!exec(s.db, "COMMIT")) return fail("commit");
    s.dirty.clear();
    s.clearOnSave = false;
    return true;
}

}  // namespace engine
