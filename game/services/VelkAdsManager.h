// VelkAdsManager: the one advert service of the run, reached through its static Instance. It
// survives scene loads (a later copy destroys itself), starts the advertising-mediation service at
// its first frame, keeps one interstitial and one rewarded advert loaded (reloading after every
// show, retrying a failed load 3 s of game time later) and tells the game through three static
// events when an interstitial closes and when a rewarded advert pays or closes. With isDebugAds it
// shows its own fake advert ("AdCanvas") instead. Its switches and ids come from Settings when
// created; the key is handed to the service and never logged.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/services/IAdsSdk.h"

class VelkAdsManager : public engine::Component {
public:
    VelkAdsManager();

    bool isDebugAds = false;
    bool isNeedBanner = false;
    std::string maxInterstitialId;
    std::string maxRewardedId;
    std::string maxBannerId;
    Settings::BannerPosition maxBannerType = Settings::BannerPosition::BottomCenter;
    bool isUsedMediationSDK = false;

    static inline engine::Ref<VelkAdsManager> Instance;

    engine::Ref<engine::GameObject> adCanvasGO;
    engine::Ref<engine::Text> fakeAdevertText;
    engine::Ref<engine::Button> fakeAdevertButton;

    // Raised when a rewarded advert pays out.
    static inline engine::Event<> IncentivizedComplited;
    // Raised whenever a rewarded advert closes, also after one that paid.
    static inline engine::Event<> IncentivizedIncomplited;
    // Raised when an interstitial closes, and when the fake advert closes.
    static inline engine::Event<> InterstitialCompleted;

    // The mediation service; when unset at creation, the one on this object, else a new house
    // service added here.
    engine::Ref<IAdsSdk> sdk;

    // A rewarded / interstitial advert is loaded and ready (false with no live manager).
    static bool IsAvailableRewarded();
    static bool IsAvailableInterstitial();
    // A full-screen advert (the service's or the fake one) covers the game; keys are its own then.
    static bool IsShowingAdvert();
    bool IsAvailableRewardedAds() const;
    bool IsAvailableInterstitialAds() const;

    // Shows an interstitial; nothing waits for it. Readiness is not tested: a failed show reloads.
    void ShowInterstitial();
    void ShowRewarded();
    // Creates and shows the banner 2 s of game time later, when banners are wanted.
    void ShowBanner();
    void HideBanner();

    // Debug panel operations: load an advert now (only with the mediation service in use).
    void LoadInterstitialAdsTest();
    void LoadRewardAdsTest();
    void LoadBannerAdsTest() {}

    // Copies the switches and ids of the settings (done at creation when settings are loaded).
    void ApplySettings(const Settings::Ads& ads);

    // The fake advert's template under the manager's object: "AdCanvas" with "FakeMessageText"
    // and "CloseButton", hidden.
    static engine::GameObject* BuildFakeAdCanvas(engine::GameObject* managerObject);

    void Awake() override;
    void Start() override;
    // Esc closes the fake advert, after every Update has seen it up.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool duplicate_ = false;

    void InitMediationSDK();
    void OnSdkInitialized();
    void InitializeInterstitial();
    void InitializeRewarded();
    void LoadMaxInterstitial();
    void LoadMaxRewardedAd();
    void CreateBanner();
    void ShowFakeAd(const std::string& message);
    void CloseFakeAd();

    void OnInterstitialLoaded(const std::string& adUnit);
    void OnInterstitialLoadFailed(const std::string& adUnit, int errorCode);
    void OnInterstitialFailedToDisplay(const std::string& adUnit, int errorCode);
    void OnInterstitialHidden(const std::string& adUnit);
    void OnRewardedLoaded(const std::string& adUnit);
    void OnRewardedLoadFailed(const std::string& adUnit, int errorCode);
    void OnRewardedFailedToDisplay(const std::string& adUnit, int errorCode);
    void OnRewardedDisplayed(const std::string& adUnit);
    void OnRewardedHidden(const std::string& adUnit);
    void OnRewardedReceivedReward(const std::string& adUnit, const std::string& label, int amount);
};
