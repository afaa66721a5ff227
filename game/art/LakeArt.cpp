/*
 * Builds the menu lake's meshes with their colours painted into the vertices. OpenWater lays a
 * flat disc of rings and asks LakeColour for the colour of each corner, moving the eye along with
 * the corner so that no single viewpoint is favoured. The waves exist in that colour alone; the
 * geometry stays level. Island and Shore are separate height fields, shaped by one lambda,
 * coloured by a second and then flat-shaded. Without a sky in the Look, LakeColour reads the
 * global fog colour, which must then be set before OpenWater runs.
 */
#include "game/art/LakeArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"

namespace game::art {

using engine::Color;
using engine::Mesh;
using engine::RenderSettings;
using engine::Vector3;
namespace Mathf = engine::Mathf;
namespace Vec3 = engine::Vec3;

namespace {

// The colour a water surface at `w` shows from the eye, frozen at one moment of its waves, laid
// over the sky seen through it, as the renderer would draw it before its fog.
Color LakeColour(const LakeArt::Look& look, Vector3 w) {
    // Far off, one corner stands for many waves: they even out instead of flickering in blotches.
    const float reach = glm::length(look.eye - w) / 70.f;
    // The wave height is halved 70 m from the eye and down to a tenth at 210 m.
    const float k = 2.f * Mathf::PI / look.waveLength, a = look.amplitude / (1.f + reach * reach);
    const float p1 = w.x * k, p2 = (w.x * 0.6f + w.z * 0.8f) * k * 1.3f, p3 = (w.z - w.x * 0.3f) * k * 2.1f;
    w.y += a * (0.6f * std::sin(p1) + 0.4f * std::sin(p2) + 0.2f * std::sin(p3));
    // Slopes of the sum above: each factor is a wave's weight times its phase's coefficient, as
    // 0.4 * 0.6 * 1.3 = 0.312 for p2 along x. Change a phase or weight and these must follow, or
    // the light no longer fits the waves.
    const float dx = a * k * (0.6f * std::cos(p1) + 0.312f * std::cos(p2) - 0.126f * std::cos(p3));
    const float dz = a * k * (0.416f * std::cos(p2) + 0.42f * std::cos(p3));
    const Vector3 n = glm::normalize(Vector3(-dx, 1.f, -dz));
    const Vector3 toEye = look.eye - w;
    const float dist = glm::length(toEye);
    const Vector3 v = toEye / std::max(dist, 1e-4f);
    // Grazing slopes show the shallow tint.
    const float f = 1.f - std::max(glm::dot(n, v), 0.f);
    const float fres = f * f * f;
    const Color tint = Color::Lerp(look.deep, look.shallow, fres);
    const float diff = std::max(glm::dot(n, look.toSun), 0.f);
    const float lightR = look.ambient.r * 0.9f + look.sun.r * (0.35f + 0.5f * diff);
    const float lightG = look.ambient.g * 0.9f + look.sun.g * (0.35f + 0.5f * diff);
    const float lightB = look.ambient.b * 0.9f + look.sun.b * (0.35f + 0.5f * diff);
    Color c(tint.r * lightR, tint.g * lightG, tint.b * lightB);
    // The crests' soft sheen.
    const float nh = std::max(glm::dot(n, glm::normalize(v + look.toSun)), 0.f);
    const float n2 = nh * nh, n4 = n2 * n2;
    c = Color(c.r + look.sun.r * n4 * 0.05f, c.g + look.sun.g * n4 * 0.05f, c.b + look.sun.b * n4 * 0.05f);
    // With the default tints this runs from 220/255 looking straight onto a slope to 200/255 + 0.4
    // at grazing angles, which the clamp cuts to 1.
    const float alpha = std::clamp(tint.a + fres * 0.4f, 0.f, 1.f);
    // The sky below the horizon, along the same ray, with the sun's wide glow.
    Color behind = RenderSettings::fogColor;
    if (look.sky) {
        const Vector3 ray = -v;
        // The ray points down, so -ray.y is 0 at the horizon and 1 straight below. The power
        // leaves the horizon colour quickly: 0.1 already blends by about 0.35.
        behind = Color::Lerp(look.sky->skyHorizon, look.sky->skyBottom, std::pow(std::max(-ray.y, 0.f), 0.45f));
        const float s = std::max(glm::dot(ray, look.toSun), 0.f);
        const float s4 = s * s * s * s, glow = s4 * s4 * s4 * 0.12f;
        behind = Color(behind.r + look.sun.r * glow, behind.g + look.sun.g * glow, behind.b + look.sun.b * glow);
    }
    Color out = Color::Lerp(behind, c, alpha);
    out.a = 1.f;
    return out;
}

}  // namespace

Mesh LakeArt::OpenWater(const Look& look, Vector3 centre, float radius, float viewDistance) {
    constexpr int kRings = 24, kSegments = 44;
    constexpr float kInner = 3.f;
    Mesh m;
    m.name = "Lake";
    m.vertices.push_back(centre);
    m.normals.push_back(Vec3::up);
    LakeArt::Look seen = look;
    // The centre has no outward direction, so +z stands in for one. Of look.eye only the height
    // counts.
    seen.eye = centre + Vector3(0.f, look.eye.y, -viewDistance);
    m.colors.push_back(LakeColour(seen, centre));
    for (int k = 0; k < kRings; ++k) {
        // Each ring is a fixed ratio wider than the last, from 3 m to exactly `radius`: about 1.22
        // for 300 m. `radius` must exceed kInner, or the rings run inwards and their faces turn
        // over.
        const float r = kInner * std::pow(radius / kInner, static_cast<float>(k) / (kRings - 1));
        for (int i = 0; i < kSegments; ++i) {
            const float a = 2.f * Mathf::PI * static_cast<float>(i) / kSegments;
            const Vector3 out{std::sin(a), 0.f, std::cos(a)};
            const Vector3 p = centre + out * r;
            // Seen from nearer the middle: out across the water, as from the flight round it.
            seen.eye = p - out * viewDistance + Vector3(0.f, look.eye.y, 0.f);
            m.vertices.push_back(p);
            m.normals.push_back(Vec3::up);
            m.colors.push_back(LakeColour(seen, p));
        }
    }
    const auto seg = static_cast<std::uint32_t>(kSegments);
    for (std::uint32_t i = 0; i < seg; ++i)  // the fan round the centre, clockwise from above
        m.triangles.insert(m.triangles.end(), {0u, 1u + i, 1u + (i + 1) % seg});
    for (std::uint32_t k = 0; k + 1 < static_cast<std::uint32_t>(kRings); ++k)
        for (std::uint32_t i = 0; i < seg; ++i) {
            // Vertex 0 is the centre, hence the 1. The modulo closes the ring: k = 0, i = 43 gives
            // a = 44, b = 1, c = 88, d = 45.
            const std::uint32_t a = 1 + k * seg + i, b = 1 + k * seg + (i + 1) % seg;
            const std::uint32_t c = a + seg, d = b + seg;
            m.triangles.insert(m.triangles.end(), {a, c, d, a, d, b});
        }
    m.MarkChanged();
    return m;
}

Mesh LakeArt::Island(float radius, float height, std::uint32_t seed) {
    // A bumpy outline from the seed: three waves round the shore.
    const float s = static_cast<float>(seed % 997u);
    const float w1 = 0.8f + 0.1f * std::sin(s), w2 = 1.7f + s * 0.013f, w3 = 2.9f + s * 0.007f;
    const float span = radius * 2.6f;
    Mesh ground = engine::MeshBuilder::Grid(
        span, span, 9, 9,
        [=](float x, float z) {
            const float a = std::atan2(z, x);
            // Whole multiples of the angle make the outline meet itself where atan2 jumps from PI
            // to -PI. The edge stays below 1.24 * radius, inside the grid's half span of 1.3.
            const float edge = radius * (w1 + 0.18f * std::sin(3.f * a + s) + 0.1f * std::sin(5.f * a + w2) +
                                         0.06f * std::sin(7.f * a + w3));
            const float d = std::sqrt(x * x + z * z) / std::max(edge, 1e-3f);
            const float dome = std::max(0.f, 1.f - d * d);
            // Squaring the dome eases the shore into the flat base at -0.5. Halfway out, a height
            // of 4 gives 4 * 0.5625 - 0.5 = 1.75 before the bumps.
            return height * dome * dome * (1.f + 0.15f * std::sin(x * 0.9f + s) * std::cos(z * 0.7f)) - 0.5f;
        },
        [height](const Vector3& p) {
            if (p.y < 0.35f) return Color::FromBytes(214, 196, 140);           // beach
            if (p.y > height * 0.75f) return Color::FromBytes(120, 128, 112);  // rock
            return p.y > height * 0.4f ? Color::FromBytes(78, 128, 60) : Color::FromBytes(96, 150, 66);
        });
    return engine::MeshBuilder::FlatShaded(ground);
}

Mesh LakeArt::Shore(const Color& shore) {
    Mesh hills = engine::MeshBuilder::Grid(
        260.f, 40.f, 40, 6,
        [](float x, float z) {
            // Falls to about 0.08 at z = 20, so even the highest crest, 11 before the offset, ends
            // just below y = 0 along the long edges.
            const float fall = std::exp(-(z * z) / 160.f);
            return fall * (6.f + 3.f * std::sin(x * 0.07f) + 2.f * std::sin(x * 0.19f + 1.f)) - 1.f;
        },
        [shore](const Vector3& p) {
            return p.y > 5.f ? Color::Lerp(shore, Color::FromBytes(70, 110, 60), 0.5f) : shore;
        });
    return engine::MeshBuilder::FlatShaded(hills);
}

}  // namespace game::art
