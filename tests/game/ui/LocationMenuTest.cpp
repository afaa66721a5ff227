/*
 * Checks which locations open when the location screen is shown, for tournaments and free fishing
 * separately. Build turns a table row into stored progress plus authored rules, Show activates the
 * screen once, and the flags are then read back from the profile. Tournament access depends on the
 * ladder of the location before and on the player level, free access on the rare fish caught at
 * the location before. A counter on the screen's event tells when the last location is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PlayerData.h"
#include "game/ui/LocationMenu.h"

namespace {

// The table rows fill this by position, so the field order matters: {0, 0, 4} is no levels won, no
// rare fish and player level 4 needed.
struct Place {
    int maxLevel = 0;
    int rareFish = 0;
    int neededLevel = 1;
    // Counts fish at this location but opens the following one: {0, 3, 1, 3} has three of the
    // three needed, so the next location opens for free fishing.
    int rareToOpenNext = 3;
    bool open = false;  // authored, both modes
};

class LocationMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
    }
    void TearDown() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
    }

    // A live profile at `level` holding these locations (the first authored open), and a hidden
    // location screen counting OnAllLocationsOpen.
    void Build(std::vector<Place> places, int level) {
        engine::Prefs::SetInt("money", 0);
        engine::Prefs::SetInt("playerLevel", level);
        engine::GameObject* go = engine::GameObject::Create("Profile");
        // Kept inactive until the rules and the stored values are both written, so that activation
        // finds them complete.
        go->SetActive(false);
        profile = go->AddComponent<PlayerData>();
        profile->locationInfos.clear();
        for (std::size_t i = 0; i < places.size(); ++i) {
            Location l;
            l.neededPlayerLevel = places[i].neededLevel;
            l.neededCountOfGreatToOpen = places[i].rareToOpenNext;
            l.isOpened = l.isFreeOpened = i == 0 || places[i].open;
            profile->locationInfos.push_back(l);
            engine::Prefs::SetInt("locationInfos" + std::to_string(i) + "maxLevel", places[i].maxLevel);
            engine::Prefs::SetInt("locationInfos" + std::to_string(i) + "countOfGreatFishs", places[i].rareFish);
        }
        go->SetActive(true);

        screen = engine::GameObject::Create("Location screen");
        screen->SetActive(false);
        menu = screen->AddComponent<LocationMenu>();
        menu->OnAllLocationsOpen.Add([this] { ++allOpen; });
    }
    // Activation is what makes the screen check the locks. Hiding it again lets the next call
    // count as a new showing.
    void Show() {
        screen->SetActive(true);
        screen->SetActive(false);
    }
    std::vector<bool> Open() const {
        std::vector<bool> out;
        for (const Location& l : profile->locationInfos) out.push_back(l.isOpened);
        return out;
    }
    std::vector<bool> FreeOpen() const {
        std::vector<bool> out;
        for (const Location& l : profile->locationInfos) out.push_back(l.isFreeOpened);
        return out;
    }

    PlayerData* profile = nullptr;
    engine::GameObject* screen = nullptr;
    LocationMenu* menu = nullptr;
    // Build does not reset this, so a test that builds more than once has to zero it between rows.
    int allOpen = 0;
};

TEST_F(LocationMenuTest, TournamentAccessNeedsTheLadderBeforeAndThePlayerLevel) {
    const struct {
        const char* what;
        std::vector<Place> places;
        int level;
        std::vector<bool> open;
        // The event follows the last location alone. In "only the previous ladder counts",
        // location 1 stays shut because ladder 0 has no wins, yet location 2 opens through the 20
        // wins at location 1 and level 7, and the event is raised once.
        int allOpenEvents;
    } cases[] = {
        {"fresh profile", {{}, {0, 0, 4}, {0, 0, 7}}, 1, {true, false, false}, 0},
        {"level too low", {{20}, {0, 0, 4}, {0, 0, 7}}, 3, {true, false, false}, 0},
        {"ladder and level", {{20}, {0, 0, 4}, {0, 0, 7}}, 4, {true, true, false}, 0},
        {"one level short", {{19}, {0, 0, 4}, {0, 0, 7}}, 30, {true, false, false}, 0},
        {"only the previous ladder counts", {{0}, {20, 0, 4}, {0, 0, 7}}, 7, {true, false, true}, 1},
        {"rare fish open no tournaments", {{0, 99}, {0, 0, 4}, {0, 0, 7}}, 30, {true, false, false}, 0},
        {"authored open stays open", {{}, {0, 0, 4, 3, true}, {0, 0, 7}}, 1, {true, true, false}, 0},
        {"last location opens", {{20}, {20, 0, 4}, {20, 0, 7}, {0, 0, 10}}, 10, {true, true, true, true}, 1},
        {"single location", {{20}}, 30, {true}, 0},
    };
    for (const auto& c : cases) {
        Build(c.places, c.level);
        Show();
        EXPECT_EQ(Open(), c.open) << c.what;
        EXPECT_EQ(allOpen, c.allOpenEvents) << c.what;
        // A row must not inherit the profile or stored keys of the one before, such as the ladders
        // of a longer location list.
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        allOpen = 0;
    }
}

TEST_F(LocationMenuTest, FreeFishingAccessNeedsRareFishAtTheLocationBefore) {
    const struct {
        const char* what;
        std::vector<Place> places;
        std::vector<bool> freeOpen;
    } cases[] = {
        {"fresh profile", {{}, {}, {}}, {true, false, false}},
        {"one fish short", {{0, 2, 1, 3}, {}, {}}, {true, false, false}},
        {"enough rare fish", {{0, 3, 1, 3}, {}, {}}, {true, true, false}},
        {"none needed", {{0, 0, 1, 0}, {0, 0, 1, 3}, {}}, {true, true, false}},
        {"only the location before counts", {{0, 0, 1, 3}, {0, 5, 1, 4}, {}}, {true, false, true}},
        {"won ladders open no free fishing", {{20, 0, 1, 3}, {20, 0, 1, 3}, {}}, {true, false, false}},
    };
    for (const auto& c : cases) {
        Build(c.places, 30);  // the player level plays no part
        Show();
        EXPECT_EQ(FreeOpen(), c.freeOpen) << c.what;
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
    }
}

TEST_F(LocationMenuTest, AllLocationsOpenIsRaisedAtEveryShowingOnceTheLastOpens) {
    // Both ladders before the closed locations are won, so only the player level, 3 against the
    // needed 4, holds them shut.
    Build({{20}, {20, 0, 4}, {0, 0, 4}}, 3);
    Show();
    EXPECT_EQ(Open(), std::vector<bool>({true, false, false}));
    EXPECT_EQ(allOpen, 0);

    // The player reaches the level later: the next showing opens both and raises the event.
    profile->AddExp(601);
    // The checks below mean nothing unless the experience really raised the player to level 4.
    ASSERT_EQ(profile->GetPlayerLevel(), 4);
    Show();
    EXPECT_EQ(Open(), std::vector<bool>({true, true, true}));
    EXPECT_EQ(allOpen, 1);
    Show();
    Show();
    // One event from the showing that opened the locations and one from each of the two after it,
    // although nothing new opened.
    EXPECT_EQ(allOpen, 3);
}

// Builds its own screen instead of calling Build, which would create a profile.
TEST_F(LocationMenuTest, WithoutAProfileShowingChangesNothing) {
    engine::GameObject* go = engine::GameObject::Create("Location screen");
    go->SetActive(false);
    int raised = 0;
    go->AddComponent<LocationMenu>()->OnAllLocationsOpen.Add([&] { ++raised; });
    go->SetActive(true);
    EXPECT_EQ(raised, 0);
}

}  // namespace
