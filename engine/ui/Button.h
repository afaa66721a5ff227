// engine::Button: a clickable control. onClick runs when the pointer goes down and up on it
// without dragging; onPress and onRelease run when the pointer goes down on it and comes up
// again (wherever it is then), for buttons that act while held. Every click of every button,
// by pointer or key, also raises the shared `clicked` event first: the one place a game hangs its
// click sound.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    UIEvent<> onPress;
    UIEvent<> onRelease;

    // Raised with the button before its onClick runs, for any button whose `clickSound` is set.
    static inline Event<Button&> clicked;
    // False for a control whose presses are play rather than choices (held and let go many times
    // a second); `clicked` is not raised for it.
    bool clickSound = true;

    bool isPressed() const { return isPointerDown(); }

    // Clicks the button as the pointer does (the keys' and pads' way to press it): `clicked`, then
    // onClick; nothing while it is not interactable.
    void Press();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
