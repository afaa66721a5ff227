/*
 * Keeps a canvas's scaling settings, works out its scale from the current screen size, and enters
 * or leaves the UI's list as it is enabled or disabled. Setters report changes through
 * UI::MarkChanged().
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/UI.h"

namespace engine {

void Canvas::setSortingOrder(int o) {
    if (o == sortingOrder_) return;
    sortingOrder_ = o;
    UI::MarkChanged();
}
void Canvas::setScaleMode(ScaleMode m) {
    scaleMode_ = m;
    UI::MarkChanged();
}
void Canvas::setReferenceResolution(Vector2 r) {
    // At least 1 on each axis, as the scale divides by both.
    referenceResolution_ = glm::max(r, Vector2(1.f));
    UI::MarkChanged();
}
void Canvas::setMatchWidthOrHeight(float m) {
    match_ = Mathf::Clamp01(m);
    UI::MarkChanged();
}

// A 3840 × 1080 screen over 1920 × 1080 has logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
    // Interpolate in log space, so that 0.5 is the geometric mean of the width and height ratios.
    const float lw = std::log2(screen.x / reference.x);
    const float lh = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(match)));
}

float Canvas::scaleFactor() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return 1.f;
    // The same screen gives min(2, 1) = 1 here.
    if (scaleMode_ == ScaleMode::ShrinkToFit)
        return std::min(static_cast<float>(Screen::width()) / referenceResolution_.x,
                        static_cast<float>(Screen::height()) / referenceResolution_.y);
    return ScaleFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                    referenceResolution_, match_);
}

// Disabled canvases above do not count, so switching one off can make a nested canvas a root.
bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    UI::AddCanvas(this);
}
void Canvas::OnDisable() {
    UI::RemoveCanvas(this);
}

}  // namespace engine
