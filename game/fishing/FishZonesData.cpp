#include "game/fishing/FishZonesData.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

using nlohmann::json;
using Flag = FishData::FishFlag;

namespace {

struct NamedFlag {
    Flag flag;
    const char* name;
};

constexpr NamedFlag kFlags[] = {
    {Flag::Ersh, "Ersh"},
    {Flag::Chekhon, "Chekhon"},
    {Flag::Lesch, "Lesch"},
    {Flag::Schuka, "Schuka"},
    {Flag::Ugor, "Ugor"},
    {Flag::Som, "Som"},
    {Flag::Forel, "Forel"},
    {Flag::Gar, "Gar"},
    {Flag::Osetr, "Osetr"},
    {Flag::Gruper, "Gruper"},
    {Flag::Ling, "Ling"},
    {Flag::Triggerfish, "Triggerfish"},
    {Flag::BlackfinIceFish, "BlackfinIceFish"},
    {Flag::Footballfish, "Footballfish"},
    {Flag::TrippodFish, "TrippodFish"},
    {Flag::ReefShark, "ReefShark"},
    {Flag::CarpenterShark, "CarpenterShark"},
    {Flag::Roosterfish, "Roosterfish"},
    {Flag::GulperEel, "GulperEel"},
    {Flag::HailbutAtlantic, "HailbutAtlantic"},
    {Flag::DONTSELECT, "DONTSELECT"},
};

// Larger than any water the landscapes leave open; a bigger box is a typing slip.
constexpr float kMaxZoneSide = 1000.f;

std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}
std::string At(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The first problem found, as "<path>: <reason>".
struct Checker {
    std::string error;

    bool Fail(const std::string& path, const std::string& reason) {
        if (error.empty()) error = path.empty() ? reason : path + ": " + reason;
        return false;
    }

    bool OnlyFields(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool found = false;
            for (const char* k : known) found = found || it.key() == k;
            if (found) continue;
            std::string list;
            for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + k;
            return Fail(Join(path, it.key()), "unknown field; the fields are " + list);
        }
        return true;
    }

    const json* Field(const json& obj, const std::string& path, const char* key) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            Fail(Join(path, key), "missing");
            return nullptr;
        }
        return &*it;
    }

    bool Text(const json& obj, const std::string& path, const char* key, std::string& out) {
        const json* v = Field(obj, path, key);
        if (!v) return false;
        if (!v->is_string() || v->get<std::string>().empty()) return Fail(Join(path, key), "must be a non-empty text");
        out = v->get<std::string>();
        return true;
    }

    // Three numbers [x, y, z]; with `positive` each must be above 0 and at most kMaxZoneSide.
    bool Vec3(const json& obj, const std::string& path, const char* key, bool positive, engine::Vector3& out) {
        const json* v = Field(obj, path, key);
        if (!v) return false;
        const std::string where = Join(path, key);
        const char* shape = positive ? "must be three sizes in metres [x, y, z], each above 0 and at most 1000"
                                     : "must be three numbers in metres [x, y, z]";
        if (!v->is_array() || v->size() != 3) return Fail(where, shape);
        for (std::size_t i = 0; i < 3; ++i) {
            const json& n = (*v)[i];
            if (!n.is_number()) return Fail(where, shape);
            const double d = n.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > 1e6 || (positive && !(d > 0.0 && d <= kMaxZoneSide)))
                return Fail(where, shape);
            out[static_cast<int>(i)] = static_cast<float>(d);
        }
        return true;
    }

    bool Fish(const json& obj, const std::string& path, Flag& out) {
        const json* v = Field(obj, path, "fish");
        if (!v) return false;
        const std::string where = Join(path, "fish");
        if (!v->is_array() || v->empty())
            return Fail(where,
                        "must be a list of at least one fish, e.g. [\"Chekhon\", \"Lesch\"] (\"Ersh\" offers none)");
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < v->size(); ++i) {
            const json& n = (*v)[i];
            const Flag f = n.is_string() ? FishZonesData::FlagFromName(n.get<std::string>()) : Flag::None;
            if (f == Flag::None)
                return Fail(At(where, i),
                            (n.is_string() ? "\"" + n.get<std::string>() + "\" is not a fish" : "must be a fish name") +
                                std::string("; the fish are ") + FishZonesData::FlagNames());
            const auto b = static_cast<std::uint32_t>(f);
            if (bits & b) return Fail(At(where, i), "\"" + n.get<std::string>() + "\" is listed twice");
            bits |= b;
        }
        out = static_cast<Flag>(bits);
        return true;
    }
};

bool ParseZone(Checker& c, const json& z, const std::string& path, FishZonesData::Zone& out) {
    if (!z.is_object()) return c.Fail(path, "must be an object with name, center, size and fish");
    if (!c.OnlyFields(z, path, {"name", "center", "size", "fish"})) return false;
    if (!c.Text(z, path, "name", out.name) || !c.Vec3(z, path, "center", false, out.center) ||
        !c.Vec3(z, path, "size", true, out.size) || !c.Fish(z, path, out.fish))
        return false;
    // The bobber floats on the surface: a box that stays above or below it is never entered.
    const float bottom = out.center.y - out.size.y * 0.5f, top = out.center.y + out.size.y * 0.5f;
    if (bottom > 0.f || top < 0.f)
        return c.Fail(Join(path, "center"),
                      "the box spans y from " + Number(bottom) + " to " + Number(top) +
                          " and so never reaches the water surface at y = 0; no bobber can enter it");
    return true;
}

}  // namespace

Flag FishZonesData::FlagFromName(const std::string& name) {
    for (const NamedFlag& f : kFlags)
        if (name == f.name) return f.flag;
    return Flag::None;
}

std::string FishZonesData::FlagNames() {
    std::string list;
    for (const NamedFlag& f : kFlags) list += std::string(list.empty() ? "" : ", ") + f.name;
    return list;
}

bool FishZonesData::Parse(const std::string& text, const std::string& source,
                          const std::vector<std::string>& locationNames, std::vector<LocationZones>& out,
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
    std::vector<LocationZones> parsed;
    [&] {
        if (!doc.is_object()) return c.Fail("", "must be an object with a \"locations\" list");
        if (!c.OnlyFields(doc, "", {"locations"})) return false;
        const json* list = c.Field(doc, "", "locations");
        if (!list) return false;
        if (!list->is_array() || list->empty())
            return c.Fail("locations", "must be a list with the zones of each location");
        if (!locationNames.empty() && list->size() != locationNames.size())
            return c.Fail("locations", "lists " + std::to_string(list->size()) + " locations but locations.json has " +
                                           std::to_string(locationNames.size()) +
                                           "; give each location its zones, in the same order");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string path = At("locations", i);
            const json& loc = (*list)[i];
            if (!loc.is_object()) return c.Fail(path, "must be an object with location and zones");
            if (!c.OnlyFields(loc, path, {"location", "zones"})) return false;
            LocationZones lz;
            if (!c.Text(loc, path, "location", lz.location)) return false;
            if (!locationNames.empty() && lz.location != locationNames[i])
                return c.Fail(Join(path, "location"), "is \"" + lz.location + "\" but location " + std::to_string(i) +
                                                          " of locations.json is \"" + locationNames[i] + "\"");
            const json* zones = c.Field(loc, path, "zones");
            if (!zones) return false;
            if (!zones->is_array() || zones->empty())
                return c.Fail(Join(path, "zones"), "must be a list of at least one zone");
            std::set<std::string> names;
            for (std::size_t z = 0; z < zones->size(); ++z) {
                const std::string zpath = At(Join(path, "zones"), z);
                Zone zone;
                if (!ParseZone(c, (*zones)[z], zpath, zone)) return false;
                if (!names.insert(zone.name).second)
                    return c.Fail(Join(zpath, "name"), "\"" + zone.name + "\" is used by an earlier zone here");
                lz.zones.push_back(std::move(zone));
            }
            parsed.push_back(std::move(lz));
        }
        return true;
    }();
    if (!c.error.empty()) {
        error = source + ": " + c.error;
        return false;
    }
    out = std::move(parsed);
    return true;
}

bool FishZonesData::Load(const std::string& path, const std::vector<std::string>& locationNames, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<LocationZones> parsed;
    if (!Parse(text.str(), path, locationNames, parsed, error)) return false;
    locations_ = std::move(parsed);
    loaded_ = true;
    return true;
}

const std::vector<FishZonesData::Zone>& FishZonesData::ZonesOf(int index) {
    static const std::vector<Zone> kNone;
    if (index < 0 || index >= static_cast<int>(locations_.size())) return kNone;
    return locations_[static_cast<std::size_t>(index)].zones;
}

void FishZonesData::Clear() {
    locations_.clear();
    loaded_ = false;
}
