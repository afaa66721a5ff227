// game::art::RodArt: the twelve fishing rods of the gear shop, rod 0 a plain bamboo pole and each
// later rod longer, slimmer and finer-looking (blank colour, thread wraps, grips, reel, guides).
//
// Model space: the angler's hand grips the rod at the origin, the blank runs along +z to the tip
// and the reel hangs below (-y). Every rod object carries a child "LineAnchor" at its tip, where
// the line leaves the rod.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace game::art {

class RodArt {
public:
    static constexpr int kRodCount = 12;

    // Distance in metres from the grip (origin) to the tip of rod `index` (clamped to 0..11).
    static float TipDistance(int index);
    // The rod's mesh (cached, shared: do not edit).
    static std::shared_ptr<engine::Mesh> RodMesh(int index);
    static engine::Mesh BuildRodMesh(int index);
    // An object "Rod <index>" drawing the rod, with the child "LineAnchor" at its tip; under
    // `parent` (the rod mount) when given.
    static engine::GameObject* BuildRod(int index, engine::GameObject* parent = nullptr);
};

}  // namespace game::art
