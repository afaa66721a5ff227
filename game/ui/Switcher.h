// Switcher: shows one location's scenery — its landscape, sky, ambient colour, shore and water
// materials and sun intensity — at start (the profile's selected location, optionally after
// location 0) and from the scenery buttons.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/LocationInfo.h"

class Switcher : public engine::Component {
public:
    bool isNeedSetDefaultAtStart = false;  // show location 0 first when it starts
    std::vector<LocationInfo> terrains;    // scenery per location, in location order
    std::vector<engine::Ref<engine::MeshRenderer>> dirtsMeshRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> waterMeshRenderers;  // entries may be empty

    engine::Ref<engine::Light> directionalLight;

    // Shows location `id`'s scenery; an id outside `terrains` is logged and ignored.
    void ActivateTerrain(int id);
    void OnClickLakeButton() { ActivateTerrain(0); }
    void OnClickWinterButton() { ActivateTerrain(1); }
    void OnClickForestButton() { ActivateTerrain(2); }
    void OnClickBoatButton() { ActivateTerrain(3); }

    void Start() override;

private:
    std::vector<engine::Ref<engine::Collider>> waterColliders;
};
