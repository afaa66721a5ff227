// engine::RectTransform: the Transform of a UI object — a rectangle placed by anchors on its
// parent's rectangle, a pivot, an anchored position and a size delta. The UI lays it out in the UI
// phase; the computed rectangle and screen corners read here are those of the latest layout (the
// getters bring it up to date first when something changed).
//
// localPosition and anchoredPosition stay in step: moving the Transform (a tween of the local
// position, say) moves the anchored position by as much.
#pragma once

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // A new UI object under `parent`: both anchors at `anchor`, the pivot at `pivot`, the pivot
    // `position` away from the anchor, `size` big — how code-built screens place most things.
    static RectTransform* Create(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size, Vector2 pivot = Vector2(0.5f));
    // A new UI object stretched over the whole of `parent`.
    static RectTransform* CreateStretched(const std::string& name, GameObject* parent);

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    // Both anchors at once.
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 v);
    // Position of the pivot from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 v);
    // Size beyond the distance between the anchors (the plain size when both anchors meet).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.f) - pivot_); }
    void setOffsetMax(Vector2 v);
    // Keeps the anchors, sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void Stretch();

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The screen-pixel bounds of the corners.
    Rect screenRect() const;
    // Whether a screen point lies inside the (possibly rotated) rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in this rectangle's local space (relative to the pivot).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    // Local space to screen pixels, as the latest layout places this rectangle.
    const Matrix4& localToScreen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void onPoseChanged() override;

private:
    friend class UI;
    friend struct UIInternals;
    void changed();
    // Takes over a local position that was set on the Transform behind our back.
    void adoptPose();
    void writePosition();
    // Recomputes rect_ / localPosition from the parent's rectangle; true when the rectangle or
    // position changed.
    bool layoutIn(const Rect& parentRect);
    void ensureLayout() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0.f};
    Vector2 sizeDelta_{100.f};

    // Layout results.
    Rect rect_{-50.f, -50.f, 100.f, 100.f};
    Vector2 anchorRef_{0.f};  // the anchors' reference point in the parent, relative to its pivot
    Vector2 written_{0.f};    // the local x, y this class last put in the Transform
    Matrix4 toScreen_{1.f};
    bool applyingLayout_ = false;
    bool dirty_ = true;
};

}  // namespace engine
