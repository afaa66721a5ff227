// engine::Input: the frame's view of the primary pointer (mouse or first touch) and the keyboard,
// sampled once a frame from the registered sources in the input phase. "This frame" means since
// the previous input phase; the state holds for the whole frame.
//
// Call Install() once (and again after Application::ResetForTests()); sources are not owned.
#pragma once

#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace engine {

class Input {
public:
    // Registers the input phase hook and clears the state (keeps no sources).
    static void Install();
    static void AddSource(InputSource* source);
    static void RemoveSource(InputSource* source);
    // Forgets the state, the sources and the bindings (tests).
    static void Reset();

    // From now on `from` going down or up also presses or lets go of `to` (a pad's button doing a
    // key's job, so code that reads the key needs no change). Bindings chain only one step.
    static void Bind(KeyCode from, KeyCode to);
    static void ClearBindings();
    // The left stick pushed past half its travel presses these keys, let go under a third.
    static void BindStick(KeyCode upKey, KeyCode downKey, KeyCode leftKey, KeyCode rightKey);

    // The game controller's left stick, x right and y up, each -1..1 (0 with no controller).
    static Vector2 leftStick() { return leftStick_; }

    // Primary pointer; only button 0 exists (touches and the left mouse button map to it).
    static bool GetMouseButtonDown(int button) { return button == 0 && pointerDown_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && pointerUp_; }
    static bool GetMouseButton(int button) { return button == 0 && pointerHeld_; }
    // Screen pixels, origin bottom-left, y up; z is 0.
    static Vector3 mousePosition() { return {pointer_.x, pointer_.y, 0.f}; }
    static Vector2 pointerPosition() { return pointer_; }
    static Vector2 pointerDelta() { return pointerDelta_; }
    // 1 while the pointer is held (a finger is down), else 0.
    static int touchCount() { return pointerHeld_ ? 1 : 0; }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or the pointer is held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // Pointer events of this frame in order, for the UI's event system (a press and release in
    // one frame both appear here).
    static const std::vector<InputEvent>& pointerEvents() { return pointerEvents_; }
    // True when the pointer moved, went down or up this frame.
    static bool pointerActive() { return !pointerEvents_.empty(); }

    // Samples the sources now (what the input phase does).
    static void Sample();

private:
    static inline bool pointerDown_ = false;
    static inline bool pointerUp_ = false;
    static inline bool pointerHeld_ = false;
    static inline Vector2 pointer_{0.f};
    static inline Vector2 pointerDelta_{0.f};
    static inline Vector2 leftStick_{0.f};
    static inline std::vector<InputEvent> pointerEvents_;
};

}  // namespace engine
