#include "Game.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/net/NetworkTime.h"
#include "engine/physics/Physics.h"
#include "game/achievements/AchievementsData.h"
#include "game/core/LocationsData.h"
#include "game/core/Settings.h"
#include "game/fishing/FishZonesData.h"
#include "game/rewards/WheelData.h"
#include "game/scenes/Boot.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MenuScene.h"
#include "game/services/OnlineServices.h"

namespace game {

void AddFlags(CLI::App& cli, GameOptions& o) {
    cli.add_flag("--autoplay", o.autoplay, "Let the built-in player fish, through the game's own controls");
    cli.add_flag("--direct", o.direct,
                 "The built-in player starts in the game scene instead of choosing mode, location and mission in "
                 "the menu");
    cli.add_option("--mode", o.mode,
                   "Mode to play: free or tournament (the built-in player picks it in the menu; without it the "
                   "game scene starts in it)")
        ->check(CLI::IsMember({"free", "tournament"}));
    cli.add_option("--location", o.location, "Location to fish at, from 0 (the Lake)")->check(CLI::NonNegativeNumber);
    cli.add_option("--level", o.level, "Tournament mission, from 1")->check(CLI::PositiveNumber);
    cli.add_option("--attempts", o.attempts, "Fishing attempts the built-in player makes in free fishing")
        ->check(CLI::PositiveNumber);
    cli.add_option("--games", o.games,
                   "Tournaments the built-in player plays to their end (after a win the next mission)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--skill", o.skill, "How well the built-in player stops the casting needle, 0 to 1")
        ->check(CLI::Range(0.f, 1.f));
    cli.add_option("--report", o.report, "What the built-in player prints at the end: text or json")
        ->check(CLI::IsMember({"text", "json"}));
    cli.add_option("--spins", o.spins,
                   "Spins of the reward wheel the built-in player makes in the menu before its first game, each "
                   "paid for with a rewarded advert watched to its end")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--hold-fight", o.holdFight,
                 "The built-in player keeps its first fish on the line and never lands it (for pictures and "
                 "frame timings of a fight)");
    cli.add_option("--training", o.training,
                   "The built-in player plays one practice series in free fishing (strike or arrows) and reports "
                   "its judged results")
        ->check(CLI::IsMember({"strike", "arrows"}));
}

int Prepare(const GameOptions& options) {
    // The program installs input, drawing, UI, tweens and sound; these two are the game's to add.
    engine::Physics::Install();
    engine::net::NetworkTime::Install();

    std::string error;
    if (!LoadData(error)) {
        std::cerr << "tightlines: " << error << "\n";
        return 2;
    }
    OnlineServices::Connect();
    const int locations = static_cast<int>(LocationsData::entries().size());
    if (options.location >= locations) {
        std::cerr << "tightlines: --location " << options.location << ": there are " << locations << " locations, 0 to "
                  << locations - 1 << "\n";
        return 2;
    }
    if (options.level > LocationsData::kLevelsPerLocation) {
        std::cerr << "tightlines: --level " << options.level << ": a location has " << LocationsData::kLevelsPerLocation
                  << " missions, 1 to " << LocationsData::kLevelsPerLocation << "\n";
        return 2;
    }
    return 0;
}

std::string RegisterScenes(const GameOptions& options) {
    engine::SceneManager::RegisterScene("empty", [](engine::Scene&) { engine::GameObject::Create("Main Camera"); });
    RegisterMenuScene(LocationsData::entries());
    LoadingScene::Register();
    GameScene::Register();
    Boot::Register(options);
    if (!options.scene.empty()) return options.scene;
    // A mode on the command line goes straight to the game scene; the built-in player starts at the
    // boot scene too, which brings it in and opens the menu (or, with --direct, the game scene).
    return options.autoplay || !options.mode.empty() ? Boot::kSceneName : "Menu";
}

std::string DataDir() {
    const char* env = std::getenv("TIGHTLINES_DATA_DIR");
    return env && *env ? std::string(env) : std::string(TL_DATA_DIR);
}

bool LoadData(std::string& error) {
    if (!LocationsData::Load(DataDir() + "/" + LocationsData::kFileName, error)) return false;
    if (!Settings::Load(DataDir() + "/" + Settings::kFileName, error)) return false;
    using Velk::Plugins::RewardSpin::WheelData;
    if (!WheelData::Load(DataDir() + "/" + WheelData::kFileName, error)) return false;
    std::vector<std::string> names;
    for (const LocationsData::Entry& e : LocationsData::entries()) names.push_back(e.name);
    return FishZonesData::Load(DataDir() + "/" + FishZonesData::kFileName, names, error) &&
           AchievementsData::Load(DataDir() + "/" + AchievementsData::kFileName, names, error);
}

}  // namespace game
