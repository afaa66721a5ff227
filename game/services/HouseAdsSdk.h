// HouseAdsSdk: the game's own stand-in for an advertising-mediation service. It shows "house
// adverts" (the game's own offers) full screen: a load answers after a short simulated delay, an
// interstitial can be closed once its countdown has run, a rewarded advert can be closed at any
// time and pays only when watched to its end; banners are a strip at their position. Its timers
// run in real time, so adverts work while the game is paused; every callback comes on the main
// thread during a frame. Reads its timings from Settings when created.
// Interstitials are paced as a network paces them: none is ready in the first minutes after the
// profile's first start, then at most one per interval (Settings; both instants kept in the store,
// so a restart does not bring one sooner). Rewarded adverts are ready whenever loaded. Esc closes
// an advert once its countdown has run, as its close button does.
// A full-screen advert takes the game's attention as a phone's advert takes focus: while it is up
// the application is paused (OnApplicationPause(true)) and the time scale is 0; when it closes the
// time scale goes back to what it was before.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/IAdsSdk.h"

class HouseAdsSdk : public IAdsSdk {
public:
    // Error codes of the callbacks.
    static constexpr int kErrorNotInitialized = -1;
    static constexpr int kErrorNoFill = 204;  // what a load answers while loads are set to fail
    static constexpr int kErrorNotReady = -24;
    static constexpr int kErrorAlreadyShowing = -23;
    static constexpr const char* kRewardLabel = "coins";
    static constexpr int kRewardAmount = 1;
    static constexpr float kInitSeconds = 0.5f;

    float loadSeconds = 1.5f;
    bool failLoads = false;
    float interstitialSeconds = 3.f;
    float rewardedSeconds = 5.f;
    float firstInterstitialAfterSeconds = 300.f;
    float interstitialIntervalSeconds = 180.f;

    // The store's keys: the profile's first start, the last interstitial shown (wall-clock seconds).
    static constexpr const char* kFirstStartKey = "adsFirstStart";
    static constexpr const char* kLastInterstitialKey = "adsLastInterstitial";

    // The full-screen advert: the child "HouseAdCanvas", built when the service is created.
    engine::Ref<engine::GameObject> adCanvasGO;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    // What the offer is about, under its text.
    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> bannerGO;

    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadInterstitial(const std::string& adUnit) override { Load(Kind::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override { return Ready(Kind::Interstitial, adUnit); }
    void ShowInterstitial(const std::string& adUnit) override { Show(Kind::Interstitial, adUnit); }

    void LoadRewardedAd(const std::string& adUnit) override { Load(Kind::Rewarded, adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override { return Ready(Kind::Rewarded, adUnit); }
    void ShowRewardedAd(const std::string& adUnit) override { Show(Kind::Rewarded, adUnit); }

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void ShowBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;

    // Whether a key was given (the key itself cannot be read back).
    bool hasKey() const { return !key_.empty(); }
    bool IsShowingAd() const override { return showing_; }
    bool isShowing() const { return showing_; }
    // Whether the pacing lets an interstitial be shown now (loaded or not).
    bool interstitialDue() const;
    // Loads asked for and not yet answered, of either kind.
    int pendingLoads() const { return pendingLoads_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }

    // The advert's close button.
    void OnCloseClick();

    void Awake() override;
    void Update() override;
    // Esc, after every Update has seen the advert still up (so no screen under it takes the key too).
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class Kind { Interstitial, Rewarded };

    void Load(Kind kind, const std::string& adUnit);
    bool Ready(Kind kind, const std::string& adUnit) const;
    void Show(Kind kind, const std::string& adUnit);
    engine::Routine Initializing();
    engine::Routine LoadingAd(Kind kind, std::string adUnit);
    engine::Routine Countdown(Kind kind, std::string adUnit, float seconds);
    void BuildAdCanvas();
    void PauseGame();
    void ResumeGame();
    // A scale someone set while the advert holds the game becomes the one to give back.
    void TakeScaleSetMeanwhile();

    std::string key_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::map<std::string, bool> readyInterstitials_;
    std::map<std::string, bool> readyRewarded_;
    int pendingLoads_ = 0;
    bool showing_ = false;
    Kind showingKind_ = Kind::Interstitial;
    std::string showingUnit_;
    int shownCount_ = 0;
    engine::RoutineHandle countdown_;
    float timeScaleBeforeAd_ = 1.f;
    unsigned long scaleSetsSeen_ = 0;  // the scale's sets up to the advert's own last one
    bool pausedGame_ = false;
    bool canClose_ = false;  // the close button is offered
    std::string bannerUnit_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
};
