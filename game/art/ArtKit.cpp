/*
 * Builds and colours low-poly meshes on the CPU and shares the results. The shape builders return
 * a bare mesh, AddFaceted or AddSolid bakes it, moved and painted, into a growing destination, and
 * MeshObject puts a finished mesh in the scene. Randomness depends only on integers or on
 * positions rounded to thousandths, so a rebuild gives the same model. Shared meshes and materials
 * live in function-local statics that have no lock, so calls using them must not overlap across
 * threads. ClearCache empties these statics, but a mesh someone still holds lives on beside any
 * later rebuild.
 */
#include "game/art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

// Each xor-shift and each multiplication by an odd constant can be undone, so different inputs
// never collide here. Zero maps to zero, which is why Hash adds a constant before the first call.
std::uint32_t mix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The slope is zero at 0 and 1, so neighbouring noise cells meet without a crease. For example,
// 0.25 becomes 0.0625 * 2.5 = 0.156.
float smooth(float t) {
    return t * t * (3.f - 2.f * t);
}

std::uint32_t quantize(float v) {
    // Rounding lets copies of a point that differ by float error usually hash alike, and makes -0
    // equal to 0. The signed step keeps negatives defined: -0.0124 becomes -12 and then wraps,
    // where a direct cast of a negative float to unsigned would be undefined.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 1000.f)));
}

std::map<std::string, std::shared_ptr<Mesh>>& cache() {
    static std::map<std::string, std::shared_ptr<Mesh>> c;
    return c;
}

std::shared_ptr<engine::Material>& litMaterial() {
    static std::shared_ptr<engine::Material> m;
    return m;
}

std::shared_ptr<engine::Material>& unlitMaterial() {
    static std::shared_ptr<engine::Material> m;
    return m;
}

}  // namespace

std::uint32_t ArtKit::Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = mix32(a + 0x9e3779b9U);
    // Each argument is mixed into the result of the one before, so the order of the arguments
    // matters.
    h = mix32(h ^ (b + 0x85ebca6bU + (h << 6) + (h >> 2)));
    h = mix32(h ^ (c + 0xc2b2ae35U + (h << 6) + (h >> 2)));
    return h;
}

float ArtKit::Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Dropping 8 bits leaves 24, which a float holds exactly. The largest result is 16777215 /
    // 16777216, so 1 is never reached.
    return static_cast<float>(Hash(a, b, c) >> 8) / 16777216.f;
}

float ArtKit::HashRange(float lo, float hi, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return lo + (hi - lo) * Hash01(a, b, c);
}

float ArtKit::Noise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    // Going through floor and a signed integer keeps the lattice continuous across zero: x = -0.3
    // lies in cell -1, stored as 0xFFFFFFFF, and ix + 1 wraps to 0, the same corner that cell 0
    // uses.
    const auto ix = static_cast<std::uint32_t>(static_cast<std::int32_t>(fx));
    const auto iy = static_cast<std::uint32_t>(static_cast<std::int32_t>(fy));
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return Mathf::LerpUnclamped(Mathf::LerpUnclamped(a, b, tx), Mathf::LerpUnclamped(c, d, tx), ty);
}

float ArtKit::Fbm(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0.f, weight = 0.f, amp = 1.f;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, seed + static_cast<std::uint32_t>(o) * 101U) * amp;
        weight += amp;
        amp *= 0.5f;
        // A factor slightly off 2 keeps the lattice lines of successive octaves from falling on
        // top of each other away from the origin.
        x *= 2.03f;
        y *= 2.03f;
    }
    // Dividing by the summed weights keeps the range of a single octave: three octaves weigh 1 +
    // 0.5 + 0.25 = 1.75. With no octaves the result is 0.
    return weight > 0.f ? sum / weight : 0.f;
}

float ArtKit::Jitter(const Vector3& p, float jitter, std::uint32_t seed) {
    // The hash is stretched from 0..1 to -1..1: with jitter 0.05, a hash of 0 gives 0.95 and a
    // hash of 0.5 gives exactly 1.
    return 1.f + jitter * (2.f * Hash01(quantize(p.x) ^ seed, quantize(p.y), quantize(p.z)) - 1.f);
}

void ArtKit::AddFaceted(Mesh& dst, const Mesh& src, const Matrix4& m, const FacePaint& paint) {
    // Taken before anything is appended, so that MarkAppended can be told where the new vertices
    // begin.
    const std::size_t first = dst.vertices.size();
    Mesh moved = src;
    MeshBuilder::Transform(moved, m);
    // Keep the destination's optional arrays in step with its vertices.
    dst.normals.resize(dst.vertices.size(), Vec3::up);
    dst.colors.resize(dst.vertices.size(), Color::white());
    // Texture coordinates stay absent if the destination has none; once it has some, each new
    // vertex gets a zero entry to keep the arrays equally long.
    if (!dst.uv.empty()) dst.uv.resize(dst.vertices.size(), Vector2{0.f});
    const std::size_t n = moved.triangles.size();
    for (std::size_t i = 0; i + 2 < n; i += 3) {
        // These references point into the private copy, so growing dst below cannot invalidate
        // them.
        const Vector3& a = moved.vertices[moved.triangles[i]];
        const Vector3& b = moved.vertices[moved.triangles[i + 1]];
        const Vector3& c = moved.vertices[moved.triangles[i + 2]];
        const Vector3 cr = glm::cross(b - a, c - a);
        const float len = glm::length(cr);
        // The cross product's length is twice the face's area, so this also guards the division
        // that follows.
        if (len < 1e-10f) continue;
        const Vector3 normal = cr / len;
        const Color col = paint((a + b + c) / 3.f, normal);
        for (const Vector3* p : {&a, &b, &c}) {
            dst.triangles.push_back(static_cast<std::uint32_t>(dst.vertices.size()));
            dst.vertices.push_back(*p);
            dst.normals.push_back(normal);
            dst.colors.push_back(col);
            if (!dst.uv.empty()) dst.uv.push_back(Vector2{0.f});
        }
    }
    dst.MarkAppended(first);
}

void ArtKit::AddSolid(Mesh& dst, const Mesh& src, const Matrix4& m, const Color& c, float jitter, std::uint32_t seed) {
    AddFaceted(dst, src, m,
               [&](const Vector3& centre, const Vector3&) { return Shade(c, Jitter(centre, jitter, seed)); });
}

Mesh ArtKit::Loft(const std::vector<std::vector<Vector3>>& rings) {
    Mesh m;
    m.name = "Loft";
    if (rings.size() < 2 || rings[0].size() < 3) return m;
    const std::size_t n = rings[0].size();
    for (const auto& r : rings)
        for (std::size_t j = 0; j < n; ++j) m.vertices.push_back(j < r.size() ? r[j] : r.back());
    // Skipping triangles without area is what lets a ring shrink to a point: one triangle of each
    // quad vanishes there and the other remains, forming a cone.
    auto tri = [&m](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 cr = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        if (glm::dot(cr, cr) < 1e-16f) return;
        m.triangles.insert(m.triangles.end(), {a, b, c});
    };
    for (std::size_t k = 0; k + 1 < rings.size(); ++k)
        for (std::size_t j = 0; j < n; ++j) {
            // The modulo joins the last point of a ring to its first. With n = 4, k = 0 and j = 3
            // the quad is a = 3, b = 0, c = 4, d = 7.
            const auto a = static_cast<std::uint32_t>(k * n + j);
            const auto b = static_cast<std::uint32_t>(k * n + (j + 1) % n);
            const auto c = static_cast<std::uint32_t>((k + 1) * n + (j + 1) % n);
            const auto d = static_cast<std::uint32_t>((k + 1) * n + j);
            tri(a, b, c);
            tri(a, c, d);
        }
    // Caps follow the tube's edges backwards: the first ring against its own order, the last
    // ring along it.
    auto cap = [&](std::size_t k, bool alongOrder) {
        const auto& r = rings[k];
        Vector3 normal{0.f}, centre{0.f};
        for (std::size_t j = 0; j < n; ++j) {
            const Vector3& p = r[j];
            const Vector3& q = r[(j + 1) % n];
            // Summing over all edges gives a usable normal even if the ring is concave or not
            // quite flat. For a flat ring its length is twice the enclosed area.
            normal += Vector3{(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y)};
            centre += p;
        }
        centre /= static_cast<float>(n);
        if (glm::length(normal) < 1e-8f) return;
        normal = glm::normalize(normal);
        // Up serves as the helper axis unless the normal is within about 26 degrees of vertical,
        // where the cross product would shrink towards zero. With v = normal x u, the flattened
        // ring keeps its turning direction as seen from the normal's tip.
        const Vector3 u = Vec3::Normalized(glm::cross(std::fabs(normal.y) < 0.9f ? Vec3::up : Vec3::right, normal));
        const Vector3 v = glm::cross(normal, u);
        std::vector<Vector2> flat;
        for (const Vector3& p : r) flat.push_back({glm::dot(p - centre, u), glm::dot(p - centre, v)});
        const auto tris = MeshBuilder::Triangulate(flat);
        // Triangulate numbers points from the start of the ring, so base shifts them to ring k.
        // The cap reuses the tube's vertices and adds none.
        const auto base = static_cast<std::uint32_t>(k * n);
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            if (alongOrder)
                tri(base + tris[i], base + tris[i + 1], base + tris[i + 2]);
            else
                tri(base + tris[i], base + tris[i + 2], base + tris[i + 1]);
        }
    };
    // The projected ring is counter-clockwise about its Newell normal, so the triangulation
    // turns with the ring's own order.
    cap(0, false);
    cap(rings.size() - 1, true);
    // One test can settle the whole mesh because tube and caps already agree in winding. It has to
    // wait for the caps, as the volume of an open tube depends on where the origin lies.
    if (SignedVolume(m) < 0.f) Flip(m);
    m.RecalculateNormals();
    m.MarkChanged();
    return m;
}

Mesh ArtKit::Plate(const std::vector<Vector2>& outlineZY, float thickness) {
    Mesh m = MeshBuilder::Extrude(outlineZY, thickness);
    // Extrude lays the outline in x-y; swap x and z so it stands in the z-y plane.
    Matrix4 swap(0.f);
    // The x axis goes to z, y stays and z goes to x: the point (2, 5, 0.1) becomes (0.1, 5, 2),
    // which turns the extrusion's thickness to lie along x.
    swap[0] = {0.f, 0.f, 1.f, 0.f};
    swap[1] = {0.f, 1.f, 0.f, 0.f};
    swap[2] = {1.f, 0.f, 0.f, 0.f};
    swap[3] = {0.f, 0.f, 0.f, 1.f};
    MeshBuilder::Transform(m, swap);
    m.name = "Plate";
    return m;
}

Mesh ArtKit::Rock(float radius, std::uint32_t seed, int segments, int rings) {
    Mesh m = MeshBuilder::Sphere(radius, segments, rings);
    for (auto& p : m.vertices) {
        // The factor lies between 0.72 and 1.22, and the height is squashed further by 0.75. The
        // hash must read the position before it is changed, or coinciding vertices could no longer
        // be relied on to move together.
        const float k = 0.72f + 0.5f * Hash01(quantize(p.x) ^ seed, quantize(p.y), quantize(p.z));
        p = Vector3{p.x * k, p.y * k * 0.75f, p.z * k};
    }
    m.name = "Rock";
    m.RecalculateNormals();
    m.MarkChanged();
    return m;
}

Mesh ArtKit::FlatRing(float inner, float outer, float height, int segments) {
    // The profile ends on its starting point; without that repeat the inner wall would be left
    // open.
    Mesh m = MeshBuilder::Lathe({{inner, 0.f}, {outer, 0.f}, {outer, height}, {inner, height}, {inner, 0.f}}, segments);
    m.name = "Ring";
    return m;
}

void ArtKit::Flip(Mesh& m) {
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) std::swap(m.triangles[i + 1], m.triangles[i + 2]);
    // The stored normals turn along with the winding, so lighting still matches the visible side.
    for (auto& nrm : m.normals) nrm = -nrm;
    m.MarkChanged();
}

float ArtKit::SignedVolume(const Mesh& m) {
    double v = 0.0;
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const Vector3& a = m.vertices[m.triangles[i]];
        const Vector3& b = m.vertices[m.triangles[i + 1]];
        const Vector3& c = m.vertices[m.triangles[i + 2]];
        // Each term is six times the signed volume of the tetrahedron from the origin to the face;
        // the corners (1,0,0), (0,1,0), (0,0,1) give 1, hence 1/6. Doubles limit the error when
        // large terms cancel, as they do for a mesh far from the origin.
        v += static_cast<double>(glm::dot(a, glm::cross(b, c)));
    }
    return static_cast<float>(v / 6.0);
}

std::shared_ptr<Mesh> ArtKit::Cached(const std::string& key, const std::function<Mesh()>& build) {
    auto& c = cache();
    auto it = c.find(key);
    // Only the key is compared, and build is ignored on a hit, so whatever changes the model has
    // to be part of the key.
    if (it != c.end()) return it->second;
    // The build finishes before the entry is made, so a builder may itself call Cached for other
    // keys, and one that throws leaves nothing behind.
    auto mesh = std::make_shared<Mesh>(build());
    if (mesh->name.empty()) mesh->name = key;
    c.emplace(key, mesh);
    return mesh;
}

namespace {
std::map<std::string, std::vector<std::shared_ptr<Mesh>>>& pieceCache() {
    static std::map<std::string, std::vector<std::shared_ptr<Mesh>>> c;
    return c;
}
}  // namespace

std::vector<std::shared_ptr<Mesh>> ArtKit::CachedPieces(const std::string& key,
                                                        const std::function<std::vector<Mesh>()>& build) {
    auto& c = pieceCache();
    // This map is separate from the one Cached uses, so a key may appear in both. An empty list
    // counts as a hit too.
    if (auto it = c.find(key); it != c.end()) return it->second;
    std::vector<std::shared_ptr<Mesh>> pieces;
    for (Mesh& m : build()) pieces.push_back(std::make_shared<Mesh>(std::move(m)));
    c.emplace(key, pieces);
    return pieces;
}

std::vector<Mesh> ArtKit::SplitIntoTiles(const Mesh& src, float tile) {
    const auto& v = src.vertices;
    const auto& t = src.triangles;
    // Each face's tile, as a key that sorts the tiles row by row.
    struct Face {
        std::int64_t key;
        std::size_t first;
    };
    std::vector<Face> faces;
    faces.reserve(t.size() / 3);
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) continue;
        const Vector3 c = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.f;
        // The tile width must be above zero. Floor keeps tiles equal on both sides of the origin:
        // at width 10, x = -3 falls in tile -1 and x = 3 in tile 0, where truncation would put
        // both in 0.
        const auto tx = static_cast<std::int64_t>(std::floor(c.x / tile));
        const auto tz = static_cast<std::int64_t>(std::floor(c.z / tile));
        // The row outweighs the column, even a negative one: row 1, column -1 gives 4294967295,
        // just below row 1, column 0 at 4294967296.
        faces.push_back({tz * (std::int64_t{1} << 32) + tx, i});
    }
    // A stable sort keeps the faces of one tile in their source order.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.key < b.key; });
    std::vector<Mesh> out;
    // Old vertex index to the current tile's, reset only where a tile wrote.
    std::vector<std::uint32_t> remap(v.size(), UINT32_MAX);
    std::vector<std::uint32_t> touched;
    // The header has no increment because the inner loop moves f on to the first face of the next
    // tile.
    for (std::size_t f = 0; f < faces.size();) {
        Mesh m;
        m.name = src.name + " tile " + std::to_string(out.size());
        const std::int64_t key = faces[f].key;
        for (; f < faces.size() && faces[f].key == key; ++f)
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t old = t[faces[f].first + static_cast<std::size_t>(k)];
                // A vertex is copied once per tile however many of its faces lie there; one on a
                // border is copied into each tile that uses it.
                if (remap[old] == UINT32_MAX) {
                    remap[old] = static_cast<std::uint32_t>(m.vertices.size());
                    touched.push_back(old);
                    m.vertices.push_back(v[old]);
                    if (old < src.normals.size()) m.normals.push_back(src.normals[old]);
                    if (old < src.colors.size()) m.colors.push_back(src.colors[old]);
                    if (old < src.uv.size()) m.uv.push_back(src.uv[old]);
                }
                m.triangles.push_back(remap[old]);
            }
        for (std::uint32_t i : touched) remap[i] = UINT32_MAX;
        touched.clear();
        m.MarkChanged();
        out.push_back(std::move(m));
    }
    return out;
}

void ArtKit::ClearCache() {
    cache().clear();
    pieceCache().clear();
    litMaterial().reset();
    unlitMaterial().reset();
}

std::shared_ptr<engine::Material> ArtKit::VertexColorMaterial() {
    // This must be a reference: the assignment below fills the static, whereas a copy would make a
    // new material on each call.
    auto& m = litMaterial();
    if (!m) {
        m = engine::Material::Create(engine::MaterialKind::Lit);
        m->name = "VertexColour";
    }
    return m;
}

std::shared_ptr<engine::Material> ArtKit::UnlitVertexColorMaterial() {
    auto& m = unlitMaterial();
    if (!m) {
        m = engine::Material::Create(engine::MaterialKind::Unlit);
        m->name = "VertexColourUnlit";
    }
    return m;
}

engine::GameObject* ArtKit::MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                                       std::shared_ptr<engine::Material> material, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return go;
}

}  // namespace game::art
