/*
 * Puts a spool, its winding and a loose end of line into one mesh, coloured from a table with one
 * row per line. BuildSpool takes the mesh from SpoolMesh, which runs BuildSpoolMesh through a
 * cache. Each of them clamps the index first, so names, cache key and table row agree.
 */
#include "game/art/SpoolArt.h"

#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"
#include "game/art/HookArt.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

int clampIndex(int i) {
    return Mathf::Clamp(i, 0, SpoolArt::kSpoolCount - 1);
}

struct SpoolStyle {
    Color spool, line, stripe;
    float stripes;  // bands of the winding per metre of height (0: one colour)
};

// The row number is the line's index. Where stripes is 0 the stripe colour is not used.
const SpoolStyle kStyles[SpoolArt::kSpoolCount] = {
    {ArtKit::Rgb(150, 104, 62), ArtKit::Rgb(228, 168, 120), ArtKit::Rgb(228, 168, 120), 0.f},  // rubber on wood
    {ArtKit::Rgb(238, 240, 246), ArtKit::Rgb(56, 150, 224), ArtKit::Rgb(120, 196, 240), 0.f},  // sea mono
    {ArtKit::Rgb(36, 38, 44), ArtKit::Rgb(70, 164, 84), ArtKit::Rgb(44, 110, 56), 90.f},       // braid
    {ArtKit::Rgb(210, 52, 44), ArtKit::Rgb(244, 198, 44), ArtKit::Rgb(196, 150, 24), 60.f},    // kevlar
};

}  // namespace

Mesh SpoolArt::BuildSpoolMesh(int index) {
    const int i = clampIndex(index);
    const SpoolStyle& s = kStyles[i];
    Mesh m;
    // The spool: two flanges on a core, a solid of revolution.
    const std::vector<Vector2> spool{{0.f, 0.f},      {0.15f, 0.f},   {0.15f, 0.03f}, {0.065f, 0.03f},
                                     {0.065f, 0.19f}, {0.15f, 0.19f}, {0.15f, 0.22f}, {0.f, 0.22f}};
    ArtKit::AddSolid(m, MeshBuilder::Lathe(spool, 16), Matrix4(1.f), s.spool, 0.04f,
                     50u + static_cast<std::uint32_t>(i));
    // The winding, slightly barrelled, in bands for the braided lines.
    const std::vector<Vector2> winding{{0.f, 0.031f},   {0.124f, 0.031f}, {0.131f, 0.07f}, {0.133f, 0.11f},
                                       {0.131f, 0.15f}, {0.124f, 0.189f}, {0.f, 0.189f}};
    // The winding stops 1 mm short of each flange (0.031 against 0.03, 0.189 against 0.19), so the
    // surfaces never coincide and flicker.
    ArtKit::AddFaceted(m, MeshBuilder::Lathe(winding, 16), Matrix4(1.f), [&s](const Vector3& c, const Vector3&) {
        // Bands count up from y = 0 and odd ones take the stripe colour: at 60 per metre, y = 0.11
        // gives 6.6, cut to 6, the line colour; y = 0.12 gives 7.2, cut to 7, the stripe.
        const bool band = s.stripes > 0.f && static_cast<int>(c.y * s.stripes) % 2 == 1;
        return ArtKit::Shade(band ? s.stripe : s.line, ArtKit::Jitter(c, 0.03f, 60u));
    });
    // The loose end, off the winding and down to the ground.
    const std::vector<Vector3> end{{0.128f, 0.1f, 0.f},
                                   {0.17f, 0.08f, 0.03f},
                                   {0.21f, 0.04f, 0.07f},
                                   {0.25f, 0.006f, 0.12f},
                                   {0.3f, 0.006f, 0.17f}};
    // The wire starts at radius 0.128, just inside the winding's surface at that height, so no gap
    // shows where it leaves.
    ArtKit::AddSolid(m, HookArt::Wire(end, 0.005f, 0.005f, 5), Matrix4(1.f), s.line, 0.02f, 70u);
    m.name = "Spool" + std::to_string(i);
    m.MarkChanged();
    return m;
}

std::shared_ptr<Mesh> SpoolArt::SpoolMesh(int index) {
    const int i = clampIndex(index);
    // The key uses the clamped index: 9 becomes 3 and shares the entry "spool3".
    return ArtKit::Cached("spool" + std::to_string(i), [i] { return BuildSpoolMesh(i); });
}

engine::GameObject* SpoolArt::BuildSpool(int index, engine::GameObject* parent) {
    const int i = clampIndex(index);
    return ArtKit::MeshObject("Line " + std::to_string(i), SpoolMesh(i), ArtKit::VertexColorMaterial(), parent);
}

}  // namespace game::art
