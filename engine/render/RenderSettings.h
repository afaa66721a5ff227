// engine::RenderSettings: the scene-wide look: the sky material, the ambient light and the
// distance fog. Scene builders set these; Reset() returns to the defaults (scene changes keep
// whatever the new scene's builder sets).
#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    // A Sky material drawn behind everything; none: the main camera's background colour.
    static inline std::shared_ptr<Material> skybox;
    static inline Color ambientSkyColor = Color::FromBytes(120, 130, 150);
    static inline bool fog = false;
    static inline Color fogColor = Color::FromBytes(190, 226, 246);
    static inline FogMode fogMode = FogMode::Linear;
    static inline float fogStartDistance = 30.f;
    static inline float fogEndDistance = 150.f;
    static inline float fogDensity = 0.01f;

    // How much of the fog colour covers a point `distance` away: 0 (none) to 1 (all).
    static float FogFactor(float distance);
    // An outdoor look in one call: `sky` behind everything, `ambient` light, and linear fog from
    // `fogStart` to `fogEnd` in the sky's horizon colour, so far things melt into the horizon.
    static void UseSkyWithHorizonFog(std::shared_ptr<Material> sky, const Color& ambient, float fogStart, float fogEnd);
    static void Reset();
};

}  // namespace engine
