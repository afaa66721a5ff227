/*
 * Stores the group's settings and calls UI::MarkChanged() when one really changes or the group is
 * switched on or off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UI.h"

namespace engine {

void CanvasGroup::setAlpha(float a) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 counts as no change.
    a = Mathf::Clamp01(a);
    if (a == alpha_) return;
    alpha_ = a;
    UI::MarkChanged();
}
void CanvasGroup::setInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    UI::MarkChanged();
}
void CanvasGroup::setBlocksRaycasts(bool v) {
    if (v == blocksRaycasts_) return;
    blocksRaycasts_ = v;
    UI::MarkChanged();
}
void CanvasGroup::setIgnoreParentGroups(bool v) {
    if (v == ignoreParentGroups_) return;
    ignoreParentGroups_ = v;
    UI::MarkChanged();
}
void CanvasGroup::OnEnable() {
    UI::MarkChanged();
}
void CanvasGroup::OnDisable() {
    UI::MarkChanged();
}

}  // namespace engine
