#include "game/art/WaterArt.h"

#include <cmath>
#include <vector>

#include "game/art/ArtKit.h"

namespace game::art {

namespace {

// Grid lines along one axis: 1.2 m apart at the boat, widening to tens of metres at the edge.
std::vector<float> gridLines() {
    constexpr int kHalfCells = 30;
    constexpr float kNear = 1.2f;
    const float grow = (WaterArt::kHalfSize - kNear * kHalfCells) / (kHalfCells * kHalfCells);
    std::vector<float> lines;
    for (int i = -kHalfCells; i <= kHalfCells; ++i) {
        const float a = static_cast<float>(std::abs(i));
        lines.push_back(Mathf::Sign(static_cast<float>(i)) * (kNear * a + grow * a * a));
    }
    return lines;
}

}  // namespace

Mesh WaterArt::BuildWaterMesh(bool ice) {
    const std::vector<float> lines = gridLines();
    const auto n = static_cast<std::uint32_t>(lines.size());
    Mesh grid;
    for (float z : lines)
        for (float x : lines) grid.vertices.push_back({x, 0.f, z});
    for (std::uint32_t j = 0; j + 1 < n; ++j)
        for (std::uint32_t i = 0; i + 1 < n; ++i) {
            const std::uint32_t a = j * n + i, b = a + 1, c = a + n + 1, d = a + n;
            // Wound so the face normal points up.
            grid.triangles.insert(grid.triangles.end(), {a, c, b, a, d, c});
        }
    Mesh out;
    out.name = ice ? "Ice" : "Water";
    if (!ice) {
        out = grid;
        out.name = "Water";
        out.colors.assign(out.vertices.size(), Color::white());
        out.normals.assign(out.vertices.size(), Vec3::up);
        out.MarkChanged();
        return out;
    }
    const Color clear = ArtKit::Rgb(236, 246, 255), snowy = ArtKit::Rgb(255, 255, 255),
                dark = ArtKit::Rgb(200, 222, 240);
    ArtKit::AddFaceted(out, grid, Matrix4(1.f), [&](const Vector3& c, const Vector3&) {
        const float patch = ArtKit::Fbm(c.x * 0.05f, c.z * 0.05f, 77u, 3);
        const Color base = patch > 0.6f ? snowy : (patch < 0.38f ? dark : clear);
        return ArtKit::Shade(base, ArtKit::Jitter(c, 0.03f, 5u));
    });
    out.name = "Ice";
    return out;
}

std::shared_ptr<Mesh> WaterArt::WaterMesh(bool ice) {
    return ArtKit::Cached(ice ? "water/ice" : "water/open", [ice] { return BuildWaterMesh(ice); });
}

std::shared_ptr<engine::Material> WaterArt::MakeWaterMaterial(const Palette& palette) {
    // Ice is an opaque, matt sheet: the painted patches show and no glare washes them out.
    auto m = engine::Material::Create(palette.isIce ? engine::MaterialKind::Lit : engine::MaterialKind::Water,
                                      palette.isIce ? palette.waterShallow : Color::white());
    m->name = palette.isIce ? "Ice" : "Water";
    m->waterDeep = palette.waterDeep;
    m->waterShallow = palette.waterShallow;
    m->waveAmplitude = palette.waveAmplitude;
    m->waveLength = palette.waveLength;
    m->waveSpeed = palette.waveSpeed;
    return m;
}

std::vector<std::shared_ptr<Mesh>> WaterArt::WaterTiles(bool ice) {
    // The fine middle falls into four tiles round the boat and the coarse rest into a ring of
    // twelve: the camera sees a few of them, and the renderer skips the rest.
    return ArtKit::CachedPieces(ice ? "water tiles/ice" : "water tiles/open",
                                [ice] { return ArtKit::SplitIntoTiles(*WaterMesh(ice), kHalfSize / 2.f); });
}

engine::GameObject* WaterArt::BuildWater(const Palette& palette, engine::GameObject* parent,
                                         std::shared_ptr<engine::Material> material) {
    if (!material) material = MakeWaterMaterial(palette);
    engine::GameObject* water = engine::GameObject::Create("Water", parent);
    int k = 0;
    for (auto& tile : WaterTiles(palette.isIce))
        ArtKit::MeshObject(std::string("Tile ") + std::to_string(k++), tile, material, water);
    return water;
}

}  // namespace game::art
