// The menu scene "Menu": the persistent services (profile, fish catalogue, ads, notifications),
// a lake behind the UI, and the menu's screens — mode choice, locations, the mission list, hall
// of fame, settings, and the panels the gear shop and the reward wheel fill — wired as a scene
// file would wire them.
#pragma once

namespace engine {
class Scene;
}

// Registers the builder under "Menu".
void RegisterMenuScene();
// Builds the scene's objects into the scene being loaded.
void BuildMenuScene(engine::Scene& scene);
