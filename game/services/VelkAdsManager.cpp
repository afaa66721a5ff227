/*
 * Runs the game's adverts from one manager: Awake picks the service and finds the fake advert's
 * parts, Start initialises the service, and its ready callback subscribes the handlers and asks
 * for the first loads. From then on the callbacks keep the cycle going, since a failed load, a
 * failed show, a payout and a close each lead to another load. The game asks for shows through the
 * public methods and hears the outcome through the static events. A debug switch sends shows to
 * the built-in fake canvas instead of the service.
 */
#include "game/services/VelkAdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/StaticInstance.h"
#include "game/services/HouseAdsSdk.h"
#include "game/ui/LangLabel.h"
#include "game/ui/UiKit.h"

namespace {
// Shared by both kinds of advert.
constexpr float kLoadRetrySeconds = 3.f;
constexpr float kBannerDelaySeconds = 2.f;
// The key of the service, handed over at initialisation only (never kept in a field that a
// debug view could show).
std::string SdkKey() {
    return Settings::current().ads.sdkKey;
}
}  // namespace

VelkAdsManager::VelkAdsManager() {
    // Invoke finds a delayed method by these names, so each string must match the one passed to
    // Invoke in the load-failure handlers and in ShowBanner.
    RegisterMethod("LoadMaxInterstitial", [this] { LoadMaxInterstitial(); });
    RegisterMethod("LoadMaxRewardedAd", [this] { LoadMaxRewardedAd(); });
    RegisterMethod("CreateBanner", [this] { CreateBanner(); });
}

void VelkAdsManager::ApplySettings(const Settings::Ads& ads) {
    isDebugAds = ads.isDebugAds;
    isNeedBanner = ads.isNeedBanner;
    maxInterstitialId = ads.interstitialId;
    maxRewardedId = ads.rewardedId;
    maxBannerId = ads.bannerId;
    maxBannerType = ads.bannerPosition;
    isUsedMediationSDK = ads.isUsedMediationSDK;
}

void VelkAdsManager::Awake() {
    // The run keeps its first manager; a scene that brings another one loses it.
    if (!StaticInstance::KeepFirstForTheRun(Instance, this)) {
        // Start still checks this flag, so a rejected copy never initialises a service of its own.
        duplicate_ = true;
        return;
    }
    // The engine's pointer events serve every scene of the run, so there is no per-scene event
    // system that could be missing here.

    if (Settings::isLoaded()) ApplySettings(Settings::current().ads);

    // References assigned beforehand win; the search by name only fills the empty ones. A missing
    // canvas stays null, which the later uses of adCanvasGO test for.
    if (!adCanvasGO) {
        if (engine::Transform* t = transform()->Find("AdCanvas")) adCanvasGO = t->gameObject();
    }
    if (adCanvasGO) {
        engine::Transform* c = adCanvasGO->transform();
        if (!fakeAdevertText)
            if (engine::Transform* t = c->Find("FakeMessageText"))
                fakeAdevertText = t->gameObject()->GetComponent<engine::Text>();
        if (!fakeAdevertButton)
            if (engine::Transform* t = c->Find("CloseButton"))
                fakeAdevertButton = t->gameObject()->GetComponent<engine::Button>();
    }
    if (fakeAdevertButton) fakeAdevertButton->onClick.AddListener(this, &VelkAdsManager::CloseFakeAd);
    // Hides the canvas in whatever state the template was left. This is the ordinary close path,
    // so InterstitialCompleted is raised here too.
    CloseFakeAd();

    if (!sdk) sdk = GetComponent<IAdsSdk>();
    if (!sdk) sdk = gameObject()->AddComponent<HouseAdsSdk>();
}

void VelkAdsManager::Start() {
    if (duplicate_) return;
    if (isUsedMediationSDK) InitMediationSDK();
}

void VelkAdsManager::LateUpdate() {
    if (adCanvasGO && adCanvasGO->activeSelf() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) CloseFakeAd();
}

void VelkAdsManager::OnDestroy() {
    // Only the kept manager clears the static reference; a copy being destroyed must leave it
    // pointing at the first one.
    if (Instance.get() == this) Instance.reset();
}

// ---- the service ----

void VelkAdsManager::InitMediationSDK() {
    if (!sdk) return;
    // Subscribed before InitializeSdk, so the ready answer cannot be missed however soon it comes.
    // The key also has to be set before initialising.
    sdk->OnSdkInitialized.Add(this, &VelkAdsManager::OnSdkInitialized);
    sdk->SetSdkKey(SdkKey());
    sdk->InitializeSdk();
}

void VelkAdsManager::OnSdkInitialized() {
    InitializeInterstitial();
    InitializeRewarded();
}

void VelkAdsManager::InitializeInterstitial() {
    // The handlers go in before the first load, so that load's failure already reaches the retry.
    sdk->OnInterstitialLoaded.Add(this, &VelkAdsManager::OnInterstitialLoaded);
    sdk->OnInterstitialLoadFailed.Add(this, &VelkAdsManager::OnInterstitialLoadFailed);
    sdk->OnInterstitialFailedToDisplay.Add(this, &VelkAdsManager::OnInterstitialFailedToDisplay);
    sdk->OnInterstitialHidden.Add(this, &VelkAdsManager::OnInterstitialHidden);
    LoadMaxInterstitial();
}

void VelkAdsManager::InitializeRewarded() {
    sdk->OnRewardedLoaded.Add(this, &VelkAdsManager::OnRewardedLoaded);
    sdk->OnRewardedLoadFailed.Add(this, &VelkAdsManager::OnRewardedLoadFailed);
    sdk->OnRewardedFailedToDisplay.Add(this, &VelkAdsManager::OnRewardedFailedToDisplay);
    sdk->OnRewardedDisplayed.Add(this, &VelkAdsManager::OnRewardedDisplayed);
    sdk->OnRewardedHidden.Add(this, &VelkAdsManager::OnRewardedHidden);
    sdk->OnRewardedReceivedReward.Add(this, &VelkAdsManager::OnRewardedReceivedReward);
    LoadMaxRewardedAd();
}

void VelkAdsManager::LoadMaxInterstitial() {
    // The id is read at each call, so ids changed by ApplySettings take effect from the next load.
    if (sdk) sdk->LoadInterstitial(maxInterstitialId);
}

void VelkAdsManager::LoadMaxRewardedAd() {
    if (sdk) sdk->LoadRewardedAd(maxRewardedId);
}

// ---- interstitial callbacks ----

void VelkAdsManager::OnInterstitialLoaded(const std::string&) {}

// The retry has no limit: a load that fails at 10 s of game time is asked for again at 13 s, and
// so on until one succeeds.
void VelkAdsManager::OnInterstitialLoadFailed(const std::string&, int) {
    // Error codes are not told apart: every failed load is tried again a little later.
    Invoke("LoadMaxInterstitial", kLoadRetrySeconds);
}

// Reloads at once, without the retry delay, and does not raise InterstitialCompleted because
// nothing was shown.
void VelkAdsManager::OnInterstitialFailedToDisplay(const std::string&, int) {
    LoadMaxInterstitial();
}

// Listeners run first, before the next interstitial is requested.
void VelkAdsManager::OnInterstitialHidden(const std::string&) {
    InterstitialCompleted.Invoke();
    LoadMaxInterstitial();
}

// ---- rewarded callbacks ----

void VelkAdsManager::OnRewardedLoaded(const std::string&) {}

void VelkAdsManager::OnRewardedLoadFailed(const std::string&, int) {
    Invoke("LoadMaxRewardedAd", kLoadRetrySeconds);
}

void VelkAdsManager::OnRewardedFailedToDisplay(const std::string&, int) {
    LoadMaxRewardedAd();
}

void VelkAdsManager::OnRewardedDisplayed(const std::string&) {}

// An advert that paid comes through here as well as through the reward handler, so listeners
// cannot read this event alone as a refusal.
void VelkAdsManager::OnRewardedHidden(const std::string&) {
    IncentivizedIncomplited.Invoke();
    LoadMaxRewardedAd();
}

// The label and amount from the service are ignored; what the reward is worth is left to the
// event's listeners.
void VelkAdsManager::OnRewardedReceivedReward(const std::string&, const std::string&, int) {
    IncentivizedComplited.Invoke();
    LoadMaxRewardedAd();
}

// ---- readiness ----

bool VelkAdsManager::IsAvailableRewardedAds() const {
    // Asks the service even when isDebugAds is set, so readiness says nothing about the fake
    // advert.
    return sdk && sdk->IsRewardedAdReady(maxRewardedId);
}
bool VelkAdsManager::IsAvailableInterstitialAds() const {
    return sdk && sdk->IsInterstitialReady(maxInterstitialId);
}
bool VelkAdsManager::IsAvailableRewarded() {
    return Instance && Instance->IsAvailableRewardedAds();
}
bool VelkAdsManager::IsAvailableInterstitial() {
    return Instance && Instance->IsAvailableInterstitialAds();
}

bool VelkAdsManager::IsShowingAdvert() {
    const VelkAdsManager* m = Instance.get();
    return m && ((m->adCanvasGO && m->adCanvasGO->activeSelf()) || (m->sdk && m->sdk->IsShowingAd()));
}

// ---- showing ----

void VelkAdsManager::ShowInterstitial() {
    // The debug switch is tested first, so with it on the service is not asked to show anything,
    // even if it has an advert ready.
    if (isDebugAds)
        ShowFakeAd("Interstitial");
    else if (sdk)
        sdk->ShowInterstitial(maxInterstitialId);
}

void VelkAdsManager::ShowRewarded() {
    if (isDebugAds)
        ShowFakeAd("Incentivized");
    else if (sdk)
        sdk->ShowRewardedAd(maxRewardedId);
}

void VelkAdsManager::ShowFakeAd(const std::string& message) {
    if (adCanvasGO) adCanvasGO->SetActive(true);
    LangLabel::Set(fakeAdevertText.get(), message);
}

void VelkAdsManager::CloseFakeAd() {
    if (adCanvasGO) adCanvasGO->SetActive(false);
    // Even a fake rewarded advert closes as an interstitial: it pays nothing.
    InterstitialCompleted.Invoke();
}

// ---- banner ----

void VelkAdsManager::ShowBanner() {
    // The switch is tested when the banner is asked for, not when the delay ends.
    if (isNeedBanner) Invoke("CreateBanner", kBannerDelaySeconds);
}

void VelkAdsManager::CreateBanner() {
    if (!sdk) return;
    // The banner must exist before it can be shown, and both calls use the same id.
    sdk->CreateBanner(maxBannerId, maxBannerType);
    sdk->ShowBanner(maxBannerId);
}

void VelkAdsManager::HideBanner() {
    if (sdk) sdk->DestroyBanner(maxBannerId);
}

void VelkAdsManager::LoadInterstitialAdsTest() {
    // Tests the switch rather than the pointer, because Awake provides a service even when
    // mediation is off.
    if (isUsedMediationSDK) LoadMaxInterstitial();
}

void VelkAdsManager::LoadRewardAdsTest() {
    if (isUsedMediationSDK) LoadMaxRewardedAd();
}

// ---- templates ----

engine::GameObject* VelkAdsManager::BuildFakeAdCanvas(engine::GameObject* managerObject) {
    using P = UiKit::Place;
    // Awake looks up this name and the names of the message and close button below, so renaming
    // one here means renaming it there.
    engine::GameObject* canvas = UiKit::Canvas("AdCanvas", 1000, managerObject);
    UiKit::Panel("Backdrop", canvas, P::Fill(), engine::Color::FromBytes(60, 20, 70, 245), 0);
    UiKit::Label("Caption", canvas, P::At({0.5f, 0.5f}, {0.f, 160.f}, {1200.f, 80.f}), "ads.test_title", 56,
                 UiPalette::kMuted);
    // Left empty because ShowFakeAd fills it with the kind of advert each time.
    UiKit::Label("FakeMessageText", canvas, P::At({0.5f, 0.5f}, {0.f, 40.f}, {1200.f, 120.f}), "", 96,
                 UiPalette::kOrange);
    UiKit::Button("CloseButton", canvas, P::At({0.5f, 0.5f}, {0.f, -160.f}, {360.f, 110.f}), "common.close");
    // IsShowingAdvert reads this active state, so a template left visible would count as an advert
    // covering the game.
    canvas->SetActive(false);
    return canvas;
}
