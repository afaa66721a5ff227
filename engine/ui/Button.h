// engine::Button: a clickable control. onClick runs when the pointer goes down and up on it
// without dragging; onPress and onRelease run when the pointer goes down on it and comes up
// again (wherever it is then), for buttons that act while held.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    UIEvent<> onPress;
    UIEvent<> onRelease;

    bool isPressed() const { return isPointerDown(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
