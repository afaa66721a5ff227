// engine::TextMesh: a text label in the 3D world (a floating score, a name over a bobber),
// drawn with the UI font, facing the camera. characterSize is the world height of one line.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class TextMesh : public Behaviour {
public:
    // Which point of the text block sits at the object's position.
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    float characterSize = 0.5f;
    Color color = Color::white();
    Anchor anchor = Anchor::MiddleCenter;
    // Turned to face the camera each frame; when false it keeps its object's rotation.
    bool billboard = true;
    // A dark rim behind the letters so they read against water and sky.
    bool outline = true;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<TextMesh*>& all();
};

}  // namespace engine
