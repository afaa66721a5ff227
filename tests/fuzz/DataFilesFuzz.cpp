// The authored data files' parsers on any text: never a crash or an abort, and a refused file
// gives one short line with no control bytes. The first byte picks the parser (L: locations,
// Z: zones, S: settings, W: wheel).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/LocationsData.h"
#include "game/core/Settings.h"
#include "game/fishing/FishZonesData.h"
#include "game/rewards/WheelData.h"

namespace {

void CheckLine(const std::string& error) {
    if (error.empty() || error.size() > 1000) __builtin_trap();
    for (const char c : error)
        if (c >= 0 && c < 0x20) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char which = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    bool ok = false;
    if (which == 'Z') {
        static const std::vector<std::string> names{"Lake", "Sea", "Winter", "Wild River"};
        std::vector<FishZonesData::LocationZones> out;
        ok = FishZonesData::Parse(text, "zones.json", names, out, error);
    } else if (which == 'W') {
        Velk::Plugins::RewardSpin::WheelData out;
        ok = Velk::Plugins::RewardSpin::WheelData::Parse(text, "wheel.json", out, error);
    } else if (which == 'S') {
        Settings out;
        ok = Settings::Parse(text, "settings.json", out, error);
    } else {
        std::vector<LocationsData::Entry> out;
        ok = LocationsData::Parse(text, "locations.json", out, error);
    }
    if (!ok) CheckLine(error);
    return 0;
}
