#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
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

    // Lets the built-in player play its session from the menu (a release build: nothing unlocked
    // for free) and stay there when it is done; returns its JSON report.
    // `watch` sees every frame.
    json PlayFromMenu(
        game::GameOptions o, std::uint64_t seed, int maxGameMinutes, const std::function<void()>& watch = [] {}) {
        o.autoplay = true;
        o.report = "json";
        Start(o, seed, false);
        std::string report;
        EXPECT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10));
        AutoPlayer* p = engine::FindObjectOfType<AutoPlayer>();
        if (!p) return json();
        p->output = [&report](const std::string& s) { report = s; };
        p->quitWhenDone = false;
        const engine::Ref<AutoPlayer> player(p);
        EXPECT_TRUE(RunUntil(
            [&] {
                watch();
                return !player || player->done();
            },
            60 * 60 * maxGameMinutes))
            << "no report after " << maxGameMinutes << " min of game";
        return report.empty() ? json() : json::parse(report);
    }

    // What a person does in the menu: clicks the element at `path`, then waits a moment.
    void Click(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        ASSERT_TRUE(rt && engine::UI::FindRect(path)) << path << " is not shown";
        auto* b = rt->gameObject()->GetComponent<engine::Button>();
        ASSERT_TRUE(b && b->interactable()) << path << " cannot be clicked";
        b->onClick.Invoke();
        Frames(10);
    }

    static bool Shown(const std::string& path) { return engine::UI::FindRect(path).has_value(); }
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

    // The journal: each species' first catch is a new species, a catch heavier than all before of
    // its kind a record, as the report lists them; the store counts them all and keeps the heaviest.
    std::map<int, double> heaviest;
    std::map<int, int> count;
    std::vector<int> fresh, records;
    for (const auto& a : r["attempts"]) {
        if (a["outcome"] != "landed") continue;
        const int id = a["fishId"].get<int>();
        const double w = a["weight"].get<double>();
        const std::string said = a.value("journal", "");
        if (!count.count(id)) {
            EXPECT_EQ(said, "new species") << a.dump();
            fresh.push_back(a["attempt"].get<int>());
        } else if (w > heaviest[id] + 0.005) {
            EXPECT_EQ(said, "record") << a.dump();
            records.push_back(a["attempt"].get<int>());
        } else if (w < heaviest[id] - 0.005) {
            EXPECT_EQ(said, "") << a.dump();
        }
        count[id] += 1;
        heaviest[id] = std::max(heaviest[id], w);
    }
    std::vector<int> listed;
    for (const auto& e : r["journal"]["newSpecies"]) listed.push_back(e["attempt"].get<int>());
    EXPECT_EQ(listed, fresh);
    for (const auto& [id, n] : count) {
        EXPECT_EQ(StoredInt(storeDir, "journal" + std::to_string(id) + "count"), n) << id;
        EXPECT_EQ(StoredInt(storeDir, "journal" + std::to_string(id) + "heaviestLocation"), location) << id;
    }
    EXPECT_GE(r["journal"]["records"].size(), records.size());
}
INSTANTIATE_TEST_SUITE_P(EveryLocation, Autoplay, ::testing::Values(0, 1, 2, 3));

using AutoplayFromMenu = Autoplay;

// A strong player chooses Lake's first tournament in the menu and wins it: the store keeps the
// next mission opened, the reward and the experience, and the mission list offers mission 2.
TEST_F(AutoplayFromMenu, AWonTournamentPaysAndOpensTheNextMission) {
    UseStoreOnDisk();
    SeasonedProfile();
    game::GameOptions o;
    o.mode = "tournament";
    o.location = 0;
    o.level = 1;
    o.skill = 1.f;
    const json r = PlayFromMenu(o, 11, 10);
    ASSERT_EQ(r["games"].size(), 1u) << r.dump();
    const json& g = r["games"][0];
    ASSERT_EQ(g["place"], "1/5") << g.dump();
    EXPECT_EQ(g["level"], 1);
    ASSERT_EQ(g["competitors"].size(), 5u);
    for (const auto& c : g["competitors"])
        EXPECT_LE(c["weight"].get<double>(), g["competitors"][0]["weight"].get<double>());
    const int reward = std::stoi(g["reward"].get<std::string>());
    EXPECT_GT(reward, 0);
    // The menu's first showing offered the first day's reward too, and the player took it.
    ASSERT_TRUE(r.contains("dailyReward")) << r.dump();
    const int daily = r["dailyReward"]["amount"].get<int>();
    EXPECT_EQ(daily, 100);
    EXPECT_EQ(g["money"], 5000 + daily + reward);
    engine::Application::RaiseQuit();

    EXPECT_EQ(StoredInt(storeDir, "locationInfos0maxLevel"), 1);
    // Back in the menu the player claimed what the game completed (a first win among them).
    EXPECT_GT(r["achievements"]["moneyPaid"].get<int>(), 0);
    EXPECT_EQ(StoredInt(storeDir, "money"), 5000 + daily + reward + r["achievements"]["moneyPaid"].get<int>());
    EXPECT_EQ(StoredInt(storeDir, "playerExp"), g["playerExp"].get<int>());
    EXPECT_EQ(StoredInt(storeDir, "playerLevel"), g["playerLevel"].get<int>());
}

// The player is back on the menu's main screen after its game; mission 2 is open there now and
// mission 3 still locked.
TEST_F(AutoplayFromMenu, AfterAWinTheMissionListOpensTheNextMission) {
    SeasonedProfile();
    game::GameOptions o;
    o.mode = "tournament";
    o.skill = 1.f;
    const json r = PlayFromMenu(o, 11, 10);
    ASSERT_EQ(r["games"][0]["place"], "1/5") << r.dump();
    ASSERT_TRUE(Shown("Menu/Main"));
    Click("Menu/Main/Tournament");
    Click("Menu/Locations/Tiles/Location0");
    ASSERT_TRUE(Shown("Menu/Missions"));
    const auto locked = [](int mission) {
        const std::string path = "Menu/Missions/Grid/Mission" + std::to_string(mission);
        return engine::UI::Find(path + "/Picture/Lock")->gameObject()->GetComponent<engine::Image>()->enabled() ||
               !engine::UI::Find(path)->gameObject()->GetComponent<engine::Button>()->interactable();
    };
    EXPECT_FALSE(locked(1));
    EXPECT_FALSE(locked(2));
    EXPECT_TRUE(locked(3));
}

// A weak player loses three tournaments in a row; the third offers the skip, and taking it opens
// mission 2 and plays it. (A seed under which the weak player does lose three: now that the
// start advert holds the clock and the rivals, it wins now and then.)
TEST_F(AutoplayFromMenu, ThreeLossesOfferTheSkipAndItOpensTheNextLevel) {
    UseStoreOnDisk();
    game::GameOptions o;
    o.mode = "tournament";
    o.skill = 0.f;
    o.games = 4;
    const json r = PlayFromMenu(o, 2, 30);
    ASSERT_EQ(r["games"].size(), 4u) << r.dump();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r["games"][i]["level"], 1);
        EXPECT_NE(r["games"][i]["place"], "1/5");
        EXPECT_EQ(r["games"][i]["reward"], "0");
    }
    EXPECT_EQ(r["games"][3]["level"], 2);
    engine::Application::RaiseQuit();
    EXPECT_GE(StoredInt(storeDir, "locationInfos0maxLevel").value_or(0), 1);
}

// Free fishing at the Lake with one rare fish still to land for Winter: Winter's tile reads
// locked on the way in; once the player has landed it and is back, the next showing of the free
// fishing locations offers Winter.
TEST_F(AutoplayFromMenu, RareFishAtTheLakeOpenWinterForFreeFishing) {
    SeasonedProfile();
    engine::Prefs::SetInt("locationInfos0countOfGreatFishs", 2);
    game::GameOptions o;
    o.mode = "free";
    o.location = 0;
    o.attempts = 12;
    bool lockedOnTheWayIn = false, seen = false;
    const json r = PlayFromMenu(o, 29, 30, [&] {
        if (seen || !Shown("Menu/Locations/Tiles/Location1")) return;
        seen = true;
        lockedOnTheWayIn = Shown("Menu/Locations/Tiles/Location1/RareFish");
    });
    EXPECT_TRUE(lockedOnTheWayIn);
    ASSERT_GE(r["totals"]["rare"].get<int>(), 1) << r.dump();
    ASSERT_TRUE(Shown("Menu/Main"));
    Click("Menu/Main/FreeFishing");
    EXPECT_FALSE(Shown("Menu/Locations/Tiles/Location1/RareFish"));
    EXPECT_FALSE(Shown("Menu/Locations/Tiles/Location1/Lock"));
    Click("Menu/Locations/Tiles/Location1");  // and it leaves for Winter's water
}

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

// A tournament played from the menu with one seed gives the same report twice, every competitor's
// total and the profile after it included.
TEST(AutoplayProgram, ATournamentFromTheMenuRepeatsWithItsSeed) {
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    std::string reports[2];
    for (std::string& report : reports) {
        const std::string dir = TempDir("tournament-seed");
        const ProgramRun r = Program(
            "--headless --autoplay --mode tournament --location 0 --level 1 --seed 8 "
            "--report json --no-dev --data-dir '" +
            dir + "'");
        ASSERT_EQ(r.exitCode, 0);
        report = r.out;
        const json j = json::parse(report);
        ASSERT_EQ(j["games"].size(), 1u) << report;
        EXPECT_EQ(j["games"][0]["competitors"].size(), 5u);
        EXPECT_EQ(StoredInt(dir, "money"),
                  j["games"][0]["money"].get<int>() + j["achievements"]["moneyPaid"].get<int>());
        std::filesystem::remove_all(dir);
    }
    EXPECT_EQ(reports[0], reports[1]);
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

// Each wrong flag stops the program with one line a person can act on and exit code 2, before
// anything is played or saved.
TEST(AutoplayProgram, AWrongFlagStopsWithOneLineAndExitTwo) {
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    const std::string store = TempDir("bad-flags");
    const std::string err = store + "/err.txt";
    struct Case {
        const char* args;
        const char* line;
    };
    const Case cases[] = {
        {"--frame-time nan --autoplay", "--frame-time: must be a number from 0.0001 to 1 (got 'nan')"},
        {"--autoplay --skill nan", "--skill: must be a number from 0 to 1 (got 'nan')"},
        {"--autoplay --skill -inf", "--skill: must be a number from 0 to 1"},
        {"--screenshot-after nan --screenshot x.png", "--screenshot-after: must be a number from 0 to"},
        {"--data-dir ''", "--data-dir: needs a value, not an empty text"},
        {"--screenshot ''", "--screenshot: needs a value, not an empty text"},
        {"--autoplay --report --mode free", "--report needs a value; it is followed by the flag --mode"},
        {"--autoplay --attempts", "--attempts needs a value"},
        {"--seed -1", "--seed: must be a whole number from 0 to 18446744073709551615 (got '-1')"},
        {"--seed 18446744073709551616", "--seed: must be a whole number from 0 to 18446744073709551615"},
        {"--width 200", "--width: must be a whole number from 640 to 16384 (got '200')"},
        {"--height 100", "--height: must be a whole number from 360 to 16384 (got '100')"},
        {"--shopping best", "--shopping is read only with --autoplay"},
        {"--frobnicate", "no such flag: --frobnicate; tightlines --help lists the flags"},
        {"--data-dir /no-such-parent-folder/x", "--data-dir: the folder /no-such-parent-folder does not exist"},
        {"--frames 99999999999999999999", "--frames: must be a whole number from 0 to 2147483647"},
        {"--autoplay --level 0", "--level: must be a whole number from 1 to 20 (got '0')"},
        {"--autoplay --location abc", "--location: must be a whole number from 0 to 2147483647 (got 'abc')"},
        {"--report json", "--report is read only with --autoplay or --balance; add one or leave --report out"},
        {"--attempts 3", "--attempts is read only with --autoplay"},
        {"--hold-fight", "--hold-fight is read only with --autoplay"},
        {"--level 3", "--level is read only with --autoplay or --mode"},
        {"--screenshot-after 2", "--screenshot-after is read only with --screenshot"},
    };
    for (const Case& c : cases) {
        const std::string cmd = "'" TL_BUILD_DIR "/tightlines' --headless --frames 1 " + std::string(c.args) +
                                (std::string(c.args).find("--data-dir") == 0 ? "" : " --data-dir '" + store + "'") +
                                " >/dev/null 2>'" + err + "'";
        const int status = std::system(cmd.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
        std::ifstream in(err);
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string text = buf.str();
        EXPECT_EQ(text.rfind(std::string("tightlines: ") + c.line, 0), 0u) << c.args << " gave: " << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_LT(text.size(), 200u) << text;
        EXPECT_FALSE(StoredInt(store, "money").has_value());
    }
    std::filesystem::remove_all(store);
}

// --help answers what a new player asks: the flags grouped, where the save is, what the exit
// codes mean, in lines a terminal shows whole.
TEST(AutoplayProgram, HelpIsGroupedAndFitsATerminal) {
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    const ProgramRun r = Program("--help");
    EXPECT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
    const auto at = [&](const char* text) { return r.out.find(text); };
    EXPECT_LT(at("Play:"), at("--data-dir DIR"));
    EXPECT_LT(at("--width N"), at("Built-in player:"));
    EXPECT_LT(at("Built-in player:"), at("--autoplay"));
    EXPECT_LT(at("--shopping"), at("Development:"));
    EXPECT_LT(at("Development:"), at("--headless"));
    for (const char* text : {"TIGHTLINES_DATA_DIR", "prefs.sqlite3", "Exit codes:", "  3  "})
        EXPECT_NE(at(text), std::string::npos) << text;
}

// A run leaves only the save's file in its folder: both stores that share it are closed at exit.
TEST(AutoplayProgram, ARunLeavesOnlyTheSaveFile) {
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    const std::string store = TempDir("only-the-save");
    const ProgramRun r = Program("--headless --frames 30 --data-dir '" + store + "'");
    EXPECT_EQ(r.exitCode, 0);
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(store)) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"prefs.sqlite3"});
    std::filesystem::remove_all(store);
}

// The built-in player asked for a mission the menu shows locked says so and exits with 3, which
// a script can tell from a bad flag (2) and a played game (0).
TEST(AutoplayProgram, ALockedChoiceExitsWithThree) {
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    const std::string store = TempDir("locked");
    const ProgramRun r =
        Program("--headless --autoplay --mode tournament --location 0 --level 5 --no-dev --data-dir '" + store + "'");
    EXPECT_EQ(r.exitCode, 3) << r.out;
    EXPECT_NE(r.out.find("tournament 5 is locked"), std::string::npos) << r.out;
    std::filesystem::remove_all(store);
}

}  // namespace
