// tightlines: reads the flags, picks the platform backend (a window, or headless when asked or
// when there is no display), opens the store, registers the scenes and runs the frame loop.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <system_error>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Game.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/notify/LocalNotifications.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Modules.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/core/FlagRules.h"
#include "game/ui/SettingsPanel.h"

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    CLI::App cli{"Tight Lines: a casual fishing game"};
    cli.set_version_flag("--version", std::string("tightlines ") + TL_VERSION);
    bool headless = false;
    long frames = 0;
    float frameTime = 1.f / 60.f;
    std::uint64_t seed = 0;
    std::string dataDir;
    bool dev =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    std::string scene;
    bool verbose = false;
    engine::SdlOptions window;
    bool noVsync = false;
    bool drawHidden = false;
    bool noFrameCap = false;

    // Each flag under the group a reader of --help looks for it in; a new flag joins one of these.
    cli.get_help_ptr()->group(FlagRules::kPlay);
    cli.get_option("--version")->group(FlagRules::kPlay);
    const auto play = [](CLI::Option* o) { return o->group(FlagRules::kPlay); };
    const auto development = [](CLI::Option* o) { return o->group(FlagRules::kDevelopment); };
    play(cli.add_option("--data-dir", dataDir, "Folder of the saved progress (default: see below)"))
        ->option_text("DIR")
        ->check(FlagRules::FolderToUse());
    // The window's minimum: the game's screens no longer read below it.
    play(cli.add_option("--width", window.width, "Window width in points"))
        ->check(FlagRules::WholeNumber(window.minWidth, 16384));
    play(cli.add_option("--height", window.height, "Window height in points"))
        ->check(FlagRules::WholeNumber(window.minHeight, 16384));
    play(cli.add_flag("--fullscreen", window.fullscreen, "Fill the screen"));
    play(cli.add_flag("--no-vsync", noVsync, "Do not wait for the display between frames"));
    play(cli.add_flag("--no-frame-cap", noFrameCap,
                      "Draw frames as fast as the machine can, not at most at the display's rate"));

    game::GameOptions options;
    game::AddFlags(cli, options);

    development(cli.add_flag("--headless", headless, "Run without a window, as fast as the CPU allows"));
    development(cli.add_option("--frames", frames, "Stop after this many frames (0: run until quit)"))
        ->check(FlagRules::WholeNumber(0, INT32_MAX));
    auto* frameTimeOpt =
        development(cli.add_option("--frame-time", frameTime,
                                   "Seconds per frame: headless runs (default 1/60); in a window, a fixed step "
                                   "instead of the clock"))
            ->check(FlagRules::Number(0.0001, 1.0));
    auto* seedOpt = development(cli.add_option("--seed", seed, "Seed of the random generator (same seed, same game)"))
                        ->check(FlagRules::Seed());
    development(
        cli.add_flag("--dev,!--no-dev", dev, "Development build: debug money, unlocked locations, debug panels"));
    development(cli.add_option("--scene", scene, "Scene to start in (also: floor, the baseline of frame timings)"))
        ->option_text("NAME");
    development(cli.add_flag("--verbose", verbose, "Print the debug log"));
    development(cli.add_option("--screenshot", window.screenshotPath, "Write a frame to this PNG file, then quit"))
        ->option_text("FILE");
    development(
        cli.add_option("--screenshot-after", window.screenshotAfter, "Seconds of game time before the screenshot"))
        ->check(FlagRules::Number(0, 1e6));
    development(cli.add_option("--bench-frames", window.benchFrames,
                               "Print the time to the first frame and the median, 90th percentile and worst of "
                               "this many frames, then quit"))
        ->check(FlagRules::WholeNumber(1, 1000000));
    development(cli.add_flag("--bench-passes", window.benchPasses,
                             "With --bench-frames: also draw the frames with each pass (sky, landscape, water, "
                             "props, particles, lines, labels, UI, overlay) off in turn and print each pass's "
                             "share"));
    development(cli.add_option("--bench-after", window.benchAfter,
                               "With --bench-frames: seconds of game time before the measured frames start"))
        ->check(FlagRules::Number(0, 1e6));
    // For picture tests: the frame as it looks with everything the water hides drawn too.
    cli.add_flag("--draw-hidden", drawHidden, "Draw what the water and the interface hide as well")->group("");
    FlagRules::ReadOnlyWith(cli, cli.get_option("--screenshot"), {cli.get_option("--screenshot-after")});
    FlagRules::ReadOnlyWith(cli, cli.get_option("--bench-frames"),
                            {cli.get_option("--bench-passes"), cli.get_option("--bench-after")});
    FlagRules::FormatHelp(cli,
                          "Environment:\n"
                          "  TIGHTLINES_DATA_DIR     Folder of the game's data files (locations, fish, settings),\n"
                          "                          instead of the installed ones\n"
                          "\n"
                          "Saved progress:\n"
                          "  $XDG_DATA_HOME/TightLines/TightLines/prefs.sqlite3 (XDG_DATA_HOME unset:\n"
                          "  ~/.local/share), or prefs.sqlite3 in the folder --data-dir names\n"
                          "\n"
                          "Exit codes:\n"
                          "  0  the game was quit, or it played the frames or games asked for\n"
                          "  1  the game could not run here: no save folder, a screenshot that could not be written\n"
                          "  2  a bad flag or a bad data file; one line on standard error says which\n"
                          "  3  the built-in player was asked for a location or mission that is locked");

    FlagRules::Harden(cli);
    try {
        FlagRules::Parse(cli, argc, argv);
    } catch (const CLI::ParseError& e) {
        return FlagRules::Exit(cli, e);
    }
    if (options.balance) {
        // The same report for the same seeds: seed 1 unless one is given.
        options.seed = seedOpt->count() ? seed : 1;
        engine::Debug::SetQuiet(!verbose);
        return game::RunBalance(options);
    }
    if (seedOpt->count() == 0) seed = static_cast<std::uint64_t>(std::time(nullptr));
    window.vsync = !noVsync;
    window.frameCap = !noFrameCap;
    engine::Renderer::setCutsHidden(!drawHidden);
    if (frameTimeOpt->count() > 0) window.fixedFrameTime = frameTime;
    window.processStart = processStart;
    window.floor = scene == "floor";
    window.benchLabel = scene.empty() ? std::string() : "scene " + scene;

    engine::Debug::SetQuiet(!verbose);
    engine::AppConfig config;
    config.seed = seed;
    config.developmentBuild = dev;
    config.identifier = TL_APP_ID;
    engine::Application::Init(config);

    engine::InstallModules();

    if (dataDir.empty()) dataDir = engine::DefaultDataDir();
    if (dataDir.empty()) {
        std::cerr << "tightlines: no user data folder is available; pass --data-dir DIR to choose one\n";
        return 1;
    }
    engine::Prefs::Open(dataDir);
    engine::Application::AddQuitHook([] { engine::Prefs::Save(); });
    // The player's sound settings hold from the first frame, before any settings panel exists.
    SettingsPanel::ApplyStored();
    if (SettingsPanel::StoredFullscreen()) window.fullscreen = true;

    // A run that plays by itself, takes pictures or times frames reads English unless --lang says otherwise.
    options.englishUnlessAsked =
        headless || !window.screenshotPath.empty() || window.benchFrames > 0 || window.floor || frames > 0;
    if (const int rc = game::Prepare(options); rc != 0) return rc;

    // Empty: with the renderer's floor mode, the baseline every frame timing is measured against.
    engine::SceneManager::RegisterScene("floor", [](engine::Scene&) {});
    options.scene = scene;
    const std::string first = game::RegisterScenes(options);
    // The run opens the scene asked for through the boot scene, which must know it.
    for (const std::string& name : {first, scene})
        if (!name.empty() && !engine::SceneManager::HasScene(name)) {
            std::cerr << "tightlines: no scene named '" << name << "'\n";
            return 2;
        }

    engine::SdlPlatform sdl;
    bool windowed = false;
    if (!headless) {
        window.appId = TL_APP_ID;
        window.iconSize = 64;
        window.iconRgba = game::WindowIcon(window.iconSize);
        // Opening the window is a tenth of a second of mostly loading the graphics driver, on this
        // thread: meanwhile the first scene's slowest art is made on another, and the scene finds
        // it ready. Nothing else touches the art until the join.
        std::thread prewarm;
        if (!window.floor) {
            try {
                prewarm = std::thread([&options, first] { game::PrewarmArt(options, first); });
            } catch (const std::system_error&) {
                // No thread to be had: the scene makes its art itself.
            }
        }
        std::string why;
        windowed = sdl.Open(window, &why);
        if (prewarm.joinable()) {
            prewarm.join();
            // The helper's scratch (half-built meshes, pictures before they were cut into tiles)
            // was freed into an arena of its own that no later allocation of this thread reuses:
            // its empty pages go back now rather than counting for the whole run.
#ifdef __GLIBC__
            malloc_trim(0);
#endif
        }
        if (!windowed) std::cerr << "tightlines: " << why << "; running headless instead\n";
    }
    if (!windowed && (!window.screenshotPath.empty() || window.benchFrames > 0))
        std::cerr << "tightlines: --screenshot and --bench-frames need a window; ignoring them\n";
    engine::Application::setHeadless(!windowed);

    engine::SceneManager::LoadScene(first);
    if (windowed) {
        engine::Application::Run(sdl, frames);
        sdl.Close();
    } else {
        engine::HeadlessPlatform platform(frameTime);
        engine::Application::Run(platform, frames);
    }
    // Both stores share the save's file: with the last connection closed, only the file remains.
    engine::LocalNotifications::Close();
    engine::Prefs::Close();
    return engine::Application::exitCode();
}
