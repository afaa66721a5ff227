// game::art::LandscapeArt: the four locations' scenery around the fishing water — 0 Lake (green
// hills, reeds, a pier, trees), 1 Winter (snowy hills, snow-laden pines, ice floes), 2 Forest
// (dense conifers, rocks, a log cabin), 3 Sea (open water, islands, rocks, a lighthouse).
//
// Layout: the boat sits at the origin and the angler looks along +z. Open water reaches at least
// 45 m from the boat in every direction (the aiming ray reaches 35 m), the water surface is
// y = 0 (see WaterArt), and the shores and hills rise beyond. Each landscape is two meshes: the
// ground ("Shore", drawn with the location's shore material) and the props (trees, rocks,
// buildings, drawn with the shared vertex-colour material), plus unlit far clouds.
#pragma once

#include <memory>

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

    // The ground, painted per face (cached, shared: do not edit).
    static std::shared_ptr<engine::Mesh> ShoreMesh(int location);
    static engine::Mesh BuildShoreMesh(int location);
    // Trees, rocks, reeds, buildings and floes (cached, shared: do not edit).
    static std::shared_ptr<engine::Mesh> PropsMesh(int location);
    static engine::Mesh BuildPropsMesh(int location);
    // Far clouds, drawn unlit without fog so they stay bright against the sky.
    static std::shared_ptr<engine::Mesh> CloudsMesh(int location);
    static engine::Mesh BuildCloudsMesh(int location);

    // A new lit material for the ground, tinted by the palette's shore colour (white keeps the
    // painted colours).
    static std::shared_ptr<engine::Material> MakeShoreMaterial(const Palette& palette);

    // An object "Landscape <Name>" with three children: "Shore" (the ground, drawn with
    // `shoreMaterial`, or a new one from the location's default palette), "Props" and "Clouds".
    // The scene shows one landscape at a time by activating its root.
    static engine::GameObject* BuildLandscape(int location, engine::GameObject* parent = nullptr,
                                              std::shared_ptr<engine::Material> shoreMaterial = nullptr);
};

}  // namespace game::art
