/*
 * Copies a location's palette into a sky material, the static render settings and the sun's light.
 * ApplyAtmosphere calls MakeSkyMaterial itself when it is given no sky.
 */
#include "game/art/SkyArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

namespace game::art {

std::shared_ptr<engine::Material> SkyArt::MakeSkyMaterial(const Palette& palette) {
    auto m = engine::Material::Create(engine::MaterialKind::Sky);
    m->name = "Sky";
    m->skyTop = palette.skyTop;
    m->skyHorizon = palette.skyHorizon;
    m->skyBottom = palette.skyBottom;
    return m;
}

void SkyArt::ApplyAtmosphere(const Palette& palette, std::shared_ptr<engine::Material> sky) {
    using engine::RenderSettings;
    // A given sky is moved in as it is and keeps its own colours; the palette's three sky colours
    // count only when it is null.
    RenderSettings::skybox = sky ? std::move(sky) : MakeSkyMaterial(palette);
    RenderSettings::ambientSkyColor = palette.ambient;
    RenderSettings::fog = true;
    RenderSettings::fogColor = palette.fogColor;
    RenderSettings::fogMode = engine::FogMode::Linear;
    RenderSettings::fogStartDistance = palette.fogStart;
    RenderSettings::fogEndDistance = palette.fogEnd;
}

void SkyArt::ConfigureSun(engine::Light& sun, const Palette& palette) {
    sun.color = palette.sunColor;
    sun.intensity = palette.sunIntensity;
    // The light must already be attached to an object, since it is the object that turns.
    sun.gameObject()->transform()->setRotation(engine::Quat::Euler(palette.sunEuler));
}

}  // namespace game::art
