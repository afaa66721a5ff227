// The menu scene "Menu": the persistent services (profile, fish catalogue, ads, notifications),
// a lake behind the UI, and the menu's screens — mode choice, locations, the mission list, hall
// of fame, settings, and the panels the gear shop and the reward wheel fill — wired as a scene
// file would wire them. Each screen is built by its own builder in game/scenes/menu.
#pragma once

#include <vector>

#include "game/core/LocationsData.h"

namespace engine {
class Scene;
}

// Registers the builder under "Menu", showing `catalogue` (the locations the program loaded and
// checked); the catalogue must outlive every build of the scene.
void RegisterMenuScene(const std::vector<LocationsData::Entry>& catalogue);
// Builds the scene's objects into the scene being loaded.
void BuildMenuScene(engine::Scene& scene, const std::vector<LocationsData::Entry>& catalogue);
