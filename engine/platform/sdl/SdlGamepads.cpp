/*
 * Keeps the plugged-in controllers open and turns their events into engine input. Init starts
 * SDL's controller subsystem, Handle then takes each SDL event and appends the resulting input
 * events to the caller's list, and Shutdown closes everything. Device events open and close
 * entries of open_, while stick events update positions that all controllers share. The right
 * stick goes through RightStick, which reports it as d-pad presses.
 */
#include "engine/platform/sdl/SdlGamepads.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

bool SdlGamepads::Init() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("no game controllers: ") + SDL_GetError());
        return false;
    }
    // Set only once the subsystem is up, so Shutdown quits it exactly when Init started it.
    started_ = true;
    // Controllers already plugged in arrive as "added" events too; opening twice is harmless.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
    return true;
}

// Controllers are closed while their subsystem still runs. A second call finds an empty map and
// started_ false, and does nothing.
void SdlGamepads::Shutdown() {
    for (auto& [id, c] : open_) SDL_GameControllerClose(c);
    open_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void SdlGamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as controllers come and go, while the instance id stays the same for
    // as long as one is connected. SDL's removal event carries the instance id, so that is the
    // map's key. It also makes a repeated "added" event for an open controller a no-op.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (open_.count(id)) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
        open_[id] = c;
        Debug::Log(std::string("game controller connected: ") +
                   (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
    }
}

KeyCode SdlGamepads::MapButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::GamepadA;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::GamepadB;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::GamepadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::GamepadY;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::GamepadStart;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::GamepadBack;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::DPadRight;
        default:
            return KeyCode::None;
    }
}

// The range left outside the dead zone is stretched back to 0..1, so output rises from 0 at its
// edge instead of jumping to 0.2. Raw 16384 is about 0.5 and gives (0.5 - 0.2) / 0.8 = 0.375. Raw
// -32768 divides to slightly below -1, hence the max.
float SdlGamepads::Axis(Sint16 raw, bool flip) {
    float v = std::max(-1.f, static_cast<float>(raw) / 32767.f);
    if (flip) v = -v;
    const float a = std::abs(v);
    if (a < kDeadZone) return 0.f;
    return std::copysign((a - kDeadZone) / (1.f - kDeadZone), v);
}

// True means the event is used up, even if nothing was appended, as with an unmapped button.
bool SdlGamepads::Handle(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index; in the removal event below it is an instance id.
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = open_.find(e.cdevice.which);
            if (it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
                Debug::Log("game controller disconnected");
            }
            // Whatever it held is let go, so nothing stays pressed after the plug comes out.
            for (KeyCode k :
                 {KeyCode::GamepadA, KeyCode::GamepadB, KeyCode::GamepadX, KeyCode::GamepadY, KeyCode::GamepadStart,
                  KeyCode::GamepadBack, KeyCode::DPadUp, KeyCode::DPadDown, KeyCode::DPadLeft, KeyCode::DPadRight}) {
                InputEvent up;
                up.type = InputEvent::Type::KeyUp;
                up.key = k;
                out.push_back(up);
            }
            left_ = right_ = Vector2(0.f);
            // Cleared along with the key-ups just sent. A direction left marked as held would
            // produce a second KeyUp on the next stick motion.
            rightHeld_ = {};
            InputEvent stick;
            stick.type = InputEvent::Type::Stick;
            out.push_back(stick);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const KeyCode k = MapButton(e.cbutton.button);
            if (k == KeyCode::None) return true;
            InputEvent ev;
            ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            ev.key = k;
            out.push_back(ev);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                // SDL reports one axis per event, so left_ remembers the other and the Stick event
                // always carries both.
                case SDL_CONTROLLER_AXIS_LEFTY: {
                    // SDL's y grows downwards; the engine's up.
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                        left_.x = Axis(e.caxis.value);
                    else
                        left_.y = Axis(e.caxis.value, true);
                    InputEvent ev;
                    ev.type = InputEvent::Type::Stick;
                    ev.stick = left_;
                    out.push_back(ev);
                    break;
                }
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    right_.x = Axis(e.caxis.value);
                    RightStick(out);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    right_.y = Axis(e.caxis.value, true);
                    RightStick(out);
                    break;
                default:
                    break;
            }
            return true;
        }
        default:
            return false;
    }
}

void SdlGamepads::RightStick(std::vector<InputEvent>& out) {
    // Same order as keys and rightHeld_. A diagonal can hold two neighbouring directions at once.
    const float along[4] = {right_.y, -right_.y, -right_.x, right_.x};
    const KeyCode keys[4] = {KeyCode::DPadUp, KeyCode::DPadDown, KeyCode::DPadLeft, KeyCode::DPadRight};
    for (int i = 0; i < 4; ++i) {
        // Two thresholds keep a stick resting near one of them from flickering. A rise to 0.5 does
        // nothing, 0.65 presses, falling back to 0.5 still holds, and 0.3 releases. The values are
        // those after Axis, so 0.6 is about 0.68 of the raw travel and 0.3 about 0.44.
        const bool held = rightHeld_[i] ? along[i] > kRelease : along[i] > kPress;
        // Axis events arrive in streams; only a change of state becomes a key event.
        if (held == rightHeld_[i]) continue;
        rightHeld_[i] = held;
        InputEvent ev;
        ev.type = held ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        ev.key = keys[i];
        out.push_back(ev);
    }
}

}  // namespace engine
