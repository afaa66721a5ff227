// game::art::SkyArt: the gradient sky, the fog and the sun of a location's look. ApplyAtmosphere
// writes the scene-wide render settings (sky, ambient light, fog), so call it when a location is
// shown; it keeps nothing of its own.
#pragma once

#include <memory>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/art/Palette.h"

namespace game::art {

class SkyArt {
public:
    // A new Sky material with the palette's top, horizon and bottom colours.
    static std::shared_ptr<engine::Material> MakeSkyMaterial(const Palette& palette);
    // Sets RenderSettings: the sky (`sky`, or a new one from the palette when null), the ambient
    // colour and a linear fog in the fog colour from fogStart to fogEnd.
    static void ApplyAtmosphere(const Palette& palette, std::shared_ptr<engine::Material> sky = nullptr);
    // Colours the sun, sets its intensity and turns its object to the palette's sun angles.
    static void ConfigureSun(engine::Light& sun, const Palette& palette);
};

}  // namespace game::art
