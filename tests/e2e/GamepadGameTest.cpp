#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/QueuedInput.h"
#include "engine/platform/sdl/SdlGamepads.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/autoplay/HudView.h"
#include "game/fishing/GameController.h"
#include "game/scenes/SceneFixture.h"
#include "game/ui/MenuController.h"

namespace {

using engine::KeyCode;

// A player with a controller and nothing else: a virtual pad SDL attaches, its events taken by the
// engine's gamepad layer every frame, as the window's event loop does.
class GamepadGame : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_TRUE(pads.Init());
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        Pump();
        joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joy, nullptr);
    }
    void TearDown() override {
        engine::Input::RemoveSource(&source);
        SDL_JoystickDetachVirtual(index);
        pads.Shutdown();
        SDL_Quit();
        SceneFixture::TearDown();
    }

    void Pump() {
        SDL_PumpEvents();
        SDL_Event e;
        std::vector<engine::InputEvent> got;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) pads.Handle(e, got);
        for (const auto& ev : got) source.Push(ev);
    }
    void Step(int frames) {
        for (int i = 0; i < frames && !engine::Application::isQuitting(); ++i) {
            Pump();
            engine::Application::Frame(kDt);
        }
    }
    void Hold(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joy, b, down ? 1 : 0);
        Step(1);
    }
    void Press(SDL_GameControllerButton b) {
        Hold(b, true);
        Step(3);
        Hold(b, false);
        Step(8);
    }

    static engine::Button* ButtonAt(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        return rt ? rt->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
    static std::optional<engine::Vector2> Centre(engine::Button* b) {
        auto* rt = b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        const auto r = rt ? engine::UI::RectOf(rt) : std::nullopt;
        if (!r) return std::nullopt;
        return r->center();
    }

    // Moves the focus ring onto `path` with the d-pad, looking at where the ring is, as a person
    // would; then presses A.
    void Choose(const std::string& path) {
        engine::Button* target = ButtonAt(path);
        ASSERT_NE(target, nullptr) << path;
        for (int i = 0; i < 20; ++i) {
            auto* nav = engine::FindObjectOfType<engine::FocusNavigator>();
            ASSERT_NE(nav, nullptr);
            if (nav->ringShown() && nav->focused() == target) break;
            if (!nav->ringShown() || !nav->focused()) {
                Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
                continue;
            }
            const engine::Vector2 d = *Centre(target) - *Centre(nav->focused());
            Press(std::abs(d.x) > std::abs(d.y)
                      ? (d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                      : (d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN));
        }
        auto* nav = engine::FindObjectOfType<engine::FocusNavigator>();
        ASSERT_EQ(nav->focused(), target) << "the ring never reached " << path;
        Press(SDL_CONTROLLER_BUTTON_A);
    }

    static std::string TutorialPage() {
        for (int i = 0; i < 8; ++i) {
            const std::string path = "HUD/TutorialPanel/Page" + std::to_string(i) + "/CloseButton";
            if (engine::UI::FindRect(path)) return path;
        }
        return "";
    }

    engine::SdlGamepads pads;
    engine::QueuedInput source;
    int index = -1;
    SDL_Joystick* joy = nullptr;
};

TEST_F(GamepadGame, FreeFishingAtTheLakeFromTheMenuToALandedFish) {
    // A new player's tutorial, with the shop's best gear already bought.
    engine::Prefs::SetInt("money", 100);
    engine::Prefs::SetInt("tutorialShow", 0);
    for (const char* k : {"rodsBought11", "linesBought3", "hooksBought3"}) engine::Prefs::SetInt(k, 1);
    engine::Prefs::SetInt("selectedRodId", 11);
    engine::Prefs::SetInt("selectedLineId", 3);
    engine::Prefs::SetInt("selectedHookId", 3);
    Start(game::GameOptions{}, 4, false);
    engine::Input::AddSource(&source);
    Step(60);
    ASSERT_TRUE(MenuController::instance);

    // The day's reward comes up a second after the menu: collected with the pad as well.
    Step(90);
    if (engine::UI::FindRect("Menu/DailyReward/Card/Collect")) Choose("Menu/DailyReward/Card/Collect");
    Step(30);
    Choose("Menu/Main/FreeFishing");
    Step(30);
    Choose("Menu/Locations/Tiles/Location0");
    ASSERT_TRUE(RunUntil([] { return GameController::insctance != nullptr; }, 60 * 20)) << "no game scene";
    Step(120);

    int landed = 0;
    GameController::insctance->OnFishCatched.Add([&landed] { ++landed; });
    bool holding = false;
    int lastPrompt = -1, aimingFrames = 0;
    // Cast, fight and answer the prompts with the pad alone, for at most three minutes of game.
    for (int frame = 0; frame < 60 * 180 && landed == 0; ++frame) {
        const HudView v = HudView::Read();
        // The advert at the start of a game covers it until a person closes it.
        if (engine::UI::FindRect("HouseAdCanvas")) {
            if (engine::UI::FindRect("HouseAdCanvas/CloseButton")) Choose("HouseAdCanvas/CloseButton");
            Step(1);
            continue;
        }
        if (v.prompt >= 0) {
            if (holding) Hold(SDL_CONTROLLER_BUTTON_A, holding = false);
            if (v.prompt != lastPrompt) {
                lastPrompt = v.prompt;
                Step(15);
                const SDL_GameControllerButton way[3] = {
                    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_UP};
                Press(way[v.prompt]);
            }
        } else if (v.fighting) {
            // Hold A to pull the line tight, let go before it snaps.
            if (!holding && v.tension < 0.42f) Hold(SDL_CONTROLLER_BUTTON_A, holding = true);
            if (holding && v.tension > 0.6f) Hold(SDL_CONTROLLER_BUTTON_A, holding = false);
            lastPrompt = -1;
        } else if (v.tutorialButton) {
            Choose(TutorialPage());
        } else if (v.aiming) {
            // Stop the needle wherever it is after a moment: a miss still throws.
            if (++aimingFrames > 40) {
                aimingFrames = 0;
                Press(SDL_CONTROLLER_BUTTON_A);
            }
        } else if (v.buttonLabel == "hud.start" && v.markerShown) {
            if (holding) Hold(SDL_CONTROLLER_BUTTON_A, holding = false);
            Press(SDL_CONTROLLER_BUTTON_A);
        }
        Step(1);
    }
    EXPECT_GE(landed, 1) << "no fish landed with the pad alone";
}

}  // namespace
