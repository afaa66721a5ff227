/*
 * Paints medals pixel by pixel from signed distances: shape functions give a distance, Coverage
 * turns it into an anti-aliased weight, and Over blends the layer onto those beneath. Prepare
 * gathers the medals that are still missing, paints them in parallel into separate textures, then
 * stores their sprites in the shared map from the calling thread. Medal goes through Prepare too,
 * so a single request follows the same path. The map has no lock, so calls to Medal and Prepare
 * must not overlap.
 */
#include "game/art/MedalArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/ParallelFor.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace game::art {

namespace {

using engine::Color;
using engine::Color32;

// Signed distances in pixels (negative inside), y up from the picture's bottom.
float Circle(float x, float y, float cx, float cy, float r) {
    // Plain square root: hypot's care for huge values costs here, where every value is small.
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
}
// The half sizes hw and hh include the corner radius r, so rounding cuts into the box and never
// enlarges it. With hw = 14 and r = 2, a point 14 to the side of the centre gives qx = 2 and a
// distance of 2 - 2 = 0, right on the edge.
float Box(float x, float y, float cx, float cy, float hw, float hh, float r = 0.f) {
    const float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}
// A filled triangle (corners in either winding).
float Triangle(float x, float y, std::array<engine::Vector2, 3> p) {
    // Well outside the corners' box, the distance to the box is all a pixel's coverage needs (it
    // is never more than the distance to the triangle, and already too far to cover anything).
    const float gx = std::max({std::min({p[0].x, p[1].x, p[2].x}) - x, x - std::max({p[0].x, p[1].x, p[2].x}), 0.f});
    const float gy = std::max({std::min({p[0].y, p[1].y, p[2].y}) - y, y - std::max({p[0].y, p[1].y, p[2].y}), 0.f});
    if (gx > 1.f || gy > 1.f) return std::hypot(gx, gy);
    // d holds the squared distance to the nearest edge until the return, and s is the sign,
    // starting as outside.
    float d = 1e9f, s = 1.f;
    for (int i = 0, j = 2; i < 3; j = i++) {
        const engine::Vector2 e = p[j] - p[i], w = engine::Vector2(x, y) - p[i];
        // Clamping keeps the nearest point on the edge itself instead of on its endless line. The
        // division needs corners that do not coincide.
        const engine::Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        // Each edge that spans the pixel's height and lies to one side of it flips the sign, so an
        // odd number of flips means inside. Pairing >= with < counts a corner shared by two edges
        // at exactly this height only once.
        const bool c1 = y >= p[i].y, c2 = y<p[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
float Star(float x, float y, float cx, float cy, float outer, float inner) {
    // Inside when inside any of the five points' triangles or the inner pentagon.
    float d = Circle(x, y, cx, cy, inner);
    // The first point aims straight up. The base corners of a point lie 36 degrees to either side
    // of its tip, on the inner circle, so neighbouring points share a corner and the circle fills
    // the middle.
    for (int k = 0; k < 5; ++k) {
        const float a = engine::Mathf::PI * 0.5f + k * 2.f * engine::Mathf::PI / 5.f;
        const float l = a - engine::Mathf::PI / 5.f, r = a + engine::Mathf::PI / 5.f;
        d = std::min(d, Triangle(x, y,
                                 {engine::Vector2(cx + std::cos(a) * outer, cy + std::sin(a) * outer),
                                  engine::Vector2(cx + std::cos(l) * inner, cy + std::sin(l) * inner),
                                  engine::Vector2(cx + std::cos(r) * inner, cy + std::sin(r) * inner)}));
    }
    return d;
}
float Fish(float x, float y, float cx, float cy, float s) {
    // An ellipse 1.6 times as long as it is high, with a distance that is exact only in sign. One
    // pixel above the back gives 1, but one pixel beyond the nose gives 1 / 1.6 = 0.625, so the
    // edge is slightly softer there.
    const float body = std::hypot((x - cx) / (1.6f * s), (y - cy) / s) * s - s;
    const float tail = Triangle(x, y,
                                {engine::Vector2(cx - 1.2f * s, cy), engine::Vector2(cx - 2.3f * s, cy + 0.9f * s),
                                 engine::Vector2(cx - 2.3f * s, cy - 0.9f * s)});
    const float eye = Circle(x, y, cx + 0.8f * s, cy + 0.2f * s, 0.18f * s);
    return std::max(std::min(body, tail), -eye);
}

// Shapes are combined through their distances: min joins them, max keeps their overlap, and max
// with a negated distance cuts a hole. Positions are picture pixels around the disc's centre,
// which must stay equal to the centre used in Paint.
float EmblemDistance(MedalArt::Emblem e, float x, float y) {
    using E = MedalArt::Emblem;
    const float c = 56.f;  // the disc's centre
    switch (e) {
        case E::Fish:
            return Fish(x, y, c + 6.f, c, 14.f);
        case E::RareFish:
            return std::min(Fish(x, y, c + 8.f, c - 6.f, 12.f), Star(x, y, c - 14.f, c + 18.f, 11.f, 5.f));
        case E::Cup: {
            // The circle would reach up to c + 32; cutting it at c + 24 gives the cup a flat brim.
            const float bowl = std::max(Circle(x, y, c, c + 12.f, 20.f), y - (c + 24.f));
            // Taking the absolute distance to a circle and subtracting 3 leaves a ring 6 pixels
            // wide, from radius 22 to 28. The next line keeps only its part between c + 4 and c +
            // 22 as the handles.
            const float handles = std::abs(Circle(x, y, c, c + 14.f, 25.f)) - 3.f;
            const float cupHandles = std::max(handles, std::max(y - (c + 22.f), (c + 4.f) - y));
            const float stem = Box(x, y, c, c - 12.f, 4.f, 8.f);
            const float foot = Box(x, y, c, c - 22.f, 14.f, 4.f, 2.f);
            return std::min({bowl, cupHandles, stem, foot});
        }
        case E::Coins: {
            float d = 1e9f;
            // Coins are 10 pixels high and 12 apart, which leaves a 2-pixel gap between them. The
            // slot cut below falls in the top one, at c + 8.
            for (int k = 0; k < 3; ++k) d = std::min(d, Box(x, y, c, c - 16.f + k * 12.f, 20.f, 5.f, 5.f));
            return std::max(d, -Box(x, y, c, c - 16.f + 2 * 12.f, 14.f, 1.f));
        }
        case E::Bag: {
            const float sack = Circle(x, y, c, c - 6.f, 20.f);
            const float neck = Box(x, y, c, c + 16.f, 7.f, 6.f);
            const float tie = Triangle(x, y,
                                       {engine::Vector2(c - 14.f, c + 30.f), engine::Vector2(c + 14.f, c + 30.f),
                                        engine::Vector2(c, c + 18.f)});
            // A slot down the sack's middle, like the stroke of a money sign.
            return std::max(std::min({sack, neck, tie}), -Box(x, y, c, c - 6.f, 2.5f, 11.f));
        }
        case E::Boat: {
            // A flat deck over a round keel.
            const float hull = std::max(Box(x, y, c, c - 12.f, 26.f, 8.f), Circle(x, y, c, c + 16.f, 38.f));
            const float mast = Box(x, y, c + 2.f, c + 8.f, 2.f, 16.f);
            const float sail = Triangle(x, y,
                                        {engine::Vector2(c - 2.f, c - 2.f), engine::Vector2(c - 2.f, c + 24.f),
                                         engine::Vector2(c - 22.f, c - 2.f)});
            return std::min({hull, mast, sail});
        }
        case E::Pin: {
            const float head = Circle(x, y, c, c + 8.f, 16.f);
            // The upper corners are 14 from the middle, where the head is still about 14.8 wide to
            // each side, so they stay hidden inside it.
            const float point = Triangle(
                x, y,
                {engine::Vector2(c - 14.f, c + 2.f), engine::Vector2(c + 14.f, c + 2.f), engine::Vector2(c, c - 26.f)});
            return std::max(std::min(head, point), -Circle(x, y, c, c + 8.f, 6.f));
        }
        case E::Star:
            return Star(x, y, c, c + 2.f, 26.f, 11.f);
        case E::Map: {
            float d = 1e9f;
            for (int k = 0; k < 3; ++k) {
                // Panels 16 wide at steps of 18 leave 2-pixel folds; the outer two sit 3 up and
                // the middle one 3 down.
                const float px = c - 18.f + k * 18.f, sy = (k % 2 == 0) ? 3.f : -3.f;
                d = std::min(d, Box(x, y, px, c + sy, 8.f, 20.f, 1.f));
            }
            return d;
        }
        case E::Rod: {
            // A rod leaning across the disc, its line falling to a float.
            const engine::Vector2 a(c - 24.f, c - 22.f), b(c + 22.f, c + 24.f), p(x, y);
            const engine::Vector2 ab = b - a;
            // t runs from 0 at the butt to 1 at the tip, and the rod's radius shrinks with it from
            // 3.5 to 2.
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
            const float rod = glm::length(p - (a + ab * t)) - (3.5f - 1.5f * t);
            // The line ends at c - 4, below the float's top at c - 2, so the two join without a
            // gap.
            const float line = std::max(std::abs(x - (c + 22.f)) - 1.f, std::max(y - (c + 24.f), (c - 4.f) - y));
            const float bobber = Circle(x, y, c + 22.f, c - 8.f, 6.f);
            const float reel = Circle(x, y, c - 14.f, c - 12.f, 6.f);
            return std::min({rod, line, bobber, reel});
        }
    }
    // A value outside the enum ends up here and, being so far away, stamps nothing.
    return 1e9f;
}

// The edge is blended over one pixel: a distance of -0.5 is fully covered, 0 is half, 0.2 gives
// 0.3, and 0.5 or more gives nothing.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.f, 1.f);
}

// Colours are not premultiplied by alpha, hence the division by outA: a 0.3 layer over an empty
// pixel keeps its full colour at alpha 0.3 and does not darken.
Color32 Over(Color32 under, const Color& top, float a) {
    // Most layers miss most pixels: nothing to blend.
    if (a <= 0.f) return under;
    const Color u(under.r / 255.f, under.g / 255.f, under.b / 255.f, under.a / 255.f);
    const float outA = a + u.a * (1.f - a);
    if (outA <= 0.f) return Color32(0, 0, 0, 0);
    const auto mix = [&](float t, float b) { return (t * a + b * u.a * (1.f - a)) / outA; };
    return Color32::From(Color(mix(top.r, u.r), mix(top.g, u.g), mix(top.b, u.b), outA));
}

// Paints the medal into `tex` (kSize a side). Touches nothing else: medals are painted on several
// threads at once.
void Paint(MedalArt::Emblem emblem, int tier, engine::Texture& tex) {
    struct Metal {
        Color face, rim, deep;
    };
    const std::array<Metal, 3> metals{{
        {Color::FromBytes(214, 134, 72), Color::FromBytes(166, 92, 42), Color::FromBytes(120, 62, 26)},
        {Color::FromBytes(214, 222, 234), Color::FromBytes(150, 162, 182), Color::FromBytes(96, 108, 128)},
        {Color::FromBytes(255, 206, 64), Color::FromBytes(222, 150, 20), Color::FromBytes(160, 96, 8)},
    }};
    // The tier is not checked here; Prepare has already clamped it to 0..2.
    const Metal& m = metals[static_cast<std::size_t>(tier)];
    const Color ribbonA = Color::FromBytes(47, 128, 237), ribbonB = Color::FromBytes(235, 87, 87);
    const int n = MedalArt::kSize;
    const float c = 56.f;
    std::uint8_t* pixels = tex.mutablePixels().data();
    auto put = [&](int px, int py, Color32 v) {
        std::uint8_t* o = pixels + (static_cast<std::size_t>(py) * n + px) * 4;
        o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a;
    };
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            const float x = px + 0.5f, y = py + 0.5f;
            Color32 out(0, 0, 0, 0);
            // The ribbon: two bands from the top corners down behind the disc (nothing of them
            // reaches more than half a pixel below their lowest corner).
            if (y > 69.f) {
                const float left = Triangle(
                    x, y, {engine::Vector2(30.f, 128.f), engine::Vector2(58.f, 128.f), engine::Vector2(64.f, 70.f)});
                const float right = Triangle(
                    x, y, {engine::Vector2(70.f, 128.f), engine::Vector2(98.f, 128.f), engine::Vector2(64.f, 70.f)});
                out = Over(out, ribbonA, Coverage(left));
                out = Over(out, ribbonB, Coverage(right));
            }
            // The disc and the emblem stamped into it lie within the rim's circle.
            if (Circle(x, y, c, c, 50.f) >= 0.5f) {
                // Anything an emblem drew beyond radius 50.5 would be cut off by this early exit.
                put(px, py, out);
                continue;
            }
            // The disc: a dark rim, the face, a soft light from the top left.
            out = Over(out, m.deep, Coverage(Circle(x, y, c, c, 50.f)));
            // Layers go from large to small, so the dark metal stays visible from radius 46 to 50
            // and the rim from 40 to 46.
            out = Over(out, m.rim, Coverage(Circle(x, y, c, c, 46.f)));
            // The centre gets 0.5, which blends 0.7 of the way from rim to face colour; up and to
            // the left raises it.
            const float light = std::clamp(0.5f + ((x - c) * -0.4f + (y - c) * 0.6f) / 90.f, 0.f, 1.f);
            out = Over(out, Color::Lerp(m.rim, m.face, 0.4f + 0.6f * light), Coverage(Circle(x, y, c, c, 40.f)));
            // The emblem, stamped into the metal.
            out = Over(out, m.deep, Coverage(EmblemDistance(emblem, x, y)));
            put(px, py, out);
        }
}

std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>>& Painted() {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> painted;
    return painted;
}

}  // namespace

std::shared_ptr<engine::Sprite> MedalArt::Medal(Emblem emblem, int tier) {
    // Clamped the same way as in Prepare, so the lookup finds the key stored there; with a raw
    // tier the map would insert an empty pointer.
    tier = std::clamp(tier, 0, 2);
    Prepare({{emblem, tier}});
    return Painted()[{static_cast<int>(emblem), tier}];
}

void MedalArt::Prepare(const std::vector<std::pair<Emblem, int>>& medals) {
    struct Job {
        Emblem emblem;
        int tier;
        std::shared_ptr<engine::Texture> tex;
    };
    std::vector<Job> jobs;
    for (const auto& medal : medals) {
        const Emblem emblem = medal.first;
        const int tier = std::clamp(medal.second, 0, 2);
        const std::pair<int, int> key{static_cast<int>(emblem), tier};
        // The map is filled only at the end, so repeats within one request have to be looked for
        // among the jobs: gold asked for as tier 2 and again as tier 5 is painted once.
        if (Painted().count(key) ||
            std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.emblem == emblem && j.tier == tier; }))
            continue;
        jobs.push_back({emblem, tier, std::make_shared<engine::Texture>(kSize, kSize)});
    }
    // Each job writes only to its own texture, and the map is left alone until painting is over.
    engine::ParallelFor(static_cast<int>(jobs.size()), [&](int i) {
        const Job& j = jobs[static_cast<std::size_t>(i)];
        Paint(j.emblem, j.tier, *j.tex);
    });
    for (Job& j : jobs) {
        j.tex->MarkChanged();
        Painted()[{static_cast<int>(j.emblem), j.tier}] = engine::Sprite::Create(j.tex, engine::Vector4{0.f}, "Medal");
    }
}

}  // namespace game::art
