/*
 * Works out a rectangle and its placement from anchors, pivot, sizeDelta and anchored position.
 * Setters only record values and mark the layout dirty; the getters call ensureLayout first, which
 * brings it up to date. The local position equals anchorRef_ plus anchoredPosition_, and written_
 * remembers the last position agreed on, so a move made directly on the transform can be told
 * apart and taken over by adoptPose. Code that changes the anchored position therefore calls
 * adoptPose before and writePosition after.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"

namespace engine {

RectTransform* RectTransform::Create(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                     Vector2 size, Vector2 pivot) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // Both anchors share one point, so sizeDelta below is the full size.
    rt->setAnchors(anchor, anchor);
    rt->setPivot(pivot);
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return rt;
}

RectTransform* RectTransform::CreateStretched(const std::string& name, GameObject* parent) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->Stretch();
    return rt;
}

void RectTransform::changed() {
    dirty_ = true;
    UI::MarkChanged();
}

// A local position that differs from written_ was set from outside and becomes the new anchored
// position: with anchorRef_ at x 100, a move to x 130 gives 30.
void RectTransform::adoptPose() {
    const Vector3 lp = localPosition();
    if (lp.x != written_.x || lp.y != written_.y) {
        anchoredPosition_ = Vector2(lp.x, lp.y) - anchorRef_;
        written_ = Vector2(lp.x, lp.y);
    }
}

void RectTransform::writePosition() {
    const Vector2 want = anchorRef_ + anchoredPosition_;
    written_ = want;
    const Vector3 lp = localPosition();
    if (lp.x == want.x && lp.y == want.y) return;
    // While this is set onPoseChanged returns at once, so the layout's own write is not taken for
    // an outside move and does not mark the layout dirty again.
    applyingLayout_ = true;
    setLocalPosition(Vector3(want, lp.z));
    applyingLayout_ = false;
}

void RectTransform::onPoseChanged() {
    if (applyingLayout_) return;
    adoptPose();
    changed();
}

void RectTransform::Awake() {
    // A pose set before this replaced the plain Transform counts as the anchored position.
    adoptPose();
}

void RectTransform::OnEnable() {
    changed();
}
void RectTransform::OnDisable() {
    UI::MarkChanged();
}

void RectTransform::setAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    changed();
}
void RectTransform::setAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    changed();
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    setAnchorMin(min);
    setAnchorMax(max);
}
void RectTransform::setPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    changed();
}
void RectTransform::setAnchoredPosition(Vector2 v) {
    // Takes in an outside move first, or the comparison below could match a stale value and return
    // without moving anything.
    adoptPose();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    writePosition();
    changed();
}
void RectTransform::setSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    changed();
}

// Moves the bottom-left corner and keeps the top-right one in place. With pivot 0.5 and d.x of 10,
// the width drops by 10 and the pivot moves right by 5, so the left edge moves 10 and the right
// edge 0.
void RectTransform::setOffsetMin(Vector2 v) {
    adoptPose();
    const Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += d * (Vector2(1.f) - pivot_);
    writePosition();
    changed();
}

// The mirror case: the size grows by d and the pivot moves by its own share of d, which holds the
// bottom-left corner still.
void RectTransform::setOffsetMax(Vector2 v) {
    adoptPose();
    const Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += d * pivot_;
    writePosition();
    changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    ensureLayout();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // The parent's extent between the anchors is what sizeDelta adds to.
    const float current = i == 0 ? rect_.width : rect_.height;
    Vector2 sd = sizeDelta_;
    // For a stretched rectangle 700 wide with a sizeDelta of -100, the anchors span 800, so asking
    // for 300 stores -500.
    sd[i] = size - (current - sizeDelta_[i]);
    setSizeDelta(sd);
}

void RectTransform::Stretch() {
    setAnchors(Vector2(0.f), Vector2(1.f));
    setSizeDelta(Vector2(0.f));
    setAnchoredPosition(Vector2(0.f));
}

// The rectangle is stored around the pivot, which is the local origin. In a parent from -400 to
// 400 with anchors 0 and 1, pivot 0.5 and sizeDelta -100, the width is 700, x is -350 and the
// anchor reference is 0. The result tells whether the rectangle or that reference changed; a new
// anchored position alone does not count.
bool RectTransform::layoutIn(const Rect& parentRect) {
    // Must come before anchorRef_ is replaced, because an outside position is converted with the
    // old reference.
    adoptPose();
    const Vector2 pmin = parentRect.min(), psize = parentRect.size();
    const Vector2 aMin = pmin + psize * anchorMin_;
    const Vector2 aMax = pmin + psize * anchorMax_;
    const Vector2 size = (aMax - aMin) + sizeDelta_;
    const Rect r(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    const Vector2 ref = aMin + (aMax - aMin) * pivot_;
    const bool moved = !(r == rect_) || ref != anchorRef_;
    rect_ = r;
    anchorRef_ = ref;
    writePosition();
    dirty_ = false;
    return moved;
}

void RectTransform::ensureLayout() const {
    // During the UI's own update the stored values are used as they are, so a getter called from
    // there does not start another refresh.
    if (UI::updating()) return;
    UI::Refresh();
    if (!dirty_) return;
    // Not under a canvas: lay out against the parent's rectangle alone.
    auto* self = const_cast<RectTransform*>(this);
    auto* p = dynamic_cast<RectTransform*>(parent());
    self->layoutIn(p ? p->rect_ : Rect{});
    const Matrix4 local = glm::translate(Matrix4(1.f), localPosition()) * glm::mat4_cast(localRotation()) *
                          glm::scale(Matrix4(1.f), localScale());
    // A point is scaled, then rotated, then moved, and the parent's placement is applied last.
    self->toScreen_ = p ? p->toScreen_ * local : local;
}

Rect RectTransform::rect() const {
    ensureLayout();
    return rect_;
}

const Matrix4& RectTransform::localToScreen() const {
    ensureLayout();
    return toScreen_;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    ensureLayout();
    const Rect& r = rect_;
    const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vector4 p = toScreen_ * Vector4(local[i], 0.f, 1.f);
        out[static_cast<std::size_t>(i)] = Vector2(p.x, p.y);
    }
    return out;
}

// The upright box around the four corners, so a 100x100 square turned by 45 degrees reports about
// 141x141.
Rect RectTransform::screenRect() const {
    const auto c = GetWorldCorners();
    Vector2 lo = c[0], hi = c[0];
    for (const auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::ScreenToLocal(Vector2 s) const {
    ensureLayout();
    // Invert the 2D part of the placement (the UI lies in the screen plane).
    const float a = toScreen_[0][0], b = toScreen_[1][0], c = toScreen_[0][1], d = toScreen_[1][1];
    const float det = a * d - b * c;
    // A placement flattened to a line or point, such as one with a zero scale, has no inverse and
    // yields the local origin.
    if (std::fabs(det) < 1e-12f) return Vector2(0.f);
    const float x = s.x - toScreen_[3][0], y = s.y - toScreen_[3][1];
    return {(d * x - b * y) / det, (-c * x + a * y) / det};
}

bool RectTransform::ContainsScreenPoint(Vector2 s) const {
    const Vector2 p = ScreenToLocal(s);
    // Read directly, since ScreenToLocal has just brought the layout up to date. All four edges
    // count as inside, unlike in Rect::Contains.
    const Rect& r = rect_;
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine
