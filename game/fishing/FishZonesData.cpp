/*
 * Reads the fish zones of each location from JSON, checks them and keeps them for lookup by
 * location index. Load passes the file's text to Parse, which walks the locations, their zones and
 * each zone's fields, with one JsonCheck shared by all the helpers. The first fault is put into it
 * through Fail and ends the walk, and Report then decides what Parse returns. Results are built in
 * locals and moved out only on success, so a failed load leaves the zones loaded earlier in place.
 */
#include "game/fishing/FishZonesData.h"

#include <cmath>
#include <set>

#include "game/core/JsonCheck.h"

using json = JsonCheck::json;
using Flag = FishData::FishFlag;

namespace {

constexpr const auto& kFlags = FishData::kFishFlagNames;

// Larger than any water the landscapes leave open; a bigger box is a typing
// slip.
constexpr float kMaxZoneSide = 1000.f;

// Three numbers [x, y, z]; with `positive` each must be above 0 and at most
// kMaxZoneSide.
bool Vec3(JsonCheck& c, const json& obj, const std::string& path, const char* key, bool positive,
          engine::Vector3& out) {
    const json* v = c.Field(obj, path, key);
    if (!v) return false;
    const std::string where = JsonCheck::Join(path, key);
    const char* shape = positive ? "must be three sizes in metres [x, y, z], "
                                   "each above 0 and at most 1000"
                                 : "must be three numbers in metres [x, y, z]";
    if (!v->is_array() || v->size() != 3) return c.Fail(where, shape);
    for (std::size_t i = 0; i < 3; ++i) {
        const json& n = (*v)[i];
        if (!n.is_number()) return c.Fail(where, shape);
        const double d = n.get<double>();
        // Checked as the float it becomes: 1e-320 is above 0 only as a double.
        const float f = std::fabs(d) <= 1e6 ? static_cast<float>(d) : NAN;
        // A number beyond 1e6 either way has become NAN and is refused here, for centres as well
        // as sizes. With `positive`, a side of 1000 passes while 0 and 1000.5 fail.
        if (!std::isfinite(f) || (positive && !(f > 0.f && f <= kMaxZoneSide))) return c.Fail(where, shape);
        // Written as each number passes, so after a failure `out` may hold only part of the
        // vector; Parse then drops the whole zone.
        out[static_cast<int>(i)] = f;
    }
    return true;
}

// Joins the listed fish into one flag value. `bits` is both the result so far and the record of
// fish already seen: flags of values 4 and 8 give 12, and a second 4 is refused because 12 & 4 is
// not zero. `out` is set only once the whole list has passed.
bool Fish(JsonCheck& c, const json& obj, const std::string& path, Flag& out) {
    const json* v = c.List(obj, path, "fish",
                           "must be a list of at least one fish, e.g. "
                           "[\"Chekhon\", \"Lesch\"] (\"Ersh\" offers none)");
    if (!v) return false;
    const std::string where = JsonCheck::Join(path, "fish");
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const json& n = (*v)[i];
        // None stands for an entry that is not a string as well as for an unknown name, so one
        // branch refuses both and only the wording differs.
        const Flag f = n.is_string() ? FishZonesData::FlagFromName(n.get<std::string>()) : Flag::None;
        if (f == Flag::None)
            return c.Fail(
                JsonCheck::At(where, i),
                (n.is_string() ? JsonCheck::Quoted(n.get<std::string>()) + " is not a fish" : "must be a fish name") +
                    std::string("; the fish are ") + FishZonesData::FlagNames());
        const auto b = static_cast<std::uint32_t>(f);
        if (bits & b)
            return c.Fail(JsonCheck::At(where, i), JsonCheck::Quoted(n.get<std::string>()) + " is listed twice");
        bits |= b;
    }
    out = static_cast<Flag>(bits);
    return true;
}

bool ParseZone(JsonCheck& c, const json& z, const std::string& path, FishZonesData::Zone& out) {
    if (!z.is_object()) return c.Fail(path, "must be an object with name, center, size and fish");
    if (!c.OnlyFields(z, path, {"name", "center", "size", "fish"})) return false;
    // The chain stops at the first field that fails, so the box test below runs only when both
    // center and size have been read.
    if (!c.Text(z, path, "name", out.name) || !Vec3(c, z, path, "center", false, out.center) ||
        !Vec3(c, z, path, "size", true, out.size) || !Fish(c, z, path, out.fish))
        return false;
    // The bobber floats on the surface: a box that stays above or below it is
    // never entered.
    const float bottom = out.center.y - out.size.y * 0.5f, top = out.center.y + out.size.y * 0.5f;
    // Touching the surface is enough: centre y 2 with height 4 spans 0 to 4 and passes, while
    // centre y 3 with the same height spans 1 to 5 and fails.
    if (bottom > 0.f || top < 0.f)
        return c.Fail(JsonCheck::Join(path, "center"), "the box spans y from " + JsonCheck::Number(bottom) + " to " +
                                                           JsonCheck::Number(top) +
                                                           " and so never reaches the water surface at y = 0; no "
                                                           "bobber can enter it");
    return true;
}

}  // namespace

// The match is exact, upper and lower case included. An unknown name gives None, which Fish treats
// as a fault.
Flag FishZonesData::FlagFromName(const std::string& name) {
    for (const FishData::FishFlagName& f : kFlags)
        if (name == f.name) return f.flag;
    return Flag::None;
}

std::string FishZonesData::FlagNames() {
    std::string list;
    for (const FishData::FishFlagName& f : kFlags) list += std::string(list.empty() ? "" : ", ") + f.name;
    return list;
}

// With empty `locationNames` the count and the names of the locations are not compared with
// anything. On success `out` is replaced, not added to; on failure it is left untouched.
bool FishZonesData::Parse(const std::string& text, const std::string& source,
                          const std::vector<std::string>& locationNames, std::vector<LocationZones>& out,
                          std::string& error) {
    JsonCheck c(source);
    json doc;
    std::vector<LocationZones> parsed;
    // The walk is a lambda called on the spot, so a return inside it ends only the walk and
    // control still reaches Report. Its own result is dropped because `c` already holds the fault.
    // Text that does not parse skips the walk.
    if (c.Parse(text, doc))
        [&] {
            if (!doc.is_object()) return c.Fail("", "must be an object with a \"locations\" list");
            if (!c.OnlyFields(doc, "", {"locations"})) return false;
            const json* list = c.List(doc, "", "locations", "must be a list with the zones of each location");
            if (!list) return false;
            // This must come before the loop: equal counts are what keep locationNames[i] in range
            // below.
            if (!locationNames.empty() && list->size() != locationNames.size())
                return c.Fail("locations", "lists " + std::to_string(list->size()) +
                                               " locations but locations.json has " +
                                               std::to_string(locationNames.size()) +
                                               "; give each location its zones, in the same order");
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string path = JsonCheck::At("locations", i);
                const json& loc = (*list)[i];
                if (!loc.is_object()) return c.Fail(path, "must be an object with location and zones");
                if (!c.OnlyFields(loc, path, {"location", "zones"})) return false;
                LocationZones lz;
                if (!c.Text(loc, path, "location", lz.location)) return false;
                // ZonesOf finds zones by position alone, so a list in another order would give a
                // location the zones of a different one.
                if (!locationNames.empty() && lz.location != locationNames[i])
                    return c.Fail(JsonCheck::Join(path, "location"),
                                  "is " + JsonCheck::Quoted(lz.location) + " but location " + std::to_string(i) +
                                      " of locations.json is " + JsonCheck::Quoted(locationNames[i]));
                const json* zones = c.List(loc, path, "zones", "must be a list of at least one zone");
                if (!zones) return false;
                // Made anew for each location, so two locations may use the same zone name but one
                // location may not use it twice.
                std::set<std::string> names;
                for (std::size_t z = 0; z < zones->size(); ++z) {
                    const std::string zpath = JsonCheck::At(JsonCheck::Join(path, "zones"), z);
                    Zone zone;
                    if (!ParseZone(c, (*zones)[z], zpath, zone)) return false;
                    // The set keeps its own copy of the name, so the zone can be moved away
                    // afterwards.
                    if (!names.insert(zone.name).second)
                        return c.Fail(JsonCheck::Join(zpath, "name"),
                                      JsonCheck::Quoted(zone.name) + " is used by an earlier zone here");
                    lz.zones.push_back(std::move(zone));
                }
                parsed.push_back(std::move(lz));
            }
            return true;
        }();
    if (!c.Report(error)) return false;
    out = std::move(parsed);
    return true;
}

bool FishZonesData::Load(const std::string& path, const std::vector<std::string>& locationNames, std::string& error) {
    std::string text;
    std::vector<LocationZones> parsed;
    // A failed read skips Parse, and either failure returns before the stored zones or `loaded_`
    // change.
    if (!JsonCheck::ReadFile(path, text, error) || !Parse(text, path, locationNames, parsed, error)) return false;
    locations_ = std::move(parsed);
    loaded_ = true;
    return true;
}

// An index outside the list, negative ones included, gives an empty list. The result is a
// reference into the stored data, so it must not be kept across Clear or another successful Load.
const std::vector<FishZonesData::Zone>& FishZonesData::ZonesOf(int index) {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<Zone> kNone;
    if (index < 0 || index >= static_cast<int>(locations_.size())) return kNone;
    return locations_[static_cast<std::size_t>(index)].zones;
}

// Afterwards ZonesOf gives the empty list for every index until a Load succeeds.
void FishZonesData::Clear() {
    locations_.clear();
    loaded_ = false;
}
