// game::art::WaterArt: the water surface of every location: one big flat grid centred on the
// boat (fine near the boat where the waves show, coarse towards the horizon), drawn with a
// Water material tinted by the location's palette. A frozen location gets an icy sheet instead.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/art/Palette.h"

namespace game::art {

class WaterArt {
public:
    // Half the side of the square water sheet, in metres (it reaches under the shores and fades
    // into the fog).
    static constexpr float kHalfSize = 500.f;

    // The sheet at y = 0 (cached, shared: do not edit). The ice sheet is painted in patches of
    // clear and snowy ice; the open water is plain white so the material's tint shows.
    static std::shared_ptr<engine::Mesh> WaterMesh(bool ice = false);
    static engine::Mesh BuildWaterMesh(bool ice);
    // A new Water material from the palette's tints and waves; for ice, a lit material tinted
    // with the palette's shallow colour.
    static std::shared_ptr<engine::Material> MakeWaterMaterial(const Palette& palette);
    // The sheet in square pieces the renderer can skip when they are out of view (cached, shared).
    static std::vector<std::shared_ptr<engine::Mesh>> WaterTiles(bool ice = false);
    // An object "Water" whose children draw the sheet's pieces with `material` (a new one from
    // the palette when null). The caller adds the collider, the "Water" tag and layer it needs.
    static engine::GameObject* BuildWater(const Palette& palette, engine::GameObject* parent = nullptr,
                                          std::shared_ptr<engine::Material> material = nullptr);
};

}  // namespace game::art
