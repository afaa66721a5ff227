/*
 * Follows achievements from the moment they are earned, by fishing or by spending, through the
 * window that announces them and the claim in the hall of fame, to what the store holds after a
 * restart. The two scene tests run the game inside the test process and read its live objects,
 * finding menu elements by path, so renaming those objects breaks them. The last test starts the
 * built program as a separate process on a damaged copy of the data, and judges it by exit code,
 * error output and store file. It needs the program to be built first.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/achievements/GUIAchievementEntry.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/scenes/SceneFixture.h"
#include "game/shop/module/ShopItem.h"
#include "game/ui/MenuController.h"
#include "game/ui/Poppup.h"
#include "game/ui/PoppupController.h"

namespace {

using nlohmann::json;

constexpr const char* kFirstRow = "Menu/HallOfFame/Card/Achievements/List/Rows/Achievement";
// Compared word for word with the window, the row and the report.
constexpr const char* kFirstFish = "Land your first fish";

// Whether the store's file holds a money entry (a profile was begun), read past the store.
bool MoneyStored(const std::string& dir) {
    sqlite3* db = nullptr;
    bool found = false;
    // Opened read-only, so a missing file is an error instead of being created. A missing file,
    // table or entry all come out as false.
    if (sqlite3_open_v2((dir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'money'", -1, &st, nullptr) == SQLITE_OK)
            found = sqlite3_step(st) == SQLITE_ROW;
        // Finalizing null does nothing, so this also holds when prepare failed. It has to come
        // before the close, which refuses while a statement is open.
        sqlite3_finalize(st);
    }
    // SQLite can hand out a handle even when opening fails, so the close is outside the check.
    sqlite3_close(db);
    return found;
}

class AchievementsEndToEnd : public SceneFixture {
protected:
    // The first row of the hall of fame while it is shown.
    static GUIAchievementEntry* FirstRow() {
        // Null while the row is not shown, which lets a test ask on any frame, whatever scene is
        // up.
        if (!engine::UI::FindRect(kFirstRow)) return nullptr;
        return engine::UI::Find(kFirstRow)->gameObject()->GetComponent<GUIAchievementEntry>();
    }
    // The program quits as its frame loop does (the profile saves), and starts again on the same store.
    void QuitAndStartAgain() {
        // The quit comes first because it saves the profile; the store is closed and reopened
        // after that, so later reads come from the file.
        engine::Application::RaiseQuit();
        engine::ResetEngineForTests();
        engine::Prefs::Close();
        // A failed ASSERT in a helper leaves the helper alone; the calling test carries on.
        ASSERT_TRUE(engine::Prefs::Open(storeDir));
        // The reset drops the engine's setup, so size, modules and headless mode are set again
        // before the next Start.
        engine::Screen::SetSize(1280, 720);
        engine::InstallModules();
        engine::Application::setHeadless(true);
    }
};

// A new player lands a first fish in free fishing: the game scene's window says so, the hall of
// fame lists it first with its reward, the claim pays once, and the next start finds it claimed.
TEST_F(AchievementsEndToEnd, TheFirstFishCompletesInTheGameAndIsClaimedOnceInTheHallOfFame) {
    // The restart below reopens `storeDir`, so the profile has to be kept on disk.
    UseStoreOnDisk();
    game::GameOptions o = Free(0);
    o.autoplay = true;
    o.attempts = 2;
    o.report = "json";
    // The fixed seed 3 makes the run repeatable; false plays as a release build does, with nothing
    // unlocked for free.
    Start(o, 3, false);
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10));
    AutoPlayer* player = engine::FindObjectOfType<AutoPlayer>();
    std::string report;
    player->output = [&report](const std::string& s) { report = s; };
    // Keeps the program running after the report, so the profile can still be read and
    // QuitAndStartAgain can raise the quit itself.
    player->quitWhenDone = false;
    // The player may be destroyed while frames run; the Ref then tests false, where a raw pointer
    // would dangle.
    const engine::Ref<AutoPlayer> playerRef(player);

    // Window and row are on screen for part of the run, so they are looked at on each polled frame
    // and a single sighting sets the flag for good.
    bool messageInGame = false, listedFirstWithReward = false;
    // Gives up after 60 * 60 * 10 = 36000 frames, ten minutes of game at 60 frames a second.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (GameController* gc = GameController::insctance.get())
                if (gc->poppupController && gc->poppupController->poppup && gc->poppupController->poppup->isShowing())
                    messageInGame |=
                        gc->poppupController->poppup->messageText->text() ==
                        std::string(kFirstFish) + "\n\nReally good job! Visit Hall of Fame to get your reward";
            // All four conditions must hold in the same frame, so this catches the row while its
            // reward is still waiting to be claimed.
            if (GUIAchievementEntry* row = FirstRow())
                listedFirstWithReward |= row->AchievementText() == kFirstFish && row->GoldText() == "50" &&
                                         row->goldImage->gameObject()->activeInHierarchy() &&
                                         row->achievementButton->interactable();
            return !playerRef || playerRef->done();
        },
        60 * 60 * 10));
    EXPECT_TRUE(messageInGame);
    EXPECT_TRUE(listedFirstWithReward);
    const json r = json::parse(report);
    // Without a landed fish there is no completed entry to compare, so the test stops here and
    // prints the report.
    ASSERT_GE(r["totals"]["landed"].get<int>(), 1) << report;
    EXPECT_EQ(r["achievements"]["completed"][0], (json{{"achievement", kFirstFish}, {"game", 1}}));
    // Compares the whole list, so a second claim would fail here too.
    EXPECT_EQ(r["achievements"]["claimed"], (json::array({{{"achievement", kFirstFish}, {"money", 50}}})));
    PlayerData* profile = PlayerData::instance.get();
    ASSERT_TRUE(profile);
    // The menu's first showing offered the day's reward too, and the player took it.
    const int daily = r.value("/dailyReward/amount"_json_pointer, 0);
    EXPECT_EQ(daily, 100);
    // 50 for the achievement and 100 for the day make 150; a second payment would make it 200.
    EXPECT_EQ(profile->gold(), 50 + daily) << "paid once, and free fishing pays nothing else";

    QuitAndStartAgain();
    // Read before Start, so these are the saved values and not ones a new scene wrote. The default
    // of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("achievementsData.achievements0Completed", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("achievementsData.achievements0GiveRewardToPlayer", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("money", -1), 50 + daily);
    game::GameOptions menu;
    menu.scene = "Menu";
    Start(menu, 3, false);
    Frames(5);
    ASSERT_TRUE(PlayerData::instance);
    const Achievement& first = *PlayerData::instance->achievementsData->achievements[0];
    EXPECT_TRUE(first.info.completed);
    EXPECT_FALSE(first.info.giveRewardToPlayer);
    EXPECT_EQ(first.info.value, 1);
    // The game scene's achievements listened before its fishing controller started the game.
    for (const auto& a : PlayerData::instance->achievementsData->achievements)
        if (a->localizationKeyName == "Go fishing 25 times") {
            // The run had two attempts in one game, and the game is what counts.
            EXPECT_EQ(a->info.value, 1);
        }
}

// Money spent on gear counts as spent: a purchase in the menu completes the spent-money
// achievement there, the menu's window says so and the hall of fame offers its reward first.
TEST_F(AchievementsEndToEnd, APurchaseCompletesTheSpentMoneyAchievementInTheMenu) {
    // Set before Start so the profile loads with it. 700 covers the price of 600, which in turn
    // passes the target of 500.
    engine::Prefs::SetInt("money", 700);
    game::GameOptions o;
    o.scene = "Menu";
    Start(o, 3, false);
    Frames(5);
    ASSERT_TRUE(MenuController::instance && PlayerData::instance);
    // The item is built by hand, so the test does not depend on what the shop lists.
    auto* rod = engine::GameObject::Create("Forager MKI")->AddComponent<Velk::Module::Shop::ShopItem>();
    rod->Author(600, "Forager MKI");
    rod->Init(1);
    rod->Buy();
    Frames(2);
    const Poppup& window = *MenuController::instance->poppupController->poppup;
    EXPECT_TRUE(window.isShowing());
    EXPECT_EQ(window.messageText->text(),
              "Spend 500 money on gear\n\nReally good job! Visit Hall of Fame to get your reward");

    auto* hallButton = engine::UI::Find("Menu/Main/HallOfFame")->gameObject()->GetComponent<engine::Button>();
    // Invoke runs the listeners directly, with no pointer event involved.
    hallButton->onClick.Invoke();
    Frames(2);
    // Looked up after the hall is opened, as FirstRow gives null until then.
    GUIAchievementEntry* row = FirstRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->AchievementText(), "Spend 500 money on gear");
    EXPECT_EQ(row->GoldText(), "100");
    row->achievementButton->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(PlayerData::instance->gold(), 700 - 600 + 100);
    // The reward of 100 raises the gold but leaves the spent total at the full price.
    EXPECT_EQ(PlayerData::instance->spendedGoldForAchievement, 600);
}

// A bad achievements file stops the program before anything is played or saved, with one line.
TEST(AchievementsProgram, ABadAchievementsFileStopsWithOneLine) {
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    // mkdtemp replaces the X's in place, so the string must be writable.
    std::string base = ::testing::TempDir() + "tl-bad-achievements-XXXXXX";
    ASSERT_TRUE(mkdtemp(base.data()));
    const std::string data = base + "/data", store = base + "/store", err = base + "/err.txt";
    // Works on a full copy, so achievements.json is the one file that differs and the source data
    // stays untouched.
    std::filesystem::copy(TL_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
    // Each entry has a single fault: an unknown kind, no reward, a target below 1. The first
    // expected line stops before the list of kinds, so adding a kind does not break it.
    const struct {
        std::string entry, line;
    } cases[] = {
        {R"({"kind": "CountOfFish", "text": "x", "reward": 1, "target": 1, "medal": "gold"})",
         "achievements.json: achievements[0].kind: must be one of "},
        {R"({"kind": "WinCountAchievement", "text": "x", "target": 1, "medal": "gold"})",
         "achievements.json: achievements[0].reward: missing"},
        {R"({"kind": "WinCountAchievement", "text": "x", "reward": 1, "target": -2, "medal": "gold"})",
         "achievements.json: achievements[0].target: must be a whole number \xE2\x89\xA5 1"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the program starts, and it replaces the previous case's.
        std::ofstream(data + "/achievements.json") << "{\"achievements\": [" << c.entry << "]}";
        const std::string cmd = "TIGHTLINES_DATA_DIR='" + data +
                                "' '" TL_BUILD_DIR "/tightlines' --headless --autoplay --data-dir '" + store +
                                "' >/dev/null 2>'" + err + "'";
        const int status = std::system(cmd.c_str());
        // std::system returns a wait status, from which the exit code has to be extracted.
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.entry;
        std::ifstream in(err);
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string text = buf.str();
        // The message begins with the copy's path, which also shows that the program read the
        // folder given in the environment.
        EXPECT_NE(text.find(data + "/" + c.line), std::string::npos) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        // The cases share one store, so a profile begun by an earlier case would show up here as
        // well.
        EXPECT_FALSE(MoneyStored(store)) << "no profile was begun";
    }
    std::filesystem::remove_all(base);
}

}  // namespace
