// LocationsData: the authored locations of data/locations.json (name, access rules, prize bands
// and scenery), checked when loaded. A bad file is refused with one line naming the file, the
// field and the reason; what was loaded before stays.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/Location.h"
#include "game/core/LocationInfo.h"

class LocationsData {
public:
    // What the location's art takes beyond its scenery: the fog, the sun, the water's waves.
    struct Look {
        engine::Color fog = engine::Color::white();  // the haze far things melt into
        float fogStart = 60.f, fogEnd = 320.f;       // metres from the eye
        engine::Color sunColor = engine::Color::white();
        float sunPitch = 38.f, sunYaw = 120.f;  // degrees: how high the sun stands, where from
        float waveAmplitude = 0.08f, waveLength = 4.f, waveSpeed = 0.5f;
    };
    struct Entry {
        std::string name;
        Location location;     // authored values; the profile's store overrides the progress
        LocationInfo scenery;  // the landscape object is left to the scene that builds it
        Look look;
        // The rivals draw each catch by the fish's share of their chance row. A row whose chances
        // add up to more than 1 otherwise gives only its first fish (the walk never gets past
        // them), so rivals on the top rows, where the lighter fish come first, would weaken as
        // the missions rise.
        bool rivalsCatchByShare = false;
    };

    // The file name the errors start with, inside the data folder.
    static constexpr const char* kFileName = "locations.json";
    // Highest tournament level count and player level the checks allow.
    static constexpr int kLevelsPerLocation = 20;
    static constexpr int kTopPlayerLevel = 30;

    // Checks `text` and fills `out`. On failure returns false, leaves `out` alone and sets
    // `error` to "<source>: <field>: <reason>".
    static bool Parse(const std::string& text, const std::string& source, std::vector<Entry>& out, std::string& error);
    // Reads and checks a file; on success it becomes what entries() returns.
    static bool Load(const std::string& path, std::string& error);

    static bool isLoaded() { return loaded_; }
    // The text key of a location's name ("location.lake" for "Lake"); its English entry is the name.
    static std::string NameKey(const std::string& name) {
        std::string key = "location.";
        for (const char c : name) key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c == ' ' ? '_' : c;
        return key;
    }
    static const std::vector<Entry>& entries() { return entries_; }
    // Fresh copies, one per location in file order, for the profile and the scenery switcher.
    static std::vector<Location> locations();
    static std::vector<LocationInfo> scenery();
    // Forgets what was loaded (tests).
    static void Clear();

private:
    static inline std::vector<Entry> entries_;
    static inline bool loaded_ = false;
};
