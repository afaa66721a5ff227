/*
 * Plays tournaments to their end and checks what the ending does to the HUD, the profile, the
 * saved data, the advert and the rating dialog. Build wires these parts around one GameController
 * and runs a first frame so the game has begun; tests then add catches and end the game by a
 * direct call, the countdown or the development buttons. SetUp has to open the preferences folder
 * and load the locations before Build. The order after a win matters: the advert comes first, and
 * the rating dialog waits until it has closed. A separate test checks the reward rules without
 * building a game.
 */
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "TempFolder.h"
#include "TournamentFixture.h"
#include "engine/prefs/Prefs.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/fishing/TimeScaleController.h"
#include "game/services/VelkAdsManager.h"
#include "game/tournament/DevOutcomePanel.h"
#include "game/tournament/Timer.h"
#include "game/tournament/TournamentRules.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/Poppup.h"
#include "game/ui/PoppupController.h"
#include "game/ui/RateUsDialog.h"

namespace {

using engine::GameObject;

constexpr const char* kVictory = "Your Victory is truly deserved! Keep it up!";

// A tournament's end-of-game parts: profile at location 0 (bands: levels 0-9 pay 100, 10-14 pay
// 200, nothing past 15), a leaderboard of five, the countdown, the HUD's end-of-game menus, the
// message window, the rate-us dialog and an advert manager showing its fake advert.
class EndGameTest : public TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        // On disk, so that "saved" means written.
        dir = testsetup::TempFolder("tl-endgame");
        // An empty path means there is no folder to write to, so the test stops before opening
        // preferences there.
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(engine::Prefs::Open(dir));
        std::string error;
        ASSERT_TRUE(LocationsData::Load(TL_SOURCE_DIR "/data/locations.json", error)) << error;
    }
    void TearDown() override {
        TournamentTest::TearDown();
        // Preferences leave the folder before it is deleted, so nothing later in the run writes to
        // a removed path.
        engine::Prefs::UseMemoryOnly();
        // With an error code, remove_all reports a file system failure instead of throwing out of
        // the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        // This event is static and outlives the objects of a test; handlers left on it would be
        // called during the next one.
        VelkAdsManager::InterstitialCompleted.Clear();
    }

    void Build(int level, int maxLevel) {
        // The place test calls Build many times on one fixture object, so the count has to start
        // again here.
        wins = 0;
        profile = GameObject::Create("Profile")->AddComponent<PlayerData>();
        profile->selectedLevelId = level;
        profile->selectLocationId = 0;
        profile->locationInfos[0].maxLevel = maxLevel;
        profile->locationInfos[0].rewards = {{10, 100}, {15, 200}};
        GameObject::Create("TimeScale")->AddComponent<TimeScaleController>();

        GameObject* adsGo = GameObject::Create("Ads");
        // Inactive until its canvas exists, so the manager is activated with the advert parts
        // already in place.
        adsGo->SetActive(false);
        VelkAdsManager::BuildFakeAdCanvas(adsGo);
        ads = adsGo->AddComponent<VelkAdsManager>();
        adsGo->SetActive(true);
        // Set before the first frame below, because the start of the game already asks for an
        // interstitial.
        ads->isDebugAds = true;

        GameObject* canvas = UiKit::Canvas("HUD", 0);
        hud = canvas->AddComponent<GameMenuController>();
        hud->PlaceText = UiKit::Label("PlaceText", canvas, {}, "", 20);
        hud->RewardText = UiKit::Label("RewardText", canvas, {}, "", 20);
        hud->EndGameUI = GameObject::Create("EndGameUI", canvas);
        hud->NextLevelButtonGO = GameObject::Create("NextLevel", canvas);
        hud->LoseContinueMenuGO = GameObject::Create("LoseContinue", canvas);
        // All three start hidden, so finding one shown later means that the ending opened it.
        for (auto* go : {hud->EndGameUI.get(), hud->NextLevelButtonGO.get(), hud->LoseContinueMenuGO.get()})
            go->SetActive(false);
        table = Table(5);
        rateUs = RateUsDialog::Build(canvas);

        GameObject* gcGo = GameObject::Create("GameController");
        gc = gcGo->AddComponent<GameController>();
        gc->playerTableCompetition = table;
        gc->playerNames = {"You", "", "", "", ""};
        gc->timer = Timer::Build(canvas);
        gc->gameMenu = hud;
        auto* popups = gcGo->AddComponent<PoppupController>();
        popups->poppup = Poppup::Build(canvas);
        gc->poppupController = popups;
        gc->OnWinGame.Add([this] { ++wins; });
        engine::Application::Frame(1.f / 50.f);  // every Start: the game begins
        // Hidden again so that an advert seen after EndGame can only come from the ending.
        ads->adCanvasGO->SetActive(false);       // the game start's interstitial
    }

    // An unset reference counts as not shown. Only the object's own flag is read, not whether its
    // parents are active.
    bool Shown(const engine::Ref<GameObject>& go) const { return go && go->activeSelf(); }
    // A closed window gives an empty text, so one comparison covers both the right message and no
    // message.
    std::string Message() const {
        Poppup* p = gc->poppupController->poppup;
        return p->isShowing() ? p->messageText->text() : "";
    }

    std::string dir;
    PlayerData* profile = nullptr;
    VelkAdsManager* ads = nullptr;
    GameMenuController* hud = nullptr;
    PlayerTableController* table = nullptr;
    RateUsDialog* rateUs = nullptr;
    GameController* gc = nullptr;
    int wins = 0;
};

TEST(RewardRules, TheLevelBonusAndTheWinRewardFollowTheBands) {
    Location lake;
    // A band's level is its exclusive upper end: level 10 already pays the second band, 200 + 50 =
    // 250, and level 20 is past both, leaving its bonus of 90.
    lake.rewards = {{10, 100}, {20, 200}};
    const struct {
        int level, bonus, reward;
    } cases[] = {
        {0, 0, 100},    {5, 0, 100},    {6, 50, 150},   {7, 50, 150},   {10, 50, 250}, {11, 70, 270},
        {15, 70, 270},  {16, 90, 290},  {20, 90, 90},  // past the last band: the bonus only
        {21, 120, 120}, {25, 120, 120}, {26, 150, 150}, {30, 150, 150}, {31, 0, 0},    {-1, 0, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentRules::LevelBonus(c.level), c.bonus) << "level " << c.level;
        EXPECT_EQ(TournamentRules::WinReward(lake, c.level), c.reward) << "level " << c.level;
    }
}

TEST_F(EndGameTest, ThePlaceDecidesTheRewardAndWhatOpens) {
    // The reward is the band's pay plus the level bonus, so level 7 gives 100 + 50 = 150. The
    // highest open level rises by one only when the level won was itself the highest.
    const struct {
        const char* what;
        int level, maxLevel;
        std::vector<float> totals;  // the player's, then the bots'
        const char* place;
        int reward;
        int maxLevelAfter;
        bool nextLevel;
    } cases[] = {
        {"a win on the highest open level opens the next", 7, 7, {9, 3, 2, 1, 0}, "1/5", 150, 8, true},
        {"a win below the highest open level opens nothing", 3, 6, {9, 3, 2, 1, 0}, "1/5", 100, 6, true},
        {"a tie for first is a win", 0, 0, {4, 4, 2, 1, 0}, "1/5", 100, 1, true},
        {"a level past every band pays the bonus alone", 16, 16, {9, 3, 2, 1, 0}, "1/5", 90, 17, true},
        {"the last level opens up to the count, with no next level", 19, 19, {9, 3, 2, 1, 0}, "1/5", 90, 20, false},
        {"second place pays nothing and opens nothing", 7, 7, {3, 9, 2, 1, 0}, "2/5", 0, 7, false},
        {"last place", 7, 7, {0, 9, 2, 1, 0.5f}, "5/5", 0, 7, false},
    };
    for (const auto& c : cases) {
        // The test framework runs these two only around the whole test, so they are called by hand
        // to give each case an empty folder and fresh objects. The last SetUp is paired with the
        // framework's own TearDown.
        TearDown();
        SetUp();
        Build(c.level, c.maxLevel);
        for (std::size_t i = 0; i < c.totals.size(); ++i) table->AddPlayerWeight(static_cast<int>(i), c.totals[i]);
        // Gold and experience are noted beforehand because the profile's starting amounts are not
        // set here; only the differences are checked.
        const int money = profile->gold();
        const int exp = profile->GetExp();

        gc->EndGame();

        // Works as the test for a win because each winning case in the table pays at least 90 and
        // each losing one pays 0.
        const bool win = c.reward > 0;
        EXPECT_EQ(hud->PlaceText->text(), c.place) << c.what;
        EXPECT_EQ(hud->RewardText->text(), std::to_string(c.reward)) << c.what;
        EXPECT_EQ(profile->gold() - money, c.reward) << c.what;
        EXPECT_EQ(profile->locationInfos[0].maxLevel, c.maxLevelAfter) << c.what;
        EXPECT_EQ(Shown(hud->NextLevelButtonGO), c.nextLevel) << c.what;
        EXPECT_EQ(profile->GetExp() - exp, win ? profile->expForWin : 0) << c.what;
        EXPECT_EQ(wins, win ? 1 : 0) << c.what;
        EXPECT_EQ(Message(), win ? kVictory : "") << c.what;
        // Saved, advert asked for, menu open over a paused game.
        EXPECT_EQ(engine::Prefs::GetInt("locationInfos0maxLevel", -1), c.maxLevelAfter) << c.what;
        // Nothing may be left waiting to be written: the ending itself has to save the new values.
        EXPECT_EQ(engine::Prefs::pendingChanges(), 0) << c.what;
        EXPECT_TRUE(Shown(ads->adCanvasGO)) << c.what;
        EXPECT_EQ(ads->fakeAdevertText->text(), "Interstitial") << c.what;
        EXPECT_TRUE(Shown(hud->EndGameUI)) << c.what;
        EXPECT_EQ(engine::Time::timeScale(), 0.f) << c.what;
        // Only wins on levels 0, 2 and 4 ask for a rating, once the advert has closed and the
        // result has been up on its own a moment (the game stays paused meanwhile).
        Run(RateUsDialog::kRequestDelay + 0.1);
        EXPECT_FALSE(rateUs->isShowing()) << c.what << ": not over the advert";
        ads->fakeAdevertButton->onClick.Invoke();
        // Stops 0.2 s short of the delay, and the next run of 0.3 s passes it by 0.1 s, so the
        // dialog is checked on both sides of its moment.
        Run(RateUsDialog::kRequestDelay - 0.2);
        EXPECT_FALSE(rateUs->isShowing()) << c.what << ": not at once after the advert";
        Run(0.3);
        // Level 0 is the only level in the table that asks for a rating, so the condition needs no
        // mention of 2 and 4.
        EXPECT_EQ(rateUs->isShowing(), win && c.level == 0) << c.what;
        if (rateUs->isShowing()) rateUs->laterButton->onClick.Invoke();
    }
}

TEST_F(EndGameTest, FromTheThirdLossOnEveryLossOffersTheLoseContinueMenu) {
    Build(5, 5);
    // All five games share one profile, so losses add up across them. The win in the middle
    // neither counts nor resets: the fourth game is the third loss, and the total ends at 4.
    const struct {
        bool win;
        bool offered;
    } games[] = {{false, false}, {false, false}, {true, false}, {false, true}, {false, true}};
    for (const auto& g : games) {
        // Closed by hand before each game, or an offer from the previous loss would pass for a new
        // one.
        hud->LoseContinueMenuGO->SetActive(false);
        g.win ? gc->TestWin() : gc->TestLose();
        EXPECT_EQ(Shown(hud->LoseContinueMenuGO), g.offered);
        EXPECT_TRUE(Shown(hud->EndGameUI));
        EXPECT_EQ(Message(), "") << "the test outcomes show no victory message";
    }
    EXPECT_EQ(hud->PlaceText->text(), "5/5");
    EXPECT_EQ(profile->continuedLoseCount, 4);
}

TEST_F(EndGameTest, TheCountdownEndsTheTournamentAfterItsTime) {
    Build(0, 0);
    // Build adds no bots, so the rivals stay at 0 and this one catch keeps the player first until
    // the end.
    table->AddPlayerWeight(0, 2.5f);
    EXPECT_EQ(gc->timer->timerText->text(), "3:00");
    // Half a second of the three minutes is left and the clock reads 0:01, so the remaining time
    // is rounded up; 0:00 never shows while the game still runs.
    Run(179.5);
    EXPECT_FALSE(Shown(hud->EndGameUI));
    EXPECT_EQ(gc->timer->timerText->text(), "0:01");
    Run(1.0);
    EXPECT_TRUE(Shown(hud->EndGameUI));
    EXPECT_EQ(hud->PlaceText->text(), "1/5");
    EXPECT_EQ(hud->RewardText->text(), "100");
    EXPECT_EQ(Message(), kVictory);
    // The rating delay counts from the closing of the advert, so it has to be closed before the
    // wait.
    ads->fakeAdevertButton->onClick.Invoke();
    Run(RateUsDialog::kRequestDelay + 0.1);
    EXPECT_TRUE(rateUs->isShowing());
}

TEST_F(EndGameTest, FreeFishingHasNoCountdownAndNoReward) {
    // Level -1 means free fishing, with no tournament level behind it.
    Build(-1, 0);
    EXPECT_FALSE(gc->timer->timerText->gameObject()->activeSelf());
    // Longer than the 3:00 countdown, so a timer running unseen would have ended the game by now.
    Run(200.0);
    EXPECT_FALSE(Shown(hud->EndGameUI));
    const int money = profile->gold();
    // Even when ended by hand, free fishing gives place 0, pays nothing and counts as neither a
    // win nor a loss.
    gc->EndGame();
    EXPECT_EQ(hud->PlaceText->text(), "0/5");
    EXPECT_EQ(hud->RewardText->text(), "0");
    EXPECT_EQ(profile->gold(), money);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(profile->continuedLoseCount, 0);
}

TEST_F(EndGameTest, TheDevelopmentButtonsEndTheGameOnlyInADevelopmentBuild) {
    // The flag is global to the application, so it is set before the panel is built and switched
    // off again before the second panel.
    engine::Application::setDevelopmentBuild(true);
    Build(5, 5);
    DevOutcomePanel* dev = DevOutcomePanel::Build(UiKit::Canvas("Dev", 0));
    dev->loseButton->onClick.Invoke();
    EXPECT_EQ(hud->PlaceText->text(), "5/5");
    // Pressed in the same game as the loss, so the second outcome has to replace the place shown
    // by the first.
    dev->winButton->onClick.Invoke();
    EXPECT_EQ(hud->PlaceText->text(), "1/5");

    engine::Application::setDevelopmentBuild(false);
    DevOutcomePanel* shipped = DevOutcomePanel::Build(UiKit::Canvas("Shipped", 0));
    EXPECT_FALSE(shipped->gameObject()->activeSelf());
}

}  // namespace
