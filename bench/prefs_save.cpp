// Measures one save of a profile's worth of changes (120 integer keys) through engine::Prefs,
// beside the floor: a plain SQLite transaction writing the same 120 rows with the same pragmas.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace {
// Stores the same 120 keys in two ways, so the gap between the timings is what engine::Prefs costs
// beyond a plain transaction. Both walk the list from keys() and write a new round number each
// iteration; opening the store, creating the table and cleaning up stay outside the timed loops.
constexpr int kKeys = 120;

std::string tempDir() {
    char tmpl[] = "/tmp/tl-bench-prefs-XXXXXX";
    return mkdtemp(tmpl) ? tmpl : "/tmp";
}

const std::vector<std::string>& keys() {
    static const std::vector<std::string> k = [] {
        std::vector<std::string> v;
        for (int i = 0; i < kKeys; ++i) v.push_back("profileKey" + std::to_string(i));
        return v;
    }();
    return k;
}

void PrefsSave120Ints(benchmark::State& state) {
    const std::string dir = tempDir();
    engine::Prefs::Open(dir);
    int round = 0;
    for (auto _ : state) {
        ++round;
        // The value differs from the previous round's, so no key can count as unchanged when Save
        // runs.
        for (const auto& k : keys()) engine::Prefs::SetInt(k, round);
        if (!engine::Prefs::Save()) state.SkipWithError("save failed");
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(PrefsSave120Ints)->Unit(benchmark::kMicrosecond);

void PlainSqliteTransaction120Rows(benchmark::State& state) {
    const std::string dir = tempDir();
    const std::string file = dir + "/floor.sqlite3";
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT "
                 "NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 0, ?2)", -1, &st, nullptr);
    int round = 0;
    for (auto _ : state) {
        ++round;
        // One transaction holds the whole round; without it each insert would commit on its own,
        // 120 times.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& k : keys()) {
            // SQLITE_STATIC makes SQLite use the pointer without copying the text, which works
            // because the strings live in the static list.
            sqlite3_bind_text(st, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
            sqlite3_bind_int(st, 2, round);
            sqlite3_step(st);
            // A stepped statement must be reset before its parameters can be bound again.
            sqlite3_reset(st);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit failed");
    }
    // Comes before the close, because sqlite3_close refuses with SQLITE_BUSY while a statement is
    // not finalized.
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(PlainSqliteTransaction120Rows)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
