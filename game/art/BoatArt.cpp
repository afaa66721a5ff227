#include "game/art/BoatArt.h"

#include <cmath>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

Matrix4 TRS(const Vector3& p, const engine::Quaternion& q = Quat::identity, const Vector3& s = Vec3::one) {
    return MeshBuilder::TRS(p, q, s);
}

constexpr float kStern = -1.7f, kBow = 2.1f, kThick = 0.04f, kFloor = 0.22f, kSeat = 0.47f;

// The hull's lines along its length (t = 0 at the transom, 1 at the stem).
float halfBeam(float t) {
    return 0.05f + 0.68f * std::pow(std::sin(Mathf::PI * (0.42f + 0.58f * t)), 0.8f);
}
// The boat floats high: its floorboards lie above the highest wave crests, so no water shows
// inside it.
float sheer(float t) {
    return 0.56f + 0.2f * t * t * t;
}  // gunwale height
// The keel runs level, then sweeps up into the stem over the last third.
float keel(float t) {
    return -0.06f + 0.42f * std::pow(std::max(0.f, t - 0.7f) / 0.3f, 2.f);
}

float zAt(float t) {
    return Mathf::Lerp(kStern, kBow, t);
}

// Half a cross-section from the gunwale down to the keel (x ≥ 0), as fractions of the beam and
// depth: a round-bilged planked hull.
const float kSectionX[] = {1.f, 0.98f, 0.9f, 0.72f, 0.45f, 0.f};
const float kSectionY[] = {1.f, 0.72f, 0.44f, 0.2f, 0.06f, 0.f};
constexpr int kHalf = 6;

std::vector<Vector3> sectionRing(float t) {
    const float b = halfBeam(t), g = sheer(t), k = keel(t), z = zAt(t);
    const float bi = std::max(b - kThick, b * 0.2f);
    std::vector<Vector3> ring;
    // Outer skin from the starboard gunwale down round the keel and up to port...
    for (int i = 0; i < kHalf; ++i) ring.push_back({b * kSectionX[i], k + (g - k) * kSectionY[i], z});
    for (int i = kHalf - 2; i >= 0; --i) ring.push_back({-b * kSectionX[i], k + (g - k) * kSectionY[i], z});
    // ...then the inner skin back from port to starboard, one plank's thickness in.
    for (int i = 0; i < kHalf; ++i)
        ring.push_back({-bi * kSectionX[i], k + kThick + (g - k - kThick) * kSectionY[i], z});
    for (int i = kHalf - 2; i >= 0; --i)
        ring.push_back({bi * kSectionX[i], k + kThick + (g - k - kThick) * kSectionY[i], z});
    return ring;
}

Color paintHull(const Vector3& c, const Vector3& n) {
    const float t = Mathf::InverseLerp(kStern, kBow, c.z);
    const float g = sheer(t), k = keel(t);
    const float fy = (c.y - k) / std::max(g - k, 0.01f);  // 0 at the keel, 1 at the gunwale
    // Inner faces look at the centreline (or up, along the bottom).
    const bool inside = std::fabs(c.x) > 0.05f ? n.x * c.x < 0.f : n.y > 0.f;
    Color col;
    if (n.y > 0.6f && fy > 0.95f) {
        col = ArtKit::Rgb(118, 78, 48);  // gunwale rail
    } else if (std::fabs(n.z) > 0.9f) {
        col = ArtKit::Rgb(170, 120, 74);  // plank ends at the transom and stem
    } else if (inside) {
        col = ArtKit::Shade(ArtKit::Rgb(196, 146, 92), static_cast<int>(fy * 5.f) % 2 == 0 ? 1.f : 0.9f);
    } else if (fy > 0.78f) {
        col = ArtKit::Rgb(240, 236, 224);  // the white top strake
    } else if (fy > 0.2f) {
        col = ArtKit::Rgb(46, 112, 132);
    } else {
        col = ArtKit::Rgb(132, 44, 38);  // below the waterline
    }
    return ArtKit::Shade(col, ArtKit::Jitter(c, 0.035f, 3u));
}

// The inner width of the hull at z and height y (for fitting thwarts and boards).
float innerHalfWidth(float z, float y) {
    const float t = Mathf::InverseLerp(kStern, kBow, z);
    const float b = halfBeam(t) - kThick, g = sheer(t), k = keel(t) + kThick;
    const float fy = Mathf::Clamp01((y - k) / std::max(g - k, 0.01f));
    // Walk the section table to the width at that height.
    for (int i = 0; i + 1 < kHalf; ++i) {
        const float y0 = kSectionY[i], y1 = kSectionY[i + 1];
        if (fy <= y0 && fy >= y1) return b * Mathf::Lerp(kSectionX[i + 1], kSectionX[i], (fy - y1) / (y0 - y1));
    }
    return b * 0.5f;
}

void addOar(Mesh& m, const Vector3& lock, float side) {
    // Shipped: the loom rests in the rowlock, the blade trails aft over the water.
    const Vector3 dir = Vec3::Normalized({side * 0.28f, -0.12f, -1.f});
    const engine::Quaternion q = Quat::LookRotation(dir);
    const Color wood = ArtKit::Rgb(206, 168, 110);
    const Matrix4 at = TRS(lock, q);
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(0.024f, 0.024f, 2.3f, 6),
                     at * TRS({0.f, 0.f, 0.55f}, Quat::AngleAxis(90.f, Vec3::right)), wood, 0.04f, 31u);
    ArtKit::AddSolid(m, MeshBuilder::Box({0.16f, 0.014f, 0.5f}),
                     at * TRS({0.f, 0.f, 1.85f}, Quat::AngleAxis(side * 70.f, Vec3::forward)), ArtKit::Rgb(232, 96, 52),
                     0.04f, 32u);
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(0.03f, 0.03f, 0.22f, 6),
                     at * TRS({0.f, 0.f, -0.66f}, Quat::AngleAxis(90.f, Vec3::right)), ArtKit::Rgb(120, 82, 50), 0.04f,
                     33u);
    // The rowlock it sits in.
    ArtKit::AddSolid(m, ArtKit::FlatRing(0.028f, 0.045f, 0.05f, 6), TRS(lock - Vector3{0.f, 0.03f, 0.f}),
                     ArtKit::Rgb(70, 72, 76), 0.04f, 34u);
}

}  // namespace

Mesh BoatArt::BuildBoatMesh() {
    Mesh m;
    std::vector<std::vector<Vector3>> rings;
    constexpr int kStations = 13;
    for (int i = 0; i < kStations; ++i) {
        const float u = static_cast<float>(i) / (kStations - 1);
        rings.push_back(sectionRing(0.985f * (1.f - std::pow(1.f - u, 1.3f))));
    }
    ArtKit::AddFaceted(m, ArtKit::Loft(rings), Matrix4(1.f), paintHull);

    const Color seat = ArtKit::Rgb(176, 128, 80), dark = ArtKit::Rgb(120, 84, 54);
    // Thwarts: the stern seat where the angler sits, the rowing thwart, the bow seat.
    for (float z : {-1.2f, 0.25f, 1.3f}) {
        const float y = kSeat;
        const float w = innerHalfWidth(z, y) * 2.f;
        const float depth = z < -1.f ? 0.5f : 0.26f;
        ArtKit::AddSolid(m, MeshBuilder::Box({w, 0.04f, depth}), TRS({0.f, y, z}), seat, 0.04f, 11u);
        ArtKit::AddSolid(m, MeshBuilder::Box({0.06f, y - kFloor, 0.06f}), TRS({0.f, (y + kFloor) * 0.5f, z}), dark,
                         0.04f, 12u);
    }
    // Floorboards across the bottom, fitted to the hull's taper.
    for (float z = -1.5f; z < 1.55f; z += 0.3f) {
        const float w = 2.f * std::min(innerHalfWidth(z - 0.15f, kFloor), innerHalfWidth(z + 0.15f, kFloor)) - 0.02f;
        const int k = static_cast<int>((z + 1.5f) / 0.3f + 0.5f);
        ArtKit::AddSolid(m, MeshBuilder::Box({w, 0.03f, 0.28f}), TRS({0.f, kFloor, z}),
                         ArtKit::Shade(ArtKit::Rgb(160, 118, 76), k % 2 == 0 ? 1.f : 0.9f), 0.04f, 13u);
    }
    // The transom board closing the stern.
    {
        std::vector<Vector2> outline;
        const std::vector<Vector3> ring = sectionRing(0.f);
        for (int i = 0; i < 2 * kHalf - 1; ++i) outline.push_back({ring[i].x, ring[i].y});
        ArtKit::AddSolid(m, MeshBuilder::Extrude(outline, 0.05f), TRS({0.f, 0.f, kStern + 0.025f}),
                         ArtKit::Rgb(170, 120, 74), 0.04f, 14u);
    }
    // Ribs rising up the inside of the hull.
    for (float z = -1.45f; z < 1.7f; z += 0.42f) {
        const float t = Mathf::InverseLerp(kStern, kBow, z);
        for (float side : {-1.f, 1.f}) {
            const float y0 = kFloor + 0.02f, y1 = sheer(t) - 0.09f;
            const float x0 = innerHalfWidth(z, y0) - 0.02f, x1 = innerHalfWidth(z, y1) - 0.02f;
            const Vector3 a{side * x0, y0, z}, b{side * x1, y1, z};
            const Vector3 d = b - a;
            ArtKit::AddSolid(
                m, MeshBuilder::Box({0.03f, glm::length(d), 0.05f}),
                TRS((a + b) * 0.5f, Quat::AngleAxis(std::atan2(-d.x, d.y) * Mathf::Rad2Deg, Vec3::forward)), dark,
                0.04f, 15u);
        }
    }
    // Oars in their rowlocks by the rowing thwart.
    for (float side : {-1.f, 1.f}) {
        const float t = Mathf::InverseLerp(kStern, kBow, 0.55f);
        addOar(m, {side * (halfBeam(t) - 0.01f), sheer(t) + 0.06f, 0.55f}, side);
    }
    // A tackle box and a coil of rope in the bottom, a ring bolt on the stem.
    ArtKit::AddSolid(m, MeshBuilder::Box({0.36f, 0.16f, 0.22f}),
                     TRS({-0.3f, kFloor + 0.095f, -0.55f}, Quat::AngleAxis(12.f, Vec3::up)), ArtKit::Rgb(52, 120, 70),
                     0.04f, 21u);
    ArtKit::AddSolid(m, MeshBuilder::Box({0.37f, 0.03f, 0.23f}),
                     TRS({-0.3f, kFloor + 0.19f, -0.55f}, Quat::AngleAxis(12.f, Vec3::up)), ArtKit::Rgb(40, 96, 56),
                     0.04f, 22u);
    ArtKit::AddSolid(m, ArtKit::FlatRing(0.1f, 0.17f, 0.06f, 9), TRS({0.05f, kFloor + 0.015f, 1.35f}),
                     ArtKit::Rgb(214, 196, 150), 0.06f, 23u);
    ArtKit::AddSolid(m, ArtKit::FlatRing(0.03f, 0.045f, 0.015f, 6),
                     TRS({0.f, sheer(1.f) - 0.1f, kBow - 0.03f}, Quat::AngleAxis(90.f, Vec3::right)),
                     ArtKit::Rgb(70, 72, 76), 0.04f, 24u);
    m.name = "Boat";
    m.MarkChanged();
    return m;
}

std::shared_ptr<Mesh> BoatArt::BoatMesh() {
    return ArtKit::Cached("boat", [] { return BuildBoatMesh(); });
}

engine::GameObject* BoatArt::BuildBoat(engine::GameObject* parent) {
    return ArtKit::MeshObject("Boat", BoatMesh(), ArtKit::VertexColorMaterial(), parent);
}

}  // namespace game::art
