// engine::SdlEventTranslator: turns SDL events into what the engine understands: pointer and key
// events for the input layer (mouse and the first finger are the one primary pointer, y flipped
// so the origin is the bottom left, in drawable pixels) and window actions (pause, resume,
// resize, quit). It keeps which finger owns the pointer; it opens no window itself.
#pragma once

#include <SDL.h>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct PlatformAction {
    enum class Kind { None, Input, Pause, Resume, Resize, Quit };
    Kind kind = Kind::None;
    InputEvent input;  // Kind::Input
};

class SdlEventTranslator {
public:
    // Window size in SDL's coordinates (points) and in drawable pixels; they differ on high-DPI
    // screens.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    PlatformAction Translate(const SDL_Event& e);

    static KeyCode MapKey(SDL_Keycode key);

private:
    Vector2 fromWindow(float x, float y) const;
    Vector2 fromTouch(float nx, float ny) const;

    int windowW_ = 1280, windowH_ = 720;
    int pixelW_ = 1280, pixelH_ = 720;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace engine
