// MenuBuild: what the menu's screen builders share while the menu scene is built — its canvas, its
// controller, the location catalogue the program loaded — and the pieces one screen leaves for the
// screens built after it to bind to. A new screen is a builder of its own taking this, called with
// one line from BuildMenuScene; it lives for the build only.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LocationsData.h"

class LocationMenu;
class MenuController;

struct MenuBuild {
    explicit MenuBuild(const std::vector<LocationsData::Entry>& shown) : catalogue(shown) {}

    const std::vector<LocationsData::Entry>& catalogue;
    engine::GameObject* canvas = nullptr;
    MenuController* menu = nullptr;
    engine::Ref<MenuController> menuRef;

    // Left by the main screen.
    engine::GameObject* main = nullptr;
    engine::Button* tournamentButton = nullptr;
    engine::Button* freeFishingButton = nullptr;
    engine::Button* shopButton = nullptr;
    engine::Button* hallOfFameButton = nullptr;
    // Left by the location screen.
    engine::GameObject* locations = nullptr;
    LocationMenu* locationMenu = nullptr;
    // Left by the mission list.
    engine::GameObject* missions = nullptr;
    engine::Text* missionsPlace = nullptr;  // the chosen location's name over the list
    // Left by the top bar.
    engine::Button* earnButton = nullptr;
    engine::Button* settingsButton = nullptr;
    // Left by the settings screen.
    engine::GameObject* settings = nullptr;
    // Left by the daily reward: the window's main action, where the keys start while it is open.
    engine::Button* collectButton = nullptr;

    // The camera of the menu being built. The loading screen that leads back from a game is still
    // up while the menu builds, its camera among the live ones: what rides on that one would go
    // with it.
    static engine::Camera* MenuCamera() {
        if (engine::Scene* menu = engine::SceneManager::targetScene())
            for (const auto& root : menu->roots())
                if (engine::Camera* cam = root->GetComponentInChildren<engine::Camera>(true)) return cam;
        return nullptr;
    }

    // Binds `button` to show (or hide) `screen`.
    static void ShowOnClick(engine::Button* button, engine::GameObject* screen, bool show) {
        const engine::Ref<engine::GameObject> ref(screen);
        button->onClick.AddListener([ref, show] {
            if (ref) ref->SetActive(show);
        });
    }
};
