// engine::ShowcaseGradient: a mesh modifier that shades a UI graphic from one colour at its
// bottom edge to another at its top, multiplied into the vertex colours.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class ShowcaseGradient : public BaseMeshEffect {
public:
    Color bottom = Color::white();
    Color top = Color::white();

    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
