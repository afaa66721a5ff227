#include "game/core/Settings.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using nlohmann::json;

namespace {

constexpr std::array<const char*, 7> kBannerPositions{"TopLeft",    "TopCenter",    "TopRight",   "Centered",
                                                      "BottomLeft", "BottomCenter", "BottomRight"};

bool IsTokenChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
}

// Walks the document, keeping the first problem as "<field>: <reason>".
struct Checker {
    std::string error;

    bool Fail(const std::string& field, const std::string& reason) {
        if (error.empty()) error = field + ": " + reason;
        return false;
    }

    bool Object(const json& parent, const std::string& path, const char* key, std::initializer_list<const char*> known,
                const json*& out) {
        const std::string field = path.empty() ? key : path + "." + key;
        auto it = parent.find(key);
        if (it == parent.end()) return Fail(field, "missing");
        if (!it->is_object()) return Fail(field, "must be an object");
        for (auto f = it->begin(); f != it->end(); ++f) {
            bool ok = false;
            for (const char* k : known) ok = ok || f.key() == k;
            if (!ok) {
                std::string list;
                for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + k;
                return Fail(field + "." + f.key(), "unknown field; the fields are " + list);
            }
        }
        out = &*it;
        return true;
    }

    const json* Field(const json& obj, const std::string& field, const char* key) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            Fail(field, "missing");
            return nullptr;
        }
        return &*it;
    }

    bool Bool(const json& obj, const std::string& path, const char* key, bool& out) {
        const std::string field = path + "." + key;
        const json* v = Field(obj, field, key);
        if (!v) return false;
        if (!v->is_boolean()) return Fail(field, "must be true or false");
        out = v->get<bool>();
        return true;
    }

    bool Seconds(const json& obj, const std::string& path, const char* key, float lo, float hi, float& out) {
        const std::string field = path + "." + key;
        const json* v = Field(obj, field, key);
        if (!v) return false;
        std::ostringstream range;
        range << "must be a number of seconds from " << lo << " to " << hi;
        if (!v->is_number()) return Fail(field, range.str());
        const double d = v->get<double>();
        if (!(d >= lo && d <= hi)) return Fail(field, range.str());
        out = static_cast<float>(d);
        return true;
    }

    // An ad unit id or the key: letters, digits, '-' and '_'. The reason never quotes the value,
    // so a misplaced secret does not end up in a log.
    bool Token(const json& obj, const std::string& path, const char* key, std::size_t exactLength, std::string& out) {
        const std::string field = path + "." + key;
        const json* v = Field(obj, field, key);
        if (!v) return false;
        const std::string what = exactLength ? "must be a text of " + std::to_string(exactLength) +
                                                   " letters, digits, '-' or '_'"
                                             : "must be a non-empty text of letters, digits, '-' or '_'";
        if (!v->is_string()) return Fail(field, what);
        const std::string s = v->get<std::string>();
        if (s.empty() || (exactLength && s.size() != exactLength)) return Fail(field, what);
        for (char ch : s)
            if (!IsTokenChar(ch)) return Fail(field, what);
        out = s;
        return true;
    }
};

}  // namespace

Settings& Settings::storage() {
    static Settings s;
    return s;
}

const Settings& Settings::current() { return storage(); }

void Settings::Use(const Settings& s) {
    storage() = s;
    loaded_ = true;
}

void Settings::Clear() {
    storage() = Settings{};
    loaded_ = false;
}

bool Settings::Parse(const std::string& text, const std::string& source, Settings& out, std::string& error) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // The library's text starts with its own tag; the rest names the line and column. What it
        // last read is left out: it could be the key.
        std::string what = e.what();
        if (const auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        if (const auto lastRead = what.find("; last read"); lastRead != std::string::npos) what.resize(lastRead);
        error = source + ": " + what;
        return false;
    }

    Checker c;
    Settings s;
    [&] {
        if (!doc.is_object()) return c.Fail("(top)", "must be an object with \"ads\" and \"houseAds\"");
        for (auto f = doc.begin(); f != doc.end(); ++f)
            if (f.key() != "ads" && f.key() != "houseAds") return c.Fail(f.key(), "unknown field; the fields are ads, houseAds");
        const json* ads = nullptr;
        if (!c.Object(doc, "", "ads",
                      {"sdkKey", "interstitialId", "rewardedId", "bannerId", "bannerPosition", "isDebugAds",
                       "isNeedBanner", "isUsedMediationSDK"},
                      ads))
            return false;
        if (!c.Token(*ads, "ads", "sdkKey", kSdkKeyLength, s.ads.sdkKey) ||
            !c.Token(*ads, "ads", "interstitialId", 0, s.ads.interstitialId) ||
            !c.Token(*ads, "ads", "rewardedId", 0, s.ads.rewardedId) ||
            !c.Token(*ads, "ads", "bannerId", 0, s.ads.bannerId))
            return false;
        const json* pos = c.Field(*ads, "ads.bannerPosition", "bannerPosition");
        if (!pos) return false;
        bool found = false;
        if (pos->is_string())
            for (std::size_t i = 0; i < kBannerPositions.size(); ++i)
                if (pos->get<std::string>() == kBannerPositions[i]) {
                    s.ads.bannerPosition = static_cast<BannerPosition>(i);
                    found = true;
                }
        if (!found)
            return c.Fail("ads.bannerPosition",
                          "must be one of TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight");
        if (!c.Bool(*ads, "ads", "isDebugAds", s.ads.isDebugAds) ||
            !c.Bool(*ads, "ads", "isNeedBanner", s.ads.isNeedBanner) ||
            !c.Bool(*ads, "ads", "isUsedMediationSDK", s.ads.isUsedMediationSDK))
            return false;

        const json* house = nullptr;
        if (!c.Object(doc, "", "houseAds", {"loadSeconds", "failLoads", "interstitialSeconds", "rewardedSeconds"},
                      house))
            return false;
        return c.Seconds(*house, "houseAds", "loadSeconds", 0.f, 30.f, s.houseAds.loadSeconds) &&
               c.Bool(*house, "houseAds", "failLoads", s.houseAds.failLoads) &&
               c.Seconds(*house, "houseAds", "interstitialSeconds", 0.f, 60.f, s.houseAds.interstitialSeconds) &&
               c.Seconds(*house, "houseAds", "rewardedSeconds", 0.f, 60.f, s.houseAds.rewardedSeconds);
    }();
    if (!c.error.empty()) {
        error = source + ": " + c.error;
        return false;
    }
    out = std::move(s);
    return true;
}

bool Settings::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Settings parsed;
    if (!Parse(text.str(), path, parsed, error)) return false;
    Use(parsed);
    return true;
}
