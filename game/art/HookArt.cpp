#include "game/art/HookArt.h"

#include <cmath>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

int clampIndex(int i) {
    return Mathf::Clamp(i, 0, HookArt::kHookCount - 1);
}

// Points on a circle of `r` around `c` in the x-y plane, from angle a0 to a1 (degrees).
std::vector<Vector3> Arc(const Vector3& c, float r, float a0, float a1, int steps) {
    std::vector<Vector3> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        out.push_back(c + Vector3(std::cos(a) * r, std::sin(a) * r, 0.f));
    }
    return out;
}

struct HookStyle {
    float wire;       // the wire's radius
    float bend;       // the bend's radius
    float shankTop;   // where the shank meets the eye
    float eye;        // the eye's radius (0: a nail's flat head instead)
    float pointRise;  // how far the point climbs above the bend's centre
    bool barb;
    Color metal;
};

// One J: from the shank's foot at (0, bend) round the bend and up to the point, with its barb;
// turned by `yaw` degrees about the shank.
void AddBend(Mesh& m, const HookStyle& s, float yaw, std::uint32_t seed) {
    const Matrix4 turn = MeshBuilder::TRS(Vec3::zero, Quat::AngleAxis(yaw, Vec3::up));
    const Vector3 centre(-s.bend, s.bend + s.wire, 0.f);
    std::vector<Vector3> path = Arc(centre, s.bend, 0.f, -180.f, 10);
    path.insert(path.begin(), Vector3(0.f, s.bend + s.wire + 0.02f, 0.f));
    ArtKit::AddSolid(m, HookArt::Wire(path, s.wire, s.wire), turn, s.metal, 0.04f, seed);
    // The point: up from the bend's far side, sharpening to nothing.
    const Vector3 foot = path.back();
    const Vector3 tip = foot + Vector3(0.012f, s.pointRise, 0.f);
    ArtKit::AddSolid(m, HookArt::Wire({foot, (foot + tip) * 0.5f, tip}, s.wire, 0.f), turn, s.metal, 0.04f, seed + 1);
    if (s.barb) {
        // Behind the point, a spike leaning back towards the bend: what keeps the fish on.
        const Vector3 from = tip + Vector3(-0.003f, -s.pointRise * 0.35f, 0.f);
        const Vector3 to = from + Vector3(s.wire * 3.2f, -s.wire * 4.f, 0.f);
        ArtKit::AddSolid(m, HookArt::Wire({from, to}, s.wire * 0.9f, 0.f), turn, ArtKit::Shade(s.metal, 1.08f), 0.03f,
                         seed + 2);
    }
}

void AddShankAndEye(Mesh& m, const HookStyle& s) {
    const Vector3 foot(0.f, s.bend + s.wire + 0.02f, 0.f), top(0.f, s.shankTop, 0.f);
    ArtKit::AddSolid(m, HookArt::Wire({foot, top}, s.wire, s.wire), Matrix4(1.f), s.metal, 0.04f, 11u);
    if (s.eye > 0.f) {
        // A ring on top of the shank, nearly closed where the wire was bent round.
        const Vector3 c = top + Vector3(0.f, s.eye, 0.f);
        ArtKit::AddSolid(m, HookArt::Wire(Arc(c, s.eye, -80.f, 250.f, 16), s.wire * 0.85f, s.wire * 0.85f),
                         Matrix4(1.f), s.metal, 0.04f, 12u);
    } else {
        // A nail's flat head.
        ArtKit::AddSolid(m, MeshBuilder::Cylinder(s.wire * 2.6f, s.wire * 2.6f, s.wire * 1.2f, 10),
                         MeshBuilder::TRS(top + Vector3(0.f, s.wire * 0.6f, 0.f)), ArtKit::Shade(s.metal, 0.9f), 0.04f,
                         13u);
    }
}

}  // namespace

Mesh HookArt::Wire(const std::vector<Vector3>& path, float radius, float endRadius, int sides) {
    std::vector<std::vector<Vector3>> rings;
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 a = path[i == 0 ? 0 : i - 1], b = path[i + 1 < n ? i + 1 : n - 1];
        Vector3 t = b - a;
        t = glm::length(t) > 1e-6f ? glm::normalize(t) : Vec3::up;
        // Hooks bend in the x-y plane: z is across the wire unless the wire runs along z.
        Vector3 ref = std::abs(t.z) < 0.9f ? Vector3(0.f, 0.f, 1.f) : Vector3(1.f, 0.f, 0.f);
        const Vector3 u = glm::normalize(glm::cross(ref, t));
        const Vector3 v = glm::cross(t, u);
        const float r =
            n > 1 ? Mathf::Lerp(radius, endRadius, static_cast<float>(i) / static_cast<float>(n - 1)) : radius;
        std::vector<Vector3> ring;
        for (int k = 0; k < sides; ++k) {
            const float ang = 2.f * Mathf::PI * static_cast<float>(k) / static_cast<float>(sides);
            ring.push_back(path[i] + (u * std::cos(ang) + v * std::sin(ang)) * r);
        }
        rings.push_back(ring);
    }
    return ArtKit::Loft(rings);
}

Mesh HookArt::BuildHookMesh(int index) {
    const int i = clampIndex(index);
    Mesh m;
    switch (i) {
        case 0: {  // a nail bent into a hook: thick, rusty, blunt, no barb
            const HookStyle s{0.011f, 0.045f, 0.3f, 0.f, 0.05f, false, ArtKit::Rgb(132, 112, 96)};
            AddShankAndEye(m, s);
            AddBend(m, s, 0.f, 1u);
            break;
        }
        case 1: {  // a fly hook: bronze, fine, barbed, dressed with a thread body and feathers
            const HookStyle s{0.007f, 0.05f, 0.29f, 0.022f, 0.07f, true, ArtKit::Rgb(176, 120, 60)};
            AddShankAndEye(m, s);
            AddBend(m, s, 0.f, 2u);
            ArtKit::AddSolid(m, MeshBuilder::Cylinder(0.016f, 0.012f, 0.1f, 8), MeshBuilder::TRS({0.f, 0.2f, 0.f}),
                             ArtKit::Rgb(40, 40, 44), 0.05f, 21u);
            const Color feathers[3] = {ArtKit::Rgb(226, 60, 48), ArtKit::Rgb(250, 200, 60), ArtKit::Rgb(60, 150, 90)};
            for (int f = 0; f < 3; ++f) {
                const float lean = -28.f - 18.f * static_cast<float>(f);
                ArtKit::AddSolid(
                    m,
                    ArtKit::Plate({{0.f, 0.f},
                                   {0.035f, 0.018f},
                                   {0.12f, 0.012f},
                                   {0.16f, 0.f},
                                   {0.11f, -0.012f},
                                   {0.03f, -0.014f}},
                                  0.006f),
                    MeshBuilder::TRS({0.f, 0.25f, 0.f}, Quat::AngleAxis(static_cast<float>(f - 1) * 35.f, Vec3::up) *
                                                            Quat::AngleAxis(lean - 90.f, Vec3::right)),
                    feathers[f], 0.04f, 30u + static_cast<std::uint32_t>(f));
            }
            break;
        }
        case 2: {  // a grappling hook: four barbed prongs round one heavy shaft
            const HookStyle s{0.012f, 0.06f, 0.3f, 0.03f, 0.08f, true, ArtKit::Rgb(92, 100, 112)};
            AddShankAndEye(m, s);
            for (int p = 0; p < 4; ++p)
                AddBend(m, s, 45.f + 90.f * static_cast<float>(p), 3u + static_cast<std::uint32_t>(p));
            break;
        }
        default: {  // the treble: three gold barbed hooks on one shank
            const HookStyle s{0.009f, 0.055f, 0.3f, 0.026f, 0.075f, true, ArtKit::Rgb(232, 184, 52)};
            AddShankAndEye(m, s);
            for (int p = 0; p < 3; ++p)
                AddBend(m, s, 120.f * static_cast<float>(p), 8u + static_cast<std::uint32_t>(p));
            break;
        }
    }
    m.name = "Hook" + std::to_string(i);
    m.MarkChanged();
    return m;
}

std::shared_ptr<Mesh> HookArt::HookMesh(int index) {
    const int i = clampIndex(index);
    return ArtKit::Cached("hook" + std::to_string(i), [i] { return BuildHookMesh(i); });
}

engine::GameObject* HookArt::BuildHook(int index, engine::GameObject* parent) {
    const int i = clampIndex(index);
    return ArtKit::MeshObject("Hook " + std::to_string(i), HookMesh(i), ArtKit::VertexColorMaterial(), parent);
}

}  // namespace game::art
