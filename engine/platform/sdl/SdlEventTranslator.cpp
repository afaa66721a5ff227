/*
 * Maps one SDL event to at most one PlatformAction; anything the engine has no use for comes back
 * as Kind::None. Translate does the sorting, fromWindow and fromTouch bring mouse and touch
 * positions into the same bottom-left pixel space, and MapKey names the key. The sizes given to
 * SetWindowSize feed both conversions, so it has to be called again whenever the window or its
 * drawable changes. The only state carried from event to event is which finger currently acts as
 * the pointer.
 */
#include "engine/platform/sdl/SdlEventTranslator.h"

namespace engine {

// At least 1 for each size: fromWindow divides by the window size, and a window reported as 0 wide
// would break it.
void SdlEventTranslator::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowW_ = std::max(windowWidth, 1);
    windowH_ = std::max(windowHeight, 1);
    pixelW_ = std::max(pixelWidth, 1);
    pixelH_ = std::max(pixelHeight, 1);
}

// Scales points to pixels, then flips y. With a 1280x720 window on a 2560x1440 drawable, (100, 50)
// becomes x = 200 and y = 1440 - 100 = 1340.
Vector2 SdlEventTranslator::fromWindow(float x, float y) const {
    const float sx = static_cast<float>(pixelW_) / windowW_, sy = static_cast<float>(pixelH_) / windowH_;
    return {x * sx, pixelH_ - y * sy};
}

// SDL gives touches as 0..1 fractions of the window from the top left, so the window size plays no
// part. At 1280x720 pixels, (0.25, 0.25) becomes (320, 540).
Vector2 SdlEventTranslator::fromTouch(float nx, float ny) const {
    return {nx * pixelW_, (1.f - ny) * pixelH_};
}

namespace {
PlatformAction pointer(InputEvent::Type t, Vector2 p) {
    PlatformAction a;
    a.kind = PlatformAction::Kind::Input;
    a.input.type = t;
    a.input.position = p;
    return a;
}
// A key without an engine code gives back the default action, Kind::None, so no key event is sent
// for it.
PlatformAction key(InputEvent::Type t, KeyCode k) {
    PlatformAction a;
    if (k == KeyCode::None) return a;
    a.kind = PlatformAction::Kind::Input;
    a.input.type = t;
    a.input.key = k;
    return a;
}
PlatformAction of(PlatformAction::Kind k) {
    PlatformAction a;
    a.kind = k;
    return a;
}
}  // namespace

PlatformAction SdlEventTranslator::Translate(const SDL_Event& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_QUIT:
            return of(PlatformAction::Kind::Quit);
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    return of(PlatformAction::Kind::Pause);
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return of(PlatformAction::Kind::Resume);
                // The action carries no size; whoever receives it reads the window and calls
                // SetWindowSize.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return of(PlatformAction::Kind::Resize);
                case SDL_WINDOWEVENT_CLOSE:
                    return of(PlatformAction::Kind::Quit);
                default:
                    return {};
            }
        // SDL also reports touches as mouse events; the finger events below carry them.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Without the touch check a tap would press the pointer twice, once as a finger and
            // once as a mouse. Buttons other than the left are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
            return pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                           fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return {};
            return pointer(T::PointerMove, fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        case SDL_FINGERDOWN:
            // Only the first finger down is the pointer; others are ignored until it lifts.
            if (fingerDown_) return {};
            // The id is kept so that motion and lift events of other fingers can be told apart and
            // dropped.
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            return pointer(T::PointerDown, fromTouch(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return {};
            return pointer(T::PointerMove, fromTouch(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return {};
            // Only a new SDL_FINGERDOWN claims the pointer, so a second finger still resting on
            // the screen does not take over here.
            fingerDown_ = false;
            return pointer(T::PointerUp, fromTouch(e.tfinger.x, e.tfinger.y));
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key gives one KeyDown until it is released.
            if (e.key.repeat) return {};
            return key(T::KeyDown, MapKey(e.key.keysym.sym));
        case SDL_KEYUP:
            return key(T::KeyUp, MapKey(e.key.keysym.sym));
        default:
            return {};
    }
}

KeyCode SdlEventTranslator::MapKey(SDL_Keycode k) {
    // The three ranges rely on KeyCode keeping its letters, digits and function keys consecutive
    // and in SDL's order: SDLK_d is 3 past SDLK_a and becomes KeyCode::A + 3. Reordering the enum
    // would silently remap keys.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        // Both Enter keys share one code, so the game cannot tell them apart.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back button
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
