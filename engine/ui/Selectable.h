// engine::Selectable: the base of controls the pointer works (buttons, sliders): the interactable
// switch and the colour tints of its target graphic for the normal, highlighted (pointer over),
// pressed and disabled states. A control that is not interactable — itself or through a canvas
// group above — receives no pointer events and does not block them: the pointer reaches whatever
// lies beneath it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.f);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    float colorMultiplier = 1.f;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool v);
    // Interactable here and not switched off by a canvas group above.
    bool IsInteractable() const;

    // The graphic that takes the tints; the graphic on the same object when not set.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);

    Transition transition = Transition::ColorTint;
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c);

    State currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;

    // Re-applies the tint for the current state (the UI phase calls it when canvas groups change).
    void UpdateVisualState();

private:
    friend class UI;
    friend struct UIInternals;
    bool interactable_ = true;
    bool groupsAllow_ = true;  // no canvas group above switches interaction off
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    State shownState_ = State::Normal;
};

}  // namespace engine
