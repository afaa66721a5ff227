/*
 * Assembles scenery from simple solids, each placed by the pose `at` times a local offset and
 * appended, already coloured, to the caller's mesh. Nothing is kept between calls: variation comes
 * from hashing a seed with a small draw number, so the same arguments give the same piece again.
 * Within a function each property has its own draw numbers, and loops add their index to them, so
 * changing one number reshuffles one property. AddSolid gives a part one base colour, while
 * AddFaceted asks a callback for the colour at a point with a normal.
 */
#include "game/art/PropArt.h"

#include <cmath>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;
using engine::Quaternion;

namespace {

Matrix4 TRS(const Vector3& p, const Quaternion& q = Quat::identity, const Vector3& s = Vec3::one) {
    return MeshBuilder::TRS(p, q, s);
}

const Color kBark = ArtKit::Rgb(104, 74, 48);
const Color kWood = ArtKit::Rgb(150, 112, 72);
const Color kWoodDark = ArtKit::Rgb(112, 82, 52);

}  // namespace

// Stacks three shrinking cones over a short trunk. Each tier starts 55% of the way up the one
// below, so the needles overlap and no trunk shows between them. For height 10 the tiers start at
// 1.54, 3.85 and 5.72 and are 4.2, 3.4 and 2.6 tall.
void PropArt::AddPine(Mesh& dst, const Matrix4& at, float height, bool snow, std::uint32_t seed, bool distant) {
    const float trunkH = height * 0.22f;
    // The trunk shows only as a short dark stroke under the needles: a few sides do.
    ArtKit::AddSolid(dst, MeshBuilder::Cylinder(height * 0.045f, height * 0.03f, trunkH, distant ? 3 : 4),
                     at * TRS({0.f, trunkH * 0.5f, 0.f}), kBark, 0.06f, seed);
    const int sides = distant ? 5 : 6;
    // One draw moves red and green together, from (32, 78) to (48, 106), so trees vary between
    // dark and light green without changing family.
    const float hue = ArtKit::HashRange(-1.f, 1.f, seed, 1u);
    const Color green = ArtKit::Rgb(40 + static_cast<int>(hue * 8.f), 92 + static_cast<int>(hue * 14.f), 52);
    const Color snowC = ArtKit::Rgb(238, 244, 252);
    constexpr int kTiers = 3;
    float base = trunkH * 0.7f;
    for (int i = 0; i < kTiers; ++i) {
        const float t = static_cast<float>(i) / kTiers;
        const float tierH = height * (0.42f - 0.08f * static_cast<float>(i));
        const float radius = height * (0.26f - 0.06f * static_cast<float>(i));
        // A six-sided cone looks the same again after 60 degrees, so this range covers every
        // distinct turn. The spin keeps the edges of the tiers from lining up.
        const float spin = ArtKit::HashRange(0.f, 60.f, seed, 10u + static_cast<std::uint32_t>(i));
        const Matrix4 m = at * TRS({0.f, base + tierH * 0.5f, 0.f}, Quat::AngleAxis(spin, Vec3::up));
        ArtKit::AddSolid(dst, MeshBuilder::Cone(radius, tierH, sides), m, ArtKit::Shade(green, 0.9f + 0.25f * t), 0.07f,
                         seed);
        // The cap reuses the tier's matrix, spin included, so its facets follow the needles. Its
        // base sits 0.43 of the way up the tier, where the needles are 0.57 of `radius` wide; the
        // cap's 0.68 keeps it outside them.
        if (snow) {
            // A white cap over the top of the tier, standing a little proud of the needles.
            const float capH = tierH * 0.6f;
            ArtKit::AddSolid(dst, MeshBuilder::Cone(radius * 0.68f, capH, sides),
                             m * TRS({0.f, tierH * 0.5f - capH * 0.5f + tierH * 0.03f, 0.f}), snowC, 0.04f, seed);
        }
        base += tierH * 0.55f;
    }
}

// The crown is a lumpy rock shape stretched upwards by a quarter. Its centre is only 0.55 r above
// the trunk's top, less than its own half height, so the trunk ends inside the leaves.
void PropArt::AddBroadleaf(Mesh& dst, const Matrix4& at, float height, std::uint32_t seed, bool distant) {
    const float trunkH = height * 0.45f;
    ArtKit::AddSolid(dst, MeshBuilder::Cylinder(height * 0.06f, height * 0.04f, trunkH, distant ? 3 : 4),
                     at * TRS({0.f, trunkH * 0.5f, 0.f}), kBark, 0.06f, seed);
    const float hue = ArtKit::HashRange(0.f, 1.f, seed, 2u);
    const Color leaf = ArtKit::Mix(ArtKit::Rgb(78, 138, 50), ArtKit::Rgb(128, 160, 58), hue);
    const float r = height * 0.32f;
    // Chunky crowns: big flat facets read better from across the lake than many small ones.
    ArtKit::AddSolid(dst, distant ? ArtKit::Rock(r, seed, 5, 3) : ArtKit::Rock(r, seed, 6, 4),
                     at * TRS({0.f, trunkH + r * 0.55f, 0.f}, Quat::identity, {1.f, 1.25f, 1.f}), leaf, 0.09f, seed);
    // About six near trees in ten get a smaller, darker second lump, set 0.6 r off the trunk in a
    // random direction. Its seed is shifted so it doesn't repeat the main crown's shape.
    if (!distant && ArtKit::Hash01(seed, 3u) < 0.6f) {
        const float r2 = r * 0.7f;
        const float a = ArtKit::HashRange(0.f, 6.283f, seed, 4u);
        ArtKit::AddSolid(dst, ArtKit::Rock(r2, seed + 7u, 5, 3),
                         at * TRS({std::sin(a) * r * 0.6f, trunkH + r * 0.2f, std::cos(a) * r * 0.6f}),
                         ArtKit::Shade(leaf, 0.9f), 0.09f, seed + 1u);
    }
}

void PropArt::AddReeds(Mesh& dst, const Matrix4& at, std::uint32_t seed) {
    // From the boat a clump is a few strokes against the shore: a handful of blades make it.
    const int blades = 5 + static_cast<int>(ArtKit::Hash01(seed, 1u) * 3.f);
    for (int i = 0; i < blades; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const float a = ArtKit::HashRange(0.f, 6.283f, seed, 10u + k), d = ArtKit::HashRange(0.f, 1.6f, seed, 20u + k);
        const float h = ArtKit::HashRange(1.6f, 2.8f, seed, 30u + k);
        const Vector3 p{std::sin(a) * d, -0.3f, std::cos(a) * d};
        const Quaternion lean =
            Quat::Euler(ArtKit::HashRange(-9.f, 9.f, seed, 40u + k), 0.f, ArtKit::HashRange(-9.f, 9.f, seed, 50u + k));
        const Color c = ArtKit::Mix(ArtKit::Rgb(92, 130, 52), ArtKit::Rgb(150, 160, 74), ArtKit::Hash01(seed, 60u + k));
        // The half-height lift is applied inside the lean, so each blade tilts about its foot at y
        // = -0.3 and not about its middle. The cattail head uses the same lean and therefore stays
        // on its stalk.
        ArtKit::AddSolid(dst, MeshBuilder::Cone(0.06f, h, 3), at * TRS(p, lean) * TRS({0.f, h * 0.5f, 0.f}), c, 0.05f,
                         seed);
        if (i % 3 == 0) {  // a cattail head part way up
            ArtKit::AddSolid(dst, MeshBuilder::Cylinder(0.05f, 0.05f, 0.28f, 3),
                             at * TRS(p, lean) * TRS({0.f, h * 0.72f, 0.f}), ArtKit::Rgb(106, 70, 42), 0.05f, seed);
        }
    }
}

// The pad's upper face is at y = 0.075 and the flower's base at 0.07, so the flower sits slightly
// into the pad with no gap. Roughly a third of the seeds get one.
void PropArt::AddLilyPad(Mesh& dst, const Matrix4& at, std::uint32_t seed) {
    const float r = ArtKit::HashRange(0.25f, 0.45f, seed, 1u);
    ArtKit::AddSolid(dst, MeshBuilder::Cylinder(r, r, 0.03f, 7), at * TRS({0.f, 0.06f, 0.f}), ArtKit::Rgb(70, 128, 54),
                     0.06f, seed);
    if (ArtKit::Hash01(seed, 2u) < 0.35f)
        ArtKit::AddSolid(dst, MeshBuilder::Cone(0.1f, 0.12f, 5), at * TRS({0.f, 0.13f, 0.f}),
                         ArtKit::Rgb(246, 214, 230), 0.04f, seed);
}

// The centre is raised by only a fifth of the radius, leaving much of the stone below ground.
// Facets whose normal is within about 53 degrees of straight up (n.y above 0.6) count as tops.
void PropArt::AddRock(Mesh& dst, const Matrix4& at, float radius, const Color& color, std::uint32_t seed) {
    ArtKit::AddFaceted(dst, ArtKit::Rock(radius, seed, 7, 5), at * TRS({0.f, radius * 0.2f, 0.f}),
                       [&](const Vector3& c, const Vector3& n) {
                           // Tops catch moss or snow a little lighter than the flanks.
                           const float k = n.y > 0.6f ? 1.08f : 0.94f;
                           return ArtKit::Shade(color, k * ArtKit::Jitter(c, 0.08f, seed));
                       });
}

// Planks are laid at a pitch of 0.36 m and only whole ones are placed: a 10 m pier gets 27,
// covering 9.72 m. The bench is measured back from the far end, so a pier under about 1.4 m would
// push it past the land end. The hash seeds are fixed, so piers share one plank pattern.
void PropArt::AddPier(Mesh& dst, const Matrix4& at, float length) {
    constexpr float kWidth = 2.2f, kDeck = 0.7f, kPlank = 0.32f;
    const int planks = static_cast<int>(length / (kPlank + 0.04f));
    for (int i = 0; i < planks; ++i) {
        const float z = (static_cast<float>(i) + 0.5f) * (kPlank + 0.04f);
        const float jitterY = ArtKit::HashRange(-0.015f, 0.015f, 77u, static_cast<std::uint32_t>(i));
        const Color c = ArtKit::Shade(kWood, ArtKit::HashRange(0.86f, 1.1f, 78u, static_cast<std::uint32_t>(i)));
        ArtKit::AddSolid(dst, MeshBuilder::Box({kWidth, 0.08f, kPlank}), at * TRS({0.f, kDeck + jitterY, z}), c, 0.03f,
                         static_cast<std::uint32_t>(i));
    }
    // Stringers under the planks and posts down into the lake bed.
    for (float x : {-kWidth * 0.4f, kWidth * 0.4f}) {
        // The stringer's top is at 0.66, exactly the underside of a plank before its height jitter
        // of up to 15 mm.
        ArtKit::AddSolid(dst, MeshBuilder::Box({0.14f, 0.16f, length}), at * TRS({x, kDeck - 0.12f, length * 0.5f}),
                         kWoodDark, 0.03f, 5u);
        // Posts run from y = -2.4 to 0.8, so their heads stand a little above the deck. The factor
        // 1.1 moves them outwards from the stringers.
        for (float z = 0.4f; z < length; z += 2.4f)
            ArtKit::AddSolid(dst, MeshBuilder::Cylinder(0.11f, 0.11f, 3.2f, 5), at * TRS({x * 1.1f, kDeck - 1.5f, z}),
                             kWoodDark, 0.05f, 6u);
    }
    // A mooring post and a bench at the far end.
    ArtKit::AddSolid(dst, MeshBuilder::Cylinder(0.12f, 0.12f, 1.0f, 6),
                     at * TRS({kWidth * 0.5f, kDeck + 0.4f, length - 0.3f}), kWoodDark, 0.05f, 7u);
    ArtKit::AddSolid(dst, MeshBuilder::Box({1.4f, 0.07f, 0.4f}), at * TRS({-0.4f, kDeck + 0.45f, length - 1.2f}), kWood,
                     0.04f, 8u);
    // The legs run from 0.72 to 1.14, ending inside both the deck and the seat so that no crack
    // shows at either joint.
    for (float x : {-1.0f, 0.2f})
        ArtKit::AddSolid(dst, MeshBuilder::Box({0.08f, 0.42f, 0.3f}), at * TRS({x, kDeck + 0.23f, length - 1.2f}),
                         kWoodDark, 0.04f, 9u);
}

void PropArt::AddCabin(Mesh& dst, const Matrix4& at) {
    constexpr float kW = 6.f, kD = 4.6f, kLog = 0.32f;
    constexpr int kLogs = 8;
    const float wallH = kLog * kLogs;
    // Log walls: each course a little darker or lighter, the ends crossing at the corners.
    for (int i = 0; i < kLogs; ++i) {
        // The 0.3 offset starts the lowest log on top of the stone footing. The eight courses then
        // end at 2.86, which is the `roofY` used further down.
        const float y = (static_cast<float>(i) + 0.5f) * kLog + 0.3f;
        const Color c = ArtKit::Shade(ArtKit::Rgb(132, 92, 56), i % 2 == 0 ? 1.f : 0.86f);
        for (float s : {-1.f, 1.f}) {
            // Logs are 5% thinner than their pitch, which leaves a dark line between courses. The
            // extra 0.5 m of length carries each end 9 cm past the outer face of the crossing
            // wall.
            ArtKit::AddSolid(dst, MeshBuilder::Box({kW + 0.5f, kLog * 0.95f, kLog}), at * TRS({0.f, y, s * kD * 0.5f}),
                             c, 0.04f, static_cast<std::uint32_t>(i));
            ArtKit::AddSolid(dst, MeshBuilder::Box({kLog, kLog * 0.95f, kD + 0.5f}), at * TRS({s * kW * 0.5f, y, 0.f}),
                             ArtKit::Shade(c, 0.95f), 0.04f, static_cast<std::uint32_t>(i) + 50u);
        }
    }
    // Stone footing.
    ArtKit::AddSolid(dst, MeshBuilder::Box({kW + 0.3f, 0.4f, kD + 0.3f}), at * TRS({0.f, 0.1f, 0.f}),
                     ArtKit::Rgb(120, 118, 112), 0.05f, 3u);
    // Roof: two slanted boards and the gable triangles.
    const float roofY = wallH + 0.3f, pitch = 32.f;
    // `half` is the level distance from ridge to eave, including a 0.5 m overhang, and `slope` is
    // the board length that covers it at this pitch: 2.8 / cos 32° gives about 3.3 m.
    const float half = kD * 0.5f + 0.5f, slope = half / std::cos(pitch * Mathf::Deg2Rad);
    const Color roof = ArtKit::Rgb(92, 60, 46);
    for (float s : {-1.f, 1.f}) {
        // A board is placed by its middle, so it goes half way out and half way up: 1.4 m along z
        // and about 0.87 m above `roofY`. The sign of `s` tips each board's outer edge down, and
        // the two meet at z = 0.
        const float rise = std::tan(pitch * Mathf::Deg2Rad) * half * 0.5f;
        ArtKit::AddSolid(dst, MeshBuilder::Box({kW + 1.0f, 0.18f, slope}),
                         at * TRS({0.f, roofY + rise, s * half * 0.5f}, Quat::AngleAxis(s * pitch, Vec3::right)), roof,
                         0.06f, 11u);
    }
    const float peak = std::tan(pitch * Mathf::Deg2Rad) * (kD * 0.5f);
    const std::vector<Vector2> gable{{-kD * 0.5f, 0.f}, {kD * 0.5f, 0.f}, {0.f, peak}};
    for (float s : {-1.f, 1.f})
        ArtKit::AddSolid(dst, ArtKit::Plate(gable, 0.25f), at * TRS({s * kW * 0.5f, roofY, 0.f}),
                         ArtKit::Rgb(120, 84, 52), 0.04f, 12u);
    // Door and two warm windows on the front, a chimney on the roof.
    ArtKit::AddSolid(dst, MeshBuilder::Box({1.0f, 1.9f, 0.12f}), at * TRS({0.9f, 1.25f, kD * 0.5f + 0.16f}),
                     ArtKit::Rgb(70, 46, 30), 0.03f, 13u);
    for (float x : {-1.6f}) {
        ArtKit::AddSolid(dst, MeshBuilder::Box({1.0f, 0.8f, 0.1f}), at * TRS({x, 1.6f, kD * 0.5f + 0.17f}),
                         ArtKit::Rgb(255, 214, 120), 0.02f, 14u);
        ArtKit::AddSolid(dst, MeshBuilder::Box({1.2f, 0.12f, 0.2f}), at * TRS({x, 1.14f, kD * 0.5f + 0.2f}),
                         ArtKit::Rgb(90, 60, 38), 0.03f, 15u);
    }
    // This window is in the +x wall, so its thin side lies along x. Like the front one it stands 6
    // cm proud of the logs, which keeps it from being buried in them.
    ArtKit::AddSolid(dst, MeshBuilder::Box({0.1f, 0.7f, 0.9f}), at * TRS({kW * 0.5f + 0.17f, 1.6f, 0.f}),
                     ArtKit::Rgb(255, 214, 120), 0.02f, 16u);
    // The chimney starts at the wall tops, below the roof boards, and passes up through the rear
    // slope, so the slanted joint needs no fitting.
    ArtKit::AddSolid(dst, MeshBuilder::Box({0.7f, 2.4f, 0.7f}), at * TRS({-kW * 0.3f, roofY + 1.2f, -0.6f}),
                     ArtKit::Rgb(128, 124, 118), 0.08f, 17u);
    // A woodpile by the wall.
    for (int i = 0; i < 6; ++i) {
        const float x = kW * 0.5f + 0.6f, y = 0.15f + 0.22f * static_cast<float>(i / 3);
        const float z = -1.0f + 0.25f * static_cast<float>(i % 3) + (i / 3 == 1 ? 0.12f : 0.f);
        ArtKit::AddSolid(dst, MeshBuilder::Cylinder(0.12f, 0.12f, 1.2f, 5),
                         at * TRS({x, y, z}, Quat::AngleAxis(90.f, Vec3::right)), ArtKit::Rgb(150, 110, 70), 0.06f,
                         20u + static_cast<std::uint32_t>(i));
    }
}

void PropArt::AddLighthouse(Mesh& dst, const Matrix4& at) {
    constexpr float kHeight = 14.f;
    constexpr int kBands = 7;
    // The profile starts and ends on the axis, which closes the tower at the bottom and top. It
    // has a ring at each band border, every 2 m, so no wall facet spans two colours.
    std::vector<Vector2> profile{{0.f, 0.f}};
    for (int i = 0; i <= kBands; ++i) {
        const float t = static_cast<float>(i) / kBands;
        profile.push_back({Mathf::Lerp(2.3f, 1.4f, t), t * kHeight});
    }
    profile.push_back({0.f, kHeight});
    const Color red = ArtKit::Rgb(206, 52, 46), white = ArtKit::Rgb(244, 242, 236);
    // The callback's point already includes `at`, so it is taken back into tower space before its
    // height is read; otherwise a raised or tilted tower would get shifted stripes. This needs an
    // invertible `at`. A local height of 5 gives 5 / 2 = 2.5, band 2, which is white.
    ArtKit::AddFaceted(dst, MeshBuilder::Lathe(profile, 12), at, [&](const Vector3& c, const Vector3&) {
        const Vector3 local = Vector3(glm::inverse(at) * engine::Vector4(c, 1.f));
        const int band = static_cast<int>(local.y / (kHeight / kBands));
        return ArtKit::Shade(band % 2 == 0 ? white : red, ArtKit::Jitter(c, 0.03f, 3u));
    });
    // Gallery, lamp room, roof and a door.
    ArtKit::AddSolid(dst, MeshBuilder::Cylinder(2.1f, 2.1f, 0.3f, 12), at * TRS({0.f, kHeight + 0.15f, 0.f}),
                     ArtKit::Rgb(50, 52, 56), 0.03f, 4u);
    ArtKit::AddSolid(dst, ArtKit::FlatRing(1.8f, 2.0f, 0.7f, 12), at * TRS({0.f, kHeight + 0.3f, 0.f}),
                     ArtKit::Rgb(60, 62, 66), 0.03f, 5u);
    // The upper parts stack by height above the tower: gallery floor 0 to 0.3, lamp room 0.3 to
    // 2.0, roof 2.0 to 3.4. Changing one height means moving those above it.
    ArtKit::AddSolid(dst, MeshBuilder::Cylinder(1.05f, 1.05f, 1.7f, 8), at * TRS({0.f, kHeight + 1.15f, 0.f}),
                     ArtKit::Rgb(255, 236, 150), 0.02f, 6u);
    ArtKit::AddSolid(dst, MeshBuilder::Cone(1.4f, 1.4f, 8), at * TRS({0.f, kHeight + 2.7f, 0.f}), red, 0.03f, 7u);
    ArtKit::AddSolid(dst, MeshBuilder::Sphere(0.22f, 6, 4), at * TRS({0.f, kHeight + 3.5f, 0.f}),
                     ArtKit::Rgb(50, 52, 56), 0.03f, 8u);
    ArtKit::AddSolid(dst, MeshBuilder::Box({0.9f, 1.8f, 0.2f}), at * TRS({0.f, 0.9f, -2.25f}), ArtKit::Rgb(60, 72, 92),
                     0.03f, 9u);
    // The keeper's hut.
    const Matrix4 hut = at * TRS({3.6f, 0.f, -1.5f}, Quat::AngleAxis(20.f, Vec3::up));
    ArtKit::AddSolid(dst, MeshBuilder::Box({3.4f, 2.4f, 2.6f}), hut * TRS({0.f, 1.2f, 0.f}), white, 0.04f, 10u);
    const std::vector<Vector2> roofOutline{{-1.6f, 0.f}, {1.6f, 0.f}, {0.f, 1.3f}};
    // The triangle is drawn in x and y and thickened along z, so a quarter turn is needed to run
    // the ridge along the hut's long side. It overhangs the walls by 0.2 m at the ends and 0.3 m
    // at the eaves.
    ArtKit::AddSolid(dst, ArtKit::Plate(roofOutline, 3.8f),
                     hut * TRS({0.f, 2.4f, 0.f}, Quat::AngleAxis(90.f, Vec3::up)), red, 0.05f, 11u);
    ArtKit::AddSolid(dst, MeshBuilder::Box({0.8f, 0.7f, 0.1f}), hut * TRS({0.5f, 1.4f, 1.33f}),
                     ArtKit::Rgb(90, 130, 170), 0.02f, 12u);
}

void PropArt::AddIceFloe(Mesh& dst, const Matrix4& at, float size, std::uint32_t seed) {
    std::vector<Vector2> outline;
    constexpr int kCorners = 8;
    for (int i = 0; i < kCorners; ++i) {
        const float a = Mathf::PI * 2.f * static_cast<float>(i) / kCorners;
        // `size` is the largest radius, and a corner may be drawn in to 0.55 of it. The angles
        // only ever increase, so the outline can't cross itself however the radii fall.
        const float r = size * ArtKit::HashRange(0.55f, 1.f, seed, static_cast<std::uint32_t>(i));
        outline.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    Mesh slab = MeshBuilder::Extrude(outline, 0.35f);
    // Lay the extrusion flat: its depth becomes the floe's thickness.
    MeshBuilder::Transform(slab, TRS(Vec3::zero, Quat::AngleAxis(90.f, Vec3::right)));
    ArtKit::AddFaceted(dst, slab, at * TRS({0.f, 0.06f, 0.f}), [&](const Vector3& c, const Vector3& n) {
        const Color top = ArtKit::Rgb(246, 250, 255), side = ArtKit::Rgb(170, 210, 232);
        return ArtKit::Shade(n.y > 0.5f ? top : side, ArtKit::Jitter(c, 0.03f, seed));
    });
}

// The parts overlap by a few centimetres to hide the joints: float -0.2 to 0.5, column 0.45 to
// 1.75, cone from 1.725. The float therefore reaches 0.2 m below y = 0.
void PropArt::AddBuoy(Mesh& dst, const Matrix4& at) {
    const Color red = ArtKit::Rgb(214, 48, 40), white = ArtKit::Rgb(240, 240, 236);
    ArtKit::AddSolid(dst, MeshBuilder::Cylinder(0.55f, 0.45f, 0.7f, 8), at * TRS({0.f, 0.15f, 0.f}), red, 0.04f, 1u);
    ArtKit::AddSolid(dst, MeshBuilder::Cylinder(0.2f, 0.12f, 1.3f, 6), at * TRS({0.f, 1.1f, 0.f}), white, 0.04f, 2u);
    ArtKit::AddSolid(dst, MeshBuilder::Cone(0.3f, 0.45f, 6), at * TRS({0.f, 1.95f, 0.f}), red, 0.04f, 3u);
}

void PropArt::AddCloud(Mesh& dst, const Matrix4& at, float size, const Color& color, std::uint32_t seed) {
    const int puffs = 3 + static_cast<int>(ArtKit::Hash01(seed, 1u) * 3.f);
    for (int i = 0; i < puffs; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // Centres the row on the pose: four puffs of a size 10 cloud land at -4.5, -1.5, 1.5 and
        // 4.5. Even the smallest puffs are wider than this spacing, so neighbours merge.
        const float x = (static_cast<float>(i) - (puffs - 1) * 0.5f) * size * 0.3f;
        const float r = size * ArtKit::HashRange(0.22f, 0.36f, seed, 10u + k);
        ArtKit::AddFaceted(dst, ArtKit::Rock(r, seed + k, 7, 4),
                           at * TRS({x, r * 0.3f, ArtKit::HashRange(-0.1f, 0.1f, seed, 20u + k) * size}, Quat::identity,
                                    {1.2f, 0.8f, 1.f}),
                           [&](const Vector3& c, const Vector3& n) {
                               // Lit from above, shaded grey-blue underneath.
                               const float k2 = 0.82f + 0.18f * Mathf::Clamp01(n.y * 0.5f + 0.5f);
                               return ArtKit::Shade(color, k2 * ArtKit::Jitter(c, 0.02f, seed));
                           });
    }
}

}  // namespace game::art
