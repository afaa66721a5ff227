// game::art::BoatArt: the angler's small wooden rowing boat — planked hull, gunwales, three
// thwarts, floorboards, oars shipped in their rowlocks and a few things lying in the bottom —
// seen from the stern seat, where the player sits.
//
// Model space: the boat floats with the waterline at y = 0 (riding high, floorboards at 0.22 m), the bow points along
// +z and the stern seat is at z ≈ -1.2. The boat is about 3.8 m long and 1.45 m across.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace game::art {

class BoatArt {
public:
    // Where a seated angler's eyes are, in boat space (put the camera here).
    static constexpr engine::Vector3 kEyePosition{0.f, 1.25f, -1.15f};
    static constexpr float kLength = 3.8f;
    static constexpr float kBeam = 1.45f;

    // The whole boat as one mesh (cached, shared: do not edit).
    static std::shared_ptr<engine::Mesh> BoatMesh();
    static engine::Mesh BuildBoatMesh();
    // An object "Boat" drawing it with the shared vertex-colour material; add the rocking
    // component to it (the camera rig can be its child so the view rocks with it).
    static engine::GameObject* BuildBoat(engine::GameObject* parent = nullptr);
};

}  // namespace game::art
