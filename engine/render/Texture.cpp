/*
 * Stores an image as one byte buffer, either four bytes a pixel or alpha alone, and keeps reads
 * and writes inside it. Sizes are raised to at least 1 × 1, so the buffer is never empty when
 * built. Pixel writes and fills bump the version that tells the renderer to upload again.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Atomic, so textures built on different threads still get different ids.
std::atomic<std::uint64_t> nextTextureId{1};
}

// Delegates with height 1 to take an id and clamp the width cheaply; the real height and buffer
// then replace that single row.
Texture::Texture(int width, int height, std::vector<std::uint8_t>&& rgba) : Texture(std::max(1, width), 1) {
    height_ = std::max(1, height);
    if (rgba.size() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        pixels_ = std::move(rgba);
    else
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(nextTextureId++) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

// Built as a 1 × 1 RGBA texture to obtain an id, then reshaped; channels_ and the buffer size must
// change together.
std::shared_ptr<Texture> Texture::AlphaOnly(int width, int height, std::uint8_t alpha) {
    auto t = std::make_shared<Texture>(1, 1);
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    t->channels_ = 1;
    t->pixels_.assign(static_cast<std::size_t>(t->width_) * static_cast<std::size_t>(t->height_), alpha);
    return t;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    // With width 4 and four channels, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * channels_;
    if (channels_ == 1) return {255, 255, 255, pixels_[i]};
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * channels_;
    // Bumped after the range check, so an ignored write causes no upload.
    ++version_;
    if (channels_ == 1) {
        pixels_[i] = c.a;
        return;
    }
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
}

void Texture::Fill(Color32 c) {
    ++version_;
    if (channels_ == 1) {
        std::fill(pixels_.begin(), pixels_.end(), c.a);
        return;
    }
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

const std::shared_ptr<Texture>& Texture::White() {
    // Built on the first call and shared by all callers, so a change to it shows everywhere.
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(4, 4, Color32(255, 255, 255, 255));
        t->name = "White";
        return t;
    }();
    return white;
}

}  // namespace engine
