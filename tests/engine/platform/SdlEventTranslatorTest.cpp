/*
 * Feeds hand-built SDL events to the translator and checks what each becomes: pointer or key
 * input, a window action, or nothing. Small helpers fill in the event fields, a table pairs each
 * event with its expected result, and one loop sends the rows through a single translator. Row
 * order is part of the test, because which finger acts as the pointer depends on the touches that
 * came before.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlEventTranslator.h"

using namespace engine;
using Kind = PlatformAction::Kind;
using Type = InputEvent::Type;

namespace {

// Press and release share the button member of the SDL_Event union, so the caller's type tells
// them apart. Passing SDL_TOUCH_MOUSEID as which marks the event as one SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}
SDL_Event motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
// Finger x and y are fractions of the window, not points: 0.25, 0.25 on 1280 × 720 pixels gives x
// = 320 and y = 720 - 180 = 540.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// A non-zero repeat marks the key-downs that arrive while a key is held.
SDL_Event keyEvent(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}
// Window changes share the type SDL_WINDOWEVENT; the event byte says which one happened.
SDL_Event window(Uint8 ev) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = ev;
    return e;
}
SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// The defaults let a row stop after kind when no input is expected, since the later fields are
// compared only for Kind::Input.
struct Case {
    const char* what;
    SDL_Event event;
    Kind kind;
    Type type = Type::PointerMove;
    Vector2 position{0.f};
    KeyCode key = KeyCode::None;
};

}  // namespace

// For example, the left press at (10, 20) becomes x = 10 * 2 = 20 and y = 720 - 20 * 2 = 680.
TEST(SdlEventTranslator, MapsEventsToPointerKeysAndWindowActions) {
    // A 640 × 360 point window drawn at 1280 × 720 pixels (a high-DPI screen): positions double
    // and y turns over so that the origin is the bottom left.
    const Case cases[] = {
        {"left press", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), Kind::Input, Type::PointerDown, {20.f, 680.f}},
        {"left release", mouseButton(SDL_MOUSEBUTTONUP, 640, 360), Kind::Input, Type::PointerUp, {1280.f, 0.f}},
        {"move", motion(320, 0), Kind::Input, Type::PointerMove, {640.f, 720.f}},
        {"right button is not the pointer", mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), Kind::None},
        {"mouse copy of a touch is dropped", mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         Kind::None},
        {"mouse move copy of a touch is dropped", motion(5, 5, SDL_TOUCH_MOUSEID), Kind::None},
        {"first finger down", finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), Kind::Input, Type::PointerDown, {320.f, 540.f}},
        {"second finger ignored", finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), Kind::None},
        {"second finger moves ignored", finger(SDL_FINGERMOTION, 8, 0.6f, 0.5f), Kind::None},
        {"first finger moves", finger(SDL_FINGERMOTION, 7, 0.5f, 1.f), Kind::Input, Type::PointerMove, {640.f, 0.f}},
        {"second finger up ignored", finger(SDL_FINGERUP, 8, 0.5f, 0.5f), Kind::None},
        {"first finger up", finger(SDL_FINGERUP, 7, 1.f, 0.f), Kind::Input, Type::PointerUp, {1280.f, 720.f}},
        {"a new first finger", finger(SDL_FINGERDOWN, 8, 0.f, 0.f), Kind::Input, Type::PointerDown, {0.f, 720.f}},
        {"letter", keyEvent(SDL_KEYDOWN, SDLK_q), Kind::Input, Type::KeyDown, {}, KeyCode::Q},
        {"digit up", keyEvent(SDL_KEYUP, SDLK_7), Kind::Input, Type::KeyUp, {}, KeyCode::Alpha7},
        {"function key", keyEvent(SDL_KEYDOWN, SDLK_F3), Kind::Input, Type::KeyDown, {}, KeyCode::F3},
        {"phone back is escape", keyEvent(SDL_KEYDOWN, SDLK_AC_BACK), Kind::Input, Type::KeyDown, {}, KeyCode::Escape},
        {"key repeat ignored", keyEvent(SDL_KEYDOWN, SDLK_SPACE, 1), Kind::None},
        {"unknown key ignored", keyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK), Kind::None},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), Kind::Pause},
        {"minimised", window(SDL_WINDOWEVENT_MINIMIZED), Kind::Pause},
        {"focus back", window(SDL_WINDOWEVENT_FOCUS_GAINED), Kind::Resume},
        {"restored", window(SDL_WINDOWEVENT_RESTORED), Kind::Resume},
        {"resized", window(SDL_WINDOWEVENT_SIZE_CHANGED), Kind::Resize},
        {"window closed", window(SDL_WINDOWEVENT_CLOSE), Kind::Quit},
        {"quit", quit(), Kind::Quit},
    };
    SdlEventTranslator t;
    // Must come before the first Translate: the expected positions rest on the ratio of these two
    // sizes, 1280 / 640 = 2.
    t.SetWindowSize(640, 360, 1280, 720);
    // The cases run in order on one translator: the finger cases depend on the ones before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlatformAction a = t.Translate(c.event);
        // Stops the whole test at a wrong kind, since later rows build on the state this one
        // leaves.
        ASSERT_EQ(a.kind, c.kind);
        if (a.kind != Kind::Input) continue;
        EXPECT_EQ(a.input.type, c.type);
        // Key rows leave position at its default and pointer rows leave key at None, so each is
        // checked only on the field it sets.
        if (c.type == Type::KeyDown || c.type == Type::KeyUp) {
            EXPECT_EQ(a.input.key, c.key);
        } else {
            EXPECT_FLOAT_EQ(a.input.position.x, c.position.x);
            EXPECT_FLOAT_EQ(a.input.position.y, c.position.y);
        }
    }
}
