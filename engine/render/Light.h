// engine::Light: a directional light shining along its object's +z, with colour and intensity.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Light : public Behaviour {
public:
    Color color = Color::FromBytes(255, 244, 214);
    float intensity = 1.f;

    // The direction the light travels, in world space.
    Vector3 direction() const;

    // The first enabled light; nullptr when there is none (meshes then get ambient light only).
    static Light* main();
    // A new object "Sun" turned to `eulerAngles` with a light of `color` and `intensity`.
    static Light* CreateSun(const Vector3& eulerAngles, const Color& color, float intensity);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
