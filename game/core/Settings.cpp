/*
 * Turns settings text into a checked Settings value and keeps the one in force. Load reads the
 * file, Parse runs each section through one shared JsonCheck, and Use installs the result. Parsing
 * works on a local copy that is handed over only after the whole text has passed, so a refused
 * text changes nothing. The value in force lives in a single object behind storage(), with loaded_
 * telling whether anything was installed over the defaults.
 */
#include "game/core/Settings.h"

#include "game/core/JsonCheck.h"

using json = JsonCheck::json;

namespace {

// Plain ranges give the same answer in any locale and also take negative char values, so each byte
// of a UTF-8 accented letter is simply refused.
bool IsTokenChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
}

// An ad unit id or the key: letters, digits, '-' and '_'. The reason never quotes the value, so a
// misplaced secret does not end up in a log.
bool Token(JsonCheck& c, const json& obj, const std::string& path, const char* key, std::size_t exactLength,
           std::string& out) {
    const json* v = c.Field(obj, path, key);
    if (!v) return false;
    const std::string field = JsonCheck::Join(path, key);
    // An exactLength of 0 means any length but zero; otherwise the size must match exactly.
    const std::string what = exactLength
                                 ? "must be a text of " + std::to_string(exactLength) + " letters, digits, '-' or '_'"
                                 : "must be a non-empty text of letters, digits, '-' or '_'";
    if (!v->is_string()) return c.Fail(field, what);
    const std::string s = v->get<std::string>();
    if (s.empty() || (exactLength && s.size() != exactLength)) return c.Fail(field, what);
    for (char ch : s)
        if (!IsTokenChar(ch)) return c.Fail(field, what);
    // Written only after every character has passed, so a refused value leaves `out` as it was.
    out = s;
    return true;
}

bool ParseAds(JsonCheck& c, const json& doc, Settings::Ads& out) {
    const json* ads = c.Object(doc, "", "ads",
                               {"sdkKey", "interstitialId", "rewardedId", "bannerId", "bannerPosition", "isDebugAds",
                                "isNeedBanner", "isUsedMediationSDK"});
    if (!ads) return false;
    // The chain stops at the first refused field. Only the key has a fixed length; the three ids
    // pass 0.
    if (!Token(c, *ads, "ads", "sdkKey", Settings::kSdkKeyLength, out.sdkKey) ||
        !Token(c, *ads, "ads", "interstitialId", 0, out.interstitialId) ||
        !Token(c, *ads, "ads", "rewardedId", 0, out.rewardedId) || !Token(c, *ads, "ads", "bannerId", 0, out.bannerId))
        return false;
    // In the order of BannerPosition's values.
    int position = 0;
    // The list index becomes the enum value by a cast: "Centered" is entry 3, and
    // BannerPosition::Centered is 3. Reordering either list alone would silently move the banner.
    if (!c.OneOf(*ads, "ads", "bannerPosition",
                 {"TopLeft", "TopCenter", "TopRight", "Centered", "BottomLeft", "BottomCenter", "BottomRight"},
                 position))
        return false;
    out.bannerPosition = static_cast<Settings::BannerPosition>(position);
    return c.Bool(*ads, "ads", "isDebugAds", out.isDebugAds) && c.Bool(*ads, "ads", "isNeedBanner", out.isNeedBanner) &&
           c.Bool(*ads, "ads", "isUsedMediationSDK", out.isUsedMediationSDK);
}

bool ParseHouseAds(JsonCheck& c, const json& doc, Settings::HouseAds& out) {
    const json* house = c.Object(doc, "", "houseAds",
                                 {"loadSeconds", "failLoads", "interstitialSeconds", "rewardedSeconds",
                                  "firstInterstitialAfterSeconds", "interstitialIntervalSeconds"});
    if (!house) return false;
    const char* const seconds = "a number of seconds";
    // Each range is in seconds; the two pacing fields at the end are optional and may reach 86400,
    // a full day.
    return c.Float(*house, "houseAds", "loadSeconds", 0.f, 30.f, out.loadSeconds, JsonCheck::Required, seconds) &&
           c.Bool(*house, "houseAds", "failLoads", out.failLoads) &&
           c.Float(*house, "houseAds", "interstitialSeconds", 0.f, 60.f, out.interstitialSeconds, JsonCheck::Required,
                   seconds) &&
           c.Float(*house, "houseAds", "rewardedSeconds", 0.f, 60.f, out.rewardedSeconds, JsonCheck::Required,
                   seconds) &&
           c.Float(*house, "houseAds", "firstInterstitialAfterSeconds", 0.f, 86400.f, out.firstInterstitialAfterSeconds,
                   JsonCheck::Optional, seconds) &&
           c.Float(*house, "houseAds", "interstitialIntervalSeconds", 0.f, 86400.f, out.interstitialIntervalSeconds,
                   JsonCheck::Optional, seconds);
}

}  // namespace

// Built on the first call, so it is ready even for code that runs during static initialisation.
Settings& Settings::storage() {
    static Settings s;
    return s;
}

// The reference stays valid for the whole run, but Use and Clear change the values behind it.
const Settings& Settings::current() {
    return storage();
}

void Settings::Use(const Settings& s) {
    storage() = s;
    loaded_ = true;
}

void Settings::Clear() {
    storage() = Settings{};
    loaded_ = false;
}

bool Settings::Parse(const std::string& text, const std::string& source, Settings& out, std::string& error) {
    JsonCheck c(source);
    json doc;
    // Starts from the defaults, which is how a text without shopLayout ends up with the showroom.
    Settings s;
    // What the parser last read is left out of its error: it could be the key.
    if (c.Parse(text, doc, JsonCheck::HideLastRead)) {
        if (!doc.is_object())
            c.Fail("(top)", "must be an object with \"ads\" and \"houseAds\"");
        else if (c.OnlyFields(doc, "", {"ads", "houseAds", "crossPromo", "links", "networkTime", "shopLayout"}) &&
                 ParseAds(c, doc, s.ads) && ParseHouseAds(c, doc, s.houseAds) &&
                 OnlineSettings::Parse(c, doc, s.online) && doc.contains("shopLayout")) {
            // In the order of ShopLayout's values; left out, the showroom.
            int layout = 0;
            if (c.OneOf(doc, "", "shopLayout", {"showroom", "cards"}, layout))
                s.shopLayout = static_cast<Settings::ShopLayout>(layout);
        }
    }
    // The report alone decides. The condition chain above is no verdict, since it is also false
    // when shopLayout is merely absent.
    if (!c.Report(error)) return false;
    out = std::move(s);
    return true;
}

bool Settings::Load(const std::string& path, std::string& error) {
    std::string text;
    Settings parsed;
    // The path doubles as the source name in errors. Any failure returns before Use, so the
    // settings in force and loaded_ stay untouched.
    if (!JsonCheck::ReadFile(path, text, error) || !Parse(text, path, parsed, error)) return false;
    Use(parsed);
    return true;
}
