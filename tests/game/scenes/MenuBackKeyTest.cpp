#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/scenes/SceneFixture.h"
#include "game/services/HouseAdsSdk.h"
#include "game/services/VelkAdsManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/MissionUIButton.h"
#include "game/ui/PoppupController.h"

namespace {

class MenuKeysTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        game::GameOptions o;
        Start(o, 1, false);
        Frames(5);
        // The engine is handed the address of a member, so TearDown takes it out again before the
        // fixture is destroyed.
        engine::Input::AddSource(&input);
    }
    void TearDown() override {
        engine::Input::RemoveSource(&input);
        SceneFixture::TearDown();
    }
    void Esc() {
        // The press is stamped with the current unscaled time, and the frames after it let the
        // menu react before the caller checks.
        input.KeyPress(engine::Time::unscaledTime(), engine::KeyCode::Escape);
        Frames(6);
    }
    static bool Shown(const std::string& path) { return engine::UI::FindRect(path).has_value(); }

    engine::ScriptedInput input;
};

// Esc closes the window on top, one at a time, back to the first screen; there it asks whether to
// quit, and Esc again stays. The settings window's quit button and the question's both leave.
TEST_F(MenuKeysTest, EscGoesBackOneScreenAndOnTheFirstAsksToQuit) {
    ASSERT_TRUE(Shown("Menu/Main"));
    MenuController* menu = MenuController::instance.get();
    ASSERT_NE(menu, nullptr);
    menu->SetFreeFishing(false);
    engine::UI::Find("Menu/Locations")->gameObject()->SetActive(true);
    menu->SelectLocation(0);
    Frames(2);
    engine::UI::Find("Menu/Settings")->gameObject()->SetActive(true);
    Frames(2);
    // Listed from the top window down: one press must close just the named one, and the quit
    // question must not appear while another remains.
    for (const char* screen : {"Menu/Settings", "Menu/Missions", "Menu/Locations"}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(Shown(screen));
        Esc();
        EXPECT_FALSE(Shown(screen));
        EXPECT_FALSE(Shown("Menu/QuitDialog"));
    }
    Esc();
    EXPECT_TRUE(Shown("Menu/QuitDialog"));
    Esc();
    EXPECT_FALSE(Shown("Menu/QuitDialog"));
    EXPECT_FALSE(engine::Application::isQuitting());

    engine::UI::Find("Menu/Settings")->gameObject()->SetActive(true);
    Frames(2);
    engine::UI::Find("Menu/Settings/Card/Quit")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(engine::Application::isQuitting());
}

// A locked mission answers a click with what opens it, in the menu's message window.
TEST_F(MenuKeysTest, ALockedMissionSaysWhatOpensIt) {
    MenuController* menu = MenuController::instance.get();
    ASSERT_NE(menu, nullptr);
    menu->SetFreeFishing(false);
    menu->SelectLocation(0);
    Frames(2);
    // Missions count from zero, so index 2 is TOURNAMENT 3, and the hint names the one before it.
    MissionUIButton* third = menu->MissionButtons[2].get();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(third->lockHintButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(menu->MissionButtons[0]->lockHintButton->gameObject()->activeInHierarchy());
    third->lockHintButton->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(menu->poppupController->poppup->messageText->text(), "Win TOURNAMENT 2 to open TOURNAMENT 3.");
}

// Esc over an advert in the menu is the advert's: once it may be left, Esc closes it, and the
// screen under it stays open.
TEST_F(MenuKeysTest, EscOverAnAdvertClosesOnlyTheAdvert) {
    engine::UI::Find("Menu/Settings")->gameObject()->SetActive(true);
    Frames(2);
    // A network that serves an interstitial whatever the profile's age.
    auto* house = engine::FindObjectOfType<HouseAdsSdk>();
    ASSERT_TRUE(house && VelkAdsManager::Instance);
    house->firstInterstitialAfterSeconds = 0.f;
    ASSERT_TRUE(RunUntil([] { return VelkAdsManager::IsAvailableInterstitial(); }, 5 * 60));
    VelkAdsManager::Instance->ShowInterstitial();
    Frames(static_cast<int>((house->interstitialSeconds + 0.2f) * 60.f));
    ASSERT_TRUE(VelkAdsManager::IsShowingAdvert());
    const auto open = [] {
        std::vector<std::string> names;
        for (const auto& w : engine::UI::Find("Menu")->gameObject()->children())
            // The message window goes on its own timer.
            if (w->activeSelf() && w->name() != "PoppupWindow") names.push_back(w->name());
        return names;
    };
    const std::vector<std::string> before = open();
    ASSERT_NE(std::find(before.begin(), before.end(), "Settings"), before.end());
    Esc();
    EXPECT_FALSE(VelkAdsManager::IsShowingAdvert());
    EXPECT_EQ(open(), before) << "every screen under the advert stays as it was";
}

}  // namespace
