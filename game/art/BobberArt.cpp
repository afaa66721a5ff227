/*
 * Models the fishing floats in code: a lathe turns an outline into a faceted body, each face is
 * coloured by its height, and small solids such as stems and eyelets are added to the same mesh.
 * BobberMesh hands out a shared cached copy of what BuildBobberMesh makes, and BuildBobber wraps
 * that copy in a scene object. The public calls clamp their index, so one out of range gives the
 * nearest float instead of an error.
 */
#include "game/art/BobberArt.h"

#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

Matrix4 TRS(const Vector3& p) {
    return MeshBuilder::TRS(p);
}

int clampIndex(int i) {
    // An index of -1 becomes 0 and 7 becomes 2, so the radius table is not read outside its
    // bounds.
    return Mathf::Clamp(i, 0, BobberArt::kBobberCount - 1);
}

// A body turned from `profile` (radius, height), coloured in bands by height: band k covers the
// heights from cuts[k] up.
void addBanded(Mesh& m, const std::vector<Vector2>& outline, int segments, const std::vector<float>& cuts,
               const std::vector<Color>& colors) {
    // Put a profile point on every cut, so each band's faces lie wholly above its cut.
    std::vector<Vector2> profile;
    // Outline and cuts must both rise in height, since extra points are added in cut order between
    // two neighbours. The strict comparisons skip a cut that coincides with an outline point,
    // which would otherwise give a zero-height band. For the quill's cut at -0.025, between
    // heights -0.058 and -0.02, the fraction is 0.033 / 0.038 = 0.87 and the inserted radius
    // 0.0102.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        profile.push_back(outline[i]);
        if (i + 1 == outline.size()) break;
        const Vector2 a = outline[i], b = outline[i + 1];
        for (float cut : cuts)
            if (cut > a.y && cut < b.y) profile.push_back({Mathf::Lerp(a.x, b.x, (cut - a.y) / (b.y - a.y)), cut});
    }
    ArtKit::AddFaceted(m, MeshBuilder::Lathe(profile, segments), Matrix4(1.f), [&](const Vector3& c, const Vector3&) {
        // The last cut at or below the face centre wins, so the cuts must ascend and each needs
        // its own colour. The callers start with -1, which lies below the whole body and makes
        // band 0 the bottom colour.
        std::size_t band = 0;
        for (std::size_t k = 0; k < cuts.size(); ++k)
            if (c.y >= cuts[k]) band = k;
        return ArtKit::Shade(colors[band], ArtKit::Jitter(c, 0.03f, 4u));
    });
}

}  // namespace

float BobberArt::ColliderRadius(int index) {
    static const float kRadius[kBobberCount] = {0.04f, 0.025f, 0.05f};
    return kRadius[clampIndex(index)];
}

Mesh BobberArt::BuildBobberMesh(int index) {
    const int i = clampIndex(index);
    Mesh m;
    const Color red = ArtKit::Rgb(226, 40, 36), white = ArtKit::Rgb(246, 244, 238), black = ArtKit::Rgb(24, 24, 26);
    switch (i) {
        case 0: {  // classic: a pear-shaped body, red over white, with an antenna and a stem
            const std::vector<Vector2> body{{0.f, -0.05f},   {0.012f, -0.047f}, {0.03f, -0.03f},  {0.037f, -0.01f},
                                            {0.036f, 0.01f}, {0.028f, 0.03f},   {0.012f, 0.045f}, {0.f, 0.05f}};
            addBanded(m, body, 12, {-1.f, 0.f}, {white, red});
            // Centred at 0.0675 and 0.045 long, the antenna runs from 0.045, just inside the
            // body's top, up to 0.09, where the yellow bead sits.
            ArtKit::AddSolid(m, MeshBuilder::Cylinder(0.004f, 0.003f, 0.045f, 6), TRS({0.f, 0.0675f, 0.f}), red, 0.03f,
                             1u);
            ArtKit::AddSolid(m, MeshBuilder::Sphere(0.006f, 6, 4), TRS({0.f, 0.09f, 0.f}), ArtKit::Rgb(255, 220, 40),
                             0.02f, 2u);
            ArtKit::AddSolid(m, MeshBuilder::Cylinder(0.003f, 0.004f, 0.02f, 6), TRS({0.f, -0.058f, 0.f}), black, 0.03f,
                             3u);
            ArtKit::AddSolid(m, ArtKit::FlatRing(0.002f, 0.004f, 0.002f, 6), TRS({0.f, -0.07f, 0.f}),
                             ArtKit::Rgb(150, 150, 150), 0.02f, 4u);
            break;
        }
        case 1: {  // quill: a long slim spindle with a bright tip and banded body
            const std::vector<Vector2> body{{0.f, -0.068f},  {0.005f, -0.058f}, {0.011f, -0.02f}, {0.011f, 0.01f},
                                            {0.008f, 0.05f}, {0.005f, 0.08f},   {0.f, 0.09f}};
            addBanded(m, body, 8, {-1.f, -0.025f, 0.035f, 0.045f, 0.055f},
                      {ArtKit::Rgb(60, 84, 52), ArtKit::Rgb(236, 226, 196), black, white, ArtKit::Rgb(255, 96, 24)});
            ArtKit::AddSolid(m, ArtKit::FlatRing(0.002f, 0.0035f, 0.002f, 6), TRS({0.f, -0.072f, 0.f}),
                             ArtKit::Rgb(150, 150, 150), 0.02f, 5u);
            break;
        }
        default: {  // ball: a round float, bright yellow over white with a black belt
            const float r = 0.05f;
            std::vector<Vector2> body;
            for (int k = 0; k <= 8; ++k) {
                const float a = Mathf::PI * static_cast<float>(k) / 8.f;
                // The poles are set to exactly zero because the sine of a rounded pi is not quite
                // zero, and the body must close to a point.
                body.push_back({k == 0 || k == 8 ? 0.f : r * std::sin(a), -r * std::cos(a)});
            }
            addBanded(m, body, 12, {-1.f, -0.006f, 0.006f}, {white, black, ArtKit::Rgb(252, 214, 30)});
            ArtKit::AddSolid(m, ArtKit::FlatRing(0.003f, 0.006f, 0.004f, 6), TRS({0.f, r - 0.001f, 0.f}), black, 0.02f,
                             6u);
            ArtKit::AddSolid(m, ArtKit::FlatRing(0.003f, 0.006f, 0.003f, 6), TRS({0.f, -r - 0.003f, 0.f}),
                             ArtKit::Rgb(150, 150, 150), 0.02f, 7u);
            break;
        }
    }
    m.name = "Bobber " + std::to_string(i);
    m.MarkChanged();
    return m;
}

std::shared_ptr<Mesh> BobberArt::BobberMesh(int index) {
    const int i = clampIndex(index);
    // The clamped index goes into the key, so indices 2 and 9 share one cached mesh.
    return ArtKit::Cached("bobber/" + std::to_string(i), [i] { return BuildBobberMesh(i); });
}

engine::GameObject* BobberArt::BuildBobber(int index, engine::GameObject* parent) {
    const int i = clampIndex(index);
    return ArtKit::MeshObject("Bobber " + std::to_string(i), BobberMesh(i), ArtKit::VertexColorMaterial(), parent);
}

}  // namespace game::art
