#include "Game.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "game/core/LocationsData.h"

namespace game {

std::string RegisterScenes(const GameOptions& options) {
    // Until the menu exists the program starts in an empty scene.
    engine::SceneManager::RegisterScene("empty", [](engine::Scene&) {
        engine::GameObject::Create("Main Camera");
    });
    return options.scene.empty() ? "empty" : options.scene;
}

std::string DataDir() {
    const char* env = std::getenv("TIGHTLINES_DATA_DIR");
    return env && *env ? std::string(env) : std::string(TL_DATA_DIR);
}

bool LoadData(std::string& error) {
    return LocationsData::Load(DataDir() + "/" + LocationsData::kFileName, error);
}

}  // namespace game
