#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::add(const Action& a) {
    // Keep the order of scheduling among actions with the same time.
    auto it =
        std::upper_bound(actions_.begin(), actions_.end(), a.t0, [](double t, const Action& x) { return t < x.t0; });
    actions_.insert(it, a);
}

void ScriptedInput::Press(double t, Vector2 p) {
    Action a{InputEvent::Type::PointerDown, t, t, p, p};
    add(a);
}

void ScriptedInput::Drag(double t0, double t1, Vector2 from, Vector2 to) {
    Action a{InputEvent::Type::PointerMove, t0, std::max(t0, t1), from, to};
    a.isDrag = true;
    add(a);
}

void ScriptedInput::Move(double t, Vector2 p) {
    Action a{InputEvent::Type::PointerMove, t, t, p, p};
    add(a);
}

void ScriptedInput::Release(double t, Vector2 p) {
    Action a{InputEvent::Type::PointerUp, t, t, p, p};
    add(a);
}

void ScriptedInput::Tap(double t, Vector2 p, double hold) {
    Press(t, p);
    Release(t + std::max(0.0, hold), p);
}

void ScriptedInput::Swipe(double t, Vector2 from, Vector2 to, double duration) {
    duration = std::max(0.0, duration);
    Press(t, from);
    Drag(t, t + duration, from, to);
    Release(t + duration, to);
}

void ScriptedInput::KeyDown(double t, KeyCode key) {
    Action a{InputEvent::Type::KeyDown, t, t};
    a.key = key;
    add(a);
}

void ScriptedInput::KeyUp(double t, KeyCode key) {
    Action a{InputEvent::Type::KeyUp, t, t};
    a.key = key;
    add(a);
}

void ScriptedInput::KeyPress(double t, KeyCode key, double hold) {
    KeyDown(t, key);
    KeyUp(t + std::max(0.0, hold), key);
}

double ScriptedInput::endTime() const {
    double end = 0.0;
    for (const auto& a : actions_) end = std::max(end, a.t1);
    return end;
}

void ScriptedInput::Collect(double now, std::vector<InputEvent>& out) {
    // Actions run in start order; a drag that is under way emits the position for `now` and stays
    // queued, and actions after it wait until it has finished, so a release scheduled at the end
    // of a drag comes after the drag's last move.
    while (!actions_.empty()) {
        Action& a = actions_.front();
        if (a.t0 > now) break;
        InputEvent e;
        e.type = a.type;
        e.key = a.key;
        if (a.isDrag) {
            const double span = a.t1 - a.t0;
            const float f = span > 0.0 ? static_cast<float>(std::min(1.0, (now - a.t0) / span)) : 1.f;
            e.position = a.from + (a.to - a.from) * f;
            out.push_back(e);
            if (now < a.t1) break;
        } else {
            e.position = a.from;
            if (e.type == InputEvent::Type::PointerDown) {
                InputEvent move;
                move.type = InputEvent::Type::PointerMove;
                move.position = a.from;
                out.push_back(move);
            }
            out.push_back(e);
        }
        actions_.pop_front();
    }
}

}  // namespace engine
