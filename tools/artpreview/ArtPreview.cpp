// tl-art-preview: renders the game's generated art into a PNG for a person to look at (run it under
// xvfb-run where there is no display):
//   tl-art-preview WHAT FILE.png [--camera x,y,z,pitch,yaw] [--no-sky]
// WHAT: fish, fish2 (the twenty fish in two rows), oneN (four fish from id N, close), lake,
// winter, forest, sea (a location from the angler's seat), rods, boat, bobbers.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Game.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/art/AnglerArt.h"
#include "game/art/ArtKit.h"
#include "game/art/BoatArt.h"
#include "game/art/BobberArt.h"
#include "game/art/FishArt.h"
#include "game/art/LandscapeArt.h"
#include "game/art/MarkerArt.h"
#include "game/art/RodArt.h"
#include "game/art/SkyArt.h"
#include "game/art/WaterArt.h"
#include "game/core/LocationsData.h"

using namespace engine;
using namespace game::art;

namespace {

// The scene builder receives nothing but the scene, so the command line reaches it through these
// globals. main fills them before it loads the scene.
std::string g_what;
// Empty unless --camera is given, which leaves the camera to the presets in buildPreview.
std::string g_cam;
bool g_noSky = false;

// Sets up what all previews share (atmosphere, camera, sun, water), then adds the subject through
// independent tests on g_what, and aims the camera last. Later camera positions overwrite earlier
// ones, so the order of the blocks matters. A WHAT that matches no test shows just the shared
// setting.
void buildPreview(Scene&) {
    // An index into the location entries. Previews that are not of a location, such as fish or
    // rods, use the palette of entry 0, as the lake does.
    int location = 0;
    if (g_what == "winter") location = 1;
    if (g_what == "forest") location = 2;
    if (g_what == "sea") location = 3;
    const auto& locations = LocationsData::entries();
    // An index beyond the loaded entries falls back to a default palette: with three entries,
    // "sea" (3) would take it.
    const Palette pal = location < static_cast<int>(locations.size())
                            ? Palette::Of(locations[static_cast<std::size_t>(location)])
                            : Palette{};
    SkyArt::ApplyAtmosphere(pal);
    // Has to follow ApplyAtmosphere, so that a skybox set there is dropped too.
    if (g_noSky) RenderSettings::skybox.reset();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    auto* c = cam->AddComponent<Camera>();
    c->setFarClipPlane(900.f);
    GameObject* sun = GameObject::Create("Sun");
    SkyArt::ConfigureSun(*sun->AddComponent<Light>(), pal);
    WaterArt::BuildWater(pal);
    cam->transform()->setPosition({0.f, 1.1f, -1.2f});
    if (g_what == "fish" || g_what == "fish2") {
        // "fish" shows ids 0 to 9, "fish2" ids 10 to 19.
        const int first = g_what == "fish" ? 0 : 10;
        for (int i = 0; i < 10; ++i) {
            GameObject* f = FishArt::BuildFish(first + i);
            // Five columns 1.7 apart, centred on x = 0, in two rows: i = 0 lands at (-3.4, 2.6), i
            // = 7 at (0, 0.9).
            const float x = (i % 5 - 2) * 1.7f, y = i < 5 ? 2.6f : 0.9f;
            // The origin moves right by half the fish's length: a fish 0.8 long in the column at
            // -3.4 is placed at -3.0.
            f->transform()->setPosition({x + FishArt::Length(first + i) * 0.5f, y, 4.f});
            f->transform()->setRotation(Quat::Euler(0.f, -90.f, 0.f));
        }
        cam->transform()->setPosition({0.f, 1.8f, -1.2f});
    }
    // Matches only at the start of the word. The digits after it are the first id, so "one12"
    // starts at 12, and a bare "one" starts at 0 because atoi of an empty string is 0.
    if (g_what.rfind("one", 0) == 0) {
        // Four fish from the given id, big and close.
        const int first = std::atoi(g_what.c_str() + 3);
        // Ids end at 19, so "one18" shows two fish.
        for (int i = 0; i < 4 && first + i < 20; ++i) {
            GameObject* f = FishArt::BuildFish(first + i);
            // Scales each fish to the same length of 1.1, whatever its own: a length of 0.5 gives
            // k = 2.2. The 0.55 added to x below is half of that common length.
            const float len = FishArt::Length(first + i), k = 1.1f / len;
            f->transform()->setLocalScale({k, k, k});
            f->transform()->setPosition({(i % 2 == 0 ? -1.25f : 1.25f) + 0.55f, i < 2 ? 1.9f : 0.9f, 3.f});
            f->transform()->setRotation(Quat::Euler(-10.f, -90.f, 0.f));
        }
        cam->transform()->setPosition({0.f, 1.4f, 0.f});
    }
    if (g_what == "lake" || g_what == "winter" || g_what == "forest" || g_what == "sea") {
        LandscapeArt::BuildLandscape(location);
    }
    if (g_what == "rods") {
        for (int i = 0; i < 12; ++i) {
            GameObject* r = RodArt::BuildRod(i);
            // Subtracting 5.5 centres the twelve rods: x runs from -1.925 to 1.925.
            r->transform()->setPosition({(i - 5.5f) * 0.35f, 0.4f, 2.5f});
            r->transform()->setRotation(Quat::Euler(-90.f, 0.f, 0.f));
        }
        cam->transform()->setPosition({0.f, 1.6f, -1.f});
    }
    if (g_what == "boat" || g_what == "lake" || g_what == "sea" || g_what == "forest" || g_what == "winter")
        BoatArt::BuildBoat();
    if (g_what == "bobbers") {
        for (int i = 0; i < 3; ++i) {
            GameObject* b = BobberArt::BuildBobber(i);
            b->transform()->setPosition({(i - 1) * 0.25f, 0.05f, 0.8f});
        }
        GameObject* m = MarkerArt::BuildMarker();
        m->transform()->setPosition({0.f, 0.f, 3.f});
        cam->transform()->setPosition({0.f, 0.5f, 0.f});
    }
    if (g_what == "boat") cam->transform()->setPosition({3.5f, 2.5f, -4.f});
    if (g_what == "lake" || g_what == "winter" || g_what == "forest" || g_what == "sea") {
        // First person: the rod in the angler's hands under the camera, the marker out on the water.
        GameObject* mount = GameObject::Create("RodMount", cam);
        // These are offsets from the camera, so the rod and arms follow when the camera moves to
        // the angler's eye below, and also when --camera moves it.
        mount->transform()->setLocalPosition(AnglerArt::kRodMountPosition);
        mount->transform()->setLocalEulerAngles(AnglerArt::kRodMountEuler);
        RodArt::BuildRod(7, mount);
        AnglerArt::BuildArms(mount);
        MarkerArt::BuildMarker()->transform()->setPosition({3.f, 0.f, 22.f});
        cam->transform()->setPosition(BoatArt::kEyePosition);
        cam->transform()->setRotation(Quat::Euler(6.f, 0.f, 0.f));
    }
    // Comes after all the presets so that --camera wins over both their position and their aim.
    // All five numbers must be read before any is used; the roll stays 0.
    if (!g_cam.empty()) {
        float px, py, pz, rx, ry;
        if (std::sscanf(g_cam.c_str(), "%f,%f,%f,%f,%f", &px, &py, &pz, &rx, &ry) == 5) {
            cam->transform()->setPosition({px, py, pz});
            cam->transform()->setRotation(Quat::Euler(rx, ry, 0.f));
        }
    } else if (g_what == "boat") {
        // LookAt works from the camera's present position, so these aims must stay after the
        // blocks that place it. The oneN and location previews need none and keep the rotation
        // they have.
        cam->transform()->LookAt(Vector3{0.f, 0.3f, 0.5f});
    } else if (g_what == "fish" || g_what == "fish2") {
        cam->transform()->LookAt(Vector3{0.f, 1.7f, 4.f});
    } else if (g_what == "bobbers") {
        cam->transform()->LookAt(Vector3{0.f, 0.05f, 0.8f});
    } else if (g_what == "rods") {
        cam->transform()->LookAt(Vector3{0.f, 1.4f, 2.5f});
    }
}

}  // namespace

// Returns 2 when the locations cannot be loaded and 1 when the window cannot be opened; bad
// arguments return through CLI11's own macro.
int main(int argc, char** argv) {
    CLI::App cli{"Renders the game's generated art into a PNG"};
    std::string file;
    cli.add_option("what", g_what, "fish, fish2, oneN, lake, winter, forest, sea, rods, boat, bobbers")->required();
    cli.add_option("file", file, "The PNG to write")->required();
    cli.add_option("--camera", g_cam, "Camera position and turn: x,y,z,pitch,yaw");
    cli.add_flag("--no-sky", g_noSky, "Leave the sky out (the camera's clear colour behind the art)");
    CLI11_PARSE(cli, argc, argv);
    // The locations' looks are authored data.
    std::string error;
    // Must succeed before the scene is built, since buildPreview takes its palette from these
    // entries.
    if (!LocationsData::Load(game::DataDir() + "/" + LocationsData::kFileName, error)) {
        std::cerr << "tl-art-preview: " << error << "\n";
        return 2;
    }
    AppConfig config;
    Application::Init(config);
    Renderer::Install();
    // The preview's camera goes anywhere, where the water hides less than from the boat.
    Renderer::setCutsHidden(false);
    SdlPlatform sdl;
    SdlOptions o;
    // The screenshot is also what ends the program: Run gets no frame limit, and the platform
    // quits once the picture is taken, 0.1 seconds in.
    o.screenshotPath = file;
    o.screenshotAfter = 0.1f;
    o.vsync = false;
    std::string why;
    if (!sdl.Open(o, &why)) {
        std::cerr << "tl-art-preview: " << why << "\n";
        return 1;
    }
    SceneManager::RegisterScene("preview", buildPreview);
    SceneManager::LoadScene("preview");
    Application::Run(sdl, 0);
    sdl.Close();
    return 0;
}
