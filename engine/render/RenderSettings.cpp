/*
 * Works out how much fog covers a distance, and sets the shared static look as a group, either to
 * a sky with matching fog or back to the defaults.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

namespace engine {

float RenderSettings::FogFactor(float distance) {
    if (!fog) return 0.f;
    switch (fogMode) {
        case FogMode::Linear:
            // With the defaults of 30 and 150, distance 90 gives (90 - 30) / 120 = 0.5.
            return Mathf::InverseLerp(fogStartDistance, fogEndDistance, distance);
        case FogMode::Exponential:
            return 1.f - std::exp(-fogDensity * distance);
        case FogMode::ExponentialSquared: {
            const float d = fogDensity * distance;
            return 1.f - std::exp(-d * d);
        }
    }
    return 0.f;
}

void RenderSettings::UseSkyWithHorizonFog(std::shared_ptr<Material> sky, const Color& ambient, float fogStart,
                                          float fogEnd) {
    // Must come before the move below, which empties `sky`. A null sky keeps the earlier fog
    // colour, yet still clears the skybox and turns fog on.
    if (sky) fogColor = sky->skyHorizon;
    skybox = std::move(sky);
    ambientSkyColor = ambient;
    fog = true;
    fogMode = FogMode::Linear;
    fogStartDistance = fogStart;
    fogEndDistance = fogEnd;
}

void RenderSettings::Reset() {
    skybox.reset();
    ambientSkyColor = Color::FromBytes(120, 130, 150);
    fog = false;
    fogColor = Color::FromBytes(190, 226, 246);
    fogMode = FogMode::Linear;
    fogStartDistance = 30.f;
    fogEndDistance = 150.f;
    fogDensity = 0.01f;
}

}  // namespace engine
