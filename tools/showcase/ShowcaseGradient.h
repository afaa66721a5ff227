// tools::ShowcaseGradient: a mesh modifier that shades a UI graphic from one colour at its
// bottom edge to another at its top, multiplied into the vertex colours.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace tools {

class ShowcaseGradient : public engine::BaseMeshEffect {
public:
    engine::Color bottom = engine::Color::white();
    engine::Color top = engine::Color::white();

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace tools
