#include "game/art/MenuArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace game::art {

using engine::Color;
using engine::Color32;
using engine::Sprite;
using engine::Texture;
using engine::Vector4;

namespace {

float Smooth(float d) {
    return std::clamp(0.5f - d, 0.f, 1.f);  // signed distance in pixels to anti-aliased coverage
}

float RoundedBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(px - cx) - (hw - r);
    const float qy = std::abs(py - cy) - (hh - r);
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

Color32 Bytes(const Color& c) {
    return Color32::From(Color(c.r, c.g, c.b, 1.f));
}

// A postcard of a location: its sky, a line of hills in its shore colour and its water, with
// rounded corners. The hills depend on the column only and the colour bands on the row only, so
// each is worked out once; ripples are only looked for on rows whose wave is strong enough to
// reach the bright crest.
std::shared_ptr<Texture> PaintPostcard(int index, const MenuArt::PostcardColours& k) {
    constexpr int w = 320, h = 200;
    constexpr float horizon = 0.42f * h;
    constexpr float corner = 26.f;
    auto tex = std::make_shared<Texture>(w, h);
    const float phase = static_cast<float>(index) * 1.7f;
    std::array<float, w> hill{}, farHill{};
    for (int x = 0; x < w; ++x) {
        const float px = x + 0.5f;
        hill[x] = horizon + 22.f + 16.f * std::sin(px * 0.021f + phase) + 9.f * std::sin(px * 0.057f + 2.f * phase);
        farHill[x] = horizon + 40.f + 12.f * std::sin(px * 0.013f + 3.f * phase);
    }
    const Color32 nearShore = Bytes(Color(k.shore.r * 0.85f, k.shore.g * 0.85f, k.shore.b * 0.85f));
    const Color32 farShore = Bytes(Color::Lerp(k.shore, k.skyHorizon, 0.55f));
    const float sunX = 240.f - index * 40.f, sunY = 160.f, sunRadius = 16.f;
    const Color sunlight = Color::FromBytes(255, 246, 214);
    std::uint8_t* out = tex->mutablePixels().data();
    for (int y = 0; y < h; ++y) {
        const float py = y + 0.5f;
        const bool water = py < horizon;
        // 0 at the bottom of the picture, in the water; from the horizon up, in the sky.
        const Color band = water ? Color::Lerp(k.waterDeep, k.waterShallow, py / horizon)
                                 : Color::Lerp(k.skyHorizon, k.skyTop, (py - horizon) / (h - horizon));
        const Color32 bandBytes = Bytes(band);
        // A ripple is the product of two waves; it can only pass 0.93 where this one does.
        const float rowWave = water ? std::sin(py * 1.3f) : 0.f;
        const bool ripples = std::abs(rowWave) > 0.93f;
        const Color32 rippleBytes = Bytes(Color::Lerp(band, Color::white(), 0.35f));
        const bool sunRow = !water && std::abs(py - sunY) < sunRadius;
        const Color32 sunBytes = Bytes(Color::Lerp(band, sunlight, 0.9f));
        const bool cornerRow = std::abs(py - h * 0.5f) - (h * 0.5f - corner) > 0.f;
        for (int x = 0; x < w; ++x, out += 4) {
            const float px = x + 0.5f;
            Color32 c = bandBytes;
            if (water) {
                if (ripples && std::sin(px * 0.09f + py * 0.7f + phase) * rowWave > 0.93f) c = rippleBytes;
            } else if (py < hill[x]) {
                c = nearShore;
            } else if (py < farHill[x]) {
                c = farShore;
            } else if (sunRow && std::abs(px - sunX) < sunRadius && std::hypot(px - sunX, py - sunY) < sunRadius) {
                c = sunBytes;
            }
            // Away from the four corners the card is fully opaque up to its very edge.
            c.a = 255;
            if (cornerRow && std::abs(px - w * 0.5f) - (w * 0.5f - corner) > 0.f)
                c.a = static_cast<std::uint8_t>(
                    Smooth(RoundedBoxDistance(px, py, w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f, corner)) * 255.f);
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
    }
    tex->MarkChanged();
    return tex;
}

}  // namespace

// A white padlock on transparent ground, tinted by the Image that shows it.
std::shared_ptr<Sprite> MenuArt::LockSprite() {
    static std::shared_ptr<Sprite> sprite;
    if (sprite) return sprite;
    constexpr int n = 128;
    auto tex = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float body = RoundedBoxDistance(px, py, 64.f, 42.f, 46.f, 36.f, 12.f);
            // The shackle: a half ring over the body, legs reaching down into it.
            const float shackle = py >= 80.f ? std::abs(std::hypot(px - 64.f, py - 80.f) - 28.f) - 8.f
                                             : std::max(std::abs(std::abs(px - 64.f) - 28.f) - 8.f, 60.f - py);
            const float keyhole = std::min(std::hypot(px - 64.f, py - 48.f) - 9.f,
                                           RoundedBoxDistance(px, py, 64.f, 34.f, 4.f, 12.f, 3.f));
            const float d = std::min(std::max(body, -keyhole), shackle);
            tex->SetPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(Smooth(d) * 255.f)));
        }
    sprite = Sprite::Create(tex, Vector4{0.f}, "Lock");
    return sprite;
}

MenuArt::PostcardColours MenuArt::PostcardColoursOf(const LocationInfo& s) {
    PostcardColours k;
    if (s.skybox) {
        k.skyTop = s.skybox->skyTop;
        k.skyHorizon = s.skybox->skyHorizon;
    }
    if (s.waterMaterial) {
        k.waterDeep = s.waterMaterial->waterDeep;
        k.waterShallow = s.waterMaterial->waterShallow;
    }
    if (s.dirtMaterial) k.shore = s.dirtMaterial->color;
    return k;
}

// Painted once per program and set of colours: the menu is built again each time the player comes
// back to it.
std::shared_ptr<Sprite> MenuArt::Postcard(int index, const PostcardColours& k) {
    struct Painted {
        int index;
        PostcardColours colours;
        std::shared_ptr<Sprite> sprite;
    };
    static std::vector<Painted> painted;
    for (const Painted& p : painted)
        if (p.index == index && p.colours == k) return p.sprite;
    auto sprite = Sprite::Create(PaintPostcard(index, k), Vector4{0.f}, "Location" + std::to_string(index));
    painted.push_back({index, k, sprite});
    return sprite;
}

std::shared_ptr<Texture> MenuArt::Icon(int size) {
    auto tex = std::make_shared<Texture>(size, size);
    const float k = size / 256.f;  // drawn on a 256-pixel grid, scaled
    const PostcardColours lake;
    const Color line = Color::FromBytes(40, 44, 52), red = Color::FromBytes(232, 58, 48);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Row 0 is the bottom row.
            const float px = (x + 0.5f) / k, py = (y + 0.5f) / k;
            const float horizon = 118.f;
            Color c = py < horizon ? Color::Lerp(lake.waterDeep, lake.waterShallow, py / horizon)
                                   : Color::Lerp(lake.skyHorizon, lake.skyTop, (py - horizon) / (256.f - horizon));
            const float hill = horizon + 14.f + 10.f * std::sin(px * 0.03f + 0.8f);
            if (py >= horizon && py < hill) c = Color(lake.shore.r * 0.9f, lake.shore.g * 0.9f, lake.shore.b * 0.9f);
            // Two ripple rings round the bobber, flattened by the view.
            const float ex = (px - 128.f) / 1.f, ey = (py - 78.f) * 3.f;
            const float rim = std::hypot(ex, ey);
            for (float r : {52.f, 84.f})
                c = Color::Lerp(c, Color::white(), 0.55f * std::clamp(1.5f - std::abs(rim - r) / 1.5f, 0.f, 1.f));
            // The line, from the top of the tile down to the bobber.
            c = Color::Lerp(c, line, Smooth(std::abs(px - 128.f) - 1.5f) * (py > 150.f ? 1.f : 0.f));
            // The bobber: a white belly, a red cap and a dark band between.
            const float ball = std::hypot(px - 128.f, py - 110.f) - 38.f;
            const Color body = py > 112.f ? red : py > 104.f ? line : Color::white();
            c = Color::Lerp(c, body, Smooth(ball));
            const float tip = RoundedBoxDistance(px, py, 128.f, 156.f, 6.f, 12.f, 5.f);
            c = Color::Lerp(c, red, Smooth(tip));
            // The tile's rounded corners.
            const float tile = RoundedBoxDistance(px, py, 128.f, 128.f, 120.f, 120.f, 44.f);
            Color32 out = Bytes(c);
            out.a = static_cast<std::uint8_t>(Smooth(tile * k) * 255.f);
            tex->SetPixel(x, y, out);
        }
    return tex;
}

}  // namespace game::art
