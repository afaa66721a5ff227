/*
 * Renders a fish mesh into a texture on the CPU, as a flat side view with no perspective. Picture
 * checks its arguments and looks in a cache keyed by id and size; on a miss Draw measures the
 * mesh, fits it to the picture, then shades and fills it triangle by triangle against a depth
 * buffer. PictureSprite wraps that same cached texture in a sprite and keeps a second cache under
 * the same key. Both caches are plain statics with no lock, so calls must not overlap between
 * threads.
 */
#include "game/art/FishPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/art/FishArt.h"

namespace game::art {

using engine::Color;
using engine::Vector3;

namespace {

// The flank faces the viewer: model x is the depth (the left flank, +x, is nearest), z runs from
// the tail on the left to the snout on the right, y is up.
struct Projected {
    // sx and sy are in pixels, depth stays in model units; the larger depth is nearer the viewer.
    float sx, sy, depth;
};

// Twice the signed area of the triangle a, b, (x, y): its sign tells the side of the edge a-b the
// point is on. With a (0,0), b (4,0) and point (1,2) it gives 4 * 2 - 0 = 8.
float Edge(const Projected& a, const Projected& b, float x, float y) {
    return (b.sx - a.sx) * (y - a.sy) - (b.sy - a.sy) * (x - a.sx);
}

std::shared_ptr<engine::Texture> Draw(int id, int width, int height) {
    auto mesh = FishArt::FishMesh(id);
    if (!mesh || mesh->vertices.empty()) return nullptr;
    Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vector3& v : mesh->vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // A flatfish lies on its side: seen from above, its broad side is what shows. (Not told by the
    // model's extents: a shark's or a garfish's fins reach wider than its body is tall.)
    const bool lying = FishArt::LiesOnItsSide(id);
    if (lying) {
        // The bounds must be swapped just as `view` swaps each vertex, or the fit below would use
        // the wrong height.
        std::swap(lo.x, lo.y);
        std::swap(hi.x, hi.y);
    }
    const auto view = [lying](const Vector3& v) { return lying ? Vector3(v.y, v.x, v.z) : v; };
    const float margin = 0.06f * static_cast<float>(std::min(width, height));
    const float spanZ = std::max(hi.z - lo.z, 1e-4f), spanY = std::max(hi.y - lo.y, 1e-4f);
    // The tighter direction sets the scale for both. At 200 x 100 the margin is 6, so a fish 1
    // long and 0.25 tall gets min(188, 352) = 188, and ox = 6 and oy = 26.5 centre it.
    const float scale = std::min((static_cast<float>(width) - 2.f * margin) / spanZ,
                                 (static_cast<float>(height) - 2.f * margin) / spanY);
    const float ox = 0.5f * (static_cast<float>(width) - scale * spanZ);
    const float oy = 0.5f * (static_cast<float>(height) - scale * spanY);
    auto project = [&](const Vector3& v) {
        return Projected{ox + (v.z - lo.z) * scale, oy + (v.y - lo.y) * scale, v.x};
    };

    auto tex = std::make_shared<engine::Texture>(width, height);
    tex->name = "FishPicture_" + std::string(FishArt::Key(id));
    std::vector<float> depth(static_cast<std::size_t>(width * height), std::numeric_limits<float>::lowest());
    const Vector3 light = glm::normalize(Vector3(0.45f, 0.8f, 0.4f));
    const std::size_t tris = mesh->triangles.size() / 3;
    for (std::size_t t = 0; t < tris; ++t) {
        const std::uint32_t i0 = mesh->triangles[3 * t], i1 = mesh->triangles[3 * t + 1],
                            i2 = mesh->triangles[3 * t + 2];
        const Vector3 a = view(mesh->vertices[i0]), b = view(mesh->vertices[i1]), c = view(mesh->vertices[i2]);
        Vector3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A triangle without area has no normal, and dividing by its length would spread NaN into
        // the colour.
        if (len < 1e-9f) continue;
        n /= len;
        // Flat faceted shading as in the game: both sides lit, the far flank is hidden anyway.
        const float lit = 0.45f + 0.55f * std::fabs(glm::dot(n, light));
        Color col = Color(1.f, 1.f, 1.f, 1.f);
        if (!mesh->colors.empty()) {
            const Color &c0 = mesh->colors[i0], &c1 = mesh->colors[i1], &c2 = mesh->colors[i2];
            col = Color((c0.r + c1.r + c2.r) / 3.f, (c0.g + c1.g + c2.g) / 3.f, (c0.b + c1.b + c2.b) / 3.f, 1.f);
        }
        const engine::Color32 px = engine::Color32::From(Color(col.r * lit, col.g * lit, col.b * lit, 1.f));

        const Projected p0 = project(a), p1 = project(b), p2 = project(c);
        // Zero for a triangle seen edge-on, which covers no pixels and would make the weights
        // below divide by zero.
        const float area = Edge(p0, p1, p2.sx, p2.sy);
        if (std::fabs(area) < 1e-6f) continue;
        // Clamping the bounding box to the picture also keeps the depth index in range.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p0.sx, p1.sx, p2.sx}))));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({p0.sx, p1.sx, p2.sx}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p0.sy, p1.sy, p2.sy}))));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({p0.sy, p1.sy, p2.sy}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
                // Dividing by the signed area makes the weights positive inside for either
                // winding, which the swap in `view` reverses. For corners (0,0), (4,0), (0,4) the
                // pixel (1,1) gets 0.25, 0.375 and 0.375, adding up to 1.
                const float w0 = Edge(p1, p2, fx, fy) / area, w1 = Edge(p2, p0, fx, fy) / area,
                            w2 = Edge(p0, p1, fx, fy) / area;
                if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
                const float d = w0 * p0.depth + w1 * p1.depth + w2 * p2.depth;
                float& best = depth[static_cast<std::size_t>(y * width + x)];
                // On equal depth the earlier triangle stays.
                if (d <= best) continue;
                best = d;
                tex->SetPixel(x, y, px);
            }
    }
    return tex;
}

}  // namespace

std::shared_ptr<engine::Texture> FishPicture::Picture(int id, int width, int height) {
    if (id < 0 || id >= FishArt::kSpeciesCount || width <= 0 || height <= 0) return nullptr;
    static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Texture>> cache;
    // When Draw fails the slot stays null, so the next call tries again.
    auto& slot = cache[{id, width, height}];
    if (!slot) slot = Draw(id, width, height);
    return slot;
}

std::shared_ptr<engine::Sprite> FishPicture::PictureSprite(int id, int width, int height) {
    auto tex = Picture(id, width, height);
    if (!tex) return nullptr;
    static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>> cache;
    auto& slot = cache[{id, width, height}];
    if (!slot) slot = engine::Sprite::Create(tex, engine::Vector4{0.f}, tex->name);
    return slot;
}

}  // namespace game::art
