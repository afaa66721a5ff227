/*
 * Raises onPress and onRelease from Selectable's press state, and sends pointer clicks through the
 * same Press that keys use.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (isPointerDown()) onPress.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
    // Read before the base handles the release, since that may clear the pressed state and
    // onRelease would be lost.
    const bool wasDown = isPointerDown();
    Selectable::OnPointerUp(e);
    if (wasDown) onRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    if (clickSound) clicked.Invoke(*this);
    onClick.Invoke();
}

}  // namespace engine
