// engine::EventSystem: turns the primary pointer into UI events in the UI phase. The topmost
// raycast target under the pointer (latest canvas by sort order, then the last drawn graphic)
// receives enter/exit, down, up, click and drag events; each goes to the nearest object, from the
// hit one upwards, with a handler for it. Pointer down and up go to the same object; a click needs
// the release over the pressed object and no drag; a drag begins once the pointer has travelled
// dragThreshold pixels from the press, and then cancels the click. Controls that are not
// interactable and groups that do not block raycasts let the pointer through.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

class EventSystem {
public:
    // Registers the UI phase hook: layout, then pointer events. Also installs nothing else; call
    // Input::Install() for the pointer.
    static void Install();
    // Forgets the pointer state (press, drag, hover).
    static void Reset();

    static inline float dragThreshold = 10.f;

    // The object under the pointer that takes events, as of the latest UI phase.
    static GameObject* hovered();
    static GameObject* pressed();
    static bool IsPointerOverGameObject() { return hovered() != nullptr; }

    // Handles this frame's pointer events (what the UI phase does after layout).
    static void Process();
};

}  // namespace engine
