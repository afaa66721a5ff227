/*
 * Drives the advert manager against a scripted service that records what it is asked and answers
 * only when a test raises one of its callbacks. A test creates the manager, runs frames or game
 * time, raises callbacks and then compares two records: the calls the service received and the
 * events the manager raised for the game. Reading a record also empties it, so tests read it once
 * to discard the start-up entries before the part they check.
 */
#include <functional>

#include "AdsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using Calls = std::vector<std::string>;

TEST_F(AdsTest, TheServiceStartsAtTheFirstFrameWithTheKeyAndLoadsBothAdverts) {
    VelkAdsManager* m = Manager();
    EXPECT_EQ(VelkAdsManager::Instance.get(), m);
    EXPECT_EQ(m->maxInterstitialId, "inter-1") << "the ids come from the settings";
    // Creating the manager must not reach the service yet; "init" comes with the first frame, and
    // the loads wait for the service's own initialized callback.
    EXPECT_EQ(sdk->Take(), Calls{}) << "nothing before the first frame";
    engine::Application::Frame(0.02f);
    EXPECT_EQ(sdk->Take(), Calls{"init"});
    EXPECT_EQ(sdk->key, kKey);
    sdk->OnSdkInitialized.Invoke();
    EXPECT_EQ(sdk->Take(), (Calls{"load interstitial inter-1", "load rewarded reward-1"}));
    // The fake advert was closed once at creation.
    EXPECT_EQ(Raised(), Calls{"InterstitialCompleted"});
}

TEST_F(AdsTest, WithoutTheServiceSwitchNothingLoadsAndNothingIsReady) {
    Settings s = Settings::current();
    // The switch is changed before Manager() creates the object, so the manager starts with it
    // off. Ten seconds then pass without even an "init", and the explicit load calls are ignored
    // too.
    s.ads.isUsedMediationSDK = false;
    Settings::Use(s);
    VelkAdsManager* m = Manager();
    Run(10.0);
    m->LoadInterstitialAdsTest();
    m->LoadRewardAdsTest();
    EXPECT_EQ(sdk->Take(), Calls{});
    EXPECT_FALSE(VelkAdsManager::IsAvailableRewarded());
    m->ShowInterstitial();
    EXPECT_EQ(sdk->Take(), Calls{"show interstitial inter-1"}) << "showing still asks the service";
}

TEST_F(AdsTest, EveryCallbackOfTheCyclesDoesItsPart) {
    // `raised` lists the events the game should get and `calls` the requests the service should
    // get, both in order. Empty lists matter as much: a loaded or displayed callback must cause
    // neither.
    struct Case {
        const char* what;
        std::function<void(ScriptedAdsSdk&)> callback;
        Calls raised;
        Calls calls;
    };
    const Case cases[] = {
        {"interstitial loaded", [](ScriptedAdsSdk& s) { s.OnInterstitialLoaded.Invoke("inter-1"); }, {}, {}},
        {"interstitial failed to display",
         [](ScriptedAdsSdk& s) { s.OnInterstitialFailedToDisplay.Invoke("inter-1", -24); },
         {},
         {"load interstitial inter-1"}},
        {"interstitial hidden",
         [](ScriptedAdsSdk& s) { s.OnInterstitialHidden.Invoke("inter-1"); },
         {"InterstitialCompleted"},
         {"load interstitial inter-1"}},
        {"rewarded loaded", [](ScriptedAdsSdk& s) { s.OnRewardedLoaded.Invoke("reward-1"); }, {}, {}},
        {"rewarded displayed", [](ScriptedAdsSdk& s) { s.OnRewardedDisplayed.Invoke("reward-1"); }, {}, {}},
        {"rewarded failed to display",
         [](ScriptedAdsSdk& s) { s.OnRewardedFailedToDisplay.Invoke("reward-1", -24); },
         {},
         {"load rewarded reward-1"}},
        {"rewarded watched to the end, then closed",
         [](ScriptedAdsSdk& s) {
             s.OnRewardedReceivedReward.Invoke("reward-1", "coins", 1);
             s.OnRewardedHidden.Invoke("reward-1");
         },
         {"IncentivizedComplited", "IncentivizedIncomplited"},
         {"load rewarded reward-1", "load rewarded reward-1"}},
        {"rewarded closed early",
         [](ScriptedAdsSdk& s) { s.OnRewardedHidden.Invoke("reward-1"); },
         {"IncentivizedIncomplited"},
         {"load rewarded reward-1"}},
    };
    Manager();
    engine::Application::Frame(0.02f);
    sdk->OnSdkInitialized.Invoke();
    // Start-up leaves two loads and the creation's "InterstitialCompleted" in the records; both
    // are emptied so the first case sees only its own effects.
    sdk->Take();
    Raised();
    // The cases share one manager and run in order, each emptying the records for the next.
    for (const Case& c : cases) {
        c.callback(*sdk);
        EXPECT_EQ(Raised(), c.raised) << c.what;
        EXPECT_EQ(sdk->Take(), c.calls) << c.what;
    }
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainThreeSecondsOfGameTimeLater) {
    Manager();
    engine::Application::Frame(0.02f);
    sdk->OnSdkInitialized.Invoke();
    sdk->Take();
    for (int attempt = 0; attempt < 3; ++attempt) {
        sdk->OnInterstitialLoadFailed.Invoke("inter-1", 204);
        sdk->OnRewardedLoadFailed.Invoke("reward-1", 204);
        // 2.9 s is just short of the 3 s delay and 2.9 + 0.12 = 3.02 s just past it, so a retry
        // that is early or late fails. Three rounds show that the retry is not a single one.
        Run(2.9);
        EXPECT_EQ(sdk->Take(), Calls{}) << "attempt " << attempt;
        Run(0.12);
        EXPECT_EQ(sdk->Take(), (Calls{"load interstitial inter-1", "load rewarded reward-1"})) << "attempt " << attempt;
    }
    // A paused game holds the retry.
    sdk->OnInterstitialLoadFailed.Invoke("inter-1", 204);
    // The failure comes first, so a retry is already waiting when the time scale drops to 0; ten
    // more seconds then bring no load.
    engine::Time::setTimeScale(0.f);
    Run(10.0);
    EXPECT_EQ(sdk->Take(), Calls{});
}

TEST_F(AdsTest, ShowingAsksForTheConfiguredAdvertsAndReadinessComesFromTheService) {
    VelkAdsManager* m = Manager();
    m->ShowInterstitial();
    m->ShowRewarded();
    // No frame has run, so there is no "init" in the record: showing passes straight to the
    // service, whether or not an advert is ready.
    EXPECT_EQ(sdk->Take(), (Calls{"show interstitial inter-1", "show rewarded reward-1"}));
    EXPECT_FALSE(VelkAdsManager::IsAvailableRewarded());
    // Only the rewarded flag is set, which proves that the two kinds are asked about separately.
    sdk->rewardedReady = true;
    EXPECT_TRUE(VelkAdsManager::IsAvailableRewarded());
    EXPECT_FALSE(VelkAdsManager::IsAvailableInterstitial());
}

TEST_F(AdsTest, TheFakeAdvertShowsItsKindAndItsCloseButtonPaysNothing) {
    VelkAdsManager* m = Manager();
    m->isDebugAds = true;
    // Drops the "InterstitialCompleted" raised at creation, which would otherwise be mistaken for
    // the one the close button raises below.
    Raised();
    m->ShowRewarded();
    ASSERT_TRUE(m->adCanvasGO);
    EXPECT_EQ(m->adCanvasGO->name(), "AdCanvas");
    EXPECT_TRUE(m->adCanvasGO->activeSelf());
    EXPECT_EQ(m->fakeAdevertText->text(), "Incentivized");
    EXPECT_EQ(sdk->Take(), Calls{}) << "the service is not asked";
    m->fakeAdevertButton->onClick.Invoke();
    EXPECT_FALSE(m->adCanvasGO->activeSelf());
    // The fake's close button raises the interstitial event even for a rewarded advert, so no
    // reward event reaches the game.
    EXPECT_EQ(Raised(), Calls{"InterstitialCompleted"});

    m->ShowInterstitial();
    EXPECT_EQ(m->fakeAdevertText->text(), "Interstitial");
}

TEST_F(AdsTest, TheFirstManagerStaysForTheRunAndALaterCopyRemovesItself) {
    engine::SceneManager::RegisterScene("next", [](engine::Scene&) { engine::GameObject::Create("Something"); });
    VelkAdsManager* first = Manager();
    engine::GameObject* firstGo = first->gameObject();
    engine::SceneManager::LoadScene("next");
    // The frame carries out the scene load; the manager must still be the instance after it.
    engine::Application::Frame(0.02f);
    ASSERT_EQ(VelkAdsManager::Instance.get(), first) << "it survives the scene load";

    VelkAdsManager* second = Manager(true, "Ads again");
    engine::GameObject* secondGo = second->gameObject();
    // The reference turns false once the object is destroyed, which the plain pointer beside it
    // could not show.
    engine::Ref<engine::GameObject> secondRef(secondGo);
    engine::Application::Frame(0.02f);
    EXPECT_FALSE(secondRef) << "the copy is gone";
    EXPECT_EQ(VelkAdsManager::Instance.get(), first);
    EXPECT_TRUE(firstGo->activeSelf());
}

TEST_F(AdsTest, TheBannerComesTwoSecondsLaterOnlyWhenWanted) {
    VelkAdsManager* m = Manager();
    m->ShowBanner();
    Run(3.0);
    // "init" comes from the first frame. The initialized callback is not raised in this test, so
    // no loads mix with the banner calls.
    EXPECT_EQ(sdk->Take(), Calls{"init"});

    m->isNeedBanner = true;
    m->ShowBanner();
    // 1.9 s is just before the 2 s delay and 1.9 + 0.2 = 2.1 s just after it; creating and showing
    // then come together, in that order.
    Run(1.9);
    EXPECT_EQ(sdk->Take(), Calls{});
    Run(0.2);
    EXPECT_EQ(sdk->Take(), (Calls{"create banner banner-1 at 5", "show banner banner-1"})) << "bottom centre";
    // Hiding destroys the banner at the service.
    m->HideBanner();
    EXPECT_EQ(sdk->Take(), Calls{"destroy banner banner-1"});
}

}  // namespace
