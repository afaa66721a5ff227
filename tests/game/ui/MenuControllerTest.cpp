/*
 * Checks the main menu from its greeting to its way out into a game. Build wires a menu with its
 * labels, tabs, windows and buttons under an inactive root, then activates it and runs a frame.
 * The tests act through menu calls, a scripted pointer or the advert event, and read the result
 * from the labels, the profile and the active scene. Profile, events and scenes are shared engine
 * state, so tests that loop over whole menus reset the fixture between rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/services/VelkAdsManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/Poppup.h"
#include "game/ui/PoppupController.h"

namespace {

using menutest::Place;

class MenuControllerTest : public menutest::MenuTest {
protected:
    void Build(bool earnButtonNeeded = true) {
        profile = Profile({{}, {}});
        root = engine::GameObject::Create("Menu");
        // Everything is wired while inactive, so the components do not start with empty
        // references.
        root->SetActive(false);
        menu = root->AddComponent<MenuController>();
        menu->isEarnButtonNeeded = earnButtonNeeded;
        missions = engine::GameObject::Create("Missions", root);
        missions->SetActive(false);
        menu->competitionMenuGO = missions;
        wheel = engine::GameObject::Create("Wheel", root);
        wheel->SetActive(false);
        menu->rewardSpinGO = wheel;
        earn = Press("Earn", root);
        earn->gameObject()->SetActive(false);
        menu->EarnButtons.emplace_back(earn);
        for (int i = 0; i < 3; ++i) menu->shopItemButtons.emplace_back(Press("Tab" + std::to_string(i), root));
        money = Label("Money", root);
        menu->moneyTexts.emplace_back(money);
        auto* window = root->AddComponent<Poppup>();
        window->messageText = Label("Message", root);
        message = window->messageText.get();
        menu->poppupController = root->AddComponent<PoppupController>();
        menu->poppupController->poppup = window;
        root->SetActive(true);
        // Gives work that waits for the first frame a chance to run before a test looks at the
        // menu.
        Frames();
    }
    // The selected tab is the one that cannot be clicked, so a single false marks it.
    std::vector<bool> TabsInteractable() const {
        std::vector<bool> out;
        for (const auto& b : menu->shopItemButtons) out.push_back(b->interactable());
        return out;
    }

    PlayerData* profile = nullptr;
    engine::GameObject* root = nullptr;
    MenuController* menu = nullptr;
    engine::GameObject* missions = nullptr;
    engine::GameObject* wheel = nullptr;
    engine::Button* earn = nullptr;
    engine::Text* money = nullptr;
    engine::Text* message = nullptr;
};

TEST_F(MenuControllerTest, StartingGreetsShowsTheMoneyAndMarksTheFirstTab) {
    Build();
    EXPECT_EQ(MenuController::instance.get(), menu);
    EXPECT_EQ(menu->GetData(), profile);
    EXPECT_EQ(message->text(), "Nice to meet you again!");
    EXPECT_EQ(money->text(), "250");
    EXPECT_EQ(TabsInteractable(), std::vector<bool>({false, true, true}));
    menu->OnShopItemButtonClick(2);
    // Tab 0 must become clickable again, not just tab 2 be marked.
    EXPECT_EQ(TabsInteractable(), std::vector<bool>({true, true, false}));
}

// Coming back to the menu (after a game, say) brings a new menu but the same profile: no second
// greeting in one run.
TEST_F(MenuControllerTest, TheProfileGreetsOncePerRun) {
    Build();
    ASSERT_EQ(message->text(), "Nice to meet you again!");
    // The second Build creates another PlayerData and overwrites the profile member, so the one
    // that must stay live is remembered here.
    PlayerData* const first = profile;
    engine::Object::Destroy(root);
    // Destruction takes effect with the frame, so the old menu is gone before the new one is
    // built.
    Frames();
    Build();
    EXPECT_EQ(PlayerData::instance.get(), first);
    EXPECT_NE(message->text(), "Nice to meet you again!");
}

// The limit is exclusive: -50 raises nothing and -51 raises MoveToLeft once. A purely vertical
// drag of 300 raises nothing, while a diagonal one of -200, -200 still counts as left.
TEST_F(MenuControllerTest, OnlyAHorizontalDragOfMoreThanFiftyPixelsCounts) {
    Build();
    const struct {
        float dx, dy;
        int left, right;
    } cases[] = {
        {-50.f, 0.f, 0, 0}, {50.f, 0.f, 0, 0},  {-51.f, 0.f, 1, 0},
        {51.f, 0.f, 0, 1},  {0.f, 300.f, 0, 0}, {-200.f, -200.f, 1, 0},
    };
    for (const auto& c : cases) {
        int left = 0, right = 0;
        // Both listeners refer to counters local to this pass, so they are removed at the end of
        // it.
        const engine::EventToken l = menu->MoveToLeft.Add([&] { ++left; });
        const engine::EventToken r = menu->MoveToRight.Add([&] { ++right; });
        const engine::Vector2 from{640.f, 360.f};
        // The pointer script is timed on the engine's clock, so the press is due from now on.
        const double t = engine::Time::unscaledTime();
        // Only where the pointer goes down and where it comes up count.
        pointer.Press(t, from);
        pointer.Release(t + 0.1, from + engine::Vector2(c.dx, c.dy));
        // 12 frames at 1/60 s cover 0.2 s, enough to pass the release at 0.1 s.
        Frames(12);
        EXPECT_EQ(left, c.left) << c.dx << ", " << c.dy;
        EXPECT_EQ(right, c.right) << c.dx << ", " << c.dy;
        menu->MoveToLeft.Remove(l);
        menu->MoveToRight.Remove(r);
    }
}

TEST_F(MenuControllerTest, AWatchedAdvertPaysSixtyUnlessTheWheelIsOpen) {
    Build();
    wheel->SetActive(true);
    VelkAdsManager::IncentivizedComplited.Invoke();
    EXPECT_EQ(profile->gold(), 250) << "the wheel pays its own prize";
    wheel->SetActive(false);
    VelkAdsManager::IncentivizedComplited.Invoke();
    // The first advert added nothing, so this is 250 + 60.
    EXPECT_EQ(profile->gold(), 310);
    EXPECT_EQ(profile->earnedGoldForAchievement, 60);
    EXPECT_EQ(money->text(), "310") << "the menu's money label follows at once";

    // Once the menu is gone an advert that completes pays nothing more.
    engine::Object::Destroy(root);
    // The event is static and outlives the menu, which has to drop its listener when destroyed.
    // This frame lets that happen before the next advert completes.
    Frames();
    VelkAdsManager::IncentivizedComplited.Invoke();
    EXPECT_EQ(profile->gold(), 310);
    EXPECT_EQ(VelkAdsManager::IncentivizedComplited.Count(), 0);
}

TEST_F(MenuControllerTest, FreeFishingLeavesAtOnceATournamentOpensTheMissionList) {
    const struct {
        bool free;
        bool missionsShown;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        Build();
        // A tournament choice must leave this scene active, so its name is kept for comparison.
        const std::string before = ActiveScene();
        // The mode comes first, because SelectLocation acts on it: free fishing heads for the
        // game, a tournament shows the missions.
        menu->SetFreeFishing(c.free);
        EXPECT_EQ(profile->selectedLevelId, c.free ? -1 : 0);
        menu->SelectLocation(1);
        EXPECT_EQ(profile->selectLocationId, 1);
        EXPECT_EQ(missions->activeSelf(), c.missionsShown);
        EXPECT_EQ(profile->loadSceneName, c.free ? "game" : "");
        // The scene change is only looked for after a frame has run.
        Frames();
        EXPECT_EQ(ActiveScene(), c.free ? std::string("loading") : before) << c.free;
        // The test library runs these once per test, not per row, so the loop calls them itself to
        // start the next row afresh.
        TearDown();
        SetUp();
    }
}

TEST_F(MenuControllerTest, EarnButtonsShowEverySecondUnlessTheMenuNeedsNone) {
    for (const bool needed : {true, false}) {
        Build(needed);
        // Starts the button in the opposite of the expected state, so the check passes only if the
        // menu changed it.
        earn->gameObject()->SetActive(!needed);
        // 61 frames at 1/60 s is just over one second, so the once-a-second update has come round.
        Frames(61);
        EXPECT_EQ(earn->gameObject()->activeSelf(), needed);
        Frames(120);
        // Two more seconds of updates must leave the button as it was, not toggle it.
        EXPECT_EQ(earn->gameObject()->activeSelf(), needed);
        // Without an advert ready the click does nothing and the button stays.
        menu->OnEarnButtonClick();
        // Still the starting money, so the click alone paid nothing.
        EXPECT_EQ(profile->gold(), 250);
        TearDown();
        SetUp();
    }
}

}  // namespace
