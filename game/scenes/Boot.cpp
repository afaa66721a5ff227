#include "game/scenes/Boot.h"

#include "engine/core/Engine.h"
#include "game/art/FishArt.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/FishData.h"
#include "game/core/PlayerData.h"
#include "game/scenes/GameScene.h"
#include "game/services/AmbiencePlayer.h"
#include "game/services/VelkAdsManager.h"
#include "game/services/Velk_Notifications.h"

void Boot::Register(const game::GameOptions& options) {
    engine::SceneManager::RegisterScene(kSceneName, [options](engine::Scene&) {
        CreateServices();
        engine::GameObject::Create("Boot")->AddComponent<Boot>()->options = options;
    });
}

std::vector<engine::Template> Boot::FishTemplates() {
    std::vector<engine::Template> out;
    for (int id = 0; id < FishData::kFishCount; ++id)
        out.emplace_back([id] { return game::art::FishArt::BuildFish(id); });
    return out;
}

void Boot::CreateServices() {
    // Loaded at once, so that a scene builder calling this can read the profile it builds for.
    if (!PlayerData::instance) engine::GameObject::Create("PlayerData")->AddComponent<PlayerData>()->StartFunc();
    if (!FishData::instance) {
        // Built hidden so that the models are in place when the catalogue wakes and builds its species:
        // without them a landed fish has nothing to show on the line.
        engine::GameObject* go = engine::GameObject::Create("FishData");
        go->SetActive(false);
        go->AddComponent<FishData>()->fishTemplates = FishTemplates();
        go->SetActive(true);
    }
    if (!VelkAdsManager::Instance) {
        // The ads manager finds its stand-in advert under its own object, by name.
        engine::GameObject* ads = engine::GameObject::Create("VelkAdsManager");
        VelkAdsManager::BuildFakeAdCanvas(ads);
        ads->AddComponent<VelkAdsManager>();
    }
    if (!Velk_Notifications::instance)
        engine::GameObject::Create("Velk_Notifications")->AddComponent<Velk_Notifications>();
    if (!AmbiencePlayer::instance) engine::GameObject::Create("Ambience")->AddComponent<AmbiencePlayer>();
}

std::string Boot::Destination(const game::GameOptions& options) {
    if (!options.scene.empty() && options.scene != kSceneName) return options.scene;
    // The built-in player makes its choices in the menu, as a person does.
    if (options.autoplay && !options.direct) return "Menu";
    return options.mode.empty() && !options.autoplay ? "Menu" : GameScene::kName;
}

void Boot::Start() {
    if (options.autoplay) {
        engine::GameObject* go = engine::GameObject::Create("AutoPlayer");
        go->AddComponent<AutoPlayer>()->Configure(options);
        engine::DontDestroyOnLoad(go);
    }
    const std::string next = Destination(options);
    if (next == GameScene::kName && (!options.mode.empty() || options.autoplay))
        if (PlayerData* data = PlayerData::instance) {
            // Free fishing unless a tournament was asked for.
            data->selectedLevelId = options.mode == "tournament" ? options.level - 1 : -1;
            data->selectLocationId = options.location;
        }
    engine::SceneManager::LoadScene(next);
}
