/*
 * Changes the scenery by hiding every landscape object and then applying the chosen entry's sky,
 * light and materials to the shared scene objects. Start and the scenery buttons both go through
 * ActivateTerrain, so the latest valid call decides what is seen.
 */
#include "game/ui/Switcher.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "game/core/PlayerData.h"

void Switcher::Start() {
    waterColliders.clear();
    for (const auto& water : waterMeshRenderers)
        waterColliders.emplace_back(water ? water->GetComponent<engine::Collider>() : nullptr);
    if (isNeedSetDefaultAtStart) ActivateTerrain(0);
    // Comes after the default, so a valid stored location replaces location 0.
    if (const PlayerData* data = PlayerData::instance) ActivateTerrain(data->selectLocationId);
}

void Switcher::ActivateTerrain(int id) {
    // Checked before anything changes, so a bad id leaves the current scenery up: with 4 entries,
    // 3 passes and 4 is refused.
    if (id < 0 || id >= static_cast<int>(terrains.size())) {
        engine::Debug::LogError("Switcher: no scenery for location " + std::to_string(id) + " (terrains holds " +
                                std::to_string(terrains.size()) + ")");
        return;
    }
    for (const LocationInfo& t : terrains)
        if (t.terrainGO) t.terrainGO->SetActive(false);
    const LocationInfo& info = terrains[id];
    engine::RenderSettings::skybox = info.skybox;
    engine::RenderSettings::ambientSkyColor = info.ambientSkyColor;
    if (info.terrainGO) info.terrainGO->SetActive(true);
    for (const auto& dirt : dirtsMeshRenderers)
        if (dirt) dirt->material = info.dirtMaterial;
    for (const auto& water : waterMeshRenderers)
        if (water) water->material = info.waterMaterial;
    if (directionalLight) directionalLight->intensity = info.directionalLightIntensity;
}
