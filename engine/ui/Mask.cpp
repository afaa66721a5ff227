/*
 * Tells the UI that something changed whenever the mask is switched on or off or its
 * showMaskGraphic flag flips.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/UI.h"

namespace engine {

void Mask::setShowMaskGraphic(bool s) {
    if (s == showMaskGraphic_) return;
    showMaskGraphic_ = s;
    UI::MarkChanged();
}
void Mask::OnEnable() {
    UI::MarkChanged();
}
void Mask::OnDisable() {
    UI::MarkChanged();
}

}  // namespace engine
