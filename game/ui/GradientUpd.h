// GradientUpd: a mesh modifier that shades a UI graphic through a list of colours from left to
// right, each run of vertices blending one pair of neighbouring colours, at every rebuild.
#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/BaseMeshEffect.h"

class GradientUpd : public engine::BaseMeshEffect {
public:
    std::vector<engine::Color32> Colors;  // at least two

    void ModifyMesh(engine::VertexHelper& vh) override;
};
