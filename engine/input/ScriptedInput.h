// engine::ScriptedInput: an input source that plays timed pointer and key actions — what tests
// and the built-in player use instead of a person. Times are on the unscaled clock
// (Time::unscaledTime()); an action is delivered in the first input phase at or after its time,
// so actions scheduled in the past are delivered at the next frame.
#pragma once

#include <deque>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

class ScriptedInput : public InputSource {
public:
    // The pointer goes down (moving there first) at time t.
    void Press(double t, Vector2 position);
    // The pointer moves from `from` to `to` between t0 and t1, one move per frame in between.
    void Drag(double t0, double t1, Vector2 from, Vector2 to);
    void Move(double t, Vector2 position);
    void Release(double t, Vector2 position);
    // Press at t, release at the same place `hold` seconds later.
    void Tap(double t, Vector2 position, double hold = 0.05);
    // Press at `from` at t, drag to `to` over `duration`, release there.
    void Swipe(double t, Vector2 from, Vector2 to, double duration);
    void KeyDown(double t, KeyCode key);
    void KeyUp(double t, KeyCode key);
    // Key down at t, up `hold` seconds later.
    void KeyPress(double t, KeyCode key, double hold = 0.05);

    // No actions left to play.
    bool idle() const { return actions_.empty(); }
    // Time of the last scheduled action (or the end of the last drag); 0 when idle.
    double endTime() const;
    void Clear() { actions_.clear(); }

    void Collect(double now, std::vector<InputEvent>& out) override;

private:
    struct Action {
        InputEvent::Type type;
        double t0, t1;  // t1 > t0 only for drags
        Vector2 from{0.f}, to{0.f};
        KeyCode key = KeyCode::None;
        bool isDrag = false;
    };
    void add(const Action& a);
    std::deque<Action> actions_;  // sorted by start time, stable for equal times
};

}  // namespace engine
