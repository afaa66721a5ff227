/*
 * Describes texture regions and paints the UI's basic shapes in code. Each painted shape supplies
 * a signed distance function, which paint() turns into an alpha-only texture that Create() wraps
 * in a Sprite. cached() keeps the result in one map under a key built from the shape's name and
 * sizes. Sizes are clamped before the key is built, so requests that clamp to the same size share
 * one sprite.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector4 border, std::string name) {
    // A null texture gives a zero-sized region. The sizes are read here because the texture is
    // moved away in the next statement.
    const Vector4 rect{0.f, 0.f, texture ? static_cast<float>(texture->width()) : 0.f,
                       texture ? static_cast<float>(texture->height()) : 0.f};
    return Create(std::move(texture), rect, border, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector4 rect, Vector4 border,
                                       std::string name) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->border = border;
    s->name = std::move(name);
    return s;
}

Vector4 Sprite::uv() const {
    // Without a texture there is no size to divide by, so the full 0 to 1 range is returned.
    if (!texture) return {0.f, 0.f, 1.f, 1.f};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // z and w are a width and height, so the far edge is a sum. Region (16, 0, 32, 32) of a 64 by
    // 64 texture gives (0.25, 0, 0.75, 0.5).
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

namespace Sprites {
namespace {

// A function-local static is built on first use, so it is ready even if a sprite is requested
// during static initialisation.
std::map<std::string, std::shared_ptr<Sprite>>& cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> c;
    return c;
}

// Paints white pixels whose alpha is the coverage of `inside(x, y)`, a signed distance (negative
// inside) sampled at the pixel centre, anti-aliased over one pixel.
template <class F>
std::shared_ptr<Texture> paint(int w, int h, const std::string& name, F sdf) {
    // Only the alpha varies: one byte a pixel.
    auto t = Texture::AlphaOnly(w, h);
    t->name = name;
    auto& px = t->mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance 0, right on the edge, gives alpha 0.5. Half a pixel inside reaches 1 and
            // half a pixel outside reaches 0.
            const float a = Mathf::Clamp01(0.5f - sdf(x + 0.5f, y + 0.5f));
            // Adding 0.5 rounds to the nearest byte where the cast alone would truncate: 0.5
            // becomes 128, not 127.
            px[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(a * 255.f + 0.5f);
        }
    // Writes through mutablePixels() leave the version alone, so it is raised once here for the
    // whole picture.
    t->MarkChanged();
    return t;
}

// Runs `make` only when the key is new. The key must name every parameter that changes the
// picture, or two different shapes would share one sprite.
std::shared_ptr<Sprite> cached(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make) {
    auto& c = cache();
    auto it = c.find(key);
    if (it != c.end()) return it->second;
    auto s = make();
    c[key] = s;
    return s;
}

}  // namespace

std::shared_ptr<Sprite> White() {
    return cached("white", [] { return Sprite::Create(Texture::White(), Vector4{0.f}, "White"); });
}

std::shared_ptr<Sprite> RoundedRect(int radius) {
    // Clamping before the key is built makes radius 0 and radius 1 share "rounded1".
    radius = std::clamp(radius, 1, 256);
    return cached("rounded" + std::to_string(radius), [radius] {
        // Corners plus a few pixels of flat middle to stretch.
        const int size = radius * 2 + 4;
        const float r = static_cast<float>(radius);
        const float half = size * 0.5f;
        auto tex = paint(size, size, "RoundedRect", [=](float x, float y) {
            // Measures how far the point lies beyond an inner box whose corners are the centres of
            // the corner arcs. For radius 8 the size is 20, half is 10 and the inner box reaches 2
            // from the centre.
            const float qx = std::fabs(x - half) - (half - r);
            const float qy = std::fabs(y - half) - (half - r);
            const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            // The root handles points beyond the inner box and the min term those within it. With
            // radius 8, corner pixel (0.5, 0.5) has qx = qy = 7.5, so the distance is 10.6 - 8 =
            // 2.6 and it stays clear.
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
        });
        // The border equals the radius, so the arcs lie wholly in the unstretched corners and only
        // the 4-pixel middle stretches.
        return Sprite::Create(tex, Vector4(r), "RoundedRect");
    });
}

std::shared_ptr<Sprite> RoundedOutline(int radius, int thickness) {
    radius = std::clamp(radius, 2, 256);
    // Needs the clamped radius as its upper bound. A thickness within the radius also keeps the
    // band inside the 9-slice border.
    thickness = std::clamp(thickness, 1, radius);
    // The underscore keeps keys apart: radius 111 with thickness 1 and radius 11 with thickness 11
    // would otherwise both end in "1111".
    return cached("outline" + std::to_string(radius) + "_" + std::to_string(thickness), [=] {
        const int size = radius * 2 + 4;
        const float r = static_cast<float>(radius), half = size * 0.5f, t = static_cast<float>(thickness);
        auto tex = paint(size, size, "RoundedOutline", [=](float x, float y) {
            const float qx = std::fabs(x - half) - (half - r);
            const float qy = std::fabs(y - half) - (half - r);
            const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
            // Turns the filled shape into a band from its edge to `t` pixels inward. With t = 2, d
            // = -1 gives -1 (mid-band), while d = 0 and d = -2 both give 0 (the two edges).
            return std::fabs(d + t * 0.5f) - t * 0.5f;
        });
        return Sprite::Create(tex, Vector4(r), "RoundedOutline");
    });
}

std::shared_ptr<Sprite> Circle(int diameter) {
    diameter = std::clamp(diameter, 2, 1024);
    return cached("circle" + std::to_string(diameter), [diameter] {
        // The radius used below is half a pixel short of this centre offset, so the soft edge
        // fades to zero just as it meets the texture's sides instead of being cut off.
        const float c = diameter * 0.5f;
        auto tex = paint(diameter, diameter, "Circle",
                         [=](float x, float y) { return std::hypot(x - c, y - c) - (c - 0.5f); });
        return Sprite::Create(tex, Vector4{0.f}, "Circle");
    });
}

std::shared_ptr<Sprite> Ring(int diameter, int thickness) {
    diameter = std::clamp(diameter, 2, 1024);
    thickness = std::clamp(thickness, 1, diameter / 2);
    return cached("ring" + std::to_string(diameter) + "_" + std::to_string(thickness), [=] {
        const float c = diameter * 0.5f;
        // Centre line of the band, placed so the outer edge matches Circle's. For 128 and 12 it is
        // 57.5, and the band runs from 51.5 to 63.5.
        const float mid = c - 0.5f - thickness * 0.5f;
        auto tex = paint(diameter, diameter, "Ring", [=](float x, float y) {
            return std::fabs(std::hypot(x - c, y - c) - mid) - thickness * 0.5f;
        });
        return Sprite::Create(tex, Vector4{0.f}, "Ring");
    });
}

std::shared_ptr<Sprite> Arrow(int size) {
    size = std::clamp(size, 8, 1024);
    return cached("arrow" + std::to_string(size), [size] {
        const float s = static_cast<float>(size);
        // A triangular head over the top half and a shaft below it.
        auto tex = paint(size, size, "Arrow", [=](float x, float y) {
            const float cx = s * 0.5f;
            // Head: triangle with apex at the top, base at y = s*0.45, half-width s*0.45.
            const float top = s * 0.95f, base = s * 0.45f, halfW = s * 0.45f;
            // Scales the head's half-width at this height. For size 100, y = 70 gives t = 0.5 and
            // a half-width of 22.5.
            const float t = (top - y) / (top - base);  // 0 at apex, 1 at base
            float head = 1e9f;
            if (y <= top && y >= base)
                head = std::fabs(x - cx) - halfW * t;
            else if (y > top)
                head = y - top;
            else
                head = std::max(base - y, std::fabs(x - cx) - halfW);
            // Shaft: a bar from the bottom to the head.
            const float shaft = std::max(std::fabs(x - cx) - s * 0.16f, std::max(s * 0.05f - y, y - base - 1.f));
            // The smaller of two signed distances is the union of the shapes.
            return std::min(head, shaft);
        });
        return Sprite::Create(tex, Vector4{0.f}, "Arrow");
    });
}

// Sprites still held elsewhere stay alive through their shared pointers, but the next request
// paints a new one.
void Clear() {
    cache().clear();
}

}  // namespace Sprites

}  // namespace engine
