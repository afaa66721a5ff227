/*
 * Marks the graphic's vertices dirty when the effect is switched on or off, so that the mesh is
 * rebuilt with or without it.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const {
    return gameObject()->GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable() {
    if (auto* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (auto* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
