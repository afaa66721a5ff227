// game::art::LakeArt: the still lake behind the menu and the line of hills that is its far shore.
// The lake is seen from one place only, so it is painted once into an opaque mesh: each corner
// gets the colour the moving water would show there, laid over the sky and faded into the fog
// already. Read RenderSettings' fog when painting it, so set the fog first.
#pragma once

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

    // The lake as the eye sees it, from just under the eye out to `farZ` (for an unlit, unfogged
    // material).
    static engine::Mesh Lake(const Look& look, float farZ);
    // The far shore's hills in `shore`, flat-shaded, around the origin (260 m wide, 40 m deep).
    static engine::Mesh Shore(const engine::Color& shore);
};

}  // namespace game::art
