// engine::Canvas: the root of a UI tree, drawn over the 3D scene. Its rectangle covers the
// screen in reference units: the reference resolution (1920 × 1080) is scaled to the screen by
// matching width and height by `matchWidthOrHeight` (0.5: the geometric mean of the two ratios).
// Children draw in sibling order (later on top); canvases draw by sortingOrder, then creation.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas : public Behaviour {
public:
    // ShrinkToFit: the whole reference rectangle always fits the screen (the smaller of the width
    // and height ratios), so a layout made for it never runs off a very wide or tall window.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ShrinkToFit };

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o);
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 r);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);

    // Screen pixels per canvas unit for the current screen.
    float scaleFactor() const;
    static float ScaleFor(Vector2 screen, Vector2 reference, float match);

    // Only canvases with no canvas above them are roots; nested ones act as plain UI objects.
    bool isRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UI;
    int sortingOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1920.f, 1080.f};
    float match_ = 0.5f;
    long order_ = 0;  // creation order, for equal sortingOrder
};

}  // namespace engine
