/*
 * Takes achievement kinds through the game's own events and checks the count, the completion and
 * the waiting reward that follow. A small builder makes a definition, AchievementsData::Make turns
 * it into a live achievement, and Listen hooks it to its source, which may be the fishing
 * controller, the location screen or the profile. The source therefore has to stand in the scene
 * before Listen is called, and the zones have to be loaded before the species kinds are tried.
 * Later tests cover the running money totals, repeated listening and a reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "game/achievements/AchievementsData.h"
#include "game/fishing/FishZonesData.h"

namespace {

using Def = AchievementsData::Definition;

// The kind doubles as the text, and place, rod, level and money stay at their defaults, so a case
// sets just the condition it is about. A target of 1 lets a single counted event complete the
// achievement.
Def Kind(const std::string& kind, int target = 1) {
    Def d;
    d.kind = kind;
    d.text = kind;
    d.target = target;
    d.medal = "bronze";
    return d;
}

// The lambdas in the case table reach the profile through a reference to this type from inside a
// class derived from it, which compiles because the fixture's members are public; protected ones
// would be refused.
class AchievementKindsTest : public AchievementFixture {};

// Each kind counts its own event, and only when its condition holds.
TEST_F(AchievementKindsTest, EachKindCountsItsEventWhenItsConditionHolds) {
    struct Case {
        std::string name;
        Def def;
        // Brings the game to the moment of the event and raises it.
        std::function<void(AchievementKindsTest&, GameController&, LocationMenu&)> raise;
        // With a target of 1 this one flag predicts everything checked: true means a value of 1, a
        // waiting reward and one Completed call; false means none of them.
        bool completed;
    };
    // The definition comes in by value, so these small helpers change a copy and hand it back, and
    // can be wrapped around Kind inside the table.
    const auto at = [](Def d, int location) {
        d.locationId = location;
        return d;
    };
    const auto money = [](Def d, float count) {
        d.moneyCount = count;
        return d;
    };
    // The player climbs through the lower levels on the way, and the case that ends at 4 shows
    // that none of them counts towards 5.
    const auto level = [](Def d, int target) {
        d.targetLevel = target;
        return d;
    };
    // The id is not matched exactly: an achievement with rodId 1 is completed by rod 3 and left
    // alone by rod 0.
    const auto rod = [](Def d, int id) {
        d.rodId = id;
        return d;
    };
    using T = AchievementKindsTest;
    const std::vector<Case> cases = {
        {"fish landed", Kind("CountOfCatchedFishesAchievement"),
         [](T&, GameController& g, LocationMenu&) { g.OnFishCatched.Invoke(); }, true},
        {"a rare fish is no landed fish", Kind("CountOfCatchedFishesAchievement"),
         [](T&, GameController& g, LocationMenu&) { g.OnRareFishCatched.Invoke(); }, false},
        {"tournament won", Kind("WinCountAchievement"),
         [](T&, GameController& g, LocationMenu&) { g.OnWinGame.Invoke(); }, true},
        {"game started", Kind("FishingCountAchievement"),
         [](T&, GameController& g, LocationMenu&) { g.OnStartGame.Invoke(); }, true},
        {"game started here", at(Kind("FishingCountAtLocationAchievement"), 2),
         [](T& t, GameController& g, LocationMenu&) {
             // The location is chosen after Listen and before the event, so the kind has to look
             // at it when the event comes, not when it starts listening.
             t.profile->selectLocationId = 2;
             g.OnStartGame.Invoke();
         },
         true},
        {"game started elsewhere", at(Kind("FishingCountAtLocationAchievement"), 2),
         [](T& t, GameController& g, LocationMenu&) {
             t.profile->selectLocationId = 1;
             g.OnStartGame.Invoke();
         },
         false},
        {"rare fish here", at(Kind("CountOfCatchedRareFishesAtLocationAchievement"), 2),
         [](T& t, GameController& g, LocationMenu&) {
             t.profile->selectLocationId = 2;
             g.OnRareFishCatched.Invoke();
         },
         true},
        {"rare fish at location 2, achievement for 1", at(Kind("CountOfCatchedRareFishesAtLocationAchievement"), 1),
         [](T& t, GameController& g, LocationMenu&) {
             t.profile->selectLocationId = 2;
             g.OnRareFishCatched.Invoke();
         },
         false},
        {"level 4 of 5", level(Kind("PlayerLevelAchievement"), 5),
         [](T& t, GameController&, LocationMenu&) { t.GainLevelsTo(4); }, false},
        {"level 5 of 5", level(Kind("PlayerLevelAchievement"), 5),
         [](T& t, GameController&, LocationMenu&) { t.GainLevelsTo(5); }, true},
        {"earned 999 of 1000", money(Kind("CountOfEarnedMoneyAchievement"), 1000.f),
         [](T& t, GameController&, LocationMenu&) { t.profile->AddGold(999); }, false},
        {"earned 1000 of 1000", money(Kind("CountOfEarnedMoneyAchievement"), 1000.f),
         [](T& t, GameController&, LocationMenu&) { t.profile->AddGold(1000); }, true},
        {"spent 400 of 500", money(Kind("CountOfSpendedMoneyAchievement"), 500.f),
         [](T& t, GameController&, LocationMenu&) { t.profile->AddGold(-400); }, false},
        {"spent 500 of 500", money(Kind("CountOfSpendedMoneyAchievement"), 500.f),
         [](T& t, GameController&, LocationMenu&) { t.profile->AddGold(-500); }, true},
        {"all locations open", Kind("AllLocationsOpenedAchievement"),
         [](T&, GameController&, LocationMenu& l) { l.OnAllLocationsOpen.Invoke(); }, true},
        {"fish with the starting rod", rod(Kind("BabyNowAdultAchievement"), 1),
         [](T& t, GameController& g, LocationMenu&) {
             t.profile->selectedRodId = 0;
             g.OnFishCatched.Invoke();
         },
         false},
        {"fish with a bought rod", rod(Kind("BabyNowAdultAchievement"), 1),
         [](T& t, GameController& g, LocationMenu&) {
             t.profile->selectedRodId = 3;
             g.OnFishCatched.Invoke();
         },
         true},
        {"every species of location 2 landed", at(Kind("AllFishKindsAtLocationAchievement"), 2),
         [](T& t, GameController& g, LocationMenu&) {
             // The journal is filled first, so it already holds the whole location when the landed
             // fish is announced.
             for (int id : FishJournal::SpeciesAt(2)) t.profile->journal.Record(id, 1.f, 0, false, "");
             g.OnFishCatched.Invoke();
         },
         true},
        {"all but one of location 2", at(Kind("AllFishKindsAtLocationAchievement"), 2),
         [](T& t, GameController& g, LocationMenu&) {
             const std::vector<int> species = FishJournal::SpeciesAt(2);
             // Starting at index 1 leaves out the first species. If the location had just one,
             // nothing would be recorded and the case would still hold.
             for (std::size_t i = 1; i < species.size(); ++i) t.profile->journal.Record(species[i], 1.f, 2, false, "");
             g.OnFishCatched.Invoke();
         },
         false},
        {"all twenty landed", Kind("AllFishKindsAchievement"),
         [](T& t, GameController& g, LocationMenu&) {
             for (int id = 0; id < FishJournal::kSpeciesCount; ++id) t.profile->journal.Record(id, 1.f, 0, false, "");
             g.OnFishCatched.Invoke();
         },
         true},
        {"nineteen landed", Kind("AllFishKindsAchievement"),
         [](T& t, GameController& g, LocationMenu&) {
             // Ids run from 0 to kSpeciesCount - 1, so starting at 1 leaves a single gap at id 0,
             // which is enough to hold the achievement back.
             for (int id = 1; id < FishJournal::kSpeciesCount; ++id) t.profile->journal.Record(id, 1.f, 0, false, "");
             g.OnFishCatched.Invoke();
         },
         false},
    };
    // Where each species lives is read from the shipped zones, as the game reads it.
    std::string error;
    // Loading after the table is built is soon enough, because the lambdas ask for the species
    // only when they are raised.
    ASSERT_TRUE(FishZonesData::Load(TL_SOURCE_DIR "/data/zones.json", {}, error)) << error;
    // With no species at location 2, the two cases about it would record nothing and prove
    // nothing.
    ASSERT_FALSE(FishJournal::SpeciesAt(2).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sources are made anew for each case, since the reset at the end of the loop takes
        // the old ones away, and they must be there before Listen.
        GameController* game = Game();
        LocationMenu* screen = Menu();
        const std::shared_ptr<Achievement> a = AchievementsData::Make(c.def);
        ASSERT_TRUE(a);
        int raised = 0;
        // The handler captures the shared pointer by reference; a copy kept inside the
        // achievement's own event would make it own itself and never be freed.
        a->Completed.Add([&](Achievement* which) {
            EXPECT_EQ(which, a.get());
            ++raised;
        });
        a->Listen();
        c.raise(*this, *game, *screen);
        EXPECT_EQ(a->info.completed, c.completed);
        EXPECT_EQ(a->info.giveRewardToPlayer, c.completed);
        EXPECT_EQ(a->info.value, c.completed ? 1 : 0);
        EXPECT_EQ(raised, c.completed ? 1 : 0);
        // Unhooked while the controller and the screen still exist, before the reset drops them.
        a->Unlisten();
        // A fresh profile for the next case, so gold, levels and journal entries do not add up
        // across cases. Ending on SetUp also leaves an engine for the TearDown that the test
        // framework runs itself.
        TearDown();
        SetUp();
    }
    // The zones are loaded into static data, so they are dropped here rather than left for the
    // tests that follow.
    FishZonesData::Clear();
}

// The profile updates its totals before it raises the money event, so a threshold reached while
// nobody listened completes at the next change of money of any kind, a purchase included.
TEST_F(AchievementKindsTest, MoneyKindsReadTheTotalsAsTheyStandAtEachChange) {
    Def earned = Kind("CountOfEarnedMoneyAchievement");
    earned.moneyCount = 1000.f;
    // A target of 2 means that two changes of money must each find the spent total at 300 or more.
    Def spent = Kind("CountOfSpendedMoneyAchievement", 2);
    spent.moneyCount = 300.f;
    const auto e = AchievementsData::Make(earned);
    const auto s = AchievementsData::Make(spent);
    profile->AddGold(1200);  // nobody listens yet: not counted later
    EXPECT_EQ(e->info.value, 0);
    e->Listen();
    s->Listen();
    profile->AddGold(-300);  // a purchase: the earned total already stands at 1200
    EXPECT_TRUE(e->info.completed);
    EXPECT_EQ(s->info.value, 1) << "the spent total reached 300 with this very change";
    profile->AddGold(50);  // earning counts for the spent kind too, once its total is reached
    EXPECT_TRUE(s->info.completed);
    // The two totals run separately: earned is 1200 + 50 and the purchase takes nothing from it,
    // while spent stays at 300.
    EXPECT_EQ(profile->earnedGoldForAchievement, 1250);
    EXPECT_EQ(profile->spendedGoldForAchievement, 300);
}

// Completion happens once: later events change nothing, a completed achievement does not listen
// again, and listening twice counts each event once.
TEST_F(AchievementKindsTest, ACompletedAchievementIgnoresEventsAndDoesNotListen) {
    GameController* game = Game();
    const auto a = AchievementsData::Make(Kind("CountOfCatchedFishesAchievement", 3));
    int raised = 0;
    a->Completed.Add([&](Achievement*) { ++raised; });
    a->Listen();
    // If the second call subscribed again, the first fish would bring the value to 2 instead of 1.
    a->Listen();
    game->OnFishCatched.Invoke();
    EXPECT_EQ(a->info.value, 1);
    game->OnFishCatched.Invoke();
    game->OnFishCatched.Invoke();
    EXPECT_TRUE(a->info.completed);
    // A fourth fish against a target of 3: the value stays at 3 and Completed is not raised again.
    game->OnFishCatched.Invoke();
    EXPECT_EQ(a->info.value, 3) << "the count stops at completion";
    EXPECT_EQ(raised, 1);

    a->Unlisten();
    EXPECT_EQ(game->OnFishCatched.Count(), 0);
    a->Listen();
    EXPECT_EQ(game->OnFishCatched.Count(), 0) << "a completed achievement does not listen";

    // Without its source in the scene (the menu has no fishing controller) nothing listens.
    GameController::insctance = nullptr;
    // The controller object itself still lives, only the static pointer to it is cleared, so its
    // listener count can still be read below. Unlisten must also cope with a Listen that hooked
    // nothing.
    const auto b = AchievementsData::Make(Kind("CountOfCatchedFishesAchievement"));
    b->Listen();
    b->Unlisten();
    EXPECT_EQ(game->OnFishCatched.Count(), 0);
}

// A reset clears completion and progress but not a reward the player has yet to collect, which
// would otherwise be lost.
TEST_F(AchievementKindsTest, ResettingKeepsAWaitingRewardClaimable) {
    AchievementsData set;
    set.achievements = {AchievementsData::Make(Kind("WinCountAchievement")),
                        AchievementsData::Make(Kind("FishingCountAchievement", 5))};
    // The fields are completed, value and reward waiting, in that order: the first achievement is
    // done and unpaid, the second stands at 3 of 5.
    set.achievements[0]->info = {true, 1, true};
    set.achievements[1]->info = {false, 3, false};
    set.ResetAchievements();
    EXPECT_FALSE(set.achievements[0]->info.completed);
    EXPECT_EQ(set.achievements[0]->info.value, 0);
    EXPECT_TRUE(set.achievements[0]->info.giveRewardToPlayer);
    EXPECT_EQ(set.achievements[1]->info.value, 0);
}

}  // namespace
