#include "game/art/LandscapeArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/art/ArtKit.h"
#include "game/art/PropArt.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

enum Loc { kLake = 0, kWinter = 1, kForest = 2, kSea = 3 };

int loc(int location) {
    return ((location % 4) + 4) % 4;
}

Matrix4 TRS(const Vector3& p, const engine::Quaternion& q = Quat::identity, const Vector3& s = Vec3::one) {
    return MeshBuilder::TRS(p, q, s);
}

// Noise around a circle, so a shoreline closes on itself without a seam.
float ringNoise(float theta, float freq, std::uint32_t seed) {
    return ArtKit::Noise(std::cos(theta) * freq + 17.f, std::sin(theta) * freq + 31.f, seed);
}

struct LakeShape {
    float radius, wobble, hills;
    std::uint32_t seed;
};

LakeShape lakeShape(int l) {
    switch (l) {
        case kWinter:
            return {56.f, 12.f, 55.f, 201u};
        case kForest:
            return {52.f, 9.f, 26.f, 301u};
        default:
            return {58.f, 11.f, 28.f, 101u};
    }
}

// Where the water meets the land, `theta` measured from +z towards +x.
float shoreRadius(int l, float theta) {
    const LakeShape s = lakeShape(l);
    return s.radius + s.wobble * 2.f * (ringNoise(theta, 1.3f, s.seed) - 0.5f) +
           0.35f * s.wobble * 2.f * (ringNoise(theta, 4.f, s.seed + 1u) - 0.5f);
}

struct Island {
    float x, z, radius, height;
    std::uint32_t seed;
};

// The sea's islands: the lighthouse rock ahead and to the right, larger green islands around.
const Island kIslands[] = {
    {40.f, 92.f, 17.f, 6.f, 11u},    {-72.f, 128.f, 34.f, 13.f, 12u},  {-150.f, 30.f, 26.f, 9.f, 13u},
    {130.f, 210.f, 48.f, 22.f, 14u}, {-40.f, -160.f, 42.f, 16.f, 15u}, {160.f, -40.f, 30.f, 10.f, 16u},
    {-10.f, 300.f, 70.f, 30.f, 17u},
};
constexpr float kSeaFloor = -10.f;
// The inner rings of the lake bed left out where nothing shows it.
constexpr long kBedRingsCut = 2;

float islandHeight(const Island& is, float x, float z) {
    const float dx = x - is.x, dz = z - is.z;
    const float theta = std::atan2(dx, dz);
    const float r = is.radius * (0.85f + 0.3f * ringNoise(theta, 1.5f, is.seed));
    const float t = std::sqrt(dx * dx + dz * dz) / r;
    if (t >= 1.25f) return kSeaFloor;
    const float bump = 0.8f + 0.4f * ArtKit::Fbm(x * 0.05f, z * 0.05f, is.seed, 2);
    const float h = is.height * std::pow(std::max(0.f, 1.f - t * t), 0.7f) * bump - 1.2f;
    // Below the beach the island falls away steeply to the sea floor.
    return t < 1.f ? h : Mathf::Lerp(-1.2f, kSeaFloor, (t - 1.f) / 0.25f);
}

float lakeGround(int l, float x, float z) {
    const LakeShape s = lakeShape(l);
    const float r = std::sqrt(x * x + z * z);
    const float d = r - shoreRadius(l, std::atan2(x, z));
    if (d < 0.f) return -0.4f - 2.6f * Mathf::SmoothStep(0.f, 1.f, -d / 14.f);
    float hills = std::pow(ArtKit::Fbm(x * 0.011f, z * 0.011f, s.seed, 3), 1.3f) * s.hills;
    if (l == kWinter) hills += 30.f * std::pow(std::fabs(2.f * ArtKit::Noise(x * 0.006f, z * 0.006f, 9u) - 1.f), 2.f);
    return -0.4f + std::min(d, 5.f) * 0.2f + hills * Mathf::SmoothStep(0.f, 1.f, (d - 4.f) / 70.f) + d * 0.03f;
}

// One polar patch of ground around (cx, cz): rings at `radius(theta) × f` for each f.
void addPolarGround(Mesh& grid, float cx, float cz, const std::function<float(float)>& radius,
                    const std::vector<float>& f, int segments, const std::function<float(float, float)>& height) {
    const auto base = static_cast<std::uint32_t>(grid.vertices.size());
    const auto seg = static_cast<std::uint32_t>(segments);
    for (float fk : f)
        for (int j = 0; j < segments; ++j) {
            const float theta = Mathf::PI * 2.f * static_cast<float>(j) / segments;
            const float r = radius(theta) * fk;
            const float x = cx + std::sin(theta) * r, z = cz + std::cos(theta) * r;
            grid.vertices.push_back({x, height(x, z), z});
        }
    for (std::uint32_t k = 0; k + 1 < f.size(); ++k)
        for (std::uint32_t j = 0; j < seg; ++j) {
            const std::uint32_t a = base + k * seg + j, b = base + k * seg + (j + 1) % seg;
            const std::uint32_t c = b + seg, d = a + seg;
            for (auto [p, q, w] : {std::tuple{a, b, c}, std::tuple{a, c, d}}) {
                // Height field: keep every face turned up.
                const Vector3 n = glm::cross(grid.vertices[q] - grid.vertices[p], grid.vertices[w] - grid.vertices[p]);
                if (n.y >= 0.f)
                    grid.triangles.insert(grid.triangles.end(), {p, q, w});
                else
                    grid.triangles.insert(grid.triangles.end(), {p, w, q});
            }
        }
}

Color paintGround(int l, const Vector3& c, const Vector3& n) {
    const float y = c.y, steep = 1.f - n.y;
    const float v = ArtKit::Fbm(c.x * 0.04f, c.z * 0.04f, 5u + static_cast<std::uint32_t>(l), 2);
    Color col;
    switch (l) {
        case kWinter:
            if (y < -0.25f)
                col = ArtKit::Rgb(120, 136, 150);
            else if (y < 0.7f)
                col = ArtKit::Rgb(196, 204, 214);
            else if (steep > 0.3f)
                col = ArtKit::Mix(ArtKit::Rgb(104, 106, 116), ArtKit::Rgb(130, 130, 140), v);
            else
                col = ArtKit::Mix(ArtKit::Rgb(232, 238, 248), ArtKit::Rgb(250, 252, 255), v);
            break;
        case kForest:
            if (y < -0.25f)
                col = ArtKit::Rgb(52, 62, 46);
            else if (y < 0.6f)
                col = ArtKit::Rgb(126, 112, 82);
            else if (steep > 0.28f)
                col = ArtKit::Mix(ArtKit::Rgb(104, 104, 98), ArtKit::Rgb(124, 122, 112), v);
            else
                col = ArtKit::Mix(ArtKit::Rgb(54, 92, 46), ArtKit::Rgb(96, 88, 56), v * v);
            break;
        case kSea:
            if (y < -3.f)
                col = ArtKit::Rgb(34, 70, 92);
            else if (y < -0.3f)
                col = ArtKit::Rgb(150, 150, 120);
            else if (y < 0.9f)
                col = ArtKit::Rgb(216, 198, 150);
            else if (steep > 0.3f)
                col = ArtKit::Mix(ArtKit::Rgb(120, 116, 110), ArtKit::Rgb(146, 140, 130), v);
            else
                col = ArtKit::Mix(ArtKit::Rgb(96, 146, 66), ArtKit::Rgb(132, 160, 76), v);
            break;
        default:
            if (y < -0.25f)
                col = ArtKit::Mix(ArtKit::Rgb(92, 96, 66), ArtKit::Rgb(70, 80, 58), Mathf::Clamp01(-y / 3.f));
            else if (y < 0.55f)
                col = ArtKit::Rgb(204, 186, 134);
            else if (steep > 0.3f)
                col = ArtKit::Mix(ArtKit::Rgb(128, 116, 96), ArtKit::Rgb(150, 138, 112), v);
            else if (y > 24.f)
                col = ArtKit::Mix(ArtKit::Rgb(70, 116, 56), ArtKit::Rgb(90, 124, 60), v);
            else
                col = ArtKit::Mix(ArtKit::Rgb(92, 148, 60), ArtKit::Rgb(136, 168, 70), v);
            break;
    }
    return ArtKit::Shade(col, ArtKit::Jitter(c, 0.04f, 2u));
}

// Slope of the ground at (x, z): 0 flat, larger steeper.
float slope(int l, float x, float z) {
    const float e = 1.5f;
    const float dx = LandscapeArt::GroundHeight(l, x + e, z) - LandscapeArt::GroundHeight(l, x - e, z);
    const float dz = LandscapeArt::GroundHeight(l, x, z + e) - LandscapeArt::GroundHeight(l, x, z - e);
    return std::sqrt(dx * dx + dz * dz) / (2.f * e);
}

// A point on the land at `theta`, `beyond` metres past the shore.
Vector3 landPoint(int l, float theta, float beyond) {
    const float r = shoreRadius(l, theta) + beyond;
    const float x = std::sin(theta) * r, z = std::cos(theta) * r;
    return {x, LandscapeArt::GroundHeight(l, x, z), z};
}

// Past this many metres beyond the shore a tree is a few pixels wide in the haze: it gets the
// model with fewer faces.
constexpr float kDistantTree = 35.f;

// Trees scattered on the land between `near` and `far` metres past the shore, denser close in.
// `plant` gets the foot, a value in [0, 1], a seed and whether the tree stands far back.
void scatterTrees(int l, int count, float nearD, float farD, std::uint32_t seed,
                  const std::function<void(const Vector3&, float, std::uint32_t, bool)>& plant) {
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const float theta = ArtKit::HashRange(0.f, Mathf::PI * 2.f, seed, k, 1u);
        const float t = ArtKit::Hash01(seed, k, 2u);
        const float beyond = Mathf::Lerp(nearD, farD, t * t);
        const Vector3 p = landPoint(l, theta, beyond);
        if (p.y < 0.8f || slope(l, p.x, p.z) > 0.65f) continue;
        plant(p, ArtKit::HashRange(0.f, 1.f, seed, k, 3u), ArtKit::Hash(seed, k, 4u), beyond > kDistantTree);
    }
}

void lakeProps(Mesh& m) {
    const int l = kLake;
    scatterTrees(l, 110, 7.f, 130.f, 1u, [&](const Vector3& p, float u, std::uint32_t s, bool distant) {
        if (u < 0.7f)
            PropArt::AddBroadleaf(m, TRS(p - Vector3{0.f, 0.2f, 0.f}), Mathf::Lerp(6.f, 11.f, u / 0.7f), s, distant);
        else
            PropArt::AddPine(m, TRS(p - Vector3{0.f, 0.2f, 0.f}), Mathf::Lerp(9.f, 15.f, (u - 0.7f) / 0.3f), false, s,
                             distant);
    });
    // Reeds and lily pads along the shallows.
    for (int i = 0; i < 38; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const float theta = ArtKit::HashRange(-1.4f, 1.4f, 7u, k) + (i % 3 == 0 ? Mathf::PI : 0.f);
        const Vector3 p = landPoint(l, theta, ArtKit::HashRange(-2.5f, 0.5f, 8u, k));
        PropArt::AddReeds(m, TRS({p.x, 0.f, p.z}, Quat::AngleAxis(ArtKit::HashRange(0.f, 360.f, 9u, k), Vec3::up)), k);
        if (i % 2 == 0) {
            const Vector3 q = landPoint(l, theta + 0.02f, -5.f);
            PropArt::AddLilyPad(m, TRS({q.x, 0.f, q.z}), k);
        }
    }
    // The pier reaches out from the shore ahead and to the left.
    const float theta = -0.62f;
    const Vector3 land = landPoint(l, theta, 3.f);
    const Vector3 toBoat = Vec3::Normalized(Vector3{-land.x, 0.f, -land.z});
    PropArt::AddPier(m, TRS({land.x, 0.f, land.z}, Quat::LookRotation(toBoat)), 22.f);
    for (int i = 0; i < 14; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const Vector3 p = landPoint(l, ArtKit::HashRange(0.f, 6.283f, 21u, k), ArtKit::HashRange(-1.f, 20.f, 22u, k));
        PropArt::AddRock(m, TRS(p), ArtKit::HashRange(0.6f, 1.8f, 23u, k), ArtKit::Rgb(138, 132, 120), k);
    }
}

void winterProps(Mesh& m) {
    const int l = kWinter;
    scatterTrees(l, 150, 5.f, 140.f, 2u, [&](const Vector3& p, float u, std::uint32_t s, bool distant) {
        PropArt::AddPine(m, TRS(p - Vector3{0.f, 0.3f, 0.f}), Mathf::Lerp(7.f, 16.f, u), true, s, distant);
    });
    for (int i = 0; i < 20; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const Vector3 p = landPoint(l, ArtKit::HashRange(0.f, 6.283f, 31u, k), ArtKit::HashRange(0.f, 30.f, 32u, k));
        PropArt::AddRock(m, TRS(p), ArtKit::HashRange(0.8f, 2.4f, 33u, k), ArtKit::Rgb(118, 120, 130), k);
    }
    // Floes and pressure slabs frozen into the ice, kept clear of the boat.
    for (int i = 0; i < 26; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const float theta = ArtKit::HashRange(0.f, 6.283f, 34u, k);
        const float rr = ArtKit::HashRange(12.f, shoreRadius(l, theta) - 3.f, 35u, k);
        PropArt::AddIceFloe(m,
                            TRS({std::sin(theta) * rr, 0.f, std::cos(theta) * rr},
                                Quat::AngleAxis(ArtKit::HashRange(0.f, 360.f, 36u, k), Vec3::up)),
                            ArtKit::HashRange(1.f, 3.2f, 37u, k), k);
    }
}

void forestProps(Mesh& m) {
    const int l = kForest;
    // The cabin sits on the shore ahead and to the right, facing the water.
    const float cabinTheta = 0.55f;
    const Vector3 cabin = landPoint(l, cabinTheta, 9.f);
    const Vector3 toBoat = Vec3::Normalized(Vector3{-cabin.x, 0.f, -cabin.z});
    PropArt::AddCabin(m, TRS(cabin - Vector3{0.f, 0.3f, 0.f}, Quat::LookRotation(toBoat)));
    scatterTrees(l, 260, 3.f, 120.f, 3u, [&](const Vector3& p, float u, std::uint32_t s, bool distant) {
        if (Vec3::Distance(p, cabin) < 8.f) return;
        PropArt::AddPine(m, TRS(p - Vector3{0.f, 0.3f, 0.f}), Mathf::Lerp(10.f, 22.f, u), false, s, distant);
    });
    for (int i = 0; i < 30; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const Vector3 p = landPoint(l, ArtKit::HashRange(0.f, 6.283f, 41u, k), ArtKit::HashRange(-3.f, 6.f, 42u, k));
        PropArt::AddRock(m, TRS({p.x, std::max(p.y, -0.6f), p.z}), ArtKit::HashRange(0.7f, 2.2f, 43u, k),
                         ArtKit::Rgb(116, 118, 110), k);
    }
}

void seaProps(Mesh& m) {
    const Island& rock = kIslands[0];
    PropArt::AddLighthouse(m, TRS({rock.x, LandscapeArt::GroundHeight(kSea, rock.x, rock.z) - 0.3f, rock.z}));
    // Boulders on every island, sea stacks off their shores.
    for (const Island& is : kIslands) {
        for (int i = 0; i < 8; ++i) {
            const auto k = static_cast<std::uint32_t>(i);
            const float a = ArtKit::HashRange(0.f, 6.283f, is.seed, k, 1u);
            const float d = is.radius * ArtKit::HashRange(0.5f, 1.05f, is.seed, k, 2u);
            const float x = is.x + std::sin(a) * d, z = is.z + std::cos(a) * d;
            const float y = LandscapeArt::GroundHeight(kSea, x, z);
            const float size = ArtKit::HashRange(1.f, 3.f, is.seed, k, 3u);
            PropArt::AddRock(m, TRS({x, std::max(y, -1.5f), z}), size, ArtKit::Rgb(128, 124, 116), is.seed + k);
        }
        if (&is == &rock) continue;
        for (int i = 0; i < 10; ++i) {
            const auto k = static_cast<std::uint32_t>(i);
            const float a = ArtKit::HashRange(0.f, 6.283f, is.seed, k, 5u);
            const float d = is.radius * ArtKit::HashRange(0.f, 0.6f, is.seed, k, 6u);
            const float x = is.x + std::sin(a) * d, z = is.z + std::cos(a) * d;
            const float y = LandscapeArt::GroundHeight(kSea, x, z);
            if (y < 1.5f) continue;
            // Only the lighthouse island is near; the others' pines stand far off in the haze.
            PropArt::AddPine(m, TRS({x, y - 0.3f, z}), ArtKit::HashRange(6.f, 11.f, is.seed, k, 7u), false, is.seed + k,
                             std::sqrt(x * x + z * z) > 120.f);
        }
    }
    for (const Vector3& p : {Vector3{28.f, -2.f, 70.f}, Vector3{-30.f, -2.f, 95.f}, Vector3{62.f, -2.f, 110.f}}) {
        PropArt::AddRock(m, TRS(p, Quat::identity, {1.f, 2.6f, 1.f}), 2.6f, ArtKit::Rgb(110, 106, 100),
                         static_cast<std::uint32_t>(p.x * 7.f));
    }
    PropArt::AddBuoy(m, TRS({14.f, 0.f, 38.f}));
}

}  // namespace

const char* LandscapeArt::Name(int location) {
    static const char* const kNames[] = {"Lake", "Winter", "Forest", "Sea"};
    return kNames[loc(location)];
}

float LandscapeArt::GroundHeight(int location, float x, float z) {
    const int l = loc(location);
    if (l != kSea) return lakeGround(l, x, z);
    float h = kSeaFloor;
    for (const Island& is : kIslands) h = std::max(h, islandHeight(is, x, z));
    return h;
}

Mesh LandscapeArt::BuildShoreMesh(int location) {
    const int l = loc(location);
    Mesh grid;
    auto height = [l](float x, float z) { return GroundHeight(l, x, z); };
    if (l != kSea) {
        // Rings follow the shoreline so the water's edge always gets the finest detail.
        std::vector<float> f{0.f,   0.35f, 0.65f, 0.82f, 0.92f, 0.97f, 1.f,   1.03f, 1.07f, 1.12f, 1.19f,
                             1.28f, 1.4f,  1.56f, 1.78f, 2.05f, 2.4f,  2.85f, 3.4f,  4.1f,  5.f,   6.2f};
        // Under Winter's ice, which is opaque, the bed never shows: only the shelf by the shore,
        // where the ground comes up through it, is kept. (Under open water the fight's camera rides
        // out with the float and looks down through water that lets the bed show.)
        if (engine::Renderer::cutsHidden() && l == kWinter) f.erase(f.begin(), f.begin() + kBedRingsCut);
        addPolarGround(
            grid, 0.f, 0.f, [l](float theta) { return shoreRadius(l, theta); }, f, 96, height);
    } else {
        const std::vector<float> f{0.f, 0.3f, 0.55f, 0.75f, 0.9f, 1.f, 1.1f, 1.25f, 1.4f};
        // Only the islands: open sea has no floor to draw. At the angles the cameras see the sea
        // from, the water's alpha reaches 1 a metre or two from them, so a floor ten metres down
        // never showed (pictures with and without one differ by at most 1/255), while filling
        // most of the screen with it under the water cost more than half a millisecond a frame.
        for (const Island& is : kIslands)
            addPolarGround(
                grid, is.x, is.z, [&is](float) { return is.radius * 1.18f; }, f, 20, height);
    }
    Mesh out;
    ArtKit::AddFaceted(out, grid, Matrix4(1.f),
                       [l](const Vector3& c, const Vector3& n) { return paintGround(l, c, n); });
    out.name = std::string("Shore ") + Name(l);
    return out;
}

Mesh LandscapeArt::BuildPropsMesh(int location) {
    const int l = loc(location);
    Mesh m;
    switch (l) {
        case kWinter:
            winterProps(m);
            break;
        case kForest:
            forestProps(m);
            break;
        case kSea:
            seaProps(m);
            break;
        default:
            lakeProps(m);
            break;
    }
    m.name = std::string("Props ") + Name(l);
    m.MarkChanged();
    return m;
}

Mesh LandscapeArt::BuildCloudsMesh(int location) {
    const int l = loc(location);
    Mesh m;
    const Color tint =
        l == kWinter ? ArtKit::Rgb(236, 240, 246) : (l == kForest ? ArtKit::Rgb(255, 240, 222) : Color::white());
    const int count = l == kSea ? 14 : 10;
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const float theta =
            ArtKit::HashRange(-1.6f, 1.6f, 51u + static_cast<std::uint32_t>(l), k) + (i % 4 == 3 ? Mathf::PI : 0.f);
        const float r = ArtKit::HashRange(260.f, 420.f, 52u, k);
        const Vector3 p{std::sin(theta) * r, ArtKit::HashRange(70.f, 130.f, 53u, k), std::cos(theta) * r};
        const Vector3 face = Vec3::Normalized(Vector3{-p.x, 0.f, -p.z});
        PropArt::AddCloud(m, TRS(p, Quat::LookRotation(face)), ArtKit::HashRange(40.f, 80.f, 54u, k), tint, k + 100u);
    }
    m.name = std::string("Clouds ") + Name(l);
    m.MarkChanged();
    return m;
}

std::shared_ptr<engine::Material> LandscapeArt::MakeShoreMaterial(const Palette& palette) {
    auto m = engine::Material::Create(engine::MaterialKind::Lit, palette.shore);
    m->name = "Shore";
    return m;
}

void LandscapeArt::PrepareTiles(int location) {
    for (const Part part : {Part::Shore, Part::Props, Part::Clouds}) Tiles(part, location);
}

std::vector<std::shared_ptr<Mesh>> LandscapeArt::Tiles(Part part, int location) {
    const int l = loc(location);
    // Tiles about as wide as the nearest of their kind is far: the props start some 50 m out, the
    // ground runs to 360 m, the clouds float 260 m and more away.
    switch (part) {
        case Part::Shore:
            return ArtKit::CachedPieces(std::string("shore tiles/") + Name(l),
                                        [l] { return ArtKit::SplitIntoTiles(BuildShoreMesh(l), 128.f); });
        case Part::Props:
            return ArtKit::CachedPieces(std::string("props tiles/") + Name(l),
                                        [l] { return ArtKit::SplitIntoTiles(BuildPropsMesh(l), 64.f); });
        case Part::Clouds:
            break;
    }
    return ArtKit::CachedPieces(std::string("clouds tiles/") + Name(l),
                                [l] { return ArtKit::SplitIntoTiles(BuildCloudsMesh(l), 200.f); });
}

engine::GameObject* LandscapeArt::BuildLandscape(int location, engine::GameObject* parent,
                                                 std::shared_ptr<engine::Material> shoreMaterial) {
    const int l = loc(location);
    engine::GameObject* root = engine::GameObject::Create(std::string("Landscape ") + Name(l), parent);
    if (!shoreMaterial) shoreMaterial = MakeShoreMaterial(Palette{});
    static std::shared_ptr<engine::Material> cloudMaterial;
    if (!cloudMaterial) {
        cloudMaterial = engine::Material::Create(engine::MaterialKind::Unlit);
        cloudMaterial->name = "Clouds";
        cloudMaterial->fog = false;
    }
    // The scenery rings the boat, so most of it is behind the camera at any moment: each part is
    // kept in tiles the renderer can skip.
    const struct {
        const char* name;
        Part part;
        std::shared_ptr<engine::Material> material;
    } parts[] = {{"Shore", Part::Shore, std::move(shoreMaterial)},
                 {"Props", Part::Props, ArtKit::VertexColorMaterial()},
                 {"Clouds", Part::Clouds, cloudMaterial}};
    // The ground and the clouds are the landscape of the frame-share report; trees and rocks count
    // with the other props.
    const int landscapeLayer = engine::LayerMask::NameToLayer(engine::Renderer::kLandscapeLayer);
    for (const auto& p : parts) {
        engine::GameObject* holder = engine::GameObject::Create(p.name, root);
        int k = 0;
        for (auto& tile : Tiles(p.part, l)) {
            engine::GameObject* go =
                ArtKit::MeshObject(std::string("Tile ") + std::to_string(k++), tile, p.material, holder);
            if (p.part != Part::Props) go->setLayer(landscapeLayer);
        }
    }
    return root;
}

}  // namespace game::art
