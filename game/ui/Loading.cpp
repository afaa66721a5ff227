#include "game/ui/Loading.h"

#include "engine/core/Debug.h"
#include "game/core/PlayerData.h"

void Loading::Start() {
    std::string name = PlayerData::instance ? PlayerData::instance->loadSceneName : std::string();
    // A screen that waits for a scene that does not exist would hold the player for ever.
    if (!engine::SceneManager::HasScene(name)) {
        engine::Debug::LogError("Loading: no scene named '" + name + "' to load; going to '" + kFallbackScene +
                                "' instead");
        name = kFallbackScene;
        if (!engine::SceneManager::HasScene(name)) return;
    }
    target_ = name;
    asyncO = engine::SceneManager::LoadSceneAsync(name);
    if (loadingSlider) loadingSlider->setValue(asyncO->progress);
}

void Loading::Update() {
    if (asyncO && loadingSlider) loadingSlider->setValue(asyncO->progress);
}
