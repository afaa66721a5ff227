// engine::BaseMeshEffect: the base of mesh modifiers — components that rewrite the vertex list of
// the UI graphic on the same object each time it rebuilds (gradients, outlines). Several may sit on
// one object; they run in component order. ModifyMesh is called whether or not the modifier is
// enabled, so implementations check IsActive() first.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

    // Enabled on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    // The graphic on the same object (may be null).
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
