/*
 * Keeps a value within its limits and shows it by moving the anchors of the fill and the handle.
 * Changes from code and from the pointer meet in set, which clamps, rounds, redraws and notifies;
 * the pointer path first turns a screen point into a fraction of the track.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::setMinValue(float v) {
    minValue_ = wholeNumbers_ ? std::round(v) : v;
    set(value_, true);
    // Needed although set redraws too, because set returns early on an unchanged value. Raising
    // the maximum from 10 to 20 leaves a value of 5 alone but moves its fraction from 0.5 to 0.25.
    updateVisuals();
}
void Slider::setMaxValue(float v) {
    maxValue_ = wholeNumbers_ ? std::round(v) : v;
    set(value_, true);
    updateVisuals();
}
void Slider::setWholeNumbers(bool w) {
    wholeNumbers_ = w;
    set(value_, true);
    updateVisuals();
}
void Slider::setValue(float v) {
    set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    // The minimum may be the larger limit, so the bounds are sorted before clamping.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float c = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) c = std::round(c);
    if (c == value_) return;
    value_ = c;
    updateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}
void Slider::setNormalizedValue(float n) {
    setValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(n)));
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}
void Slider::setFillRect(RectTransform* r) {
    fillRect_ = r;
    updateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
    handleRect_ = r;
    updateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    updateVisuals();
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 mn(0.f), mx(1.f);
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the fraction itself and stays stretched over its parent; other
        // fills are resized by their anchors. At 0.3 these span 0 to 0.3, or 0.7 to 1 when
        // reversed.
        if (image && image->type() == Image::Type::Filled) {
            image->setFillAmount(n);
        } else if (reversed()) {
            mn[axis] = 1.f - n;
        } else {
            mx[axis] = n;
        }
        fill->setAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect_.get()) {
        // Starts from the handle's own anchors to leave those across the slider as they are.
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        mn[axis] = mx[axis] = reversed() ? 1.f - n : n;
        handle->setAnchors(mn, mx);
    }
}

// The track is the handle's parent first, since the handle's anchors are fractions of that
// rectangle, then the fill's parent, then the slider itself.
void Slider::valueFromPointer(Vector2 screen) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect_.get()) track = dynamic_cast<RectTransform*>(h->parent());
    if (!track)
        if (RectTransform* f = fillRect_.get()) track = dynamic_cast<RectTransform*>(f->parent());
    if (!track) track = dynamic_cast<RectTransform*>(transform());
    if (!track) return;
    const Rect r = track->rect();
    const Vector2 p = track->ScreenToLocal(screen);
    const int axis = horizontal() ? 0 : 1;
    const float extent = axis == 0 ? r.width : r.height;
    if (extent <= 0.f) return;
    // Both terms are relative to the track's pivot. On a track from -100 to 100, a point at 50
    // gives 0.75, or 0.25 when reversed.
    float n = (p[axis] - r.min()[axis]) / extent;
    if (reversed()) n = 1.f - n;
    setNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) valueFromPointer(e.position);
}
// Nothing to record, as OnDrag works from the absolute pointer position.
void Slider::OnBeginDrag(PointerEventData&) {}
void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) valueFromPointer(e.position);
}

}  // namespace engine
