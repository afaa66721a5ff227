// engine::ScrollRect: drags its content rectangle inside a viewport (its own rectangle unless one
// is set), clamped so the content never leaves a gap, with optional inertia after release.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const;
    void setViewport(RectTransform* v) { viewport_ = v; }

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Fraction of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    // 0 at the bottom of the content, 1 at its top (1 when the content fits).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vector2(0.f); }
    bool isDragging() const { return dragging_; }

    UIEvent<Vector2> onValueChanged;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

    // Glides and clamps (the UI phase calls it each frame).
    void Tick(float dt);

private:
    // How far the content must move (in its parent's units) to close a gap.
    Vector2 clampOffset(Vector2 anchoredPos) const;
    void moveTo(Vector2 anchoredPos);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_{0.f};
    Vector2 dragStartContent_{0.f};
    Vector2 dragStartLocal_{0.f};
    Vector2 lastPos_{0.f};
    bool dragging_ = false;
};

}  // namespace engine
