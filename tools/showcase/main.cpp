// tl-showcase: the engine's showcase scene in a window, for a person to look at, for screenshots
// and for frame timings beside the floor (`--scene floor`).
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/Prefs.h"
#include "tools/showcase/Showcase.h"

// Reads the command line into the window options, then brings up the engine, its modules and the
// scenes, opens the window and runs the chosen scene until a frame limit, a finished screenshot or
// benchmark, or the user ends it. The scene's name is checked before the window opens, so a
// mistyped one fails with code 2 and no window; a window that cannot open gives 1.
int main(int argc, char** argv) {
    CLI::App cli{"The engine's showcase scene"};
    std::string scene = "showcase";
    std::string dataDir;
    long frames = 0;
    bool dev = false;
    bool noVsync = false;
    engine::SdlOptions window;
    cli.add_option("--scene", scene, "showcase, or floor for the baseline of frame timings");
    cli.add_option("--data-dir", dataDir, "Folder of the key-value store (default: none, nothing is kept)");
    cli.add_option("--frames", frames, "Stop after this many frames (0: run until quit)")
        ->check(CLI::NonNegativeNumber);
    // The "!" makes --no-dev set the same variable to false.
    cli.add_flag("--dev,!--no-dev", dev, "Development build: the frame-time line");
    cli.add_option("--width", window.width, "Window width in points")->check(CLI::Range(160, 16384));
    cli.add_option("--height", window.height, "Window height in points")->check(CLI::Range(120, 16384));
    cli.add_flag("--no-vsync", noVsync, "Do not wait for the display between frames");
    bool noFrameCap = false;
    cli.add_flag("--no-frame-cap", noFrameCap,
                 "Draw frames as fast as the machine can, not at most at the display's rate");
    cli.add_option("--screenshot", window.screenshotPath, "Write a frame to this PNG file, then quit");
    cli.add_option("--screenshot-after", window.screenshotAfter, "Seconds of game time before the screenshot")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--bench-frames", window.benchFrames,
                   "Print the time to the first frame and the median, 90th percentile and worst of this many "
                   "frames, then quit")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    // The flags are worded as negatives while the options are positive, so they are turned round
    // here, after parsing has filled them.
    window.vsync = !noVsync;
    window.frameCap = !noFrameCap;
    // The name "floor" does two things: it picks the empty scene and switches the platform to its
    // floor mode.
    window.floor = scene == "floor";
    window.benchLabel = "scene " + scene;
    window.title = "Tight Lines showcase";

    engine::AppConfig config;
    config.developmentBuild = dev;
    engine::Application::Init(config);
    engine::InstallModules();
    // The store is opened only for a given folder, and the same test guards its Close at the end;
    // keep the two in step.
    if (!dataDir.empty()) engine::Prefs::Open(dataDir);
    tools::RegisterShowcaseScenes();
    // Can only be asked after the scenes are registered.
    if (!engine::SceneManager::HasScene(scene)) {
        std::cerr << "tl-showcase: no scene named '" << scene << "' (showcase, floor)\n";
        return 2;
    }
    engine::SdlPlatform sdl;
    std::string why;
    if (!sdl.Open(window, &why)) {
        std::cerr << "tl-showcase: " << why << "\n";
        return 1;
    }
    engine::SceneManager::LoadScene(scene);
    engine::Application::Run(sdl, frames);
    sdl.Close();
    if (!dataDir.empty()) engine::Prefs::Close();
    return 0;
}
