// Settings: the authored switches of data/settings.json — the advert service's key, ad unit ids and
// switches, and how the house adverts behave — checked when loaded. A bad file is refused with one
// line naming the file, the field and the reason (never the key's value); what was loaded before
// stays, and before any load the safe defaults below hold (no adverts at all).
#pragma once

#include <string>

#include "game/core/OnlineSettings.h"

class Settings {
public:
    // Where a banner sits; the numbers are the advert service's own.
    enum class BannerPosition { TopLeft = 0, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

    struct Ads {
        // Secret of the advert service: 86 letters, digits, '-' or '_'. Never log or show it.
        std::string sdkKey;
        std::string interstitialId;
        std::string rewardedId;
        std::string bannerId;
        BannerPosition bannerPosition = BannerPosition::BottomCenter;
        bool isDebugAds = false;
        bool isNeedBanner = false;
        bool isUsedMediationSDK = false;
    };
    // The game's own stand-in advert service.
    struct HouseAds {
        float loadSeconds = 1.5f;         // real time from a load request to its answer
        bool failLoads = false;           // every load fails (to try the retry path)
        float interstitialSeconds = 3.f;  // before an interstitial may be closed
        float rewardedSeconds = 5.f;      // a rewarded advert pays once watched this long
        // As a network paces its interstitials: none is ready this long after the profile's first
        // start, then at most one per interval (seconds of the wall clock). Rewarded adverts are not paced.
        float firstInterstitialAfterSeconds = 300.f;
        float interstitialIntervalSeconds = 180.f;
    };

    // Which gear shop the menu is built with: the one-item showroom or the card list. A choice of
    // the game's make-up, never the player's: the two keep their bought flags apart.
    enum class ShopLayout { Showroom = 0, Cards };

    static constexpr const char* kFileName = "settings.json";
    static constexpr std::size_t kSdkKeyLength = 86;

    Ads ads;
    HouseAds houseAds;
    OnlineSettings online;  // promotion banner, links, network time
    ShopLayout shopLayout = ShopLayout::Showroom;

    // Checks `text` and fills `out`. On failure returns false, leaves `out` alone and sets `error`
    // to "<source>: <field>: <reason>".
    static bool Parse(const std::string& text, const std::string& source, Settings& out, std::string& error);
    // Reads and checks a file; on success it becomes current().
    static bool Load(const std::string& path, std::string& error);
    static const Settings& current();
    static bool isLoaded() { return loaded_; }
    // Replaces what is in force (tests and tools).
    static void Use(const Settings& s);
    // Back to the defaults (tests).
    static void Clear();

private:
    static Settings& storage();
    static inline bool loaded_ = false;
};
