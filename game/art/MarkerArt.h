// game::art::MarkerArt: the aiming marker — a bright flat ring with four arrowheads pointing in,
// lying on the water where a cast will land, edged in dark so it reads on snow and ice as on
// water. Drawn unlit. Its ring comes in three colours: plain, fish in the rod's reach there
// (green), none the rod can land there (red).
//
// Model space: lying in the x-z plane just above y = 0, about 1.3 m across.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace game::art {

class MarkerArt {
public:
    enum class Look { Plain, FishInReach, NoFishInReach };
    // The marker mesh (cached, shared: do not edit).
    static std::shared_ptr<engine::Mesh> MarkerMesh(Look look = Look::Plain);
    static engine::Mesh BuildMarkerMesh(Look look = Look::Plain);
    static engine::Color RingColor(Look look);
    // An object "Marker" drawing it with the shared unlit vertex-colour material.
    static engine::GameObject* BuildMarker(engine::GameObject* parent = nullptr);
};

}  // namespace game::art
