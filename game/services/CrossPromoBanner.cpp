/*
 * Runs a promotion banner as one coroutine: wait, fetch the game list, parse it, pick a game,
 * fetch its picture, then turn the canvas on. Each download's callback fills a shared record that
 * the routine polls once a frame, and a failed download or an empty list ends the routine with the
 * canvas untouched. Start decides whether to run at all, and Show stops an earlier run before
 * starting another. Request ids are members so that Show and OnDestroy can cancel them; 0 means
 * nothing is in flight.
 */
#include "game/services/CrossPromoBanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/services/CrossPromoData.h"

using engine::Debug;
using engine::net::HttpClient;
using engine::net::HttpResponse;
using engine::net::ImageDownload;

namespace {
// What a download's answer leaves for the routine; shared, since the banner may be gone first.
struct Pending {
    bool done = false;
    bool ok = false;
    std::string text;
    std::string error;
    std::shared_ptr<engine::Texture> picture;
};

// Cuts at each character found in separators. With skipEmpty off, "a;;b" gives a, an empty piece
// and b, so field positions hold; with it on, a CR LF pair makes no blank line.
std::vector<std::string> SplitAny(const std::string& s, const char* separators, bool skipEmpty) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        // strchr also matches the terminator of separators, so without the second test a zero byte
        // in the text would split it.
        if (std::strchr(separators, c) && c != '\0') {
            if (!skipEmpty || !cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!skipEmpty || !cur.empty()) out.push_back(cur);
    return out;
}
}  // namespace

engine::Canvas* CrossPromoBanner::CanvasBanner() const {
    return GetComponentInParent<engine::Canvas>();
}

std::string CrossPromoBanner::GetCompanyName() const {
    const std::vector<std::string> parts = SplitAny(engine::Application::identifier(), ".", false);
    return parts.size() > 1 ? parts[1] : std::string();
}

bool CrossPromoBanner::IsWellFormedBundle(const std::string& bundle) {
    if (bundle.size() > kMaxBundleLength) return false;
    const std::vector<std::string> parts = SplitAny(bundle, ".", false);
    if (parts.size() < 2) return false;
    for (const std::string& p : parts) {
        // The split keeps empty pieces, so a leading, trailing or doubled dot is refused here.
        if (p.empty()) return false;
        for (unsigned char c : p)
            if (!std::isalnum(c) && c != '_') return false;
    }
    return true;
}

std::string CrossPromoBanner::FormatAddress(const std::string& pattern, const std::string& arg0,
                                            const std::string& arg1) {
    std::string out;
    // One pass over the pattern, so a marker inside an inserted value is not replaced in turn. The
    // step of 2 plus the loop's own skips a marker's three characters.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += arg0;
            i += 2;
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            out += arg1;
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void CrossPromoBanner::Init(const std::string& _txtFile) {
    tempBase.clear();
    int& dropped = dropped_;
    dropped = 0;
    for (const std::string& line : SplitAny(_txtFile, "\r\n", true)) {
        const std::vector<std::string> fields = SplitAny(line, ";,", false);
        // A line with fewer than two fields is not counted in dropped_, which BannerRoutine reads
        // to tell whether Init has already logged a reason.
        if (fields.size() < 2) continue;
        // The bundle identifier goes into a store address: only a well-formed one may.
        if (!IsWellFormedBundle(fields[1])) {
            ++dropped;
            continue;
        }
        tempBase.emplace_back(fields[0], fields[1], fields.size() > 2 ? fields[2] : std::string());
    }
    // Comes before the warning, so that its remark on an empty list also takes in the removal of
    // the running game.
    RemoveThis();
    if (dropped > 0)
        Debug::LogWarning("CrossPromoBanner: dropped " + std::to_string(dropped) +
                          " game(s) of the list whose bundle identifier is not well formed" +
                          (tempBase.empty() ? "; none is left, no banner" : ""));
}

void CrossPromoBanner::RemoveThis() {
    if (!removeThisApp) return;
    std::string self = engine::Application::identifier();
    std::transform(self.begin(), self.end(), self.begin(), [](unsigned char c) { return std::tolower(c); });
    // Case-sensitive on purpose: the list is written in lower case.
    const auto it =
        std::find_if(tempBase.begin(), tempBase.end(), [&](const CrossGame& g) { return g.bundle == self; });
    if (it != tempBase.end()) tempBase.erase(it);
}

void CrossPromoBanner::Start() {
    bool allowed = true;
    // Once the flag is up, banners with onceShow are refused and the others still run. The first
    // onceShow banner uses up the turn here, even if showOnStart is off or its download fails
    // later.
    if (CrossPromoData::isCrossShowed)
        allowed = !onceShow;
    else if (onceShow)
        CrossPromoData::isCrossShowed = true;
    if (showOnStart && allowed)
        Show();
    else
        delay = -1.f;
}

void CrossPromoBanner::Show() {
    if (routine_) StopRoutine(routine_);
    cancelDownloads();
    if (bannerServerURL.empty()) {
        Debug::Log("CrossPromoBanner: no promotion server is set (crossPromo.bannerServerURL), no banner");
        return;
    }
    routine_ = StartRoutine(BannerRoutine());
}

engine::Routine CrossPromoBanner::BannerRoutine() {
    const std::string platform = "android";
    co_await engine::Wait(delay > 0.f ? delay : 0.15f);

    const std::string listUrl = FormatAddress(bannerServerURL, GetCompanyName(), platform);
    // The callback holds its own share of this record and does not capture the banner, so an
    // answer that comes after the routine is gone still has somewhere to write.
    auto list = std::make_shared<Pending>();
    listRequest_ = HttpClient::Get(
        listUrl,
        [list](HttpResponse& r) {
            list->done = true;
            list->ok = r.ok;
            list->text = std::move(r.body);
            list->error = r.error;
        },
        listLimits);
    while (!list->done) co_await engine::NextFrame();
    listRequest_ = 0;
    if (!list->ok) {
        Debug::LogWarning("CrossPromoBanner: no banner: " + list->error);
        co_return;
    }
    if (list->text.empty()) {
        Debug::LogWarning("CrossPromoBanner: no banner: the game list at " + listUrl + " is empty");
        co_return;
    }

    Init(list->text);
    if (tempBase.empty()) {
        // A list whose games were all dropped has said so already.
        if (dropped_ == 0)
            Debug::LogWarning("CrossPromoBanner: no banner: the game list at " + listUrl + " holds no game");
        co_return;
    }

    // A copy, because tempBase is public and Init can refill it during the picture's download.
    // With three games the index must be 0, 1 or 2, so the upper bound has to be exclusive.
    const CrossGame picked =
        tempBase[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tempBase.size())))];
    auto picture = std::make_shared<Pending>();
    pictureRequest_ = ImageDownload::Get(
        picked.img,
        [picture](std::shared_ptr<engine::Texture> t, const std::string& e) {
            picture->done = true;
            picture->ok = t != nullptr;
            picture->picture = std::move(t);
            picture->error = e;
        },
        pictureLimits);
    while (!picture->done) co_await engine::NextFrame();
    pictureRequest_ = 0;
    if (!picture->ok) {
        Debug::LogWarning("CrossPromoBanner: no banner: the picture of " + picked.bundle + ": " + picture->error);
        co_return;
    }

    // There is no wait from here on, so a click cannot find the canvas turned on before
    // bannerAppURL is set.
    if (uiBannerImg)
        uiBannerImg->setSprite(engine::Sprite::Create(picture->picture, engine::Vector4{0.f}, picked.bundle));
    if (engine::Canvas* canvas = CanvasBanner()) canvas->setEnabled(true);
    bannerAppURL = picked.GetUrl();
    Debug::Log("CrossPromoBanner: showing " + picked.bundle);
}

void CrossPromoBanner::BtnBanner() {
    Debug::Log("OPEN " + bannerAppURL);
    engine::Application::OpenURL(bannerAppURL);
    if (engine::Canvas* canvas = CanvasBanner()) canvas->setEnabled(false);
}

void CrossPromoBanner::cancelDownloads() {
    if (listRequest_) HttpClient::Cancel(listRequest_);
    if (pictureRequest_) HttpClient::Cancel(pictureRequest_);
    listRequest_ = pictureRequest_ = 0;
}

void CrossPromoBanner::OnDestroy() {
    cancelDownloads();
}
