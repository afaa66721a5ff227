#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/fishing/FishZone.h"
#include "game/fishing/FishZonesData.h"
#include "game/scenes/SceneFixture.h"

namespace {

using nlohmann::json;

// An integer entry of the store's file, read past the store.
std::optional<int> StoredInt(const std::string& dir, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> out;
    if (sqlite3_open_v2((dir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

// Runs the built program; stdout is kept, stderr goes to `errFile` when given.
ProgramRun Program(const std::string& args, const std::string& errFile = "/dev/null") {
    ProgramRun r;
    const std::string cmd = "'" TL_BUILD_DIR "/tightlines' " + args + " 2>'" + errFile + "'";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        const int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return r;
}

std::string TempDir(const char* tag) {
    std::string tmpl = ::testing::TempDir() + "tl-" + tag + "-XXXXXX";
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

class Autoplay : public SceneFixture, public ::testing::WithParamInterface<int> {
protected:
    // A player who has bought the shop's best rod, line and hook and fishes with them; the rest of
    // the profile is new.
    void SeasonedProfile() {
        engine::Prefs::SetInt("money", 5000);
        engine::Prefs::SetInt("rodsBought11", 1);
        engine::Prefs::SetInt("linesBought3", 1);
        engine::Prefs::SetInt("hooksBought3", 1);
        engine::Prefs::SetInt("selectedRodId", 11);
        engine::Prefs::SetInt("selectedLineId", 3);
        engine::Prefs::SetInt("selectedHookId", 3);
        ASSERT_TRUE(engine::Prefs::Save());
    }
};

// The built-in player lands fish at each location, only fish that location's water offers, and
// what it reports is what the store keeps once the program has quit.
TEST_P(Autoplay, LandsTheLocationsOwnFishAndTheStoreKeepsWhatItReported) {
    const int location = GetParam();
    UseStoreOnDisk();
    SeasonedProfile();
    game::GameOptions o = Free(location);
    o.autoplay = true;
    o.attempts = 6;
    o.report = "json";
    Start(o, 20 + static_cast<std::uint64_t>(location));

    std::string report;
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10));
    engine::FindObjectOfType<AutoPlayer>()->output = [&report](const std::string& s) { report = s; };
    ASSERT_TRUE(RunUntil([] { return engine::Application::isQuitting(); }, 60 * 60 * 20))
        << "no report after 20 min of game";
    engine::Application::RaiseQuit();  // what the frame loop does next: OnApplicationQuit, then the store saves

    const json r = json::parse(report);
    std::set<int> offered;
    for (const auto& z : FishZonesData::ZonesOf(location))
        for (int id : FishZone::GetFish(z.fish)) offered.insert(id);
    int landed = 0, rare = 0;
    for (const auto& a : r["attempts"]) {
        if (a["outcome"] != "landed") continue;
        ++landed;
        rare += a["rare"].get<bool>() ? 1 : 0;
        EXPECT_TRUE(offered.count(a["fishId"].get<int>())) << a.dump();
        EXPECT_GT(a["weight"].get<double>(), 0.0);
    }
    EXPECT_EQ(r["attempts"].size(), 6u);
    EXPECT_GE(landed, 2) << report;
    EXPECT_EQ(r["totals"]["landed"], landed);
    EXPECT_EQ(r["totals"]["rare"], rare);
    // A new profile at level 1: 3 experience a fish, 10 a rare one, well short of the next level.
    EXPECT_EQ(r["totals"]["playerLevel"], 1);
    EXPECT_EQ(r["totals"]["playerExp"], 3 * (landed - rare) + 10 * rare);
    EXPECT_EQ(r["totals"]["rareFishHere"], rare);

    EXPECT_EQ(StoredInt(storeDir, "playerExp"), r["totals"]["playerExp"].get<int>());
    EXPECT_EQ(StoredInt(storeDir, "playerLevel"), 1);
    EXPECT_EQ(StoredInt(storeDir, "locationInfos" + std::to_string(location) + "countOfGreatFishs"), rare);
    EXPECT_EQ(StoredInt(storeDir, "selectLocationId"), location);
    EXPECT_EQ(StoredInt(storeDir, "selectedLevelId"), -1);
    EXPECT_EQ(StoredInt(storeDir, "selectedRodId"), 11);
}
INSTANTIATE_TEST_SUITE_P(EveryLocation, Autoplay, ::testing::Values(0, 1, 2, 3));

// The program run twice with one seed prints the same report, byte for byte, and saves what it
// printed.
TEST(AutoplayProgram, TheSameSeedGivesTheSameReportAndTheStoreHoldsIt) {
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    std::string reports[2], dirs[2];
    for (int i = 0; i < 2; ++i) {
        dirs[i] = TempDir("same-seed");
        const ProgramRun r = Program(
            "--headless --autoplay --mode free --location 0 --attempts 5 --seed 77 --report json "
            "--dev --data-dir '" +
            dirs[i] + "'");
        ASSERT_EQ(r.exitCode, 0);
        reports[i] = r.out;
    }
    EXPECT_EQ(reports[0], reports[1]);
    const json r = json::parse(reports[0]);
    EXPECT_EQ(r["seed"], 77);
    EXPECT_EQ(r["attempts"].size(), 5u);
    EXPECT_EQ(StoredInt(dirs[0], "playerExp"), r["totals"]["playerExp"].get<int>());
    EXPECT_EQ(StoredInt(dirs[0], "locationInfos0countOfGreatFishs"), r["totals"]["rareFishHere"].get<int>());
    for (const auto& d : dirs) std::filesystem::remove_all(d);
}

// Bad input stops the program before anything is played or saved, with one line on stderr.
TEST(AutoplayProgram, ABadZonesFileOrLocationStopsWithOneLine) {
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    const std::string data = TempDir("bad-data");
    std::filesystem::copy(TL_SOURCE_DIR "/data", data,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::ofstream(data + "/zones.json") << R"({"locations": [{"location": "Lake", "zones": []}]})";
    const std::string store = TempDir("bad-store");
    const std::string err = store + "/err.txt";
    struct Case {
        std::string env, args, line;
    };
    const Case cases[] = {
        {"TIGHTLINES_DATA_DIR='" + data + "' ", "--headless --autoplay",
         data + "/zones.json: locations: lists 1 locations but locations.json has 4"},
        {"", "--headless --autoplay --location 4", "tightlines: --location 4: there are 4 locations, 0 to 3"},
    };
    for (const Case& c : cases) {
        const std::string cmd = c.env + "'" TL_BUILD_DIR "/tightlines' " + c.args + " --data-dir '" + store +
                                "' >/dev/null 2>'" + err + "'";
        const int status = std::system(cmd.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
        std::ifstream in(err);
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string text = buf.str();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_FALSE(StoredInt(store, "money").has_value());
    }
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(store);
}

}  // namespace
