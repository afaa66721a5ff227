// LocationInfo: the scenery of one location (sky, landscape, ambient light, shore and water
// materials, light intensity), applied when the location is shown.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

struct LocationInfo {
    std::shared_ptr<engine::Material> skybox;   // a Sky material
    engine::Ref<engine::GameObject> terrainGO;  // set by the scene that builds the landscape
    engine::Color ambientSkyColor;
    std::shared_ptr<engine::Material> dirtMaterial;   // every shore mesh
    std::shared_ptr<engine::Material> waterMaterial;  // every water mesh
    bool isWaterIce = false;                          // carried for the art; no rule reads it
    float directionalLightIntensity = 1.f;
};
