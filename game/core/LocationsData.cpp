/*
 * Turns the text of the locations file into a checked list of entries and keeps the last good list
 * for the whole program. Load reads the file and passes it to Parse, which runs ParseLocations,
 * and that one calls ParsePrizes and ParseScenery for a location's nested parts. Problems travel
 * in the JsonCheck object, while the bool results only stop the work early. The shared list is
 * replaced only after a parse with no problem reported, and locations() and scenery() hand out
 * copies of its parts.
 */
#include "game/core/LocationsData.h"

#include <set>

#include "game/core/JsonCheck.h"

using json = JsonCheck::json;

namespace {

// Stops at the first field that fails. `out` and `look` may be half written by then, but the
// caller drops the entry they belong to.
bool ParseScenery(JsonCheck& c, const json& loc, const std::string& path, LocationInfo& out,
                  LocationsData::Look& look) {
    const std::string where = JsonCheck::Join(path, "scenery");
    const json* s = c.Object(loc, path, "scenery",
                             {"skyTop", "skyHorizon", "skyBottom", "ambient", "lightIntensity", "waterDeep",
                              "waterShallow", "shore", "waterIsIce", "fog", "fogStart", "fogEnd", "sunColor",
                              "sunPitch", "sunYaw", "waveAmplitude", "waveLength", "waveSpeed"},
                             "must be an object of colours and a light intensity");
    if (!s) return false;
    auto sky = engine::Material::Create(engine::MaterialKind::Sky);
    auto water = engine::Material::Create(engine::MaterialKind::Water);
    engine::Color shore;
    if (!c.Colour(*s, where, "skyTop", sky->skyTop) || !c.Colour(*s, where, "skyHorizon", sky->skyHorizon) ||
        !c.Colour(*s, where, "skyBottom", sky->skyBottom) || !c.Colour(*s, where, "ambient", out.ambientSkyColor) ||
        !c.Float(*s, where, "lightIntensity", 0.f, 8.f, out.directionalLightIntensity, JsonCheck::Optional) ||
        !c.Colour(*s, where, "waterDeep", water->waterDeep) ||
        !c.Colour(*s, where, "waterShallow", water->waterShallow) || !c.Colour(*s, where, "shore", shore) ||
        !c.Bool(*s, where, "waterIsIce", out.isWaterIce, JsonCheck::Optional))
        return false;
    // The look: the fog is the horizon's colour unless told otherwise.
    look.fog = sky->skyHorizon;
    constexpr auto opt = JsonCheck::Optional;
    // fog and sunColor are read only when present, because Colour is called here without the
    // Optional flag the numbers get. An absent sunColor stays the white set in Look.
    if ((s->contains("fog") && !c.Colour(*s, where, "fog", look.fog)) ||
        (s->contains("sunColor") && !c.Colour(*s, where, "sunColor", look.sunColor)) ||
        !c.Float(*s, where, "fogStart", 0.f, 10000.f, look.fogStart, opt) ||
        !c.Float(*s, where, "fogEnd", 0.f, 10000.f, look.fogEnd, opt) ||
        !c.Float(*s, where, "sunPitch", -90.f, 90.f, look.sunPitch, opt) ||
        !c.Float(*s, where, "sunYaw", -360.f, 360.f, look.sunYaw, opt) ||
        !c.Float(*s, where, "waveAmplitude", 0.f, 2.f, look.waveAmplitude, opt) ||
        !c.Float(*s, where, "waveLength", 0.1f, 100.f, look.waveLength, opt) ||
        !c.Float(*s, where, "waveSpeed", 0.f, 10.f, look.waveSpeed, opt))
        return false;
    // Compares the final values, so a file that sets just one of the two is checked against the
    // other's default: fogStart 400 with no fogEnd meets 320 and is refused. Equal values are
    // refused too.
    if (look.fogEnd <= look.fogStart) return c.Fail(where + ".fogEnd", "must be beyond fogStart");
    out.skybox = sky;
    out.waterMaterial = water;
    out.dirtMaterial = engine::Material::Create(engine::MaterialKind::Lit, shore);
    return true;
}

// Keeps the end of the previous band to make sure the bands cover the levels without gap or
// overlap. With ends 5, 12 and 20 they pay for level indexes 0 to 4, 5 to 11 and 12 to 19.
bool ParsePrizes(JsonCheck& c, const json& loc, const std::string& path, std::vector<LocationReward>& out) {
    const json* prizes =
        c.List(loc, path, "prizes", "must be a list of prize bands like {\"endLevel\": 5, \"reward\": 100}");
    if (!prizes) return false;
    const std::string where = JsonCheck::Join(path, "prizes");
    const int levels = LocationsData::kLevelsPerLocation;
    int previousEnd = 0;
    for (std::size_t b = 0; b < prizes->size(); ++b) {
        const std::string bandPath = JsonCheck::At(where, b);
        const json& band = (*prizes)[b];
        if (!band.is_object()) return c.Fail(bandPath, "must be an object with endLevel and reward");
        if (!c.OnlyFields(band, bandPath, {"endLevel", "reward"})) return false;
        LocationReward r;
        if (!c.Int(band, bandPath, "endLevel", 1, levels, r.endLevel) ||
            !c.Int(band, bandPath, "reward", 0, JsonCheck::kNoLimit, r.reward))
            return false;
        // A band starts where the one before stopped, so an equal end would leave it no levels.
        // The first band is compared with 0.
        if (r.endLevel <= previousEnd)
            return c.Fail(bandPath + ".endLevel",
                          "must be greater than the band before's (" + std::to_string(previousEnd) + ")");
        previousEnd = r.endLevel;
        out.push_back(r);
    }
    if (previousEnd != levels)
        return c.Fail(JsonCheck::At(where, prizes->size() - 1) + ".endLevel",
                      "the last band must end at " + std::to_string(levels) + " so that every level pays a prize");
    return true;
}

bool ParseLocations(JsonCheck& c, const json& doc, std::vector<LocationsData::Entry>& entries) {
    if (!doc.is_object()) return c.Fail("", "must be an object with a \"locations\" list");
    if (!c.OnlyFields(doc, "", {"locations"})) return false;
    const json* list = c.List(doc, "", "locations", "must be a list of at least one location");
    if (!list) return false;
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = JsonCheck::At("locations", i);
        const json& loc = (*list)[i];
        if (!loc.is_object()) return c.Fail(path, "must be an object");
        if (!c.OnlyFields(loc, path,
                          {"name", "requiredLevel", "rareFishToOpenNext", "openForTournaments", "openForFreeFishing",
                           "prizes", "scenery", "rivalsCatchByShare"}))
            return false;
        LocationsData::Entry e;
        if (!c.Text(loc, path, "name", e.name)) return false;
        // insert gives false in `second` when the name is already in the set, so the later of two
        // equal names is the one reported.
        if (!names.insert(e.name).second)
            return c.Fail(path + ".name", JsonCheck::Quoted(e.name) + " is used by an earlier location");
        Location& l = e.location;
        if (!c.Int(loc, path, "requiredLevel", 1, LocationsData::kTopPlayerLevel, l.neededPlayerLevel) ||
            !c.Int(loc, path, "rareFishToOpenNext", 0, JsonCheck::kNoLimit, l.neededCountOfGreatToOpen) ||
            !c.Bool(loc, path, "openForTournaments", l.isOpened) ||
            !c.Bool(loc, path, "openForFreeFishing", l.isFreeOpened) ||
            !c.Bool(loc, path, "rivalsCatchByShare", e.rivalsCatchByShare, JsonCheck::Optional))
            return false;
        // Nothing else ever opens the first location.
        if (i == 0 && !l.isOpened) return c.Fail(path + ".openForTournaments", "the first location must be open");
        if (i == 0 && !l.isFreeOpened) return c.Fail(path + ".openForFreeFishing", "the first location must be open");
        if (!ParsePrizes(c, loc, path, l.rewards) || !ParseScenery(c, loc, path, e.scenery, e.look)) return false;
        // `l` refers into `e`, so it must not be used after this move.
        entries.push_back(std::move(e));
    }
    return true;
}

}  // namespace

bool LocationsData::Parse(const std::string& text, const std::string& source, std::vector<Entry>& out,
                          std::string& error) {
    JsonCheck c(source);
    json doc;
    std::vector<Entry> entries;
    // The result of ParseLocations is ignored because Report decides. A new check must therefore
    // record its problem through `c`: a bare false would let a cut-off list through.
    if (c.Parse(text, doc)) ParseLocations(c, doc, entries);
    if (!c.Report(error)) return false;
    out = std::move(entries);
    return true;
}

bool LocationsData::Load(const std::string& path, std::string& error) {
    std::string text;
    std::vector<Entry> parsed;
    if (!JsonCheck::ReadFile(path, text, error) || !Parse(text, path, parsed, error)) return false;
    // The old entries are destroyed here, so a reference into entries() must not be kept across a
    // reload.
    entries_ = std::move(parsed);
    loaded_ = true;
    return true;
}

// Position i here and in scenery() is the same location. Both lists are empty until a Load
// succeeds.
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

// Lists already handed out by locations() and scenery() are copies and keep their contents.
void LocationsData::Clear() {
    entries_.clear();
    loaded_ = false;
}
