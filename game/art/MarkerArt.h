// game::art::MarkerArt: the aiming marker — a bright flat ring with four arrowheads pointing in,
// lying on the water where a cast will land. Drawn unlit so it reads against any water.
//
// Model space: lying in the x-z plane just above y = 0, about 1.3 m across.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace game::art {

class MarkerArt {
public:
    // The marker mesh (cached, shared: do not edit).
    static std::shared_ptr<engine::Mesh> MarkerMesh();
    static engine::Mesh BuildMarkerMesh();
    // An object "Marker" drawing it with the shared unlit vertex-colour material.
    static engine::GameObject* BuildMarker(engine::GameObject* parent = nullptr);
};

}  // namespace game::art
