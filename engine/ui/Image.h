// engine::Image: a UI graphic that shows a sprite (or a plain colour), stretched, 9-sliced or
// partly filled (a gauge, a radial timer).
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
    // Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s);
    Type type() const { return type_; }
    void setType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o);
    // 0..1, clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool c);
    // Sliced images: whether the middle of the 9-slice is drawn.
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool c);
    // Simple and filled images keep the sprite's aspect inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool p);
    // Divides the 9-slice border (larger: thinner corners).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void setPixelsPerUnitMultiplier(float m);

    // Sizes the rectangle to the sprite's size.
    void SetNativeSize();

    const std::shared_ptr<Texture>& mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void simple(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const;
    void sliced(VertexHelper& vh, const Rect& r, Color32 c) const;
    void filled(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const;
    Rect aspectFit(const Rect& r) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float ppuMultiplier_ = 1.f;
};

}  // namespace engine
