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

    // The look of an authored location: its scenery's colours and light, and its look's fog, sun
    // and waves.
    static Palette Of(const LocationsData::Entry& location);
};

}  // namespace game::art
