#include "game/services/HouseAdsSdk.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/art/FishPicture.h"
#include "game/art/GearIconArt.h"
#include "game/art/MedalArt.h"
#include "game/ui/LangLabel.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiKit.h"

namespace {
// The close button's place from the top right corner, and its size, in canvas units.
constexpr engine::Vector2 kCloseAt{-150.f, -90.f};
constexpr engine::Vector2 kCloseSize{220.f, 90.f};
constexpr float kCountdownGap = 20.f;
// About the characters of the offer's text that fit the card's width.
constexpr int kMessageLineChars = 46;
}  // namespace

namespace {

// What an offer shows under its text.
enum class AdPicture { Shark, BestRod, GoldCup };
constexpr int kReefSharkId = 15;  // its place in the fish catalogue

struct HouseAdvert {
    const char* title;
    const char* message;
    AdPicture picture;
};
// The game's own offers, shown in turn (never drawn at random: showing an advert must not move
// the game's seeded draws).
constexpr std::array<HouseAdvert, 3> kAdverts{{
    {"ads.house.sea_title", "ads.house.sea_text", AdPicture::Shark},
    {"ads.house.rod_title", "ads.house.rod_text", AdPicture::BestRod},
    {"ads.house.ladder_title", "ads.house.ladder_text", AdPicture::GoldCup},
}};

// The offer's picture, painted the first time it is shown (each painter keeps what it made).
std::shared_ptr<engine::Sprite> PictureOf(AdPicture picture) {
    switch (picture) {
        case AdPicture::Shark:
            return game::art::FishPicture::PictureSprite(kReefSharkId, 450, 210);
        case AdPicture::BestRod:
            return game::art::GearIconArt::Rod(11);
        case AdPicture::GoldCup:
            return game::art::MedalArt::Medal(game::art::MedalArt::Emblem::Cup, 2);
    }
    return nullptr;
}

void ShowPicture(engine::Image& image, AdPicture picture) {
    const std::shared_ptr<engine::Sprite> sprite = PictureOf(picture);
    image.gameObject()->SetActive(sprite != nullptr);
    if (!sprite) return;
    image.setSprite(sprite);
    // Fitted inside its box: the pictures are of different shapes.
    image.setPreserveAspect(true);
}

// Wall-clock seconds, as the pacing keeps them in the store.
long long NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::Now().time_since_epoch()).count();
}

// The instant kept under `key`; stamped now when there is none (or it cannot be read).
long long Stamp(const char* key) {
    const std::string text = engine::Prefs::GetString(key, "");
    char* end = nullptr;
    const long long at = std::strtoll(text.c_str(), &end, 10);
    if (!text.empty() && end && *end == '\0') return at;
    const long long now = NowSeconds();
    engine::Prefs::SetString(key, std::to_string(now));
    return now;
}

// Seconds since the instant kept under `key`, or -1 when none is kept. A clock set back before it
// holds nothing back.
long long SecondsSince(const char* key) {
    if (!engine::Prefs::HasKey(key)) return -1;
    const long long since = NowSeconds() - Stamp(key);
    return since < 0 ? std::numeric_limits<long long>::max() : since;
}

// Anchor of a banner at each position, in the order of Settings::BannerPosition.
constexpr std::array<engine::Vector2, 7> kBannerAnchors{
    {{0.f, 1.f}, {0.5f, 1.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.5f, 0.f}, {1.f, 0.f}}};

}  // namespace

void HouseAdsSdk::Awake() {
    if (Settings::isLoaded()) {
        const Settings::HouseAds& h = Settings::current().houseAds;
        loadSeconds = h.loadSeconds;
        failLoads = h.failLoads;
        interstitialSeconds = h.interstitialSeconds;
        rewardedSeconds = h.rewardedSeconds;
        firstInterstitialAfterSeconds = h.firstInterstitialAfterSeconds;
        interstitialIntervalSeconds = h.interstitialIntervalSeconds;
    }
    // The first start of this profile is when the service first meets it.
    Stamp(kFirstStartKey);
    if (!adCanvasGO) BuildAdCanvas();
}

void HouseAdsSdk::SetSdkKey(const std::string& key) {
    key_ = key;
}

void HouseAdsSdk::InitializeSdk() {
    if (initialized_ || initializing_) return;
    if (key_.empty()) {
        engine::Debug::LogError(
            "HouseAdsSdk: no SDK key was set; set ads.sdkKey in data/settings.json. Adverts stay off");
        return;
    }
    initializing_ = true;
    StartRoutine(Initializing());
}

engine::Routine HouseAdsSdk::Initializing() {
    co_await engine::WaitRealtime(kInitSeconds);
    initializing_ = false;
    initialized_ = true;
    OnSdkInitialized.Invoke();
}

void HouseAdsSdk::Load(Kind kind, const std::string& adUnit) {
    ++pendingLoads_;
    StartRoutine(LoadingAd(kind, adUnit));
}

engine::Routine HouseAdsSdk::LoadingAd(Kind kind, std::string adUnit) {
    co_await engine::WaitRealtime(loadSeconds);
    --pendingLoads_;
    const int error = !initialized_ ? kErrorNotInitialized : failLoads ? kErrorNoFill : 0;
    auto& ready = kind == Kind::Interstitial ? readyInterstitials_ : readyRewarded_;
    if (error != 0) {
        if (kind == Kind::Interstitial)
            OnInterstitialLoadFailed.Invoke(adUnit, error);
        else
            OnRewardedLoadFailed.Invoke(adUnit, error);
        co_return;
    }
    ready[adUnit] = true;
    if (kind == Kind::Interstitial)
        OnInterstitialLoaded.Invoke(adUnit);
    else
        OnRewardedLoaded.Invoke(adUnit);
}

bool HouseAdsSdk::Ready(Kind kind, const std::string& adUnit) const {
    const auto& ready = kind == Kind::Interstitial ? readyInterstitials_ : readyRewarded_;
    const auto it = ready.find(adUnit);
    return it != ready.end() && it->second && (kind == Kind::Rewarded || interstitialDue());
}

bool HouseAdsSdk::interstitialDue() const {
    // A profile whose first start is not kept (the store was cleared) starts its wait again.
    const long long sinceFirst = SecondsSince(kFirstStartKey);
    if (sinceFirst < 0) {
        Stamp(kFirstStartKey);
        return firstInterstitialAfterSeconds <= 0.f;
    }
    if (static_cast<double>(sinceFirst) < firstInterstitialAfterSeconds) return false;
    const long long sinceLast = SecondsSince(kLastInterstitialKey);
    return sinceLast < 0 || static_cast<double>(sinceLast) >= interstitialIntervalSeconds;
}

void HouseAdsSdk::Show(Kind kind, const std::string& adUnit) {
    const int error = showing_ ? kErrorAlreadyShowing : !Ready(kind, adUnit) ? kErrorNotReady : 0;
    if (error != 0) {
        if (kind == Kind::Interstitial)
            OnInterstitialFailedToDisplay.Invoke(adUnit, error);
        else
            OnRewardedFailedToDisplay.Invoke(adUnit, error);
        return;
    }
    // A loaded advert is shown once; the caller loads the next.
    (kind == Kind::Interstitial ? readyInterstitials_ : readyRewarded_)[adUnit] = false;
    showing_ = true;
    showingKind_ = kind;
    showingUnit_ = adUnit;
    if (kind == Kind::Interstitial) engine::Prefs::SetString(kLastInterstitialKey, std::to_string(NowSeconds()));

    const HouseAdvert& ad = kAdverts[static_cast<std::size_t>(shownCount_++) % kAdverts.size()];
    LangLabel::Set(titleText.get(), ad.title);
    // Each line of the offer broken evenly across the card.
    LangLabel::SetShaped(messageText.get(), ad.message, {},
                         [](std::string t) { return Tutorial::EvenLines(t, kMessageLineChars); });
    if (pictureImage) ShowPicture(*pictureImage, ad.picture);
    // A rewarded advert may be left at any time (without its reward); an interstitial once its
    // countdown has run.
    canClose_ = false;
    if (closeButton) closeButton->gameObject()->SetActive(kind == Kind::Rewarded);
    if (countdownText)
        if (auto* rt = countdownText->GetComponent<engine::RectTransform>()) {
            const bool beside = kind == Kind::Rewarded;
            rt->setAnchoredPosition(
                beside ? kCloseAt - engine::Vector2(0.5f * (kCloseSize.x + 420.f) + kCountdownGap, 0.f) : kCloseAt);
            countdownText->setAlignment(beside ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleCenter);
        }
    if (adCanvasGO) adCanvasGO->SetActive(true);
    PauseGame();
    if (kind == Kind::Rewarded) OnRewardedDisplayed.Invoke(adUnit);
    countdown_ =
        StartRoutine(Countdown(kind, adUnit, kind == Kind::Interstitial ? interstitialSeconds : rewardedSeconds));
}

engine::Routine HouseAdsSdk::Countdown(Kind kind, std::string adUnit, float seconds) {
    const char* what = kind == Kind::Interstitial ? "ads.close_in" : "ads.reward_in";
    int left = static_cast<int>(std::ceil(seconds));
    if (left > 0) {
        LangLabel::Set(countdownText.get(), what, {Lang::Num("count", left)});
        co_await engine::WaitRealtime(seconds - static_cast<float>(left - 1));
        while (--left > 0) {
            LangLabel::Set(countdownText.get(), what, {Lang::Num("count", left)});
            co_await engine::WaitRealtime(1.0);
        }
    }
    countdown_ = {};
    canClose_ = true;
    if (kind == Kind::Interstitial) {
        if (countdownText) countdownText->setText("");
        if (closeButton) closeButton->gameObject()->SetActive(true);
    } else {
        LangLabel::Set(countdownText.get(), "ads.reward_earned");
        OnRewardedReceivedReward.Invoke(adUnit, kRewardLabel, kRewardAmount);
    }
}

void HouseAdsSdk::OnCloseClick() {
    if (!showing_) return;
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
    showing_ = false;
    if (adCanvasGO) adCanvasGO->SetActive(false);
    // Before the callbacks, which may set a scale of their own.
    ResumeGame();
    const std::string unit = showingUnit_;
    if (showingKind_ == Kind::Interstitial)
        OnInterstitialHidden.Invoke(unit);
    else
        OnRewardedHidden.Invoke(unit);
}

void HouseAdsSdk::PauseGame() {
    timeScaleBeforeAd_ = engine::Time::timeScale();
    engine::Time::setTimeScale(0.f);
    scaleSetsSeen_ = engine::Time::timeScaleSets();
    pausedGame_ = true;
    engine::Application::SetPaused(true);
}

void HouseAdsSdk::ResumeGame() {
    if (!pausedGame_) return;
    TakeScaleSetMeanwhile();
    pausedGame_ = false;
    engine::Application::SetPaused(false);
    engine::Time::setTimeScale(timeScaleBeforeAd_);
}

void HouseAdsSdk::TakeScaleSetMeanwhile() {
    if (engine::Time::timeScaleSets() == scaleSetsSeen_) return;
    // Whatever set a scale while the advert is up (a scene that starts under it, the tutorial or
    // the end-of-game menu pausing) gets it when the advert closes; until then the game stays still.
    timeScaleBeforeAd_ = engine::Time::timeScale();
    if (timeScaleBeforeAd_ != 0.f) engine::Time::setTimeScale(0.f);
    scaleSetsSeen_ = engine::Time::timeScaleSets();
}

void HouseAdsSdk::Update() {
    if (pausedGame_) TakeScaleSetMeanwhile();
}

void HouseAdsSdk::LateUpdate() {
    if (showing_ && canClose_ && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnCloseClick();
}

void HouseAdsSdk::OnDestroy() {
    ResumeGame();
}

void HouseAdsSdk::CreateBanner(const std::string& adUnit, BannerPosition position) {
    using P = UiKit::Place;
    DestroyBanner(bannerUnit_);
    bannerUnit_ = adUnit;
    bannerPosition_ = position;
    const engine::Vector2 anchor = kBannerAnchors[static_cast<std::size_t>(position)];
    // Canvas units: shift the strip inside the screen from its anchor.
    const engine::Vector2 offset{(0.5f - anchor.x) * 1000.f, (0.5f - anchor.y) * 130.f};
    engine::GameObject* canvas = UiKit::Canvas("HouseBannerCanvas", 900, gameObject());
    UiKit::Panel("Banner", canvas, P::At(anchor, offset, {1000.f, 130.f}), UiPalette::kNavyLight, 20);
    UiKit::Label("BannerText", canvas, P::At(anchor, offset, {960.f, 110.f}), "ads.banner", 40, UiPalette::kOrange);
    canvas->SetActive(false);
    bannerGO = canvas;
}

void HouseAdsSdk::ShowBanner(const std::string& adUnit) {
    if (bannerGO && adUnit == bannerUnit_) bannerGO->SetActive(true);
}

void HouseAdsSdk::DestroyBanner(const std::string& adUnit) {
    if (!bannerGO || adUnit != bannerUnit_) return;
    engine::Object::Destroy(bannerGO.get());
    bannerGO.reset();
    bannerUnit_.clear();
}

void HouseAdsSdk::BuildAdCanvas() {
    using P = UiKit::Place;
    // Above every screen of the game; the backdrop takes every touch while an advert is up.
    engine::GameObject* canvas = UiKit::Canvas("HouseAdCanvas", 1000, gameObject());
    UiKit::Panel("Backdrop", canvas, P::Fill(), engine::Color::FromBytes(12, 40, 70), 0);
    UiKit::Label("AdTag", canvas, P::At({0.f, 1.f}, {110.f, -50.f}, {180.f, 50.f}), "ads.badge", 34, UiPalette::kMuted);
    engine::Image* card =
        UiKit::Panel("Card", canvas, P::At({0.5f, 0.5f}, {0.f, 0.f}, {1400.f, 700.f}), UiPalette::kNavy, 48);
    // Title, offer and its picture down the card.
    titleText = UiKit::Label("AdTitle", card->gameObject(), P::At({0.5f, 1.f}, {0.f, -110.f}, {1300.f, 120.f}), "", 90,
                             UiPalette::kOrange);
    messageText =
        UiKit::Label("AdMessage", card->gameObject(), P::At({0.5f, 0.5f}, {0.f, 60.f}, {1300.f, 220.f}), "", 48);
    // On a patch of the game's water: the dark card alone would swallow the pictures.
    engine::RectTransform* patch =
        UiKit::Rect("AdPicturePatch", card->gameObject(), {0.5f, 0.f}, {0.f, 160.f}, {560.f, 240.f});
    UiKit::Rounded(patch, UiKit::kRadiusPanel, engine::Color::FromBytes(64, 170, 214))->setRaycastTarget(false);
    engine::RectTransform* picture = UiKit::Rect("AdPicture", patch->gameObject(), P::Fill(20.f));
    pictureImage = picture->gameObject()->AddComponent<engine::Image>();
    pictureImage->setRaycastTarget(false);
    // The countdown and the close button share the top right corner: an interstitial counts down
    // where its button will appear, a rewarded advert beside the button it can already be left by.
    countdownText = UiKit::Label("CountdownText", canvas, P::At({1.f, 1.f}, kCloseAt, {420.f, 90.f}), "", 40);
    closeButton = UiKit::Button("CloseButton", canvas, P::At({1.f, 1.f}, kCloseAt, kCloseSize), "common.close",
                                UiPalette::kNavyLight, 34, UiPalette::kWhite);
    closeButton->onClick.AddListener(this, &HouseAdsSdk::OnCloseClick);
    canvas->SetActive(false);
    adCanvasGO = canvas;
}
