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
// over the sky seen through it and faded into the fog, as the renderer would draw it.
Color LakeColour(const LakeArt::Look& look, Vector3 w) {
    // Far off, one corner stands for many waves: they even out instead of flickering in blotches.
    const float reach = glm::length(look.eye - w) / 70.f;
    const float k = 2.f * Mathf::PI / look.waveLength, a = look.amplitude / (1.f + reach * reach);
    const float p1 = w.x * k, p2 = (w.x * 0.6f + w.z * 0.8f) * k * 1.3f, p3 = (w.z - w.x * 0.3f) * k * 2.1f;
    w.y += a * (0.6f * std::sin(p1) + 0.4f * std::sin(p2) + 0.2f * std::sin(p3));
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
    const float clear =
        1.f - std::clamp((dist - RenderSettings::fogStartDistance) /
                             std::max(RenderSettings::fogEndDistance - RenderSettings::fogStartDistance, 1e-3f),
                         0.f, 1.f);
    c = Color(c.r + look.sun.r * clear * n4 * 0.05f, c.g + look.sun.g * clear * n4 * 0.05f,
              c.b + look.sun.b * clear * n4 * 0.05f);
    c = Color::Lerp(c, RenderSettings::fogColor, 1.f - clear);
    const float alpha = std::clamp(tint.a + fres * 0.4f, 0.f, 1.f);
    // The sky below the horizon, along the same ray, with the sun's wide glow.
    Color behind = RenderSettings::fogColor;
    if (look.sky) {
        const Vector3 ray = -v;
        behind = Color::Lerp(look.sky->skyHorizon, look.sky->skyBottom, std::pow(std::max(-ray.y, 0.f), 0.45f));
        const float s = std::max(glm::dot(ray, look.toSun), 0.f);
        const float s4 = s * s * s * s, glow = s4 * s4 * s4 * 0.12f;
        behind = Color(behind.r + look.sun.r * glow, behind.g + look.sun.g * glow, behind.b + look.sun.b * glow);
    }
    Color out = Color::Lerp(behind, c, alpha);
    out.a = 1.f;
    return out;
}

// The lake as the menu's camera sees it: rows from just under the eye out to `farZ`, spaced
// evenly in the angle below the view so every row takes about the same height on screen, each
// row as wide as the view there (with room for wide windows). A few hundred corners paint it,

}  // namespace

Mesh LakeArt::Lake(const Look& look, float farZ) {
    constexpr int kRows = 24, kCols = 32;
    // Steepest ray down (with margin for tall windows) and the ray to the far edge.
    const float nearAngle = 48.f * Mathf::Deg2Rad;
    const float farAngle = std::atan2(look.eye.y, farZ - look.eye.z);
    Mesh m;
    m.name = "Lake";
    for (int j = 0; j <= kRows; ++j) {
        const float t = static_cast<float>(j) / kRows;
        const float angle = nearAngle + (farAngle - nearAngle) * t;
        const float z = look.eye.z + look.eye.y / std::tan(angle);
        // Wider than the widest window sees (past 5:1 at the menu camera's 55 degrees), so the
        // water reaches the horizon at every shape of window.
        const float half = (z - look.eye.z) * 3.f + 4.f;
        for (int i = 0; i <= kCols; ++i) {
            const Vector3 p{-half + 2.f * half * i / kCols, 0.f, z};
            m.vertices.push_back(p);
            m.normals.push_back(Vec3::up);
            m.colors.push_back(LakeColour(look, p));
        }
    }
    const auto row = static_cast<std::uint32_t>(kCols + 1);
    for (std::uint32_t j = 0; j < kRows; ++j)
        for (std::uint32_t i = 0; i < kCols; ++i) {
            const std::uint32_t a = j * row + i, b = a + 1, c = a + row + 1, d = a + row;
            // Clockwise seen from above.
            m.triangles.insert(m.triangles.end(), {a, c, b, a, d, c});
        }
    m.MarkChanged();
    return m;
}

Mesh LakeArt::Shore(const Color& shore) {
    Mesh hills = engine::MeshBuilder::Grid(
        260.f, 40.f, 40, 6,
        [](float x, float z) {
            const float fall = std::exp(-(z * z) / 160.f);
            return fall * (6.f + 3.f * std::sin(x * 0.07f) + 2.f * std::sin(x * 0.19f + 1.f)) - 1.f;
        },
        [shore](const Vector3& p) {
            return p.y > 5.f ? Color::Lerp(shore, Color::FromBytes(70, 110, 60), 0.5f) : shore;
        });
    return engine::MeshBuilder::FlatShaded(hills);
}

}  // namespace game::art
