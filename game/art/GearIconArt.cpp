/*
 * Paints the gear icons from signed distance functions, with no image files. Rod, Line and Hook
 * clamp their index, choose colours and sizes, and describe the picture as a list of layers. Paint
 * evaluates these at each pixel centre, blends them bottom to top and caches the sprite by name.
 * Shapes are laid out in pixels on the kWidth by kHeight picture, with y growing upwards. The
 * cache is a static map without a lock, so icons must be requested from one thread at a time.
 */
#include "game/art/GearIconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace game::art {

using engine::Color;
using engine::Vector2;

namespace {

// Coverage from a signed distance in pixels (negative inside), anti-aliased over one pixel.
float Cover(float d) {
    // Distances -0.5, 0 and 0.5 give coverage 1, 0.5 and 0, so an edge fades across one pixel.
    return std::clamp(0.5f - d, 0.f, 1.f);
}

// Distance to the nearest point of the segment; callers subtract a half-width to get a round-ended
// stroke. From (0,0) to (10,0), the point (13,4) clamps to t = 1 and is 5 away. The 1e-6 floor
// covers a segment of no length.
float Segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

// Signed distance to a rounded box; `half` already includes the corner radius. The first term
// counts outside, the second inside: at the centre of a box with half (62, 9) and r 4 the result
// is -5 - 4 = -9, the way to the nearest edge.
float Box(Vector2 p, Vector2 c, Vector2 half, float r) {
    const Vector2 q = glm::abs(p - c) - (half - Vector2(r));
    return glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// One picture's layers, each a signed distance and a colour, painted bottom to top.
struct Layer {
    // Called after the list is built, so the lambdas capture by value. A shape that should not
    // appear returns a large distance such as 1e3.
    std::function<float(Vector2)> distance;
    Color color;
};

std::shared_ptr<engine::Sprite> Paint(const std::string& name, const std::vector<Layer>& layers) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> painted;
    // Only the name is compared, never the layers, so a name must always stand for the same
    // picture.
    if (auto it = painted.find(name); it != painted.end()) return it->second;
    constexpr int w = GearIconArt::kWidth, h = GearIconArt::kHeight;
    auto tex = std::make_shared<engine::Texture>(w, h);
    std::uint8_t* out = tex->mutablePixels().data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, out += 4) {
            const Vector2 p(x + 0.5f, y + 0.5f);
            float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
            for (const Layer& l : layers) {
                const float c = Cover(l.distance(p)) * l.color.a;
                if (c <= 0.f) continue;
                // The running colour is already multiplied by its alpha. A layer with red 1 at
                // half coverage over opaque red 0.2 gives 0.5 + 0.1 = 0.6, and alpha stays 1.
                r = l.color.r * c + r * (1.f - c);
                g = l.color.g * c + g * (1.f - c);
                b = l.color.b * c + b * (1.f - c);
                a = c + a * (1.f - c);
            }
            // Stored straight (not premultiplied), as the other painted pictures are.
            const float k = a > 0.f ? 1.f / a : 0.f;
            // Multiplying by k takes the alpha back out: an edge pixel with red 0.4 and alpha 0.5
            // is stored as red 0.8. Where nothing was painted, k is 0 and all four bytes are 0.
            out[0] = static_cast<std::uint8_t>(std::clamp(r * k, 0.f, 1.f) * 255.f);
            out[1] = static_cast<std::uint8_t>(std::clamp(g * k, 0.f, 1.f) * 255.f);
            out[2] = static_cast<std::uint8_t>(std::clamp(b * k, 0.f, 1.f) * 255.f);
            out[3] = static_cast<std::uint8_t>(std::clamp(a, 0.f, 1.f) * 255.f);
        }
    // The pixels were written through a raw pointer, so the texture has to be told once they are
    // complete.
    tex->MarkChanged();
    auto sprite = engine::Sprite::Create(tex, engine::Vector4{0.f}, name);
    painted[name] = sprite;
    return sprite;
}

Color C(int r, int g, int b) {
    return Color::FromBytes(r, g, b);
}

}  // namespace

std::shared_ptr<engine::Sprite> GearIconArt::Rod(int index) {
    // An index out of range shows the nearest end of the set: -1 gives rod 0, 99 gives rod 11. The
    // clamped value also goes into the cache name.
    const int i = std::clamp(index, 0, 11);
    static const std::array<Color, 12> blanks = {C(200, 164, 98),  C(222, 192, 64),  C(60, 120, 200), C(200, 60, 50),
                                                 C(40, 40, 46),    C(230, 230, 236), C(30, 140, 110), C(70, 90, 200),
                                                 C(110, 110, 120), C(20, 60, 120),   C(200, 40, 120), C(232, 184, 52)};
    const Color blank = blanks[static_cast<std::size_t>(i)];
    // Later rods are longer and finer.
    const float length = 0.8f + 0.018f * static_cast<float>(i);
    const Vector2 butt(26.f, 22.f), dir = glm::normalize(Vector2(1.f, 0.55f));
    // From 184 px for rod 0 to about 230 px for rod 11, whose tip lands near (227, 133), still
    // inside the picture. A longer rod would soon run off the right edge.
    const Vector2 tip = butt + dir * (length * 230.f);
    const Vector2 gripEnd = butt + dir * 48.f;
    const Vector2 reel = butt + dir * 30.f + Vector2(8.f, -14.f);
    const float thick = 4.2f - 0.15f * static_cast<float>(i);
    // The blank goes first so that the grip and reel cover its lower end. Its half-width tapers
    // with distance from the butt: rod 0 goes from 4.2 px to about 2.4 at the tip.
    return Paint(
        "RodIcon" + std::to_string(i),
        {{[=](Vector2 p) { return Segment(p, butt, tip) - thick * (1.f - 0.6f * glm::length(p - butt) / 260.f); },
          blank},
         {[=](Vector2 p) { return Segment(p, butt, gripEnd) - 7.f; }, C(150, 110, 70)},
         {[=](Vector2 p) { return glm::length(p - reel) - 11.f; }, C(80, 84, 92)},
         {[=](Vector2 p) { return glm::length(p - reel) - 5.f; }, C(180, 184, 190)},
         {[=](Vector2 p) { return glm::length(p - tip) - 2.5f; }, C(240, 240, 240)}});
}

std::shared_ptr<engine::Sprite> GearIconArt::Line(int index) {
    const int i = std::clamp(index, 0, 3);
    static const std::array<Color, 4> spools = {C(150, 104, 62), C(238, 240, 246), C(36, 38, 44), C(210, 52, 44)};
    static const std::array<Color, 4> lines = {C(228, 168, 120), C(56, 150, 224), C(70, 164, 84), C(244, 198, 44)};
    // Half the distance at which the weave repeats, in pixels along x; 0 means a plain line
    // without bands.
    static const std::array<float, 4> stripes = {0.f, 0.f, 9.f, 12.f};
    const Color spool = spools[static_cast<std::size_t>(i)], line = lines[static_cast<std::size_t>(i)];
    const float band = stripes[static_cast<std::size_t>(i)];
    const Vector2 c(120.f, 80.f);
    // The flanges reach in to 53 px from the centre and the wound line out to 54, so they overlap
    // by a pixel and no gap shows. The last layer is the loose end leaving the spool to the lower
    // right.
    return Paint(
        "LineIcon" + std::to_string(i),
        {{[=](Vector2 p) {
              return Box(p, c + Vector2(0.f, 62.f), {62.f, 9.f}, 4.f);
          },
          spool},
         {[=](Vector2 p) {
              return Box(p, c - Vector2(0.f, 62.f), {62.f, 9.f}, 4.f);
          },
          spool},
         {[=](Vector2 p) {
              return Box(p, c, {52.f, 54.f}, 10.f);
          },
          line},
         {[=](Vector2 p) {
              // Braids show their weave as slanting bands.
              if (band <= 0.f) return 1e3f;
              // Adding part of y slants the bands. For band 12 the pattern repeats every 24 px and
              // is dark for s from 3 to 9, a quarter of it.
              const float s = std::fmod(p.x + p.y * 0.6f, band * 2.f);
              // The larger of two distances is the overlap of the shapes, which keeps the bands
              // within the wound line.
              return std::max(Box(p, c, {52.f, 54.f}, 10.f), std::abs(s - band * 0.5f) - band * 0.25f);
          },
          Color(line.r * 0.7f, line.g * 0.7f, line.b * 0.7f, 1.f)},
         {[=](Vector2 p) { return Segment(p, c + Vector2(52.f, 0.f), c + Vector2(100.f, -58.f)) - 2.f; }, line}});
}

std::shared_ptr<engine::Sprite> GearIconArt::Hook(int index) {
    const int i = std::clamp(index, 0, 3);
    static const std::array<Color, 4> metals = {C(132, 112, 96), C(176, 120, 60), C(92, 100, 112), C(232, 184, 52)};
    const Color metal = metals[static_cast<std::size_t>(i)];
    const float wire = i == 1 ? 4.f : 6.f;
    const bool barb = i > 0;
    // A J seen from the side, or several of them side by side for the many-pronged hooks.
    const int prongs = i == 2 ? 3 : i == 3 ? 2 : 1;
    const Vector2 top(120.f, 140.f), foot(120.f, 58.f);
    // Distance to one bend with its point: side 1 puts it left of the shank, -1 mirrors it to the
    // right. The ring's centre lies 30 px from the foot, so the bend starts exactly where the
    // shank ends.
    const auto j = [=](Vector2 p, float side) {
        const Vector2 c = foot + Vector2(-30.f * side, 0.f);
        // The bend: the lower half of a ring of radius 30 round c.
        float d = p.y <= c.y ? std::abs(glm::length(p - c) - 30.f) - wire : 1e3f;
        // For side 1 the point rises from (60, 58) to (64, 92), its half-width shrinking from 6 px
        // to 0.9 with the thicker wire.
        const Vector2 pointFoot = c + Vector2(-30.f * side, 0.f), tip = pointFoot + Vector2(4.f * side, 34.f);
        d = std::min(
            d, Segment(p, pointFoot, tip) - wire * (1.f - 0.85f * std::clamp((p.y - pointFoot.y) / 34.f, 0.f, 1.f)));
        if (barb)
            d = std::min(d, Segment(p, tip + Vector2(0.f, -10.f), tip + Vector2(12.f * side, -22.f)) - wire * 0.5f);
        return d;
    };
    // The metal parts are joined with min into one layer, so no soft seam shows where they meet,
    // as separately blended edges would leave.
    return Paint("HookIcon" + std::to_string(i),
                 {{[=](Vector2 p) {
                       float d = Segment(p, foot, top) - wire;
                       d = std::min(d, std::abs(glm::length(p - (top + Vector2(0.f, -2.f))) - 10.f) - wire * 0.8f);
                       d = std::min(d, j(p, 1.f));
                       if (prongs >= 2) d = std::min(d, j(p, -1.f));
                       // The middle prong of three points at the viewer, so it is drawn as a short
                       // straight stub below the foot.
                       if (prongs >= 3) d = std::min(d, Segment(p, foot, foot + Vector2(0.f, -26.f)) - wire);
                       return d;
                   },
                   metal},
                  {[=](Vector2 p) {
                       // The fly hook's feathers.
                       return i == 1 ? Box(p, {132.f, 112.f}, {14.f, 22.f}, 10.f) : 1e3f;
                   },
                   C(226, 60, 48)}});
}

}  // namespace game::art
