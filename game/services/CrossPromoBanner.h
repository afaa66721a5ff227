// CrossPromoBanner: a banner for another game of the publisher. After a delay it downloads the
// publisher's list of games, drops the running game and any entry whose bundle identifier is not
// well formed, picks one at random, downloads its picture and shows it on its canvas; a click
// opens that game's store page and hides the banner. Every download is bounded (size, time,
// redirects, pixels); a failure of any step leaves no banner and says why in one log line.
//
// The banner's canvas is its own root canvas and must start disabled; the component sits on it or
// below it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDownload.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/services/CrossGame.h"

class CrossPromoBanner : public engine::Behaviour {
public:
    using CrossGame = ::CrossGame;

    bool showOnStart = false;
    bool onceShow = false;
    float delay = 0.f;  // 0 or less: 0.15 s; set to -1 when not started at the first frame
    bool removeThisApp = false;
    // {0}: GetCompanyName(), {1}: the platform word. Empty: no promotion server, no banner.
    std::string bannerServerURL;
    engine::Ref<engine::Image> uiBannerImg;
    std::vector<CrossGame> tempBase;

    // What a download may take; a list is a few lines of text.
    engine::net::HttpLimits listLimits{5000, 10000, 64 * 1024, 3};
    // The picture is drawn in a 584 x 144 frame: reduced on the worker to what a sharp screen
    // shows there, it goes to the GPU in a frame without a stall.
    engine::net::ImageDownload::Limits pictureLimits{{5000, 15000, 4 * 1024 * 1024, 3}, 2048, 2048, 1280, 512};
    // Longer identifiers are no store's (a store address is built from it).
    static constexpr std::size_t kMaxBundleLength = 255;

    // The nearest canvas on this object or above it.
    engine::Canvas* CanvasBanner() const;

    // Starts the banner routine afresh (a routine already running is stopped).
    void Show();
    // The banner's click.
    void BtnBanner();
    // Parses a list text into tempBase (dropping entries with a malformed bundle identifier, said
    // in one log line), then RemoveThis().
    void Init(const std::string& _txtFile);
    // Drops the running game's own entry when removeThisApp is set.
    void RemoveThis();
    // The second part of the bundle identifier ("studio" of com.studio.game); empty without one.
    std::string GetCompanyName() const;

    // Dot-separated parts of letters, digits and '_', at least two and kMaxBundleLength characters at
    // most: what may go into a store address.
    static bool IsWellFormedBundle(const std::string& bundle);
    // `pattern` with {0} and {1} replaced.
    static std::string FormatAddress(const std::string& pattern, const std::string& arg0, const std::string& arg1);

    const std::string& appUrl() const { return bannerAppURL; }

    void Start() override;
    void OnDestroy() override;

protected:
    std::string bannerAppURL;  // the store link of the game on the banner, once shown

private:
    engine::Routine BannerRoutine();
    void cancelDownloads();

    engine::RoutineHandle routine_;
    int dropped_ = 0;  // by the last Init
    engine::net::HttpClient::RequestId listRequest_ = 0;
    engine::net::HttpClient::RequestId pictureRequest_ = 0;
};
