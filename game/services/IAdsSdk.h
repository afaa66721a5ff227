// IAdsSdk: what the game asks of an advertising-mediation service — a key and an initialisation,
// interstitial and rewarded adverts loaded, tested and shown by ad unit id, banners — and the
// callbacks it answers with. An implementation raises every callback on the main thread, during a
// frame, never from inside another thread. It is a component so the service can keep its own timers.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/Settings.h"

class IAdsSdk : public engine::Component {
public:
    using BannerPosition = Settings::BannerPosition;

    engine::Event<> OnSdkInitialized;

    engine::Event<const std::string&> OnInterstitialLoaded;                // ad unit
    engine::Event<const std::string&, int> OnInterstitialLoadFailed;       // ad unit, error code
    engine::Event<const std::string&, int> OnInterstitialFailedToDisplay;  // ad unit, error code
    engine::Event<const std::string&> OnInterstitialHidden;                // ad unit

    engine::Event<const std::string&> OnRewardedLoaded;
    engine::Event<const std::string&, int> OnRewardedLoadFailed;
    engine::Event<const std::string&, int> OnRewardedFailedToDisplay;
    engine::Event<const std::string&> OnRewardedDisplayed;
    engine::Event<const std::string&> OnRewardedHidden;
    // Ad unit, reward label, reward amount: the advert was watched to the end.
    engine::Event<const std::string&, const std::string&, int> OnRewardedReceivedReward;

    // The key is a secret: implementations keep it to themselves and never log or show it.
    virtual void SetSdkKey(const std::string& key) = 0;
    // Answers with OnSdkInitialized once ready.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;

    // A full-screen advert is on show.
    virtual bool IsShowingAd() const { return false; }

    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
};
