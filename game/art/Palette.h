// game::art::Palette: the colours and light of one location's look (sky gradient, ambient and
// sun light, water tint and waves, fog), in plain values so scene code can fill one from its own
// location records; ForLocation gives the game's defaults for locations 0 Lake, 1 Winter,
// 2 Forest and 3 Sea.
#pragma once

#include "engine/math/Math.h"

namespace game::art {

struct Palette {
    engine::Color skyTop;
    engine::Color skyHorizon;  // also the fog colour, so far hills melt into the sky
    engine::Color skyBottom;
    engine::Color ambient;
    engine::Color sunColor;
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
    bool isIce = false;  // the water is frozen: no waves, an icy sheet instead of ripples
    float fogStart = 60.f;
    float fogEnd = 320.f;

    // The default look of location `index` (0 Lake, 1 Winter, 2 Forest, 3 Sea); other indices
    // reuse these four in turn.
    static Palette ForLocation(int index);
};

}  // namespace game::art
