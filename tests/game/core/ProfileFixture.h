// A fresh engine, an on-disk store in a fresh folder and the shipped locations, for tests of the
// profile and of what reads it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        dir = testsetup::TempFolder("tl-profile");
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(engine::Prefs::Open(dir));
        std::string error;
        ASSERT_TRUE(LocationsData::Load(TL_SOURCE_DIR "/data/locations.json", error)) << error;
    }
    void TearDown() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A profile object as the menu scene holds it; it becomes the instance if none is live.
    static PlayerData* CreateProfile(const char* name = "Profile") {
        return engine::GameObject::Create(name)->AddComponent<PlayerData>();
    }

    // A run ends and the next one starts: the objects go, the store is read back from disk.
    void Restart() {
        engine::ResetEngineForTests();
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(dir));
    }

    // What the file on disk holds, bypassing the store's memory.
    std::optional<int> OnDisk(const std::string& key) const {
        std::optional<int> out;
        Query("SELECT value FROM prefs WHERE key = ?1", key, [&](sqlite3_stmt* q) { out = sqlite3_column_int(q, 0); });
        return out;
    }
    std::set<std::string> KeysOnDisk() const {
        std::set<std::string> out;
        Query("SELECT key FROM prefs", "",
              [&](sqlite3_stmt* q) { out.insert(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))); });
        return out;
    }

    std::string dir;

private:
    template <class F>
    void Query(const char* sql, const std::string& key, F&& row) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2((dir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* q = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &q, nullptr), SQLITE_OK);
        if (!key.empty()) sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(q) == SQLITE_ROW) row(q);
        sqlite3_finalize(q);
        sqlite3_close(db);
    }
};
