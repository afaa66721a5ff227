// game::art::LandscapeArt: the four locations' scenery around the fishing water — 0 Lake (green
// hills, reeds, a pier, trees), 1 Winter (snowy hills, snow-laden pines, ice floes), 2 Forest
// (dense conifers, rocks, a log cabin), 3 Sea (open water, islands, rocks, a lighthouse).
//
// Layout: the boat sits at the origin and the angler looks along +z. Open water reaches at least
// 45 m from the boat in every direction (the aiming ray reaches 35 m), the water surface is
// y = 0 (see WaterArt), and the shores and hills rise beyond. Each landscape has three parts: the
// ground ("Shore", drawn with the location's shore material), the props (trees, rocks,
// buildings, drawn with the shared vertex-colour material) and unlit far clouds.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/art/Palette.h"

namespace game::art {

class LandscapeArt {
public:
    static constexpr int kLocationCount = 4;

    // "Lake", "Winter", "Forest", "Sea"; other indices reuse these four in turn.
    static const char* Name(int location);

    // Height of the ground (the shore, lake bed or sea floor) at (x, z) in metres; below 0 is
    // under water.
    static float GroundHeight(int location, float x, float z);

    // The ground, painted per face.
    static engine::Mesh BuildShoreMesh(int location);
    // Trees, rocks, reeds, buildings and floes.
    static engine::Mesh BuildPropsMesh(int location);
    // Far clouds, drawn unlit without fog so they stay bright against the sky.
    static engine::Mesh BuildCloudsMesh(int location);

    // A new lit material for the ground, tinted by the palette's shore colour (white keeps the
    // painted colours).
    static std::shared_ptr<engine::Material> MakeShoreMaterial(const Palette& palette);

    enum class Part { Shore, Props, Clouds };
    // One part of a location's scenery cut into square tiles on the ground plane (cached, shared:
    // do not edit), so the renderer draws only the tiles in view.
    static std::vector<std::shared_ptr<engine::Mesh>> Tiles(Part part, int location);
    // Builds the three parts' tiles for the location where not cached yet. Touches
    // only the art caches, so it may run on another thread while nothing else uses them.
    static void PrepareTiles(int location);

    // An object "Landscape <Name>" with three children: "Shore" (the ground, drawn with
    // `shoreMaterial`, or a new one from the location's default palette), "Props" and "Clouds",
    // each holding one child "Tile <k>" with a MeshRenderer per tile of its part.
    // The scene shows one landscape at a time by activating its root.
    static engine::GameObject* BuildLandscape(int location, engine::GameObject* parent = nullptr,
                                              std::shared_ptr<engine::Material> shoreMaterial = nullptr);
};

}  // namespace game::art
