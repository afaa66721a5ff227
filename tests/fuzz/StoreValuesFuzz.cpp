// The store's rows as any file might hold them: each row's kind and value of any SQLite type.
// Loading never crashes, every row's key is there, a float read is finite, and the store can
// still save.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace {

// Hands out the fuzz input from front to back. p and left move together, and reading past the end
// gives zeros or shorter strings, so any input length will do.
struct Reader {
    const std::uint8_t* p;
    std::size_t left;
    std::uint8_t Byte() {
        if (!left) return 0;
        --left;
        return *p++;
    }
    // A length beyond the end is cut to what is left.
    std::string Bytes(std::size_t n) {
        n = std::min(n, left);
        std::string s(reinterpret_cast<const char*>(p), n);
        p += n;
        left -= n;
        return s;
    }
    // The first byte is the highest. When the input runs out the low bytes are zero: 01 02 gives
    // 0x0102000000000000.
    std::int64_t Int() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = v << 8 | Byte();
        return static_cast<std::int64_t>(v);
    }
};

// A folder in memory where there is one: every input writes a file.
const std::string& Dir() {
    // Made once per process; the process id keeps fuzzers running side by side out of each other's
    // folder.
    static const std::string dir = [] {
        const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        return base + "/tl-fuzz-store-" + std::to_string(getpid());
    }();
    return dir;
}

// Binds a value of one of SQLite's five types, picked by the remainder: a type byte of 7 gives 2,
// text.
void Bind(sqlite3_stmt* st, int col, std::uint8_t type, Reader& in) {
    switch (type % 5) {
        case 0:
            sqlite3_bind_int64(st, col, in.Int());
            break;
        case 1: {
            const std::int64_t bits = in.Int();
            double d;
            // Any bit pattern can come up, infinities and NaN included; SQLite stores a NaN as
            // NULL.
            std::memcpy(&d, &bits, sizeof d);
            sqlite3_bind_double(st, col, d);
            break;
        }
        case 2: {
            const std::string t = in.Bytes(in.Byte());
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since the string is gone before the
            // statement runs.
            sqlite3_bind_text(st, col, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            const std::string b = in.Bytes(in.Byte());
            sqlite3_bind_blob(st, col, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(st, col);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input starts from an empty folder, so no row of the one before remains.
    std::filesystem::remove_all(Dir());
    std::filesystem::create_directories(Dir());
    const std::string file = Dir() + "/prefs.sqlite3";
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) __builtin_trap();
    sqlite3_exec(db,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
                 "WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &st, nullptr);
    Reader in{data, size};
    std::vector<std::string> keys;
    while (in.left > 0 && keys.size() < 32) {
        // The remainder keeps keys to 0 to 15 bytes: a length byte of 20 gives 4.
        const std::string key = in.Bytes(in.Byte() % 16);
        const std::uint8_t kindType = in.Byte(), valueType = in.Byte();
        // A statement that has been stepped must be reset before it takes new values.
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        Bind(st, 2, kindType, in);
        Bind(st, 3, valueType, in);
        // Both columns are NOT NULL, so a row with a NULL is refused and its key is not expected
        // later. A repeated key replaces its row and is simply checked twice.
        if (sqlite3_step(st) == SQLITE_DONE && key.find('\0') == std::string::npos) keys.push_back(key);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(st);
    sqlite3_close(db);

    engine::Prefs::Open(Dir());
    for (const std::string& k : keys) {
        if (!engine::Prefs::HasKey(k)) __builtin_trap();
        // The results are dropped: these reads only have to survive a row of any type.
        engine::Prefs::GetInt(k, 7);
        engine::Prefs::GetString(k, "x");
        if (!std::isfinite(engine::Prefs::GetFloat(k, 0.5f))) __builtin_trap();
        engine::Prefs::SetInt(k, engine::Prefs::GetInt(k, 7));
    }
    // Gives the store something to save even when the input made no rows.
    engine::Prefs::SetInt("fuzz", 1);
    if (!engine::Prefs::Save()) __builtin_trap();
    engine::Prefs::Close();
    return 0;
}
