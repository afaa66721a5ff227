// engine::Material: how a mesh is shaded. Shared between renderers through shared_ptr; the
// renderer reads every field each frame, so changing one shows on the next frame.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {

enum class MaterialKind {
    Lit,          // directional light × vertex colour × colour, plus ambient, with fog
    Unlit,        // vertex colour × colour, with fog
    Water,        // animated waves, tinted, light highlight, see-through
    Sky,          // vertical gradient behind everything (for RenderSettings::skybox)
    Transparent,  // like Lit, blended by alpha, drawn after the opaque meshes
};

class Material {
public:
    std::string name;
    MaterialKind kind = MaterialKind::Lit;
    Color color = Color::white();
    // Lit and Transparent: facets from the screen-space slope (low-poly look) instead of the
    // mesh normals.
    bool flatShading = true;
    // Unlit meshes may ignore fog (for far props that must stay bright).
    bool fog = true;

    // Sky: top of the screen, horizon, bottom.
    Color skyTop = Color::FromBytes(74, 144, 226);
    Color skyHorizon = Color::FromBytes(190, 226, 246);
    Color skyBottom = Color::FromBytes(120, 170, 200);

    // Water: deep and shallow tint (the shallow one shows at grazing angles), wave height in
    // world units, wave speed in cycles per second, wavelength in world units.
    Color waterDeep = Color::FromBytes(22, 104, 150, 220);
    Color waterShallow = Color::FromBytes(80, 190, 210, 200);
    float waveAmplitude = 0.08f;
    float waveSpeed = 0.6f;
    float waveLength = 4.f;

    Material() = default;
    Material(MaterialKind k, const Color& c) : kind(k), color(c) {}
    static std::shared_ptr<Material> Create(MaterialKind k, const Color& c = Color::white()) {
        return std::make_shared<Material>(k, c);
    }
};

}  // namespace engine
