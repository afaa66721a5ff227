/*
 * Follows a player's profile through its life: first start, play, saving, restart, damaged values,
 * clearing and quitting. Profiles are created on top of the preferences store, and the tests look
 * at three places that can differ: the live object, the store in memory and the file on disk. The
 * "money" key decides whether a stored profile exists at all, so tests that prepare a store write
 * it before creating the profile. A restart drops the live objects and keeps the store, which lets
 * one test play several runs in a row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PlayerData.h"
#include "game/core/ProfileFixture.h"

using engine::Prefs;

namespace {

using PlayerDataTest = ProfileFixture;

// Turning a gear list into plain flags lets one comparison check both its length and each item.
template <class List>
std::vector<bool> Bought(const List& list) {
    std::vector<bool> out;
    for (const auto& item : list) out.push_back(item.bought);
    return out;
}

template <class List>
std::vector<int> Costs(const List& list) {
    std::vector<int> out;
    for (const auto& item : list) out.push_back(item.cost);
    return out;
}

// Writes a saved profile with this level and experience, as an earlier run would have.
void StoreProgress(int money, int level, int exp) {
    // Needed even when the amount is 0: without this key the profile counts as new and the level
    // and experience below would not be read. All three must be stored before the profile is
    // created.
    Prefs::SetInt("money", money);
    Prefs::SetInt("playerLevel", level);
    Prefs::SetInt("playerExp", exp);
}

TEST_F(PlayerDataTest, FirstStartIsANewPlayerWhoseMoneyIsOnDiskAtOnce) {
    PlayerData* p = CreateProfile();
    ASSERT_EQ(PlayerData::instance.get(), p);

    EXPECT_EQ(OnDisk("money"), 0);
    EXPECT_EQ(KeysOnDisk(), std::set<std::string>{"money"});  // the rest waits for the first save
    EXPECT_EQ(p->gold(), 0);
    EXPECT_EQ(p->GetPlayerLevel(), 1);
    EXPECT_EQ(p->GetExp(), 0);
    // The need at level 1, which the experience tests below build on.
    EXPECT_EQ(p->GetExpToNextLevel(), 300);
    EXPECT_FALSE(p->tutorialShow);
    EXPECT_EQ(p->selectedLevelId, 0);
    EXPECT_EQ(p->selectedRodId, 0);
    EXPECT_EQ(p->selectedBobberId, 1);  // a bobber not owned at start, as the game ships
    EXPECT_EQ(p->selectedLineId, 0);
    EXPECT_EQ(p->selectedHookId, 0);
    EXPECT_EQ(p->selectLocationId, 0);

    // Only the first item of each kind is owned.
    EXPECT_EQ(Bought(p->rods),
              std::vector<bool>({true, false, false, false, false, false, false, false, false, false, false, false}));
    for (const std::vector<bool>& b : {Bought(p->bobbers), Bought(p->reels), Bought(p->baits)})
        EXPECT_EQ(b, std::vector<bool>({true, false, false}));
    for (const std::vector<bool>& b : {Bought(p->lines), Bought(p->hooks)})
        EXPECT_EQ(b, std::vector<bool>({true, false, false, false}));

    ASSERT_EQ(p->locationInfos.size(), 4u);
    for (const Location& l : p->locationInfos) {
        EXPECT_EQ(l.maxLevel, 0);
        EXPECT_EQ(l.countOfGreatFishs, 0);
    }
}

TEST_F(PlayerDataTest, GearListsHoldTheCatalogue) {
    PlayerData* p = CreateProfile();
    EXPECT_EQ(Costs(p->rods), std::vector<int>({0, 600, 950, 1400, 1800, 2150, 2400, 2600, 3100, 3650, 4200, 4999}));
    EXPECT_EQ(Costs(p->bobbers), std::vector<int>({0, 800, 1100}));
    EXPECT_EQ(Costs(p->reels), std::vector<int>({0, 800, 1100}));
    EXPECT_EQ(Costs(p->lines), std::vector<int>({0, 600, 900, 1450}));
    EXPECT_EQ(Costs(p->baits), std::vector<int>({0, 800, 1100}));
    EXPECT_EQ(Costs(p->hooks), std::vector<int>({0, 800, 1100, 1400}));
    // A rod's level equals its place in the list, so reordering the rods would change their levels
    // too.
    for (std::size_t i = 0; i < p->rods.size(); ++i) EXPECT_EQ(p->rods[i].level, static_cast<int>(i));
    EXPECT_EQ(p->rods[0].name, "Fishing Rod");
    EXPECT_EQ(p->rods[7].name, "Poseidon's Hand");
    EXPECT_EQ(p->rods[11].name, "\"Custom shop XXL\"");
    // The quotation marks belong to the name: 15 characters of text and 2 marks make 17.
    EXPECT_EQ(p->rods[11].name.size(), 17u);
    EXPECT_EQ(p->lines[3].name, "Kevlar Cord");
    EXPECT_EQ(p->hooks[2].name, "Grapling hook");
    EXPECT_EQ(p->reels[2].level, 2);
    EXPECT_EQ(p->bobbers[2].level, 0);
    EXPECT_TRUE(p->bobbers[1].name.empty());
}

TEST_F(PlayerDataTest, DevelopmentBuildStartsANewPlayerRich) {
    // Set before the profile is created, because the starting money is decided, and written to
    // disk, during creation.
    engine::Application::setDevelopmentBuild(true);
    PlayerData* p = CreateProfile();
    EXPECT_EQ(p->gold(), 100000000);
    EXPECT_EQ(OnDisk("money"), 100000000);

    // Only a new player: an existing profile keeps its money.
    Restart();
    Prefs::SetInt("money", 70);
    // Set again after the restart so that the second profile also starts in a development build;
    // only the stored 70 can then explain the amount.
    engine::Application::setDevelopmentBuild(true);
    EXPECT_EQ(CreateProfile()->gold(), 70);
}

TEST_F(PlayerDataTest, SavedProfileComesBackUnderItsExactKeys) {
    // Held by the test and not by the profile, so the same achievements can be given to the second
    // profile after the restart.
    auto achievements = std::make_shared<AchievementsData>();
    for (int i = 0; i < 2; ++i) achievements->achievements.push_back(std::make_shared<Achievement>());

    {
        PlayerData* p = CreateProfile();
        p->achievementsData = achievements;
        p->selectedLevelId = -1;  // free fishing
        p->selectedRodId = 11;
        p->selectedBobberId = 2;
        p->selectedLineId = 3;
        p->selectedHookId = 2;
        p->maxLevel = 6;
        p->rods[11].bought = true;
        p->bobbers[2].bought = true;
        p->lines[3].bought = true;
        p->hooks[0].bought = false;
        p->reels[1].bought = true;  // never stored
        p->tutorialShow = true;
        p->selectLocationId = 3;
        p->locationInfos[0].maxLevel = 20;
        p->locationInfos[3].countOfGreatFishs = 7;
        // Level 1 needs 300, so 301 leaves level 2 with 1 experience. The money goes from 0 to -40
        // and then to 50: the balance may pass below zero between calls, and the counters keep 40
        // spent and 90 earned apart.
        p->AddExp(301);
        p->AddGold(-40);
        p->AddGold(90);
        achievements->achievements[0]->info = {true, 12, true};
        achievements->achievements[1]->info = {false, 3, false};
        p->SaveData();
    }

    // The stored format, key for key: prefix, index and suffix with no separator.
    std::set<std::string> expected = {"money",
                                      "selectedLevelId",
                                      "selectedRodId",
                                      "selectedBobberId",
                                      "selectedLineId",
                                      "selectedHookId",
                                      "maxLevel",
                                      "tutorialShow",
                                      "selectLocationId",
                                      "playerLevel",
                                      "playerExp",
                                      "earnedGoldForAchievement",
                                      "spendedGoldForAchievement"};
    for (int i = 0; i < 12; ++i) expected.insert("rodsBought" + std::to_string(i));
    for (int i = 0; i < 3; ++i) expected.insert("bobbersBought" + std::to_string(i));
    for (int i = 0; i < 4; ++i) expected.insert({"linesBought" + std::to_string(i), "hooksBought" + std::to_string(i)});
    for (int i = 0; i < 4; ++i)
        expected.insert({"locationInfos" + std::to_string(i) + "maxLevel",
                         "locationInfos" + std::to_string(i) + "countOfGreatFishs"});
    for (int i = 0; i < 2; ++i)
        for (const char* s : {"Completed", "Value", "GiveRewardToPlayer"})
            expected.insert("achievementsData.achievements" + std::to_string(i) + s);
    // Comparing whole sets catches an extra key as well as a missing one. Reels and baits have no
    // keys, so what was bought of them does not outlive the run. A renamed key would make existing
    // saves lose that value.
    EXPECT_EQ(KeysOnDisk(), expected);

    // Flags are stored as 0 or 1, and unowned gear is written as 0 instead of being left out.
    const struct {
        const char* key;
        int value;
    } stored[] = {
        {"selectedLevelId", -1},
        {"rodsBought11", 1},
        {"rodsBought1", 0},
        {"bobbersBought2", 1},
        {"linesBought3", 1},
        {"hooksBought0", 0},
        {"tutorialShow", 1},
        {"locationInfos0maxLevel", 20},
        {"locationInfos3countOfGreatFishs", 7},
        {"playerLevel", 2},
        {"playerExp", 1},
        {"earnedGoldForAchievement", 90},
        {"spendedGoldForAchievement", 40},
        {"money", 50},
        {"achievementsData.achievements0Completed", 1},
        {"achievementsData.achievements0Value", 12},
        {"achievementsData.achievements0GiveRewardToPlayer", 1},
        {"achievementsData.achievements1Value", 3},
    };
    for (const auto& s : stored) EXPECT_EQ(OnDisk(s.key), s.value) << s.key;

    Restart();
    // The achievements outlive the restart in memory, so they are blanked first; otherwise the
    // checks below would pass without anything being read back.
    for (auto& a : achievements->achievements) a->info = {};
    // Built by hand because the achievements must be attached before the profile loads. Adding the
    // component to an active object would wake it at once, and their stored values would find
    // nothing to go into.
    engine::GameObject* go = engine::GameObject::Create("Profile");
    go->SetActive(false);  // the scene sets its fields before the profile wakes
    PlayerData* p = go->AddComponent<PlayerData>();
    p->achievementsData = achievements;
    go->SetActive(true);

    EXPECT_EQ(p->selectedLevelId, -1);
    EXPECT_EQ(p->selectedRodId, 11);
    EXPECT_EQ(p->selectedBobberId, 2);
    EXPECT_EQ(p->selectedLineId, 3);
    EXPECT_EQ(p->selectedHookId, 2);
    EXPECT_EQ(p->maxLevel, 6);
    EXPECT_TRUE(p->rods[11].bought);
    EXPECT_TRUE(p->bobbers[2].bought);
    EXPECT_TRUE(p->lines[3].bought);
    EXPECT_FALSE(p->hooks[0].bought);
    // Bought before the save, but without a key of its own, so it comes back as not owned.
    EXPECT_FALSE(p->reels[1].bought);
    EXPECT_TRUE(p->tutorialShow);
    EXPECT_EQ(p->selectLocationId, 3);
    EXPECT_EQ(p->locationInfos[0].maxLevel, 20);
    EXPECT_EQ(p->locationInfos[3].countOfGreatFishs, 7);
    EXPECT_EQ(p->GetPlayerLevel(), 2);
    EXPECT_EQ(p->GetExp(), 1);
    EXPECT_EQ(p->gold(), 50);
    EXPECT_EQ(p->earnedGoldForAchievement, 90);
    EXPECT_EQ(p->spendedGoldForAchievement, 40);
    const auto& a0 = achievements->achievements[0]->info;
    EXPECT_TRUE(a0.Completed());
    EXPECT_EQ(a0.Value(), 12);
    EXPECT_TRUE(a0.GiveRewardToPlayer());
    EXPECT_EQ(achievements->achievements[1]->info.Value(), 3);
    EXPECT_FALSE(achievements->achievements[1]->info.Completed());
}

// A key that is present decides by itself: rod 0 belongs to every new player, yet a stored 2 makes
// it not owned. Only a missing key falls back to the starting gear.
TEST_F(PlayerDataTest, StoredFlagsAreTrueOnlyWhenOne) {
    Prefs::SetInt("money", 0);
    Prefs::SetInt("tutorialShow", 2);
    Prefs::SetInt("rodsBought0", 2);
    Prefs::SetInt("rodsBought3", 1);
    PlayerData* p = CreateProfile();
    EXPECT_FALSE(p->tutorialShow);
    EXPECT_FALSE(p->rods[0].bought);
    EXPECT_TRUE(p->rods[3].bought);
}

// Quitting before the first full save leaves only "money" behind; the profile must not read the
// missing keys as level 0 or as a player who owns no gear at all.
TEST_F(PlayerDataTest, ProfileSavedOnlyByItsMoneyLoadsAsANewPlayer) {
    Prefs::SetInt("money", 250);
    PlayerData* p = CreateProfile();
    EXPECT_EQ(p->gold(), 250);
    EXPECT_EQ(p->GetPlayerLevel(), 1);
    // A missing key gives the new player's value, which for the bobber is 1 and not 0.
    EXPECT_EQ(p->selectedBobberId, 1);
    EXPECT_TRUE(p->rods[0].bought);
    EXPECT_TRUE(p->hooks[0].bought);
    EXPECT_FALSE(p->rods[1].bought);
}

// A level is gained only when the experience exceeds the need, and the need is then taken off:
// 1700 + 1 at level 2 is 1701, less 450 leaves 1251. That is still more than level 3 asks for, but
// the next level waits for the next call. At level 30 the amount is dropped and the experience
// stays 0.
TEST_F(PlayerDataTest, AddExpGainsAtMostOneLevelPerCall) {
    const struct {
        int level, exp, add;
        int wantLevel, wantExp, levelUps;
    } cases[] = {
        {1, 0, 301, 2, 1, 1},
        {1, 0, 300, 1, 300, 0},    // reaching the need exactly is not enough
        {1, 0, 2000, 2, 1700, 1},  // one level only, the rest waits
        {2, 1700, 1, 3, 1251, 1},  // 450 needed at level 2
        {29, 4500, 1, 30, 1, 1},
        {30, 0, 5000, 30, 0, 0},  // the top level takes no experience
        // Past the store's range the experience stops at its end, then pays the level.
        {1, 1000, INT32_MAX, 2, INT32_MAX - 300, 1},
    };
    for (const auto& c : cases) {
        // A new run for each row, so that the stored level and experience are read afresh and
        // listeners from the row before are gone.
        Restart();
        StoreProgress(0, c.level, c.exp);
        PlayerData* p = CreateProfile();
        int ups = 0;
        int levelSeen = 0, expSeen = 0;
        // The listener copies what it sees at the moment of the event; reading the profile after
        // the call could not show whether the event came before or after the change.
        p->OnAddLevel.Add([&] {
            ++ups;
            levelSeen = p->GetPlayerLevel();
            expSeen = p->GetExp();
        });
        p->AddExp(c.add);
        SCOPED_TRACE("level " + std::to_string(c.level) + " exp " + std::to_string(c.exp) + " + " +
                     std::to_string(c.add));
        EXPECT_EQ(p->GetPlayerLevel(), c.wantLevel);
        EXPECT_EQ(p->GetExp(), c.wantExp);
        EXPECT_EQ(ups, c.levelUps);
        if (ups) {  // raised after the level and the experience have changed
            EXPECT_EQ(levelSeen, c.wantLevel);
            EXPECT_EQ(expSeen, c.wantExp);
        }
    }
}

// In the last row the money stops at INT32_MAX, 50 above its start, while the earned counter still
// takes the full 100.
TEST_F(PlayerDataTest, AddGoldCountsEarnedAndSpentMoneyAndSavesIt) {
    const struct {
        int money, add;
        int wantMoney, earned, spent;
    } cases[] = {
        {1200, -500, 700, 0, 500},
        {1200, 0, 1200, 0, 0},  // still raises the event
        {100, 1200, 1300, 1200, 0},
        {300, -300, 0, 0, 300},
        // Past the store's range the money stops at its end, with one line, and no wrap.
        {INT32_MAX - 50, 100, INT32_MAX, 100, 0},
    };
    for (const auto& c : cases) {
        Restart();
        StoreProgress(c.money, 1, 0);
        PlayerData* p = CreateProfile();
        // The counters start above zero, at 10 and 20, so a call that overwrote them instead of
        // adding to them would show.
        p->earnedGoldForAchievement = 10;
        p->spendedGoldForAchievement = 20;
        int raised = 0;
        // Starting at -1 keeps "never called" apart from a real 0, which the row 300 - 300
        // produces.
        int goldSeen = -1, earnedSeen = -1, spentSeen = -1;
        p->OnAddMoney.Add([&] {
            ++raised;
            goldSeen = p->gold();
            earnedSeen = p->earnedGoldForAchievement;
            spentSeen = p->spendedGoldForAchievement;
        });
        int lines = 0;
        // The listener refers to the local counter, so it is removed right after the call, before
        // that counter goes out of scope. Listening only around AddGold also keeps lines from
        // creating the profile out of the count.
        const int listener = engine::Debug::AddListener(
            [&](engine::LogLevel level, const std::string&) { lines += level == engine::LogLevel::Error; });
        p->AddGold(c.add);
        engine::Debug::RemoveListener(listener);
        SCOPED_TRACE(std::to_string(c.money) + " + " + std::to_string(c.add));
        EXPECT_EQ(lines, c.wantMoney == INT32_MAX ? 1 : 0);
        EXPECT_EQ(p->gold(), c.wantMoney);
        EXPECT_EQ(OnDisk("money"), c.wantMoney);  // on disk at once
        EXPECT_EQ(p->earnedGoldForAchievement, 10 + c.earned);
        EXPECT_EQ(p->spendedGoldForAchievement, 20 + c.spent);
        EXPECT_EQ(raised, 1);
        // Listeners see the money and both counters already changed.
        EXPECT_EQ(goldSeen, c.wantMoney);
        EXPECT_EQ(earnedSeen, 10 + c.earned);
        EXPECT_EQ(spentSeen, 20 + c.spent);
    }
}

// The Menu scene creates a profile of its own each time it loads, as a scene with a profile placed
// in it would. The copy must give way to the one already living, and the live one must survive
// even a scene that has none.
TEST_F(PlayerDataTest, FirstProfileStaysAcrossSceneLoadsAndCopiesRemoveThemselves) {
    engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) { CreateProfile("Profile copy"); });
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    PlayerData* first = CreateProfile();
    // Held only in memory, so if the profile were read from the store again this rod would be lost
    // and the last check would fail.
    first->rods[5].bought = true;  // bought this run, not yet saved

    engine::SceneManager::LoadScene("Menu");
    // The load and the copy's removal take effect as frames run, so the checks wait for two of
    // them.
    engine::Application::Frame(1 / 60.f);
    engine::Application::Frame(1 / 60.f);
    EXPECT_EQ(PlayerData::instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<PlayerData>().size(), 1u);
    EXPECT_EQ(engine::GameObject::Find("Profile copy"), nullptr);

    engine::SceneManager::LoadScene("Other");
    engine::Application::Frame(1 / 60.f);
    EXPECT_EQ(PlayerData::instance.get(), first);

    // Running the creation step again on the live profile keeps what it holds.
    first->StartFunc();
    EXPECT_TRUE(first->rods[5].bought);
}

TEST_F(PlayerDataTest, QuitSavesTheLiveProfileNotACopyAboutToGo) {
    PlayerData* p = CreateProfile();
    p->selectedRodId = 4;
    // 400 less the 300 needed leaves level 2, a value that a fresh copy, at level 1, could not
    // have written.
    p->AddExp(400);
    // A copy removes itself at the end of the frame; a quit before then must not let its fresh
    // profile overwrite the player's.
    PlayerData* copy = CreateProfile("Profile copy");
    // Called directly on the copy to show that its quit step writes nothing: the level has no
    // entry on disk yet, neither from the copy nor from AddExp, which leaves saving to later.
    copy->OnApplicationQuit();
    EXPECT_EQ(OnDisk("playerLevel"), std::nullopt);

    // Now the quit reaches the engine's objects while the copy may still be among them, and what
    // ends up on disk must be the live profile's rod and level.
    engine::Application::RaiseQuit();
    EXPECT_EQ(OnDisk("selectedRodId"), 4);
    EXPECT_EQ(OnDisk("playerLevel"), 2);
}

TEST_F(PlayerDataTest, ClearDataForgetsEverythingStored) {
    PlayerData* p = CreateProfile();
    p->rods[3].bought = true;
    p->SaveData();
    // ClearData empties the whole store and not only the profile's keys, so anything else kept in
    // the preferences is lost with it.
    Prefs::SetInt("ShopItem3", 1);  // another subsystem's key goes too

    p->ClearData();
    // Flushes the emptied store so that the file can be checked. ClearData also puts the live
    // profile back to a new player's gear, but "money" is not written back until a profile is next
    // created.
    Prefs::Save();
    EXPECT_FALSE(p->rods[3].bought);
    EXPECT_TRUE(p->rods[0].bought);
    EXPECT_TRUE(KeysOnDisk().empty());

    Restart();
    Prefs::SetInt("tutorialShow", 1);  // without "money" nothing else is read
    PlayerData* fresh = CreateProfile();
    EXPECT_FALSE(fresh->tutorialShow);
    EXPECT_EQ(OnDisk("money"), 0);
}

// The flag reaches the store in memory, where GetInt sees it, but the file changes only at the
// next flush; a run that ends without one would show the tutorial again.
TEST_F(PlayerDataTest, TutorialFlagIsWrittenButNotFlushed) {
    PlayerData* p = CreateProfile();
    p->SetTutorialShownAndSave();
    EXPECT_TRUE(p->tutorialShow);
    EXPECT_EQ(Prefs::GetInt("tutorialShow"), 1);
    EXPECT_EQ(OnDisk("tutorialShow"), std::nullopt);
}

// A store no play could have written (a damaged or hand-edited file) still gives a profile that
// can play: each value out of range comes back into it, told in one line; values in range stay.
TEST_F(PlayerDataTest, StoredValuesOutOfRangeComeBackIntoRange) {
    struct Case {
        const char* key;
        int stored;
        int loaded;
    };
    // Levels and locations move to the nearest allowed value: 21 becomes 20 and location 4 becomes
    // 3. Gear choices fall back to the starting item instead, so rod 12 becomes 0 and not 11, and
    // bobber 3 becomes 1. Level -1 is free fishing and is therefore in range. Rows on the limit
    // itself, such as 20, 30 and 11, guard against a range one too narrow.
    const Case cases[] = {
        {"locationInfos0maxLevel", -1, 0},
        {"locationInfos1maxLevel", 21, 20},
        {"locationInfos2maxLevel", 20, 20},
        {"selectedLevelId", -2, -1},
        {"selectedLevelId", 20, 19},
        {"selectedLevelId", -1, -1},
        {"playerLevel", 0, 1},
        {"playerLevel", 31, 30},
        {"playerLevel", 30, 30},
        {"selectedRodId", 12, 0},
        {"selectedRodId", -1, 0},
        {"selectedRodId", 11, 11},
        {"selectedBobberId", 3, 1},
        {"selectedLineId", 4, 0},
        {"selectedHookId", -5, 0},
        {"selectLocationId", 4, 3},
        {"playerExp", -10, 0},
        {"money", -500, 0},
        {"money", 70, 70},
    };
    // Maps a key to the field it fills. A key without a line of its own is compared with the
    // money, so a new row for another key needs a line here.
    auto loaded = [](PlayerData* p, const std::string& key) {
        if (key == "locationInfos0maxLevel") return p->locationInfos[0].maxLevel;
        if (key == "locationInfos1maxLevel") return p->locationInfos[1].maxLevel;
        if (key == "locationInfos2maxLevel") return p->locationInfos[2].maxLevel;
        if (key == "selectedLevelId") return p->selectedLevelId;
        if (key == "playerLevel") return p->GetPlayerLevel();
        if (key == "selectedRodId") return p->selectedRodId;
        if (key == "selectedBobberId") return p->selectedBobberId;
        if (key == "selectedLineId") return p->selectedLineId;
        if (key == "selectedHookId") return p->selectedHookId;
        if (key == "selectLocationId") return p->selectLocationId;
        if (key == "playerExp") return p->GetExp();
        return p->gold();
    };
    for (const Case& c : cases) {
        Restart();
        // The store outlives a restart, so the bad value of the row before must go, or it would
        // add its own error line. Money is written first to mark the profile as existing; in the
        // money rows the next line replaces that 10.
        Prefs::DeleteAll();
        Prefs::SetInt("money", 10);
        Prefs::SetInt(c.key, c.stored);
        std::vector<std::string> errors;
        const int listener = engine::Debug::AddListener([&](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        PlayerData* p = CreateProfile();
        engine::Debug::RemoveListener(listener);
        EXPECT_EQ(loaded(p, c.key), c.loaded) << c.key << " stored as " << c.stored;
        // One line for a corrected value and none for a value that was kept, so valid saves load
        // silently.
        EXPECT_EQ(errors.size(), c.stored == c.loaded ? 0u : 1u) << c.key << " stored as " << c.stored;
    }
}

}  // namespace
