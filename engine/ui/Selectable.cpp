/*
 * Keeps the pointer and interactable flags of a control and derives one state from them, which
 * picks the tint of the target graphic. Nothing polls the flags here: each handler or setter that
 * changes one calls UpdateVisualState afterwards, and other code that changes them must do so too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

void Selectable::setInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    UpdateVisualState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && groupsAllow_;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::setTargetGraphic(Graphic* g) {
    // The old graphic would otherwise keep its last tint. This also covers the fallback graphic on
    // the same object.
    if (Graphic* old = targetGraphic(); old && old != g) old->setTint(Color::white());
    targetGraphic_ = g;
    UpdateVisualState();
}

void Selectable::setColors(const ColorBlock& c) {
    colors_ = c;
    UpdateVisualState();
}

// The order is the priority: disabled hides a press, and a held control stays pressed even when
// the pointer slides off it.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::UpdateVisualState() {
    shownState_ = currentState();
    Graphic* g = targetGraphic();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors_.normalColor;
    switch (shownState_) {
        case State::Normal:
            c = colors_.normalColor;
            break;
        case State::Highlighted:
            c = colors_.highlightedColor;
            break;
        case State::Pressed:
            c = colors_.pressedColor;
            break;
        case State::Disabled:
            c = colors_.disabledColor;
            break;
    }
    g->setTint(c * colors_.colorMultiplier);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisualState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisualState();
}
void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    UpdateVisualState();
}
// Does not ask IsInteractable, so a release that arrives after the control was switched off still
// clears the press.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    UpdateVisualState();
}

void Selectable::OnEnable() {
    UpdateVisualState();
}

void Selectable::OnDisable() {
    // Forgotten here so that the next OnEnable does not start out pressed or highlighted.
    pointerDown_ = false;
    pointerInside_ = false;
    if (Graphic* g = targetGraphic()) g->setTint(Color::white());
}

}  // namespace engine
