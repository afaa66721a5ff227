/*
 * Checks how controller input becomes engine input, first through the plain conversions and then
 * with a virtual controller. The second test sends changes through SDL's own event queue: a change
 * is set on the virtual device, pump lets SDL turn it into events, and the handler appends engine
 * events to a list that the test searches. The list is cleared before each phase, so a match can
 * only come from the latest change.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/sdl/SdlGamepads.h"

namespace {

using namespace engine;

TEST(SdlGamepads, StickValuesLoseTheirDeadZoneAndPointUp) {
    // The values fit a dead zone of 0.2 with the rest stretched to the full range: 6000 is about
    // 0.18 and gives 0, while 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
    const struct {
        Sint16 raw;
        bool flip;
        float expected;
    } cases[] = {{0, false, 0.f},       {6000, false, 0.f},  {32767, false, 1.f},
                 {-32768, false, -1.f}, {32767, true, -1.f}, {static_cast<Sint16>(0.6f * 32767), false, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(SdlGamepads::Axis(c.raw, c.flip), c.expected, 1e-3f) << c.raw;
    EXPECT_EQ(SdlGamepads::MapButton(SDL_CONTROLLER_BUTTON_A), KeyCode::GamepadA);
    EXPECT_EQ(SdlGamepads::MapButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), KeyCode::DPadLeft);
    EXPECT_EQ(SdlGamepads::MapButton(SDL_CONTROLLER_BUTTON_GUIDE), KeyCode::None);
}

// A virtual controller as SDL attaches it: plugged in while running, its buttons and sticks reach
// the engine as keys and a stick, and unplugging it lets go of what it held.
TEST(SdlGamepads, AVirtualControllerPlugsInPlaysAndPlugsOut) {
    // The test has no window, and without focus SDL would hold back joystick events. The hint is
    // set before SDL starts.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SdlGamepads pads;
    ASSERT_TRUE(pads.Init());
    std::vector<InputEvent> got;
    auto pump = [&] {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) pads.Handle(e, got);
    };
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    ASSERT_EQ(pads.connected(), 1);
    // SDL finds a joystick by instance ID only if it is open, so a non-null result also shows that
    // handling the plug-in event opened it.
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joy, nullptr);

    got.clear();
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_RIGHTX, -32000);
    // SDL counts up on a stick as negative, so the engine has to flip this to about +1.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    pump();
    bool a = false, left = false, stickUp = false;
    for (const InputEvent& e : got) {
        a = a || (e.type == InputEvent::Type::KeyDown && e.key == KeyCode::GamepadA);
        left = left || (e.type == InputEvent::Type::KeyDown && e.key == KeyCode::DPadLeft);
        stickUp = stickUp || (e.type == InputEvent::Type::Stick && e.stick.y > 0.99f);
    }
    EXPECT_TRUE(a);
    EXPECT_TRUE(left) << "the right stick works as the d-pad";
    EXPECT_TRUE(stickUp) << "pushed away from the player reads as up";

    got.clear();
    // The button is still down here and the test never lets it go, so the key-up must come from
    // handling the unplug.
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(pads.connected(), 0);
    bool releasedA = false;
    for (const InputEvent& e : got)
        releasedA = releasedA || (e.type == InputEvent::Type::KeyUp && e.key == KeyCode::GamepadA);
    EXPECT_TRUE(releasedA) << "nothing stays held once the plug is out";
    // Shut down while SDL is still running, since SDL_Quit closes the subsystems that the
    // controllers belong to.
    pads.Shutdown();
    SDL_Quit();
}

}  // namespace
