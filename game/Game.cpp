#include "Game.h"

#include "engine/core/Engine.h"

namespace game {

std::string RegisterScenes(const GameOptions& options) {
    // Until the menu exists the program starts in an empty scene.
    engine::SceneManager::RegisterScene("empty", [](engine::Scene&) {
        engine::GameObject::Create("Main Camera");
    });
    return options.scene.empty() ? "empty" : options.scene;
}

}  // namespace game
