// GradientLeftRight: a mesh modifier that colours a UI graphic from leftColor at its left edge to
// rightColor at its right edge, replacing the vertex colours at every rebuild of the mesh.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/BaseMeshEffect.h"

class GradientLeftRight : public engine::BaseMeshEffect {
public:
    engine::Color32 leftColor{255, 255, 255, 255};
    engine::Color32 rightColor{0, 0, 0, 255};

    void ModifyMesh(engine::VertexHelper& vh) override;
};
