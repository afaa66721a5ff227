/*
 * Turns drags, the glide after release and normalized positions into anchored positions for the
 * content. Each of them ends in moveTo, which pins the axis that is off, closes gaps and raises
 * onValueChanged. A drag records its start, later drag events place the content relative to that
 * start, and Tick measures the speed meanwhile and glides on with it after the release. Bounds are
 * compared in the space of the content's parent, since anchored positions use its units.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/ui/UI.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnEnable() {
    UI::AddScrollRect(this);
}
// Ends a drag in progress as well, so that enabling it again neither follows the old drag nor
// glides on.
void ScrollRect::OnDisable() {
    UI::RemoveScrollRect(this);
    dragging_ = false;
    velocity_ = Vector2(0.f);
}

// Content and viewport bounds in the content's parent space.
namespace {
struct Bounds2 {
    Vector2 min, max;
};
// The box is axis-aligned, so a rotated rectangle counts with its full extent. If the content's
// parent is no RectTransform, the corners stay in screen pixels for content and viewport alike,
// which keeps the two comparable.
Bounds2 inParentOf(const RectTransform* content, const RectTransform* rt) {
    Vector2 lo(1e30f), hi(-1e30f);
    const auto* parent = dynamic_cast<const RectTransform*>(content->parent());
    for (const Vector2& c : rt->GetWorldCorners()) {
        const Vector2 p = parent ? parent->ScreenToLocal(c) : c;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi};
}
}  // namespace

// Tests a position before it is applied by shifting the present content box. With a viewport from
// 0 to 100, content that would span -250 to 50 vertically leaves a gap of 50 at the top, so the
// offset is +50; a span of -180 to 120 covers the viewport and gives 0.
Vector2 ScrollRect::clampOffset(Vector2 anchoredPos) const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return Vector2(0.f);
    const Vector2 shift = anchoredPos - c->anchoredPosition();
    Bounds2 cb = inParentOf(c, c);
    cb.min += shift;
    cb.max += shift;
    const Bounds2 vb = inParentOf(c, v);
    Vector2 off(0.f);
    for (int i = 0; i < 2; ++i) {
        const float csize = cb.max[i] - cb.min[i], vsize = vb.max[i] - vb.min[i];
        if (csize <= vsize) {
            // Content that fits sits at the top (vertical) or left (horizontal).
            off[i] = i == 1 ? vb.max[i] - cb.max[i] : vb.min[i] - cb.min[i];
        } else if (cb.max[i] < vb.max[i]) {
            off[i] = vb.max[i] - cb.max[i];
        } else if (cb.min[i] > vb.min[i]) {
            off[i] = vb.min[i] - cb.min[i];
        }
    }
    return off;
}

void ScrollRect::moveTo(Vector2 pos) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 cur = c->anchoredPosition();
    if (!horizontal) pos.x = cur.x;
    if (!vertical) pos.y = cur.y;
    const Vector2 off = clampOffset(pos);
    if (horizontal) pos.x += off.x;
    if (vertical) pos.y += off.y;
    // Content held at an edge raises no event, as the clamped position equals the current one.
    if (pos == cur) return;
    c->setAnchoredPosition(pos);
    onValueChanged.Invoke(Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()));
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    dragging_ = true;
    velocity_ = Vector2(0.f);
    dragStartContent_ = c->anchoredPosition();
    const auto* parent = dynamic_cast<const RectTransform*>(c->parent());
    // Measured in the parent's space, which stays put while the content scrolls, and from the
    // press point, so the distance covered before the drag began counts too.
    dragStartLocal_ = parent ? parent->ScreenToLocal(e.pressPosition) : e.pressPosition;
    lastPos_ = dragStartContent_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content_.get();
    if (!dragging_ || !c) return;
    const auto* parent = dynamic_cast<const RectTransform*>(c->parent());
    const Vector2 local = parent ? parent->ScreenToLocal(e.position) : e.position;
    // Placed from the drag's start, not step by step: a pointer that went 30 units past an edge
    // must come back 30 before the content leaves it.
    moveTo(dragStartContent_ + (local - dragStartLocal_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::Tick(float dt) {
    RectTransform* c = content_.get();
    if (!c || dt <= 0.f) return;
    const Vector2 pos = c->anchoredPosition();
    if (dragging_) {
        // Follow the drag's speed, smoothed over a few frames.
        const Vector2 v = (pos - lastPos_) / dt;
        // At 60 frames a second each frame closes a sixth of the difference; from a dt of 0.1 on,
        // the new speed is taken whole.
        velocity_ = velocity_ + (v - velocity_) * Mathf::Clamp01(dt * 10.f);
        lastPos_ = pos;
        return;
    }
    lastPos_ = pos;
    if (!inertia || (std::fabs(velocity_.x) < 1.f && std::fabs(velocity_.y) < 1.f)) {
        velocity_ = Vector2(0.f);
        return;
    }
    // The power makes the decay independent of the frame rate: 0.135 per second is about 0.967 per
    // frame at 60 frames a second.
    velocity_ *= std::pow(decelerationRate, dt);
    const Vector2 target = pos + velocity_ * dt;
    moveTo(target);
    const Vector2 now = c->anchoredPosition();
    // Stopped by an edge: the speed along that axis is gone.
    for (int i = 0; i < 2; ++i)
        if (std::fabs(now[i] - target[i]) > 1e-3f) velocity_[i] = 0.f;
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return 1.f;
    const Bounds2 cb = inParentOf(c, c), vb = inParentOf(c, v);
    const float range = (cb.max.y - cb.min.y) - (vb.max.y - vb.min.y);
    // Content that fits has no range to divide by; 1 matches the top, where clampOffset puts it.
    if (range <= 0.f) return 1.f;
    return Mathf::Clamp01((vb.min.y - cb.min.y) / range);
}

void ScrollRect::setVerticalNormalizedPosition(float n) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    const Bounds2 cb = inParentOf(c, c), vb = inParentOf(c, v);
    const float range = (cb.max.y - cb.min.y) - (vb.max.y - vb.min.y);
    if (range <= 0.f) return;
    // With the viewport from 0 to 100 and content 300 high, the range is 200, so 0.25 puts the
    // content's bottom at -50.
    const float want = vb.min.y - Mathf::Clamp01(n) * range;  // content bottom
    Vector2 p = c->anchoredPosition();
    p.y += want - cb.min.y;
    const bool v0 = vertical;
    // moveTo would pin y on an axis that is off, so the axis is switched on for this one call.
    vertical = true;
    moveTo(p);
    vertical = v0;
}

float ScrollRect::horizontalNormalizedPosition() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return 0.f;
    const Bounds2 cb = inParentOf(c, c), vb = inParentOf(c, v);
    const float range = (cb.max.x - cb.min.x) - (vb.max.x - vb.min.x);
    // Here fitting content reports 0, the left edge where clampOffset puts it.
    if (range <= 0.f) return 0.f;
    return Mathf::Clamp01((vb.min.x - cb.min.x) / range);
}

void ScrollRect::setHorizontalNormalizedPosition(float n) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    const Bounds2 cb = inParentOf(c, c), vb = inParentOf(c, v);
    const float range = (cb.max.x - cb.min.x) - (vb.max.x - vb.min.x);
    if (range <= 0.f) return;
    const float want = vb.min.x - Mathf::Clamp01(n) * range;
    Vector2 p = c->anchoredPosition();
    p.x += want - cb.min.x;
    const bool h0 = horizontal;
    horizontal = true;
    moveTo(p);
    horizontal = h0;
}

}  // namespace engine
