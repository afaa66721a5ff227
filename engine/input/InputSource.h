// engine::InputSource: something that produces pointer and key events (the platform backend, a
// script of timed events). Input asks every registered source once a frame, in the input phase.
#pragma once

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace engine {

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Stick };
    Type type = Type::PointerMove;
    // Pointer position in screen pixels, origin bottom-left, y up (pointer events only).
    Vector2 position{0.f};
    KeyCode key = KeyCode::None;  // key events only
    Vector2 stick{0.f};           // Stick events: the left stick's position, each axis -1..1
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that happened since the last call, oldest first. `now` is the
    // unscaled clock (Time::unscaledTime()) of the frame being sampled.
    virtual void Collect(double now, std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
