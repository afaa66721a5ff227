// game::art::Palette: the colours and light of one location's look (sky gradient, ambient and
// sun light, water tint and waves, fog), in plain values for the art to read. A location's
// palette is made from its entry in data/locations.json, the one place its look is written.
#pragma once

#include "engine/math/Math.h"
#include "game/core/LocationsData.h"

namespace game::art {

struct Palette {
    engine::Color skyTop;
    engine::Color skyHorizon;
    engine::Color skyBottom;
    engine::Color ambient;
    engine::Color sunColor = engine::Color::white();
    float sunIntensity = 1.f;
    // Euler angles (degrees) of the sun light's object; the light travels along its +z.
    engine::Vector3 sunEuler{38.f, 120.f, 0.f};
    engine::Color waterDeep;
    engine::Color waterShallow;
    float waveAmplitude = 0.08f;
    float waveLength = 4.f;
    float waveSpeed = 0.5f;
    // Tint of the shore material; white shows the landscape's painted colours unchanged.
    engine::Color shore = engine::Color::white();
    bool isIce = false;      // the water is frozen: no waves, an icy sheet instead of ripples
    engine::Color fogColor;  // far hills melt into it
    float fogStart = 60.f;
    float fogEnd = 320.f;
    // The fishing line and the float's distance label, in colours that stand out from this water:
    // light ones over dark water, dark ones over light water and ice.
    engine::Color lineColor = kLightLine;
    engine::Color labelColor = kLightLabel;

    static constexpr engine::Color kLightLine = engine::Color::FromBytes(250, 250, 240, 230);
    static constexpr engine::Color kLightLabel = engine::Color::FromBytes(255, 236, 120);
    static constexpr engine::Color kDarkLine = engine::Color::FromBytes(34, 44, 66);
    static constexpr engine::Color kDarkLabel = engine::Color::FromBytes(22, 40, 84);

    // Relative luminance of a colour (0 black .. 1 white), as contrast ratios are reckoned.
    static float Luminance(const engine::Color& c);

    // The look of an authored location: its scenery's colours and light, and its look's fog, sun
    // and waves.
    static Palette Of(const LocationsData::Entry& location);
};

}  // namespace game::art
