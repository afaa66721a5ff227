// game::art::FishArt: the twenty fish models, one per fish id of the catalogue (0 "Ruffe" to 19
// "Halibut atlantic"), each built from a lofted body profile, fins, a tail and eyes, painted in
// the species' own colours and sized to the species.
//
// Model space: the snout (where the hook sits) is at the origin pointing along +z, the body runs
// back along -z, the back is +y. So a landed fish placed at the line's end and turned to look at
// the bobber hangs from its mouth. The halibut lies on its side (flat, eyes up), as flatfish do.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace game::art {

class FishArt {
public:
    static constexpr int kSpeciesCount = 20;
    static constexpr int kHalibutId = 19;

    // Snout-to-tail length in metres of species `id` (0 for an id outside 0..19).
    static float Length(int id);
    // Whether the model lies on its side, broad side up, as the halibut does (every other fish
    // swims upright, back up).
    static bool LiesOnItsSide(int id) { return id == kHalibutId; }
    // A short name for object names and logs ("ruffe", "pike", ...); "" outside 0..19.
    static const char* Key(int id);

    // The model of species `id`, built once per process and shared (do not edit it); nullptr
    // for an id outside 0..19.
    static std::shared_ptr<engine::Mesh> FishMesh(int id);
    // A fresh build of the same model (what FishMesh caches).
    static engine::Mesh BuildFishMesh(int id);

    // An object "Fish <key>" drawing the model with the shared vertex-colour material, under
    // `parent` when given; nullptr for an id outside 0..19. Use it as the body of a fish
    // template: the caller adds whatever components the template needs.
    static engine::GameObject* BuildFish(int id, engine::GameObject* parent = nullptr);
};

}  // namespace game::art
