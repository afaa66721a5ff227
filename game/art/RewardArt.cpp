#include "game/art/RewardArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Texture.h"

namespace game::art {

namespace {

// Signed distance, in pixels, from (px, py) to a five-pointed star pointing up (y up) with its
// points `r` from the centre; `inner` sets how deep the notches between the points cut (0..1).
float StarDistance(float px, float py, float r, float inner) {
    const float k1x = 0.809016994f, k1y = -0.587785252f;
    const float k2x = -k1x, k2y = k1y;
    px = std::abs(px);
    float d = std::max(k1x * px + k1y * py, 0.f);
    px -= 2.f * d * k1x;
    py -= 2.f * d * k1y;
    d = std::max(k2x * px + k2y * py, 0.f);
    px -= 2.f * d * k2x;
    py -= 2.f * d * k2y;
    px = std::abs(px);
    py -= r;
    const float bax = inner * -k1y, bay = inner * k1x - 1.f;
    const float h = std::clamp((px * bax + py * bay) / (bax * bax + bay * bay), 0.f, r);
    const float len = std::hypot(px - bax * h, py - bay * h);
    return py * bax - px * bay > 0.f ? len : -len;
}

}  // namespace

std::shared_ptr<engine::Sprite> RewardArt::Star() {
    static std::shared_ptr<engine::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int n = 128;
    auto tex = std::make_shared<engine::Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Centred a little low, so the star's mass sits in the middle; corners rounded by 6 px.
            const float d = StarDistance(x + 0.5f - 64.f, y + 0.5f - 60.f, 56.f, 0.5f) - 6.f;
            const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            tex->SetPixel(x, y, engine::Color32(255, 255, 255, static_cast<std::uint8_t>(coverage * 255.f)));
        }
    sprite = engine::Sprite::Create(tex, engine::Vector4{0.f}, "Star");
    return sprite;
}

}  // namespace game::art
