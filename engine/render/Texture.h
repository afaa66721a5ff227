// engine::Texture: a plain RGBA8 image on the CPU (width, height, pixels) with a version that goes
// up on every change, so the renderer knows when to upload it again; or white with one alpha byte
// a pixel (masks, glyphs). Row 0 is the bottom row (v = 0), as texture coordinates count upwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// One pixel or vertex colour with 8-bit channels.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    static Color32 From(const Color& c) {
        auto q = [](float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    // Per-channel blend with t clamped to [0, 1].
    static Color32 Lerp(const Color32& x, const Color32& y, float t) {
        t = Mathf::Clamp01(t);
        auto l = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(static_cast<float>(p) + (static_cast<float>(q) - p) * t);
        };
        return {l(x.r, y.r), l(x.g, y.g), l(x.b, y.b), l(x.a, y.a)};
    }
    bool operator==(const Color32&) const = default;
};

class Texture {
public:
    enum class Filter { Bilinear, Point };

    Texture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    // Takes `rgba` (width × height × 4 bytes, rows bottom first) as its pixels without a copy; a
    // buffer of another size gives a transparent texture of that size.
    Texture(int width, int height, std::vector<std::uint8_t>&& rgba);
    // White pixels that keep only their alpha, one byte each: a quarter of the memory.
    static std::shared_ptr<Texture> AlphaOnly(int width, int height, std::uint8_t alpha = 0);

    std::string name;
    Filter filter = Filter::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }
    bool alphaOnly() const { return channels_ == 1; }
    // Bytes a pixel: 4 (RGBA), or 1 (alpha only).
    int channels() const { return channels_; }
    // width × height × channels() bytes, rows bottom first.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Direct access for bulk writes; call MarkChanged() afterwards.
    std::vector<std::uint8_t>& mutablePixels() { return pixels_; }

    Color32 GetPixel(int x, int y) const;
    // Out-of-range coordinates are ignored. Bumps the version.
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    void MarkChanged() { ++version_; }

    std::uint64_t version() const { return version_; }
    // A process-unique number, so the renderer can tell textures apart after one is freed.
    std::uint64_t id() const { return id_; }

    // A shared opaque white texture: what untextured UI graphics sample.
    static const std::shared_ptr<Texture>& White();

private:
    int width_;
    int height_;
    int channels_ = 4;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

}  // namespace engine
