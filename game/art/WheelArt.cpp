#include "game/art/WheelArt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/ParallelFor.h"
#include "engine/render/Texture.h"

namespace game::art {

using engine::Color;
using engine::Color32;
using engine::Sprite;
using engine::Texture;

namespace {

float AngleGap(float a, float b) {
    float d = std::abs(a - b);
    // Angles on the face are under a turn apart already; the remainder is only for the rest.
    if (d >= 360.f) d = std::fmod(d, 360.f);
    return d > 180.f ? 360.f - d : d;
}

// Anti-aliased coverage of a signed distance (negative inside), one pixel wide.
float Cover(float d) {
    return std::clamp(0.5f - d, 0.f, 1.f);
}

Color32 Over(Color32 under, Color c, float a) {
    return Color32::Lerp(under, Color32::From(Color(c.r, c.g, c.b, 1.f)), a);
}

}  // namespace

int WheelArt::WedgeAt(float clockwiseFromTop, int prizes, float anglePerItem) {
    int best = -1;
    float bestGap = 1e9f;
    for (int i = 0; i < prizes; ++i) {
        const float gap = AngleGap(clockwiseFromTop, anglePerItem * static_cast<float>(i));
        if (gap < bestGap) bestGap = gap, best = i;
    }
    return best;
}

Color WheelArt::WedgeColour(int index, int count) {
    if (count == 0) return Color::FromBytes(120, 132, 150);
    static const Color kColours[] = {
        Color::FromBytes(255, 168, 38), Color::FromBytes(46, 134, 222), Color::FromBytes(88, 190, 92),
        Color::FromBytes(232, 76, 92),  Color::FromBytes(150, 96, 220), Color::FromBytes(30, 186, 180),
    };
    return kColours[index % 6];
}

std::shared_ptr<Sprite> WheelArt::Face(const std::vector<int>& counts, float anglePerItem) {
    static std::map<std::pair<std::vector<int>, float>, std::shared_ptr<Sprite>> cache;
    auto& slot = cache[{counts, anglePerItem}];
    if (slot) return slot;

    constexpr int n = kFaceSize;
    const float c = n * 0.5f, outer = c - 2.f, rim = outer - 22.f, hub = 46.f;
    const int prizes = static_cast<int>(counts.size());
    const Color gold = Color::FromBytes(255, 205, 60), goldDark = Color::FromBytes(196, 132, 20);
    const Color navy = Color::FromBytes(22, 38, 66);
    auto tex = std::make_shared<Texture>(n, n);
    // The studs' centres, worked out once rather than at every pixel: the face is painted while
    // the menu opens, before its first frame.
    constexpr int kStuds = 16;
    const float studRing = rim + 11.f, studRadius = 5.f;
    float studX[kStuds], studY[kStuds];
    for (int k = 0; k < kStuds; ++k) {
        const float a = k * 22.5f * 3.14159265f / 180.f;
        studX[k] = c + std::sin(a) * studRing;
        studY[k] = c + std::cos(a) * studRing;
    }
    // Rows are painted on several threads at once: each writes only its own row of the pixels.
    std::uint8_t* pixels = tex->mutablePixels().data();
    engine::ParallelFor(n, [&](int y) {
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > outer + 1.f) continue;
            Color32 px(0, 0, 0, 0);
            // Wedges inside the rim, with a thin light seam where two meet.
            float angle = std::atan2(dx, dy) * 180.f / 3.14159265f;
            if (angle < 0.f) angle += 360.f;
            const int w = WedgeAt(angle, prizes, anglePerItem);
            if (w >= 0) {
                Color fill = WedgeColour(w, counts[w]);
                // Lighter towards the rim: a hint of a curved face.
                fill = Color::Lerp(fill, Color::white(), 0.18f * (r / rim));
                px = Over(px, fill, 1.f);
                float nearestOther = 1e9f;
                for (int i = 0; i < prizes; ++i)
                    if (i != w)
                        nearestOther = std::min(nearestOther, AngleGap(angle, anglePerItem * static_cast<float>(i)));
                const float own = AngleGap(angle, anglePerItem * static_cast<float>(w));
                const float seam = (nearestOther - own) * 0.5f * 3.14159265f / 180.f * r;  // pixels from the seam
                if (prizes > 1) px = Over(px, Color(1.f, 1.f, 1.f), 0.85f * Cover(seam - 2.f));
            }
            // Rim with studs, then the hub.
            const float rimCover = Cover(rim - r);
            px = Over(px, Color::Lerp(goldDark, gold, std::clamp((r - rim) / 22.f, 0.f, 1.f)), rimCover);
            // A stud covers nothing farther than half a pixel beyond its edge, and every pixel that
            // near one is that near the ring through their centres.
            if (std::abs(r - studRing) < studRadius + 0.5f)
                for (int k = 0; k < kStuds; ++k) {
                    const float sx = x + 0.5f - studX[k], sy = y + 0.5f - studY[k];
                    px = Over(px, Color::FromBytes(255, 246, 210), Cover(std::sqrt(sx * sx + sy * sy) - studRadius));
                }
            px = Over(px, goldDark, Cover(r - hub - 6.f));
            px = Over(px, navy, Cover(r - hub));
            px.a = static_cast<std::uint8_t>(Cover(r - outer) * 255.f);
            std::uint8_t* out = pixels + (static_cast<std::size_t>(y) * n + x) * 4;
            out[0] = px.r, out[1] = px.g, out[2] = px.b, out[3] = px.a;
        }
    });
    tex->MarkChanged();
    slot = Sprite::Create(tex, engine::Vector4{0.f}, "WheelFace");
    return slot;
}

std::shared_ptr<Sprite> WheelArt::Pointer() {
    static std::shared_ptr<Sprite> sprite;
    if (sprite) return sprite;
    constexpr int w = 96, h = 120;
    auto tex = std::make_shared<Texture>(w, h);
    const Color red = Color::FromBytes(232, 60, 70), dark = Color::FromBytes(140, 24, 36);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // A triangle pointing down, tip at the bottom: distance to its three edges.
            const float half = 40.f * (py - 8.f) / (h - 24.f);
            const float side = std::abs(px - w * 0.5f) - half;
            const float top = py - (h - 12.f);
            const float d = std::max(side * 0.9f, top);
            if (d > 6.f) continue;
            const float edge = Cover(d - 6.f), inner = Cover(d + 1.f);
            Color32 c = Color32::From(Color(dark.r, dark.g, dark.b, edge));
            c = Color32::Lerp(c, Color32::From(red), inner);
            c.a = static_cast<std::uint8_t>(edge * 255.f);
            tex->SetPixel(x, y, c);
        }
    sprite = Sprite::Create(tex, engine::Vector4{0.f}, "WheelPointer");
    return sprite;
}

}  // namespace game::art
