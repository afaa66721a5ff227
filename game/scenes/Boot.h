// Boot: the scene "boot" and its one component — the start of a run with a mode on the command line
// or the built-in player. The scene creates the persistent services (the profile and the fish
// catalogue with its models) as the menu scene will; the component brings in the built-in player
// when asked and opens the menu for it, or writes the chosen mode, mission and location into the
// profile and loads "game".
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/Game.h"

class Boot : public engine::Component {
public:
    static constexpr const char* kSceneName = "boot";

    // Registers the scene; its component carries `options`.
    static void Register(const game::GameOptions& options);
    // Creates the profile and the fish catalogue unless they exist; each keeps itself across
    // scene loads. Needs the authored data loaded (game::LoadData).
    static void CreateServices();
    // The model of each fish id, for the catalogue.
    static std::vector<engine::Template> FishTemplates();

    game::GameOptions options;

    void Start() override;
};
