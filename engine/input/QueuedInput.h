// engine::QueuedInput: an input source fed by pushes, for platform backends: push events as the
// window system reports them (between frames); the next input phase takes them all, in order.
#pragma once

#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

class QueuedInput : public InputSource {
public:
    void PushPointerDown(Vector2 position) { push(InputEvent::Type::PointerDown, position); }
    void PushPointerUp(Vector2 position) { push(InputEvent::Type::PointerUp, position); }
    void PushPointerMove(Vector2 position) { push(InputEvent::Type::PointerMove, position); }
    void PushKeyDown(KeyCode key) { pushKey(InputEvent::Type::KeyDown, key); }
    void PushKeyUp(KeyCode key) { pushKey(InputEvent::Type::KeyUp, key); }
    void Push(const InputEvent& e) { queue_.push_back(e); }

    void Collect(double now, std::vector<InputEvent>& out) override;

private:
    void push(InputEvent::Type t, Vector2 p) {
        InputEvent e;
        e.type = t;
        e.position = p;
        queue_.push_back(e);
    }
    void pushKey(InputEvent::Type t, KeyCode k) {
        InputEvent e;
        e.type = t;
        e.key = k;
        queue_.push_back(e);
    }
    std::vector<InputEvent> queue_;
};

}  // namespace engine
