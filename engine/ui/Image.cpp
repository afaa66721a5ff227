/*
 * Turns a sprite, or a plain colour when there is none, into vertices for the rectangle. Setters
 * ignore an unchanged value and otherwise mark the vertex list dirty, so the work happens later in
 * OnPopulateMesh, which picks a builder by type. Simple and filled images first go through
 * aspectFit, sliced ones use the whole rectangle. Straight fills cut down the rectangle and its
 * texture range and reuse the simple quad, while radial fills build their own triangle fan.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetVerticesDirty();
}
void Image::setType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetVerticesDirty();
}
void Image::setFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::setFillOrigin(int o) {
    if (o == fillOrigin_) return;
    fillOrigin_ = o;
    SetVerticesDirty();
}
void Image::setFillAmount(float f) {
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change.
    f = Mathf::Clamp01(f);
    if (f == fillAmount_) return;
    fillAmount_ = f;
    SetVerticesDirty();
}
void Image::setFillClockwise(bool c) {
    if (c == fillClockwise_) return;
    fillClockwise_ = c;
    SetVerticesDirty();
}
void Image::setFillCenter(bool c) {
    if (c == fillCenter_) return;
    fillCenter_ = c;
    SetVerticesDirty();
}
void Image::setPreserveAspect(bool p) {
    if (p == preserveAspect_) return;
    preserveAspect_ = p;
    SetVerticesDirty();
}
void Image::setPixelsPerUnitMultiplier(float m) {
    // The floor keeps the multiplier above zero, since the border size is divided by it.
    m = std::max(0.01f, m);
    if (m == ppuMultiplier_) return;
    ppuMultiplier_ = m;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    const float ppu = sprite_->pixelsPerUnit > 0.f ? sprite_->pixelsPerUnit : 1.f;
    // With both anchors on one point the parent adds nothing to the size, so sizeDelta is the full
    // size: a 128x64 sprite at 2 pixels per unit gives 64x32.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(sprite_->size() / ppu);
}

const std::shared_ptr<Texture>& Image::mainTexture() const {
    if (sprite_ && sprite_->texture) return sprite_->texture;
    return Texture::White();
}

// Shrinks one side and centres the result. A square sprite in a 200x100 rectangle has aspect 1
// against 2, so the width becomes 100 and x moves right by 50. A sprite with an empty rect leaves
// the rectangle as it is, which avoids dividing by zero.
Rect Image::aspectFit(const Rect& r) const {
    if (!preserveAspect_ || !sprite_ || sprite_->rect.z <= 0.f || sprite_->rect.w <= 0.f) return r;
    const float aspect = sprite_->rect.z / sprite_->rect.w;
    Rect out = r;
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    }
    return out;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const Color32 c = Color32::From(color());
    const Vector4 uv = sprite_ ? sprite_->uv() : Vector4(0.f, 0.f, 1.f, 1.f);
    switch (type_) {
        case Type::Simple:
            simple(vh, aspectFit(r), uv, c);
            break;
        case Type::Sliced:
            // Without a border there is nothing to slice, so the image is stretched as one quad,
            // with no aspect fit.
            if (sprite_ && sprite_->hasBorder())
                sliced(vh, r, c);
            else
                simple(vh, r, uv, c);
            break;
        case Type::Filled:
            filled(vh, aspectFit(r), uv, c);
            break;
    }
}

void Image::simple(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const {
    const UIVertex q[4] = {
        UIVertex::Make({r.xMin(), r.yMin()}, c, {uv.x, uv.y}), UIVertex::Make({r.xMin(), r.yMax()}, c, {uv.x, uv.w}),
        UIVertex::Make({r.xMax(), r.yMax()}, c, {uv.z, uv.w}), UIVertex::Make({r.xMax(), r.yMin()}, c, {uv.z, uv.y})};
    vh.AddUIVertexQuad(q);
}

void Image::sliced(VertexHelper& vh, const Rect& r, Color32 c) const {
    const Sprite& s = *sprite_;
    const float ppu = std::max(1e-3f, s.pixelsPerUnit * ppuMultiplier_);
    // Border in local units; shrunk together when the rectangle is smaller than both borders.
    Vector4 b = s.border / ppu;
    // Borders of 30 and 30 in a width of 40 are scaled by 40/60 to 20 each, so the inner cut lines
    // meet instead of crossing. Each axis has its own factor.
    const float sx = b.x + b.z > r.width && b.x + b.z > 0.f ? r.width / (b.x + b.z) : 1.f;
    const float sy = b.y + b.w > r.height && b.y + b.w > 0.f ? r.height / (b.y + b.w) : 1.f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const Vector4 uv = s.uv();
    const float tw = s.texture ? static_cast<float>(s.texture->width()) : 1.f;
    const float th = s.texture ? static_cast<float>(s.texture->height()) : 1.f;
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    // The texture cuts use the unscaled border in texels, so a shrunken corner still shows its
    // whole piece of the sprite, only smaller.
    const float us[4] = {uv.x, uv.x + s.border.x / tw, uv.z - s.border.z / tw, uv.z};
    const float vs[4] = {uv.y, uv.y + s.border.y / th, uv.w - s.border.w / th, uv.w};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // A zero border or a middle squeezed to nothing gives an empty cell, which adds no
            // quad.
            if (xs[x + 1] - xs[x] <= 0.f || ys[y + 1] - ys[y] <= 0.f) continue;
            const UIVertex q[4] = {UIVertex::Make({xs[x], ys[y]}, c, {us[x], vs[y]}),
                                   UIVertex::Make({xs[x], ys[y + 1]}, c, {us[x], vs[y + 1]}),
                                   UIVertex::Make({xs[x + 1], ys[y + 1]}, c, {us[x + 1], vs[y + 1]}),
                                   UIVertex::Make({xs[x + 1], ys[y]}, c, {us[x + 1], vs[y]})};
            vh.AddUIVertexQuad(q);
        }
}

void Image::filled(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const {
    const float f = fillAmount_;
    if (f <= 0.f) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        Vector4 puv = uv;
        if (fillMethod_ == FillMethod::Horizontal) {
            // The texture range is cut by the same fraction as the rectangle, so the sprite is
            // revealed and not squashed. With origin Right, a fill of 0.25, width 200 and u from 0
            // to 1, the quad is the rightmost 50 units and u starts at 0.75.
            part.width = r.width * f;
            const float du = (uv.z - uv.x) * f;
            if (fillOrigin_ == Right) {
                part.x = r.xMax() - part.width;
                puv.x = uv.z - du;
            } else {
                puv.z = uv.x + du;
            }
        } else {
            part.height = r.height * f;
            const float dv = (uv.w - uv.y) * f;
            if (fillOrigin_ == Top) {
                part.y = r.yMax() - part.height;
                puv.y = uv.w - dv;
            } else {
                puv.w = uv.y + dv;
            }
        }
        simple(vh, part, puv, c);
        return;
    }

    // Radial: a fan from the centre sweeping fillAmount of a turn from the origin side.
    const Vector2 centre = r.center();
    const Vector2 half = r.size() * 0.5f;
    // An empty rectangle has no area to fill, and toUv below divides by its size.
    if (half.x <= 0.f || half.y <= 0.f) return;
    const float startDeg[4] = {270.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
    // setFillOrigin stores any integer, so the index is clamped to stay inside the table.
    const float start = startDeg[std::clamp(fillOrigin_, 0, 3)] * Mathf::Deg2Rad;
    // Angles grow counter-clockwise with y up, so a clockwise fill has a negative sweep.
    const float sweep = f * 2.f * Mathf::PI * (fillClockwise_ ? -1.f : 1.f);
    auto edge = [&](float ang) {
        // Where the ray from the centre at `ang` leaves the rectangle.
        const Vector2 d(std::cos(ang), std::sin(ang));
        // A ray almost parallel to a side would divide by nearly zero; the huge value lets the
        // other axis win the min below.
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e9f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e9f;
        return centre + d * std::min(tx, ty);
    };
    auto toUv = [&](Vector2 p) {
        const Vector2 t = (p - r.min()) / r.size();
        return Vector2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
    };
    // Angles to visit: the start, every corner inside the sweep, the end.
    std::vector<float> angles{start};
    // The corners must be rim points of their own, or a triangle spanning one would cut it off.
    const float cornerAng[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                                std::atan2(-half.y, half.x)};
    std::vector<float> inner;
    for (float ca : cornerAng) {
        // Distance along the sweep direction from the start to this corner, in [0, 2pi).
        float d = (ca - start) * (sweep < 0 ? -1.f : 1.f);
        d = std::fmod(d, 2.f * Mathf::PI);
        if (d < 0) d += 2.f * Mathf::PI;
        // Corners that fall on the start or end angle are left out, as those points are added
        // anyway and would make empty triangles. On a square, filling a clockwise quarter from the
        // top starts at 90 degrees and sweeps 90; the top-right corner at 45 lies 45 along and is
        // kept, giving the angles 90, 45 and 0.
        if (d > 1e-5f && d < std::fabs(sweep) - 1e-5f) inner.push_back(d);
    }
    // The fan joins neighbouring rim points, so they must follow the sweep; cornerAng is in a
    // fixed order that ignores the start and direction.
    std::sort(inner.begin(), inner.end());
    for (float d : inner) angles.push_back(start + d * (sweep < 0 ? -1.f : 1.f));
    angles.push_back(start + sweep);

    // Indices count from what the helper already holds; the rim vertices follow the centre
    // directly, so rim point i is centreIndex + 1 + i.
    const int centreIndex = vh.currentVertCount();
    vh.AddVert(Vector3(centre, 0.f), c, toUv(centre));
    for (float a : angles) {
        const Vector2 p = edge(a);
        vh.AddVert(Vector3(p, 0.f), c, toUv(p));
    }
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const int a = centreIndex + 1 + static_cast<int>(i);
        // Clockwise winding on screen, like the quads.
        if (sweep < 0)
            vh.AddTriangle(centreIndex, a, a + 1);
        else
            vh.AddTriangle(centreIndex, a + 1, a);
    }
}

}  // namespace engine
