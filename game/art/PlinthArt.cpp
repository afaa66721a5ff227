/*
 * Builds a round two-part pedestal by spinning side profiles about the y axis and painting the
 * result facet by facet. The Build functions return a fresh mesh by value, while BaseMesh and
 * TopMesh pass the same work to ArtKit::Cached, each under its own fixed key. The two parts meet
 * at kHeight - kTopThickness, which is y = 0.54.
 */
#include "game/art/PlinthArt.h"

#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

constexpr float kTopThickness = 0.08f;

}  // namespace

Mesh PlinthArt::BuildBaseMesh() {
    const float h = kHeight - kTopThickness;
    const std::vector<Vector2> profile{{0.f, 0.f},        {0.66f, 0.f},   {0.66f, 0.1f},
                                       {0.6f, 0.13f},     {0.54f, 0.15f}, {0.54f, h - 0.06f},
                                       {0.6f, h - 0.03f}, {0.6f, h},      {0.f, h}};
    const Color navy = ArtKit::Rgb(30, 48, 78), gold = ArtKit::Rgb(236, 178, 46);
    Mesh m;
    // With h = 0.54 the upper trim begins at y = 0.475, just below the profile's bend at 0.48, so
    // these limits must move whenever the profile does.
    ArtKit::AddFaceted(m, MeshBuilder::Lathe(profile, 24), Matrix4(1.f), [&](const Vector3& c, const Vector3&) {
        // Gold trims at the foot and under the top, navy between.
        const bool trim = (c.y > 0.09f && c.y < 0.16f) || c.y > h - 0.065f;
        return ArtKit::Shade(trim ? gold : navy, ArtKit::Jitter(c, 0.04f, 80u));
    });
    m.name = "PlinthBase";
    m.MarkChanged();
    return m;
}

Mesh PlinthArt::BuildTopMesh() {
    const float y0 = kHeight - kTopThickness;
    const std::vector<Vector2> profile{
        {0.f, y0}, {0.57f, y0}, {0.57f, kHeight - 0.02f}, {0.55f, kHeight}, {0.f, kHeight}};
    Mesh m;
    ArtKit::AddSolid(m, MeshBuilder::Lathe(profile, 24), Matrix4(1.f), ArtKit::Rgb(236, 240, 246), 0.05f, 81u);
    m.name = "PlinthTop";
    m.MarkChanged();
    return m;
}

std::shared_ptr<Mesh> PlinthArt::BaseMesh() {
    return ArtKit::Cached("plinthBase", [] { return BuildBaseMesh(); });
}

std::shared_ptr<Mesh> PlinthArt::TopMesh() {
    return ArtKit::Cached("plinthTop", [] { return BuildTopMesh(); });
}

}  // namespace game::art
