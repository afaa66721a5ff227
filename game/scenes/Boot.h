// Boot: the scene "boot" every run starts in, and its one component. The scene creates the
// persistent services (the profile, the fish catalogue with its models, the ads manager, the
// notification scheduler, the ambience player), so that a normal run, the built-in player and a
// run started in any scene meet the same services; the component brings in the built-in player when
// asked, then opens the scene the run starts in: the one asked for with --scene, else the menu, or
// with a mode on the command line the game scene, the mode, mission and location written into the
// profile.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/Game.h"

class Boot : public engine::Component {
public:
    static constexpr const char* kSceneName = "boot";

    // Registers the scene; its component carries `options`.
    static void Register(const game::GameOptions& options);
    // Creates each persistent service unless one exists; each keeps itself across scene loads.
    // Needs the authored data loaded (game::LoadData).
    static void CreateServices();
    // The model of each fish id, for the catalogue.
    static std::vector<engine::Template> FishTemplates();
    // The scene the boot scene opens for `options`.
    static std::string Destination(const game::GameOptions& options);

    game::GameOptions options;

    void Start() override;
};
