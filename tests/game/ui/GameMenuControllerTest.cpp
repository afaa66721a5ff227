/*
 * Drives the in-game HUD controller through a scripted scene and checks its dial, pause, popup,
 * fishing button and end-of-game behaviour. The tests build a new HudScene per case, set the time
 * scale through the scene's time controller, act by direct calls or simulated keys, then step
 * frames and read back what is shown. The global time scale is the state they share most: pausing,
 * adverts, the tutorial and the end-of-game menu all stop it, and the checks are about who may
 * start it again. Tests that leave the scene or change level use HudWithProfile, which adds a
 * profile and records the scene that was loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/core/Settings.h"
#include "game/fishing/HudScene.h"
#include "game/services/HouseAdsSdk.h"
#include "game/services/VelkAdsManager.h"
#include "game/ui/LangLabel.h"

namespace {

using engine::KeyCode;
using engine::SceneManager;

// The HUD scene with a live profile (in memory) whose selected location has `maxLevel` open.
struct HudWithProfile : HudScene {
    // Belongs to the "Profile" object made in the constructor; tests change it directly to set up
    // a case.
    PlayerData* data = nullptr;
    // Stays empty until a scene load completes, so it also shows that a load happened at all.
    std::string loadedScene;

    // The component is added while its object is inactive, and the locations are filled in after
    // activation, so nothing done on activation can replace them. Location 1 is the selected one,
    // which is why the tests below read locationInfos[1].
    HudWithProfile() {
        engine::GameObject* go = engine::GameObject::Create("Profile");
        go->SetActive(false);
        data = go->AddComponent<PlayerData>();
        go->SetActive(true);
        data->locationInfos.assign(4, Location{});
        data->selectLocationId = 1;
        // Leaving for "loading" must not take the profile along with the old scene.
        engine::Object::DontDestroyOnLoad(go);
        Frame();

        // The scenes build nothing: the tests need only their names to be loadable.
        for (const char* name : {"Menu", "game", "loading"}) SceneManager::RegisterScene(name, [](engine::Scene&) {});
        // The handler writes through this, so it must not run after the fixture is gone.
        SceneManager::sceneLoaded.Add([this](const std::string& n) { loadedScene = n; });
    }
};

// A full turn itself is kept: 360 stays 360 and -360 stays -360, while 364 loses one turn to give
// 4 and -362 gains one to give -2.
TEST(GameMenuController, TheDialWrapsOnlyBeyondAFullTurn) {
    const struct {
        float in, out;
    } cases[] = {{364.f, 4.f}, {-362.f, -2.f}, {360.f, 360.f}, {-360.f, -360.f}, {123.f, 123.f}};
    for (const auto& c : cases) EXPECT_EQ(GameMenuController::ClampAngle(c.in), c.out) << c.in;

    HudScene s;
    auto* dial = engine::GameObject::Create("Rotator")->AddComponent<engine::RectTransform>();
    dial->setLocalEulerAngles({0.f, 0.f, 359.f});
    s.hud->rotator = dial;
    // Dividing by the frame time cancels the speed's scaling by it. From 359 the dial reaches 364,
    // which must read as 4.
    s.hud->RotateRotator(5.f / engine::Time::deltaTime());  // 5 degrees in this frame
    EXPECT_NEAR(dial->localEulerAngles().z, 4.f, 1e-3f);
}

// The scale to come back to is the one running before the pause, not a fixed 1, hence the cases at
// 0.5. Both ways of pausing go through the same checks.
TEST(GameMenuController, PausingTwiceResumesAtTheRememberedScale) {
    const struct {
        const char* what;
        float running;
        bool byKey;
    } cases[] = {
        {"slow motion of a landed fish, pause button", 0.5f, false},
        {"normal speed, pause button", 1.f, false},
        {"slow motion, Esc", 0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudScene s;
        s.tsc->SetTempTimeScale(c.running);
        s.tsc->ApplyTempTimeScale();
        // The key path needs frames for the input to be read, and those must work at time scale 0
        // too, or the second Esc could not resume. The button path calls the handler directly and
        // takes effect at once.
        auto press = [&] {
            if (c.byKey) {
                s.input.KeyPress(s.Now(), KeyCode::Escape);
                s.Frame(5);
            } else {
                s.hud->OnPauseButtonClick();
            }
        };
        press();
        EXPECT_TRUE(s.pauseUI->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        press();
        EXPECT_FALSE(s.pauseUI->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), c.running);
    }
}

// Another window focused, or the game minimised: a running game stops as under the pause menu,
// which the player finds on return and resumes from at the running scale. A game held already
// keeps its own hold and gets no pause menu: the end-of-game menu, the tutorial (which sets the
// scale itself), an advert (which stops the game before it takes the focus, and gives back the
// scale it found when it closes).
TEST(GameMenuController, LosingFocusPausesARunningGameAndLeavesAHeldOneAlone) {
    // Names who already holds the game stopped when the focus goes; None is a running game.
    enum class Hold { None, EndOfGame, Tutorial, Advert };
    const struct {
        const char* what;
        float running;
        Hold hold;
    } cases[] = {
        {"normal speed", 1.f, Hold::None},
        {"slow motion of a landed fish", 0.5f, Hold::None},
        {"the end-of-game menu", 1.f, Hold::EndOfGame},
        {"the tutorial", 1.f, Hold::Tutorial},
        {"an advert in slow motion", 0.5f, Hold::Advert},
    };
    // Both waiting times are zero so that the advert case can show its interstitial soon after the
    // start instead of being held back by the clock.
    Settings settings;
    settings.ads.sdkKey = std::string(Settings::kSdkKeyLength, 'k');
    settings.ads.interstitialId = "inter";
    settings.ads.isUsedMediationSDK = true;
    settings.houseAds.firstInterstitialAfterSeconds = 0.f;
    settings.houseAds.interstitialIntervalSeconds = 0.f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudScene s;
        Settings::Use(settings);
        engine::GameObject* adsGo = engine::GameObject::Create("Ads");
        VelkAdsManager::BuildFakeAdCanvas(adsGo);
        adsGo->AddComponent<VelkAdsManager>();
        s.Seconds(2.5);  // the service starts and loads
        s.tsc->SetTempTimeScale(c.running);
        s.tsc->ApplyTempTimeScale();
        if (c.hold == Hold::EndOfGame) s.hud->ShowEndGameMenu();
        // Set straight on the engine, past the scene's time controller, so the HUD can notice this
        // hold only from the scale itself.
        if (c.hold == Hold::Tutorial) engine::Time::setTimeScale(0.f);
        if (c.hold == Hold::Advert) {
            VelkAdsManager::Instance->ShowInterstitial();
            ASSERT_TRUE(VelkAdsManager::IsShowingAdvert());
        }
        // Only a running game gets the pause menu; the other cases were stopped before the focus
        // went.
        const bool pauses = c.hold == Hold::None;

        engine::Application::SetPaused(true);
        s.Frame();
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        engine::Application::SetPaused(false);
        // Thirty frames after the return give a wrong automatic resume time to appear.
        s.Frame(30);
        EXPECT_EQ(engine::Time::timeScale(), 0.f) << "still stopped on return";
        EXPECT_EQ(s.pauseUI->activeSelf(), pauses);
        // Each hold is now released by its own owner: the pause button, the tutorial's own scale
        // change or the advert's close button. The end-of-game menu is not released.
        if (pauses) s.hud->OnPauseButtonClick();
        if (c.hold == Hold::Tutorial) engine::Time::setTimeScale(1.f);
        if (c.hold == Hold::Advert) {
            s.Seconds(3.1);
            engine::FindObjectOfType<HouseAdsSdk>()->OnCloseClick();
        }
        s.Frame();
        EXPECT_FALSE(s.pauseUI->activeSelf());
        // The end-of-game case stays at 0, the tutorial ends at the 1 it set itself, and the
        // others get back their running scale, so the advert opened in slow motion returns to 0.5.
        EXPECT_EQ(engine::Time::timeScale(), c.hold == Hold::EndOfGame  ? 0.f
                                             : c.hold == Hold::Tutorial ? 1.f
                                                                        : c.running);
        // The settings are global, so they are cleared before the next case puts them in use
        // again.
        Settings::Clear();
    }
}

TEST(GameMenuController, PopupsStayTheirTimeAndTheEarliestShowingHidesThem) {
    const struct {
        int id;
        void (*show)(GameMenuController&);
        double stays;
    } cases[] = {
        {1, [](GameMenuController& h) { h.ShowPoppupInfo(1); }, 2.5},
        {3, [](GameMenuController& h) { h.ShowPoppupInfo(3, 0.5f); }, 0.5},
        {5, [](GameMenuController& h) { h.ShowStrikeText(); }, 1.0},
        {6, [](GameMenuController& h) { h.ShowPerfectThrowText(); }, 1.0},
        {7, [](GameMenuController& h) { h.ShowExcellentSwipeText(); }, 1.0},
        {8, [](GameMenuController& h) { h.ShowWrongSwipeText(); }, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        HudScene s;
        c.show(*s.hud);
        s.Seconds(c.stays - 0.1);
        EXPECT_TRUE(s.PoppupShown(c.id));
        s.Seconds(0.2);
        EXPECT_FALSE(s.PoppupShown(c.id));
    }

    HudScene s;
    // A repeated showing does not extend the popup. The first one's time ends at 2.5 s and hides
    // it, although the second, begun at 1.5 s, would have lasted until 4.0 s.
    s.hud->ShowPoppupInfo(2);
    s.Seconds(1.5);
    s.hud->ShowPoppupInfo(2);
    s.Seconds(1.1);  // 2.6 s after the first showing
    EXPECT_FALSE(s.PoppupShown(2));
}

TEST(GameMenuController, SpaceHoldsTheFishingButtonExceptWhilePaused) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        HudScene s;
        // A new label has no key, so an empty key afterwards means that the press never clicked.
        s.hud->fishingButtonText = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        if (paused) s.hud->OnPauseButtonClick();
        s.input.KeyDown(s.Now(), KeyCode::Space);
        s.Frame(3);
        EXPECT_EQ(s.gc->fishingButtonHeld(), !paused);
        EXPECT_EQ(LangLabel::KeyOf(s.hud->fishingButtonText.get()),
                  paused ? "" : "hud.throw");  // the press also clicks
        s.input.KeyUp(s.Now(), KeyCode::Space);
        s.Frame(3);
        // Checked in both cases, so that a release never leaves the button held.
        EXPECT_FALSE(s.gc->fishingButtonHeld());
    }
}

TEST(GameMenuController, TheFreeFishingInterfaceSwapsTheTables) {
    HudScene s;
    auto* competition = engine::GameObject::Create("Leaderboard");
    auto* free = engine::GameObject::Create("Catches");
    s.hud->PlayerTableForCompetition = competition;
    s.hud->PlayerTableForFreeFishing = free;
    // Free fishing first, then competition, so each table is seen both shown and hidden.
    for (const bool isFree : {true, false}) {
        s.hud->SetActiveFreeInterface(isFree);
        EXPECT_EQ(free->activeSelf(), isFree);
        EXPECT_EQ(competition->activeSelf(), !isFree);
    }
}

// The menu opens over slow motion, and Esc must neither resume the 0.5 scale nor put the pause
// menu on top.
TEST(GameMenuController, TheEndOfGameMenuOpensPausedAndStaysSo) {
    HudScene s;
    s.tsc->SetTempTimeScale(0.5f);
    s.tsc->ApplyTempTimeScale();
    s.hud->ShowEndGameMenu();
    EXPECT_TRUE(s.endGameUI->activeSelf());
    EXPECT_FALSE(s.hudPart->activeSelf());
    EXPECT_TRUE(s.hud->paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);

    s.input.KeyPress(s.Now(), KeyCode::Escape);
    s.Frame(5);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_FALSE(s.pauseUI->activeSelf());
}

// The reward shows when one is paid; a lost tournament's "0" gives its place to the line that says so.
TEST(GameMenuController, TheEndOfGameMenuShowsTheRewardOrThatThereIsNone) {
    for (const char* reward : {"150", "0"}) {
        SCOPED_TRACE(reward);
        HudScene s;
        engine::GameObject* paid = engine::GameObject::Create("RewardText", s.endGameUI);
        s.hud->RewardText = paid->AddComponent<engine::Text>();
        s.hud->RewardRowGO = paid;
        s.hud->NoRewardRowGO = engine::GameObject::Create("NoRewardText", s.endGameUI);
        // The reward has to be written before the menu opens, since the choice between the two
        // rows follows this text.
        s.hud->RewardText->setText(reward);
        s.hud->ShowEndGameMenu();
        const bool won = std::string(reward) != "0";
        EXPECT_EQ(paid->activeSelf(), won);
        EXPECT_EQ(s.hud->NoRewardRowGO->activeSelf(), !won);
    }
}

// The target goes into the profile's loadSceneName while the scene actually loaded is "loading".
// Only the next-level button moves the selected level, from 4 to 5.
TEST(GameMenuController, EveryWayOutGoesThroughLoadingAtNormalSpeed) {
    const struct {
        const char* what;
        void (*leave)(GameMenuController&);
        const char* target;
        const char* loaded;
        int levelAfter;
    } cases[] = {
        {"to the menu", [](GameMenuController& h) { h.LoadScene("Menu"); }, "Menu", "loading", 4},
        {"play again", [](GameMenuController& h) { h.LoadScene("game"); }, "game", "loading", 4},
        {"next level", [](GameMenuController& h) { h.OnNextLevelButtonClick(); }, "game", "loading", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudWithProfile s;
        s.data->selectedLevelId = 4;
        // Slow motion and then the end-of-game stop are both in force on leaving; neither may
        // carry over into the next scene.
        s.tsc->SetTempTimeScale(0.5f);
        s.tsc->ApplyTempTimeScale();
        s.hud->ShowEndGameMenu();

        c.leave(*s.hud);
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_FALSE(s.slowMotion->activeSelf());
        EXPECT_EQ(s.data->loadSceneName, c.target);
        EXPECT_EQ(s.data->selectedLevelId, c.levelAfter);
        // The load takes effect in a frame, so the loaded name is read only after one has run.
        engine::Application::Frame(HudScene::kDt);
        EXPECT_EQ(s.loadedScene, c.loaded);
    }
}

// With 20 levels the ids run from 0 to 19. Level 3 selected with 3 as the highest open gives 4 for
// both; at 19 there is no next level, and with 2 selected under 5 the next one is open already, so
// both of these lead to the menu unchanged.
TEST(GameMenuController, AutoCompleteOpensTheNextLevelOnlyWhenStuckOnTheHighestOpenOne) {
    const struct {
        const char* what;
        int maxLevel, selected;
        const char* target;
        int maxAfter, selectedAfter;
    } cases[] = {
        {"stuck on the highest open level", 3, 3, "game", 4, 4},
        {"on the location's last level", 19, 19, "Menu", 19, 19},
        {"below the highest open level", 5, 2, "Menu", 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudWithProfile s;
        s.data->countLevels = 20;
        s.data->continuedLoseCount = 3;
        s.data->locationInfos[1].maxLevel = c.maxLevel;
        s.data->selectedLevelId = c.selected;
        s.hud->LoseContinueMenuShow();
        // The key is made of the list's name, the location index 1 and the field's name.
        const char* storedKey = "locationInfos1maxLevel";
        // The default -7 is no real level, so a key that was never stored can be told from a
        // stored 0.
        const int storedBefore = engine::Prefs::GetInt(storedKey, -7);

        s.hud->OnAutoCompleteButtonClick();
        // The run of losses is cleared whichever way the player is sent.
        EXPECT_EQ(s.data->continuedLoseCount, 0);
        EXPECT_EQ(s.data->locationInfos[1].maxLevel, c.maxAfter);
        EXPECT_EQ(s.data->selectedLevelId, c.selectedAfter);
        EXPECT_EQ(s.data->loadSceneName, c.target);
        // Only the opened level is saved; going back to the menu saves nothing.
        const bool opened = std::string(c.target) == "game";
        EXPECT_EQ(engine::Prefs::GetInt(storedKey, -7), opened ? c.maxAfter : storedBefore);
    }
}

}  // namespace
