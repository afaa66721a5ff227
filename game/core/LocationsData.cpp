#include "game/core/LocationsData.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

using nlohmann::json;

namespace {

// Walks one JSON object, remembering the first problem as "<path>: <reason>".
class Checker {
public:
    std::string error;
    bool ok() const { return error.empty(); }

    bool Fail(const std::string& path, const std::string& reason) {
        if (error.empty()) error = path.empty() ? reason : path + ": " + reason;
        return false;
    }

    // Only the known fields: a misspelt optional one would otherwise pass unnoticed.
    bool OnlyFields(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool found = false;
            for (const char* k : known) found = found || it.key() == k;
            if (!found) {
                std::string list;
                for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + k;
                return Fail(Join(path, it.key()), "unknown field; the fields are " + list);
            }
        }
        return true;
    }

    const json* Field(const json& obj, const std::string& path, const char* key, bool required = true) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(Join(path, key), "missing");
            return nullptr;
        }
        return &*it;
    }

    bool Int(const json& obj, const std::string& path, const char* key, long lo, long hi, int& out) {
        const json* v = Field(obj, path, key);
        if (!v) return false;
        const std::string where = Join(path, key);
        if (!v->is_number_integer()) return Fail(where, RangeText(lo, hi));
        const long long n =
            v->is_number_unsigned()
                ? static_cast<long long>(std::min<unsigned long long>(v->get<unsigned long long>(), 1ull << 62))
                : v->get<long long>();
        if (n < lo || n > hi) return Fail(where, RangeText(lo, hi));
        out = static_cast<int>(n);
        return true;
    }

    bool Bool(const json& obj, const std::string& path, const char* key, bool& out, bool required = true) {
        const json* v = Field(obj, path, key, required);
        if (!v) return !required;
        if (!v->is_boolean()) return Fail(Join(path, key), "must be true or false");
        out = v->get<bool>();
        return true;
    }

    bool Float(const json& obj, const std::string& path, const char* key, float lo, float hi, float& out,
               bool required = true) {
        const json* v = Field(obj, path, key, required);
        if (!v) return !required;
        std::ostringstream range;
        range << "must be a number from " << lo << " to " << hi;
        if (!v->is_number()) return Fail(Join(path, key), range.str());
        const double d = v->get<double>();
        if (!(d >= lo && d <= hi)) return Fail(Join(path, key), range.str());
        out = static_cast<float>(d);
        return true;
    }

    // "#rrggbb" or "#rrggbbaa".
    bool Colour(const json& obj, const std::string& path, const char* key, engine::Color& out) {
        const json* v = Field(obj, path, key);
        if (!v) return false;
        const char* reason = "must be a colour written \"#rrggbb\" or \"#rrggbbaa\"";
        if (!v->is_string()) return Fail(Join(path, key), reason);
        const std::string s = v->get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Fail(Join(path, key), reason);
        int bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 1; i < s.size(); i += 2) {
            const int hi = Hex(s[i]), lo = Hex(s[i + 1]);
            if (hi < 0 || lo < 0) return Fail(Join(path, key), reason);
            bytes[(i - 1) / 2] = hi * 16 + lo;
        }
        out = engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        return true;
    }

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }

private:
    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    static std::string RangeText(long lo, long hi) {
        return hi >= (1L << 30) ? "must be a whole number \xE2\x89\xA5 " + std::to_string(lo)
                                : "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    }
};

constexpr long kNoLimit = 1L << 30;

bool ParseScenery(Checker& c, const json& s, const std::string& path, LocationInfo& out) {
    if (!s.is_object()) return c.Fail(path, "must be an object of colours and a light intensity");
    if (!c.OnlyFields(s, path,
                      {"skyTop", "skyHorizon", "skyBottom", "ambient", "lightIntensity", "waterDeep", "waterShallow",
                       "shore", "waterIsIce"}))
        return false;
    auto sky = engine::Material::Create(engine::MaterialKind::Sky);
    auto water = engine::Material::Create(engine::MaterialKind::Water);
    engine::Color shore;
    if (!c.Colour(s, path, "skyTop", sky->skyTop) || !c.Colour(s, path, "skyHorizon", sky->skyHorizon) ||
        !c.Colour(s, path, "skyBottom", sky->skyBottom) || !c.Colour(s, path, "ambient", out.ambientSkyColor) ||
        !c.Float(s, path, "lightIntensity", 0.f, 8.f, out.directionalLightIntensity, false) ||
        !c.Colour(s, path, "waterDeep", water->waterDeep) || !c.Colour(s, path, "waterShallow", water->waterShallow) ||
        !c.Colour(s, path, "shore", shore) || !c.Bool(s, path, "waterIsIce", out.isWaterIce, false))
        return false;
    out.skybox = sky;
    out.waterMaterial = water;
    out.dirtMaterial = engine::Material::Create(engine::MaterialKind::Lit, shore);
    return true;
}

bool ParsePrizes(Checker& c, const json& loc, const std::string& path, std::vector<LocationReward>& out) {
    const json* prizes = c.Field(loc, path, "prizes");
    const std::string where = Checker::Join(path, "prizes");
    if (!prizes) return false;
    if (!prizes->is_array() || prizes->empty())
        return c.Fail(where, "must be a list of prize bands like {\"endLevel\": 5, \"reward\": 100}");
    const int levels = LocationsData::kLevelsPerLocation;
    int previousEnd = 0;
    for (std::size_t b = 0; b < prizes->size(); ++b) {
        const std::string bandPath = where + "[" + std::to_string(b) + "]";
        const json& band = (*prizes)[b];
        if (!band.is_object()) return c.Fail(bandPath, "must be an object with endLevel and reward");
        if (!c.OnlyFields(band, bandPath, {"endLevel", "reward"})) return false;
        LocationReward r;
        if (!c.Int(band, bandPath, "endLevel", 1, levels, r.endLevel) ||
            !c.Int(band, bandPath, "reward", 0, kNoLimit, r.reward))
            return false;
        if (r.endLevel <= previousEnd)
            return c.Fail(bandPath + ".endLevel",
                          "must be greater than the band before's (" + std::to_string(previousEnd) + ")");
        previousEnd = r.endLevel;
        out.push_back(r);
    }
    if (previousEnd != levels)
        return c.Fail(where + "[" + std::to_string(prizes->size() - 1) + "].endLevel",
                      "the last band must end at " + std::to_string(levels) + " so that every level pays a prize");
    return true;
}

}  // namespace

bool LocationsData::Parse(const std::string& text, const std::string& source, std::vector<Entry>& out,
                          std::string& error) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // The library's text starts with its own tag; the rest names the line and column.
        std::string what = e.what();
        if (const auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        error = source + ": " + what;
        return false;
    }

    Checker c;
    std::vector<Entry> entries;
    [&] {
        if (!doc.is_object()) return c.Fail("", "must be an object with a \"locations\" list");
        if (!c.OnlyFields(doc, "", {"locations"})) return false;
        const json* list = c.Field(doc, "", "locations");
        if (!list) return false;
        if (!list->is_array() || list->empty()) return c.Fail("locations", "must be a list of at least one location");
        std::set<std::string> names;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string path = "locations[" + std::to_string(i) + "]";
            const json& loc = (*list)[i];
            if (!loc.is_object()) return c.Fail(path, "must be an object");
            if (!c.OnlyFields(loc, path,
                              {"name", "requiredLevel", "rareFishToOpenNext", "openForTournaments",
                               "openForFreeFishing", "prizes", "scenery"}))
                return false;
            Entry e;
            const json* name = c.Field(loc, path, "name");
            if (!name) return false;
            if (!name->is_string() || name->get<std::string>().empty())
                return c.Fail(path + ".name", "must be a non-empty text");
            e.name = name->get<std::string>();
            if (!names.insert(e.name).second)
                return c.Fail(path + ".name", "\"" + e.name + "\" is used by an earlier location");
            Location& l = e.location;
            if (!c.Int(loc, path, "requiredLevel", 1, kTopPlayerLevel, l.neededPlayerLevel) ||
                !c.Int(loc, path, "rareFishToOpenNext", 0, kNoLimit, l.neededCountOfGreatToOpen) ||
                !c.Bool(loc, path, "openForTournaments", l.isOpened) ||
                !c.Bool(loc, path, "openForFreeFishing", l.isFreeOpened))
                return false;
            // Nothing else ever opens the first location.
            if (i == 0 && !l.isOpened) return c.Fail(path + ".openForTournaments", "the first location must be open");
            if (i == 0 && !l.isFreeOpened)
                return c.Fail(path + ".openForFreeFishing", "the first location must be open");
            if (!ParsePrizes(c, loc, path, l.rewards)) return false;
            const json* scenery = c.Field(loc, path, "scenery");
            if (!scenery || !ParseScenery(c, *scenery, path + ".scenery", e.scenery)) return false;
            entries.push_back(std::move(e));
        }
        return true;
    }();
    if (!c.ok()) {
        error = source + ": " + c.error;
        return false;
    }
    out = std::move(entries);
    return true;
}

bool LocationsData::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<Entry> parsed;
    if (!Parse(text.str(), path, parsed, error)) return false;
    entries_ = std::move(parsed);
    loaded_ = true;
    return true;
}

std::vector<Location> LocationsData::locations() {
    std::vector<Location> out;
    for (const Entry& e : entries_) out.push_back(e.location);
    return out;
}

std::vector<LocationInfo> LocationsData::scenery() {
    std::vector<LocationInfo> out;
    for (const Entry& e : entries_) out.push_back(e.scenery);
    return out;
}

void LocationsData::Clear() {
    entries_.clear();
    loaded_ = false;
}
