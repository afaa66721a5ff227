// engine::MeshRenderer: draws a shared mesh with a shared material at its object's transform.
// Only enabled renderers on active objects are drawn.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
        : mesh(std::move(m)), material(std::move(mat)) {}

    // The mesh bounds moved into the world (the box around the transformed box).
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    // Every enabled renderer in enable order; valid until the next enable or disable.
    static const std::vector<MeshRenderer*>& all();
};

}  // namespace engine
