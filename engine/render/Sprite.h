// engine::Sprite: a region of a texture with an optional 9-slice border, and `Sprites`, the
// pictures the UI generates in code (white, rounded panel, circle, arrow).
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    // Region in texture pixels: x, y (from the bottom-left), width, height.
    Vector4 rect{0.f};
    // 9-slice border in texture pixels: left, bottom, right, top; zero for none.
    Vector4 border{0.f};
    // Texture pixels per UI unit at the reference resolution: with 1 a 64-pixel corner is 64
    // canvas units wide.
    float pixelsPerUnit = 1.f;

    // The whole texture, with an optional border.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector4 border = Vector4{0.f},
                                          std::string name = {});
    // A region of a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector4 rect, Vector4 border,
                                          std::string name);

    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Texture coordinates of the region: u0, v0, u1, v1.
    Vector4 uv() const;
    Vector2 size() const { return {rect.z, rect.w}; }
};

// Generated pictures, made once per set of parameters and shared. All are white with
// anti-aliased alpha, so an Image's colour tints them.
namespace Sprites {
// A small opaque white square (no border).
std::shared_ptr<Sprite> White();
// A rounded rectangle with corners of `radius` texture pixels, 9-sliced so it stretches to any
// size without bending its corners.
std::shared_ptr<Sprite> RoundedRect(int radius);
// The edge of a rounded rectangle, `thickness` pixels wide, 9-sliced like RoundedRect.
std::shared_ptr<Sprite> RoundedOutline(int radius, int thickness);
// A filled circle, `diameter` pixels across.
std::shared_ptr<Sprite> Circle(int diameter = 128);
// A ring of `thickness` pixels, `diameter` across.
std::shared_ptr<Sprite> Ring(int diameter = 128, int thickness = 12);
// An arrow pointing up (rotate the Image for the other directions).
std::shared_ptr<Sprite> Arrow(int size = 128);
// Frees the cache (tests).
void Clear();
}  // namespace Sprites

}  // namespace engine
