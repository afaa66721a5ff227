// game::art::LakeArt: the open lake behind the menu, its islands and far hills. The camera flies
// round the lake, so the water is painted once into an opaque mesh that holds from anywhere on
// the flight: each corner gets the colour the moving water shows to an eye some way off towards
// the middle, laid over the sky seen through it; the renderer lays the fog on, out to the horizon.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game::art {

class LakeArt {
public:
    // What the lake is painted from: its tints, the eye, the sun, the sky behind it.
    struct Look {
        engine::Color deep = engine::Color::FromBytes(22, 104, 150, 220);
        engine::Color shallow = engine::Color::FromBytes(80, 190, 210, 200);
        engine::Vector3 eye{0.f};
        engine::Vector3 toSun{0.f, 1.f, 0.f};
        engine::Color sun = engine::Color::white();
        engine::Color ambient = engine::Color::white();
        const engine::Material* sky = nullptr;
        // The waves the colours are taken from: height, wavelength.
        float amplitude = 0.1f;
        float waveLength = 5.f;
    };

    // Water round `centre` out to `radius` (for an unlit material with fog), painted as seen from
    // `look.eye.y` above it and `viewDistance` closer to the centre. Rings grow outwards, so the
    // corners are dense near the flight and sparse at the horizon.
    static engine::Mesh OpenWater(const Look& look, engine::Vector3 centre, float radius, float viewDistance);
    // A low island about `radius` across its beach: sand at the waterline, grass above, a rocky
    // crown; `seed` shapes its outline. Flat-shaded, its base at y = -0.5.
    static engine::Mesh Island(float radius, float height, std::uint32_t seed);
    // The far shore's hills in `shore`, flat-shaded, around the origin (260 m wide, 40 m deep).
    static engine::Mesh Shore(const engine::Color& shore);
};

}  // namespace game::art
