// FishZonesData: the fish zones of every location, read from data/zones.json and checked when
// loaded — boxes of water (centre and size in metres, in the game scene's world: the boat at the
// origin, the angler looking along +z, the water surface at y = 0) and the fish each offers, by
// FishData::FishFlag names. A bad file is refused with one line naming the file, the field and the
// reason; what was loaded before stays.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/FishData.h"

class FishZonesData {
public:
    struct Zone {
        std::string name;
        engine::Vector3 center{0.f};
        engine::Vector3 size{1.f};
        FishData::FishFlag fish = FishData::FishFlag::None;
    };
    struct LocationZones {
        std::string location;  // the location's name, as in locations.json
        std::vector<Zone> zones;
    };

    static constexpr const char* kFileName = "zones.json";

    // Checks `text` and fills `out`. When `locationNames` is not empty the file must list exactly
    // those locations, in that order. On failure returns false, leaves `out` alone and sets `error`
    // to "<source>: <field>: <reason>".
    static bool Parse(const std::string& text, const std::string& source, const std::vector<std::string>& locationNames,
                      std::vector<LocationZones>& out, std::string& error);
    // Reads and checks a file; on success it becomes what locations() returns.
    static bool Load(const std::string& path, const std::vector<std::string>& locationNames, std::string& error);

    static bool isLoaded() { return loaded_; }
    static const std::vector<LocationZones>& locations() { return locations_; }
    // The zones of location `index`; empty for an index the file does not have.
    static const std::vector<Zone>& ZonesOf(int index);
    // Forgets what was loaded (tests).
    static void Clear();

    // A flag by its name ("Chekhon", "HailbutAtlantic", ...); None for an unknown name.
    static FishData::FishFlag FlagFromName(const std::string& name);
    // Every flag name, comma-separated, for error lines.
    static std::string FlagNames();

private:
    static inline std::vector<LocationZones> locations_;
    static inline bool loaded_ = false;
};
