#include "AdsFixture.h"
#include "engine/core/WallClock.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/services/HouseAdsSdk.h"
#include "game/services/VelkAdsTest.h"
#include "game/ui/UiKit.h"

namespace {

using Calls = std::vector<std::string>;

class HouseAdsTest : public AdsTest {
protected:
    // The manager over the house service, with both adverts loaded (0.5 s to start, 1 s to load).
    HouseAdsSdk* Ready() {
        VelkAdsManager* m = Manager(false);
        house = dynamic_cast<HouseAdsSdk*>(m->sdk.get());
        EXPECT_NE(house, nullptr);
        Run(1.6);
        EXPECT_TRUE(VelkAdsManager::IsAvailableRewarded());
        EXPECT_TRUE(VelkAdsManager::IsAvailableInterstitial());
        Raised();
        return house;
    }
    bool CloseShown() const { return house->closeButton->gameObject()->activeSelf(); }
    // Screen rectangles of the countdown's text and of the close button, as last laid out.
    engine::Rect countdownRect() const {
        return house->countdownText->GetComponent<engine::RectTransform>()->screenRect();
    }
    engine::Rect closeRect() const { return house->closeButton->GetComponent<engine::RectTransform>()->screenRect(); }

    HouseAdsSdk* house = nullptr;
};

// The game is paused behind an advert at the end of a tournament: the advert runs on real time.
TEST_F(HouseAdsTest, ARewardedAdvertWatchedToItsEndPaysThenCloses) {
    Ready();
    engine::Time::setTimeScale(0.f);
    VelkAdsManager::Instance->ShowRewarded();
    EXPECT_TRUE(house->adCanvasGO->activeSelf());
    EXPECT_TRUE(CloseShown()) << "a rewarded advert may be left at any time";
    EXPECT_EQ(house->countdownText->text(), "Reward in 5");
    EXPECT_FALSE(VelkAdsManager::IsAvailableRewarded()) << "a loaded advert shows once";
    Run(4.9);
    EXPECT_EQ(Raised(), Calls{});
    Run(0.2);
    EXPECT_EQ(Raised(), Calls{"IncentivizedComplited"});
    house->OnCloseClick();
    EXPECT_FALSE(house->adCanvasGO->activeSelf());
    EXPECT_EQ(Raised(), Calls{"IncentivizedIncomplited"});
    Run(1.1);
    EXPECT_TRUE(VelkAdsManager::IsAvailableRewarded()) << "the next one is loaded";
}

TEST_F(HouseAdsTest, ARewardedAdvertLeftEarlyPaysNothing) {
    Ready();
    VelkAdsManager::Instance->ShowRewarded();
    Run(2.0);
    house->closeButton->onClick.Invoke();
    Run(10.0);
    EXPECT_EQ(Raised(), Calls{"IncentivizedIncomplited"});
}

TEST_F(HouseAdsTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    Ready();
    VelkAdsManager::Instance->ShowInterstitial();
    EXPECT_FALSE(CloseShown());
    EXPECT_EQ(house->countdownText->text(), "Close in 3");
    Run(1.1);
    EXPECT_EQ(house->countdownText->text(), "Close in 2");
    Run(1.8);
    EXPECT_FALSE(CloseShown());
    Run(0.2);
    EXPECT_TRUE(CloseShown());
    house->OnCloseClick();
    EXPECT_EQ(Raised(), Calls{"InterstitialCompleted"});
    // A second show with nothing loaded yet fails to display and loads again at once.
    VelkAdsManager::Instance->ShowInterstitial();
    EXPECT_FALSE(house->adCanvasGO->activeSelf());
    EXPECT_EQ(house->pendingLoads(), 2) << "the reload after closing and the one after the failed show";
}

class PauseRecorder : public engine::Component {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// A full-screen advert pauses the game under it as a phone's advert takes focus, and gives back
// the time scale it found (or the one something set meanwhile, which it held at 0, a pause
// included) when it closes.
TEST_F(HouseAdsTest, AnAdvertPausesTheGameAndGivesBackItsTimeScale) {
    const struct {
        const char* what;
        float before;
        float setMeanwhile;  // < 0: nothing sets a scale while the advert is up
        float after;
    } cases[] = {
        {"normal speed", 1.f, -1.f, 1.f},
        {"slow motion", 0.5f, -1.f, 0.5f},
        {"under the tutorial", 0.f, -1.f, 0.f},
        {"a scene starting under it", 0.f, 1.f, 1.f},
        {"the tutorial or the end-of-game menu opening under it", 1.f, 0.f, 0.f},
        {"slow motion ending under it", 0.5f, 1.f, 1.f},
    };
    Ready();
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->pauses.clear();
        engine::Time::setTimeScale(c.before);
        VelkAdsManager::Instance->ShowInterstitial();
        ASSERT_TRUE(house->isShowing());
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        EXPECT_EQ(recorder->pauses, std::vector<bool>{true});
        if (c.setMeanwhile >= 0.f) engine::Time::setTimeScale(c.setMeanwhile);
        Run(3.1);
        EXPECT_EQ(engine::Time::timeScale(), 0.f) << "still under the advert";
        house->OnCloseClick();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.after);
        EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
        Run(1.6);  // the next one loads
    }
}

// The countdown sits where the close button is or will be, not across the screen from it.
TEST_F(HouseAdsTest, TheCountdownSitsWithTheCloseButton) {
    Ready();
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        if (rewarded)
            VelkAdsManager::Instance->ShowRewarded();
        else
            VelkAdsManager::Instance->ShowInterstitial();
        Run(0.1);
        const engine::Rect count = countdownRect();
        const engine::Rect close = closeRect();
        EXPECT_NEAR(count.center().y, close.center().y, 1.f);
        // Beside it, its text against the button, or over its place.
        const float gap = close.xMin() - count.xMax();
        if (rewarded) {
            EXPECT_TRUE(gap >= 0.f && gap < 0.15f * close.width) << gap;
            EXPECT_EQ(house->countdownText->alignment(), engine::TextAnchor::MiddleRight);
        } else {
            EXPECT_NEAR(count.center().x, close.center().x, 1.f);
        }
        Run(5.1);
        house->OnCloseClick();
        Run(1.6);
    }
}

// The offers come in turn, each with a picture of its own on the card, under its text.
TEST_F(HouseAdsTest, EachOfferShowsItsOwnPictureUnderItsText) {
    Ready();
    std::vector<std::string> titles;
    std::vector<const engine::Sprite*> pictures;
    for (int i = 0; i < 3; ++i) {
        VelkAdsManager::Instance->ShowRewarded();
        Run(0.1);
        SCOPED_TRACE(house->titleText->text());
        titles.push_back(house->titleText->text());
        ASSERT_TRUE(house->pictureImage->gameObject()->activeInHierarchy());
        ASSERT_NE(house->pictureImage->sprite(), nullptr);
        pictures.push_back(house->pictureImage->sprite().get());
        const auto rectOf = [](engine::Component* c) { return c->GetComponent<engine::RectTransform>()->screenRect(); };
        const engine::Rect text = rectOf(house->messageText.get()), picture = rectOf(house->pictureImage.get());
        const engine::Rect card =
            house->titleText->transform()->parent()->GetComponent<engine::RectTransform>()->screenRect();
        // Screen y runs up: the picture's top is below the text's bottom, inside the card.
        EXPECT_LE(picture.yMax(), text.yMin());
        EXPECT_GE(picture.yMin(), card.yMin());
        EXPECT_GE(picture.xMin(), card.xMin());
        EXPECT_LE(picture.xMax(), card.xMax());
        house->OnCloseClick();
        Run(1.6);
    }
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_NE(titles[1], titles[2]);
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST_F(HouseAdsTest, FailingLoadsAreRetriedForEver) {
    Settings s = Settings::current();
    s.houseAds.failLoads = true;
    Settings::Use(s);
    VelkAdsManager* m = Manager(false);
    auto* sdkHouse = dynamic_cast<HouseAdsSdk*>(m->sdk.get());
    std::vector<double> failures;
    sdkHouse->OnInterstitialLoadFailed.Add([&](const std::string&, int code) {
        EXPECT_EQ(code, HouseAdsSdk::kErrorNoFill);
        failures.push_back(engine::Time::time());
    });
    Run(10.0, 1.f / 64.f);
    // Started at 0.5 s, each load answers 1 s after it is asked, each retry comes 3 s after a failure.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NEAR(failures[0], 1.5, 0.04);
    EXPECT_NEAR(failures[1], 5.5, 0.04);
    EXPECT_NEAR(failures[2], 9.5, 0.04);
    EXPECT_FALSE(VelkAdsManager::IsAvailableInterstitial());
}

TEST_F(HouseAdsTest, TheKeyReachesTheServiceAndNeverTheLog) {
    Ready();
    EXPECT_TRUE(house->hasKey());
    for (const std::string& line : log) EXPECT_EQ(line.find(kKey), std::string::npos) << line;

    // Without a key the service says so in one line, without starting.
    Settings s = Settings::current();
    s.ads.sdkKey.clear();
    Settings::Use(s);
    engine::ResetEngineForTests();
    log.clear();
    VelkAdsManager* m = Manager(false);
    Run(3.0);
    EXPECT_FALSE(m->sdk->IsInitialized());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("ads.sdkKey"), std::string::npos) << log[0];
}

TEST_F(HouseAdsTest, TheDebugPanelDrivesTheManagerAndTellsWhetherARewardIsReady) {
    VelkAdsManager* m = Manager(false);
    house = dynamic_cast<HouseAdsSdk*>(m->sdk.get());
    VelkAdsTest* panel = VelkAdsTest::Build(UiKit::Canvas("Debug", 0));
    engine::Application::Frame(0.02f);
    EXPECT_EQ(panel->isAvailableRewardedText->text(), "IsAvailableRew = False");
    Run(1.6);
    EXPECT_EQ(panel->isAvailableRewardedText->text(), "IsAvailableRew = True");
    panel->showRewardButton->onClick.Invoke();
    EXPECT_TRUE(house->adCanvasGO->activeSelf());
    house->OnCloseClick();
    const int before = house->pendingLoads();
    panel->loadInterButton->onClick.Invoke();
    panel->loadRewardButton->onClick.Invoke();
    EXPECT_EQ(house->pendingLoads(), before + 2);
    m->isNeedBanner = true;
    panel->showBanner->onClick.Invoke();
    Run(2.1);
    ASSERT_TRUE(house->bannerGO);
    EXPECT_TRUE(house->bannerGO->activeSelf());
    EXPECT_EQ(house->bannerPosition(), Settings::BannerPosition::BottomCenter);
}

// Interstitials as a network paces them, on the wall clock: none in the first minutes after the
// profile's first start, then at most one per interval, the instants kept in the store across runs;
// rewarded adverts are ready all along.
class PacedAdsTest : public HouseAdsTest {
protected:
    static constexpr long long kT0 = 1800000000;  // a wall-clock instant, in seconds

    void SetUp() override {
        HouseAdsTest::SetUp();
        engine::Prefs::UseMemoryOnly();  // a fresh profile
    }

    // A run starting `at` seconds after kT0, with the store as it stands.
    void Start(long long at) {
        engine::WallClock::Set(std::chrono::system_clock::time_point(std::chrono::seconds(kT0 + at)));
        Settings s = Settings::current();
        s.houseAds.firstInterstitialAfterSeconds = 300.f;
        s.houseAds.interstitialIntervalSeconds = 180.f;
        Settings::Use(s);
        house = dynamic_cast<HouseAdsSdk*>(Manager(false)->sdk.get());
        Run(1.6);
    }
    // Waits `seconds` on the clock (coarse frames), then tries to show one; whether it showed.
    bool ShowAfter(double seconds) {
        Run(seconds, 0.5f);
        EXPECT_TRUE(VelkAdsManager::IsAvailableRewarded());
        VelkAdsManager::Instance->ShowInterstitial();
        const bool shown = house->isShowing();
        if (shown) {
            Run(3.1);
            house->OnCloseClick();
        }
        Run(1.6);  // the next one loads
        return shown;
    }
};

TEST_F(PacedAdsTest, NoneInTheFirstFiveMinutesThenOneEveryThreeAtMost) {
    Start(0);
    EXPECT_EQ(engine::Prefs::GetString(HouseAdsSdk::kFirstStartKey), std::to_string(kT0));
    EXPECT_FALSE(ShowAfter(0.0)) << "at the first start";
    EXPECT_FALSE(ShowAfter(280.0)) << "about 4:45 in";
    EXPECT_TRUE(ShowAfter(20.0)) << "past five minutes";
    EXPECT_FALSE(ShowAfter(160.0)) << "under three minutes after the last";
    EXPECT_TRUE(ShowAfter(20.0)) << "three minutes after the last";
}

TEST_F(PacedAdsTest, ARestartKeepsTheFirstStartAndTheLastAdvert) {
    // A profile first started an hour ago, whose last interstitial was a minute ago.
    engine::Prefs::SetString(HouseAdsSdk::kFirstStartKey, std::to_string(kT0 - 3600));
    engine::Prefs::SetString(HouseAdsSdk::kLastInterstitialKey, std::to_string(kT0 - 60));
    Start(0);
    EXPECT_EQ(engine::Prefs::GetString(HouseAdsSdk::kFirstStartKey), std::to_string(kT0 - 3600));
    EXPECT_FALSE(ShowAfter(100.0));
    EXPECT_TRUE(ShowAfter(30.0));
}

// Esc does what the close button does, once the button is offered: an interstitial's countdown
// holds it; a rewarded advert is left with Esc only once it has paid.
TEST_F(HouseAdsTest, EscClosesAnAdvertOnceItsCountdownHasRun) {
    Ready();
    engine::ScriptedInput keys;
    engine::Input::AddSource(&keys);
    const auto esc = [&] {
        keys.KeyPress(engine::Time::unscaledTime(), engine::KeyCode::Escape);
        Run(0.2);
    };
    for (bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        if (rewarded)
            VelkAdsManager::Instance->ShowRewarded();
        else
            VelkAdsManager::Instance->ShowInterstitial();
        Run(1.0);
        esc();
        EXPECT_TRUE(house->isShowing()) << "still counting down";
        Run(rewarded ? 4.0 : 2.0);
        esc();
        EXPECT_FALSE(house->isShowing());
        Raised();
        Run(1.6);
    }
    // The test advert of a debug build has no countdown: Esc closes it at once.
    VelkAdsManager::Instance->isDebugAds = true;
    VelkAdsManager::Instance->ShowInterstitial();
    ASSERT_TRUE(VelkAdsManager::IsShowingAdvert());
    esc();
    EXPECT_FALSE(VelkAdsManager::IsShowingAdvert());
    EXPECT_EQ(Raised(), Calls{"InterstitialCompleted"});
    engine::Input::RemoveSource(&keys);
}

}  // namespace
