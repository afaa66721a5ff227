// tightlines: reads the flags, picks the platform backend, opens the store, registers the
// game's scenes and runs the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "Game.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/prefs/Prefs.h"

int main(int argc, char** argv) {
    CLI::App cli{"Tight Lines: a casual fishing game"};
    bool headless = false;
    long frames = 0;
    float frameTime = 1.f / 60.f;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    bool dev =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    std::string scene;
    bool verbose = false;

    cli.add_flag("--headless", headless, "Run without a window, as fast as the CPU allows");
    cli.add_option("--frames", frames, "Stop after this many frames (0: run until quit)")->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-time", frameTime, "Seconds per frame in headless runs")->check(CLI::Range(0.0001f, 1.0f));
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random generator (same seed, same game)");
    cli.add_option("--data-dir", dataDir, "Folder of the saved progress (default: the user's data folder)");
    cli.add_flag("--dev,!--no-dev", dev, "Development build: debug money, unlocked locations, debug panels");
    cli.add_option("--scene", scene, "Scene to start in");
    cli.add_flag("--verbose", verbose, "Print the debug log");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    seedGiven = seedOpt->count() > 0;
    if (!seedGiven) seed = static_cast<std::uint64_t>(std::time(nullptr));

    engine::Debug::SetQuiet(!verbose);
    engine::AppConfig config;
    config.seed = seed;
    config.developmentBuild = dev;
    engine::Application::Init(config);
    engine::Application::setHeadless(true);

    if (dataDir.empty()) dataDir = engine::DefaultDataDir();
    if (dataDir.empty()) {
        std::cerr << "tightlines: no user data folder is available; pass --data-dir DIR to choose one\n";
        return 1;
    }
    engine::Prefs::Open(dataDir);
    engine::Application::AddQuitHook([] { engine::Prefs::Save(); });

    game::GameOptions options;
    options.scene = scene;
    const std::string first = game::RegisterScenes(options);
    if (!engine::SceneManager::HasScene(first)) {
        std::cerr << "tightlines: no scene named '" << first << "'\n";
        return 2;
    }
    engine::SceneManager::LoadScene(first);

    engine::HeadlessPlatform platform(frameTime);
    engine::Application::Run(platform, frames);
    engine::Prefs::Close();
    return 0;
}
