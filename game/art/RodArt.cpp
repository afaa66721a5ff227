/*
 * Builds fishing rods along +z, with the grip around the origin, the butt behind it and the reel
 * hanging towards -y. The rod index does two jobs: it picks a row of colours and options, and it
 * feeds the formulas for length, thickness, guide count and reel size. BuildRodMesh joins all the
 * parts into one mesh, RodMesh puts that behind ArtKit::Cached, and BuildRod wraps it in a scene
 * object with an anchor at the tip. TipDistance is shared by mesh and anchor, so the two agree.
 */
#include "game/art/RodArt.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

Matrix4 TRS(const Vector3& p, const engine::Quaternion& q = Quat::identity, const Vector3& s = Vec3::one) {
    return MeshBuilder::TRS(p, q, s);
}

// Lathe and cylinders run along y; rods run along z.
const engine::Quaternion kAlongZ = Quat::AngleAxis(90.f, Vec3::right);

enum class Grip { Cork, Foam, Split };

struct RodStyle {
    Color blank, wrap, grip, seat, reel, spool, guide;
    Grip gripKind;
    bool nodes;     // bamboo nodes along the blank
    bool fighting;  // a rubber fighting butt
};

Color C(int r, int g, int b) {
    return Color::FromBytes(r, g, b);
}

// Rows are filled by position: seven colours in the order of the fields, then the grip and the two
// flags. Moving a row also changes that rod's proportions, as these follow from the index alone.
const RodStyle kStyles[RodArt::kRodCount] = {
    {C(200, 164, 98), C(120, 84, 46), C(150, 110, 70), C(110, 80, 50), C(90, 90, 92), C(150, 150, 150),
     C(140, 140, 140), Grip::Cork, true, false},
    {C(222, 192, 64), C(40, 40, 40), C(202, 162, 112), C(60, 60, 64), C(70, 70, 74), C(170, 170, 170), C(150, 150, 150),
     Grip::Cork, false, false},
    {C(234, 230, 220), C(196, 40, 40), C(202, 162, 112), C(196, 40, 40), C(180, 40, 40), C(200, 200, 200),
     C(150, 150, 150), Grip::Cork, false, false},
    {C(54, 108, 62), C(226, 200, 80), C(206, 166, 116), C(40, 70, 44), C(46, 90, 54), C(210, 210, 210),
     C(160, 160, 160), Grip::Cork, false, false},
    {C(36, 76, 150), C(232, 232, 232), C(206, 166, 116), C(30, 50, 100), C(36, 70, 140), C(220, 220, 220),
     C(170, 170, 170), Grip::Cork, false, false},
    {C(128, 36, 34), C(230, 196, 90), C(210, 170, 120), C(70, 30, 26), C(120, 34, 30), C(224, 224, 224),
     C(180, 180, 180), Grip::Cork, false, false},
    {C(72, 74, 80), C(40, 110, 220), C(36, 36, 38), C(40, 110, 220), C(60, 62, 68), C(40, 110, 220), C(40, 40, 44),
     Grip::Foam, false, false},
    {C(30, 30, 34), C(220, 40, 40), C(34, 34, 36), C(220, 40, 40), C(40, 40, 44), C(220, 40, 40), C(36, 36, 40),
     Grip::Foam, false, true},
    {C(70, 38, 112), C(214, 214, 226), C(36, 34, 40), C(190, 190, 204), C(70, 40, 110), C(214, 214, 226),
     C(190, 190, 204), Grip::Split, false, true},
    {C(26, 26, 28), C(214, 172, 60), C(210, 170, 120), C(214, 172, 60), C(30, 30, 32), C(214, 172, 60), C(214, 172, 60),
     Grip::Cork, false, true},
    {C(236, 234, 228), C(214, 172, 60), C(30, 30, 32), C(214, 172, 60), C(236, 234, 228), C(214, 172, 60),
     C(214, 172, 60), Grip::Split, false, true},
    {C(20, 20, 24), C(224, 184, 70), C(214, 176, 124), C(190, 30, 36), C(224, 184, 70), C(190, 30, 36), C(224, 184, 70),
     Grip::Split, false, true},
};

// An index outside the table gives the nearest rod, so -1 becomes 0, and no lookup leaves kStyles.
int clampIndex(int i) {
    return Mathf::Clamp(i, 0, RodArt::kRodCount - 1);
}

constexpr float kButt = -0.36f;  // the butt end, behind the hand

// Later rods are slimmer: the butt goes from 13.5 mm at index 0 to 10.2 mm at index 11. Both
// radius formulas need a clamped index, since the tip would drop below zero from index 22.
float buttRadius(int i) {
    return 0.0135f - 0.0003f * static_cast<float>(i);
}
float tipRadius(int i) {
    return 0.0038f - 0.00018f * static_cast<float>(i);
}

// Lays a tapered tube from z0 to z1, with r0 at the z0 end. The cylinder is centred on its own
// middle, hence the midpoint; z1 must be greater than z0.
void addTube(Mesh& m, float z0, float z1, float r0, float r1, const Color& c, int segments, std::uint32_t seed) {
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(r0, r1, z1 - z0, segments), TRS({0.f, 0.f, (z0 + z1) * 0.5f}, kAlongZ), c,
                     0.04f, seed);
}

}  // namespace

float RodArt::TipDistance(int index) {
    return 1.8f + 0.11f * static_cast<float>(clampIndex(index));
}

Mesh RodArt::BuildRodMesh(int index) {
    const int i = clampIndex(index);
    const RodStyle& st = kStyles[i];
    const float tip = TipDistance(i);
    const float rb = buttRadius(i), rt = tipRadius(i);
    const int seg = i < 6 ? 6 : 8;
    Mesh m;
    auto blankRadius = [&](float z) { return Mathf::Lerp(rb, rt, Mathf::InverseLerp(0.3f, tip, z)); };

    // Handle: rear grip, reel seat, fore grip, butt cap.
    const float gr = rb * 1.9f;
    // A split grip leaves bare blank showing from -0.24 to -0.12 between two short pieces; the
    // other kinds fill -0.34 to -0.04 with a single one.
    if (st.gripKind == Grip::Split) {
        addTube(m, kButt + 0.02f, kButt + 0.12f, gr, gr * 0.95f, st.grip, seg, 1u);
        addTube(m, kButt + 0.12f, -0.12f, rb * 1.1f, rb * 1.1f, st.blank, seg, 2u);
        addTube(m, -0.12f, -0.04f, gr * 0.95f, gr * 0.9f, st.grip, seg, 3u);
    } else {
        addTube(m, kButt + 0.02f, -0.04f, gr, gr * 0.92f, st.grip, seg, 1u);
        // The rings start at -0.30, -0.23, -0.16 and -0.09. Being slightly wider than the grip
        // keeps the two surfaces from coinciding and flickering.
        if (st.gripKind == Grip::Cork)  // darker cork rings banding the grip
            for (float z = kButt + 0.06f; z < -0.06f; z += 0.07f)
                addTube(m, z, z + 0.012f, gr * 1.01f, gr * 1.01f, ArtKit::Shade(st.grip, 0.8f), seg, 4u);
    }
    addTube(m, -0.04f, 0.07f, rb * 1.55f, rb * 1.55f, st.seat, seg, 5u);
    addTube(m, 0.07f, 0.24f, gr * 0.85f, rb * 1.3f, st.grip, seg, 6u);
    if (st.fighting)
        ArtKit::AddSolid(m, MeshBuilder::Sphere(gr * 1.1f, seg, 4), TRS({0.f, 0.f, kButt + 0.02f}), C(30, 30, 32),
                         0.04f, 7u);
    else
        addTube(m, kButt, kButt + 0.025f, gr * 1.05f, gr * 1.05f, ArtKit::Shade(st.seat, 0.8f), seg, 7u);
    addTube(m, 0.24f, 0.255f, rb * 1.45f, rb * 1.45f, st.guide, seg, 8u);  // winding check

    // The blank, in sections so bamboo gets its nodes and decorated rods their wraps.
    const int sections = 6;
    // Neighbouring sections share their end position and radius, so the taper runs on unbroken.
    // The first starts at 0.25, inside the winding check, which covers the joint. Nodes skip s = 0
    // and so mark only the five inner joints.
    for (int s = 0; s < sections; ++s) {
        const float z0 = Mathf::Lerp(0.25f, tip, static_cast<float>(s) / sections);
        const float z1 = Mathf::Lerp(0.25f, tip, static_cast<float>(s + 1) / sections);
        addTube(m, z0, z1, blankRadius(z0), blankRadius(z1), st.blank, i < 6 ? 5 : 6,
                9u + static_cast<std::uint32_t>(s));
        if (st.nodes && s > 0)
            addTube(m, z0 - 0.015f, z0 + 0.015f, blankRadius(z0) * 1.3f, blankRadius(z0) * 1.3f, st.wrap, 5, 20u);
    }
    // Guides: more and finer on the better rods, closer together towards the tip.
    const int guides = 4 + i / 2;
    for (int g = 0; g < guides; ++g) {
        const float u = static_cast<float>(g + 1) / (guides + 1);
        // The power curve rises more slowly as u nears 1, which draws the guides together towards
        // the tip. Rod 0 has four, at about 0.82, 1.14, 1.41 and 1.62.
        const float z = Mathf::Lerp(0.45f, tip - 0.06f, 1.f - std::pow(1.f - u, 1.5f));
        const float r = blankRadius(z);
        const float ring = Mathf::Lerp(0.016f, 0.005f, u) * (i < 6 ? 1.15f : 1.f);
        // The ring's centre hangs 1.6 ring radii under the blank's surface, leaving a gap of 0.6
        // above the ring.
        const float drop = r + ring * 1.6f;
        ArtKit::AddSolid(m, ArtKit::FlatRing(ring * 0.7f, ring, ring * 0.35f, 6), TRS({0.f, -drop, z}, kAlongZ),
                         st.guide, 0.04f, 30u);
        // The foot bridges that gap. Its length works out as `ring` plus 2 mm, starting 1 mm
        // inside the blank and ending within the ring, so both ends are joined.
        ArtKit::AddSolid(m, MeshBuilder::Box({ring * 0.25f, drop - r - ring * 0.6f + 0.002f, ring * 0.5f}),
                         TRS({0.f, -(r + drop - ring * 0.6f) * 0.5f, z}), st.guide, 0.04f, 31u);
        addTube(m, z - 0.02f, z + 0.02f, r * 1.18f, r * 1.18f, st.wrap, 6, 32u);
    }
    // Tip-top ring, right at the tip.
    ArtKit::AddSolid(m, ArtKit::FlatRing(0.0025f, 0.0045f, 0.003f, 6), TRS({0.f, -0.0045f, tip - 0.003f}, kAlongZ),
                     st.guide, 0.03f, 33u);
    if (i >= 4)  // a hook keeper above the fore grip
        ArtKit::AddSolid(m, ArtKit::FlatRing(0.003f, 0.005f, 0.002f, 5), TRS({0.f, rb + 0.004f, 0.3f}), st.guide, 0.03f,
                         34u);

    // The spinning reel under the seat: foot, stem, body, spool with line, handle and knob.
    const float reel = 0.03f + 0.0015f * static_cast<float>(i);
    // The body hangs clear of the seat by an amount that grows with the reel. The parts below are
    // placed from this point and sized in multiples of `reel`, so they scale together.
    const Vector3 body{0.f, -rb * 1.55f - reel * 1.7f, 0.035f};
    ArtKit::AddSolid(m, MeshBuilder::Box({reel * 0.35f, reel * 1.4f, reel * 0.5f}),
                     TRS({0.f, body.y * 0.5f - rb * 0.8f, 0.02f}), st.reel, 0.04f, 40u);
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(reel, reel * 0.85f, reel * 1.1f, seg), TRS(body, kAlongZ), st.reel, 0.05f,
                     41u);
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(reel * 0.9f, reel * 0.9f, reel * 0.8f, seg),
                     TRS(body + Vector3{0.f, 0.f, reel * 0.95f}, kAlongZ), st.spool, 0.05f, 42u);
    // The line is narrower than the spool and reaches 0.15 `reel` beyond its front, so it shows as
    // a pale disc there.
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(reel * 0.75f, reel * 0.75f, reel * 0.6f, seg),
                     TRS(body + Vector3{0.f, 0.f, reel * 1.2f}, kAlongZ), C(236, 236, 226), 0.03f, 43u);
    ArtKit::AddSolid(m, MeshBuilder::Box({reel * 1.4f, reel * 0.18f, reel * 0.2f}),
                     TRS(body + Vector3{-reel * 0.95f, -reel * 0.3f, -reel * 0.2f}), st.reel, 0.04f, 44u);
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(reel * 0.2f, reel * 0.2f, reel * 0.5f, 6),
                     TRS(body + Vector3{-reel * 1.7f, -reel * 0.55f, -reel * 0.2f}), i >= 9 ? st.spool : C(30, 30, 30),
                     0.04f, 45u);
    m.name = "Rod " + std::to_string(i);
    m.MarkChanged();
    return m;
}

std::shared_ptr<Mesh> RodArt::RodMesh(int index) {
    // Clamping comes before the key is formed, so out-of-range requests share the end rod's entry
    // and don't add new ones.
    const int i = clampIndex(index);
    return ArtKit::Cached("rod/" + std::to_string(i), [i] { return BuildRodMesh(i); });
}

engine::GameObject* RodArt::BuildRod(int index, engine::GameObject* parent) {
    const int i = clampIndex(index);
    engine::GameObject* rod =
        ArtKit::MeshObject("Rod " + std::to_string(i), RodMesh(i), ArtKit::VertexColorMaterial(), parent);
    engine::GameObject* anchor = engine::GameObject::Create("LineAnchor", rod);
    // The anchor is a child of the rod, so it follows every move and turn of it.
    anchor->transform()->setLocalPosition({0.f, 0.f, TipDistance(i)});
    return rod;
}

}  // namespace game::art
