// engine::SdlGamepads: the game controllers SDL knows, as engine input. Controllers plugged in
// before or while the program runs are opened, unplugged ones closed; their buttons become the
// Gamepad*/DPad* key events, the left stick a Stick event (with a dead zone), and the right stick
// the d-pad's key events (pressed past 0.6 of its travel, let go under 0.3). Needs SDL's game
// controller subsystem (Init starts it; a failure leaves the game without controllers, one line).
#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

class SdlGamepads {
public:
    // Starts the subsystem and opens what is plugged in; false when SDL has no controller support.
    bool Init();
    void Shutdown();

    // Takes the controller events from `e` (true when it was one), appending what they mean.
    bool Handle(const SDL_Event& e, std::vector<InputEvent>& out);

    int connected() const { return static_cast<int>(open_.size()); }

    // The key a controller button stands for (KeyCode::None for buttons the game does not read).
    static KeyCode MapButton(Uint8 button);
    // -32768..32767 to -1..1 with the dead zone taken out (and y turned to point up when `flip`).
    static float Axis(Sint16 raw, bool flip = false);

    static constexpr float kDeadZone = 0.2f;
    static constexpr float kPress = 0.6f, kRelease = 0.3f;

private:
    void Open(int deviceIndex);
    void RightStick(std::vector<InputEvent>& out);

    std::map<SDL_JoystickID, SDL_GameController*> open_;
    bool started_ = false;
    Vector2 left_{0.f}, right_{0.f};
    std::array<bool, 4> rightHeld_{};  // up, down, left, right
};

}  // namespace engine
