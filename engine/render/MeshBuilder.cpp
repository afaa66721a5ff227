/*
 * Generates meshes from simple parameters and edits existing ones. The shape builders add vertices
 * with their attributes first, then pass index triples to orientedTri, which settles the winding
 * from an outward direction, so callers need not order corners by hand. Sphere and cylinder are
 * profiles given to Lathe, a plane is a one-cell Grid, and Extrude takes its caps from
 * Triangulate. Edits to a mesh's arrays finish with MarkChanged or MarkAppended so that bounds and
 * version follow the data.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Adds one triangle, flipping it when needed so its face normal agrees with `outward`.
// Degenerate triangles (on an axis or a collapsed ring) are dropped.
void orientedTri(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
    // Reads positions back from the mesh, so the three vertices must be added before the triangle.
    const Vector3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    // The cross product is twice the area long, so this drops triangles with an area below about
    // 5e-8 square units.
    if (glm::dot(n, n) < 1e-14f) return;
    if (glm::dot(n, outward) >= 0.f)
        m.triangles.insert(m.triangles.end(), {a, b, c});
    else
        m.triangles.insert(m.triangles.end(), {a, c, b});
}

// Pushes to the four vertex arrays together so they stay the same length, and returns the new
// index for use in triangles.
std::uint32_t addVertex(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& uv, const Color& c) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    m.colors.push_back(c);
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The unit
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float signedArea(const std::vector<Vector2>& p) {
    float a = 0.f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Twice the signed area of a, b, c: positive when c lies to the left of the line from a to b, zero
// when the three are in line.
float cross2(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Mesh MeshBuilder::Box(const Vector3& size, const Color& color) {
    Mesh m;
    m.name = "Box";
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vec3::right, Vec3::up, Vec3::forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {1.f, -1.f}) {
            const Vector3 n = axes[axis] * s;
            // The other two axes, taken cyclically, span the face. For size (2, 4, 6) the +x face
            // has its centre at (1, 0, 0), du = (0, 2, 0) and dv = (0, 0, 3), so its first corner
            // is (1, -2, -3).
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 v = axes[(axis + 2) % 3];
            const Vector3 c = n * h;
            const Vector3 du = u * h, dv = v * h;
            const std::uint32_t i0 = addVertex(m, c - du - dv, n, {0, 0}, color);
            const std::uint32_t i1 = addVertex(m, c + du - dv, n, {1, 0}, color);
            const std::uint32_t i2 = addVertex(m, c + du + dv, n, {1, 1}, color);
            const std::uint32_t i3 = addVertex(m, c - du + dv, n, {0, 1}, color);
            // The same corner order serves both signs of s; the opposite faces would wind in
            // opposite senses if orientedTri did not flip one of them.
            orientedTri(m, i0, i1, i2, n);
            orientedTri(m, i0, i2, i3, n);
        }
    m.MarkChanged();
    return m;
}

Mesh MeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments, const Color& color) {
    Mesh m;
    m.name = "Lathe";
    segments = std::max(segments, 3);
    // Each profile step gets its own two rings, so the edges of the profile stay sharp.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 p0 = profile[i], p1 = profile[i + 1];
        const Vector2 t = p1 - p0;
        // A repeated profile point has no direction to normalize, so the step is skipped.
        if (glm::length(t) < 1e-6f) continue;
        // Walking the profile upwards, the outside is on the right: (dy, -dr).
        const Vector2 n2 = glm::normalize(Vector2{t.y, -t.x});
        const std::uint32_t base = static_cast<std::uint32_t>(m.vertices.size());
        // Runs to segments inclusive: the last column repeats the first one's position but has u =
        // 1, so the texture does not run backwards across the seam.
        for (int j = 0; j <= segments; ++j) {
            const float a = Mathf::PI * 2.f * j / segments;
            const float ca = std::cos(a), sa = std::sin(a);
            const Vector3 n{n2.x * ca, n2.y, n2.x * sa};
            const float u = static_cast<float>(j) / segments;
            addVertex(m, {p0.x * ca, p0.y, p0.x * sa}, n, {u, static_cast<float>(i) / (profile.size() - 1)}, color);
            addVertex(m, {p1.x * ca, p1.y, p1.x * sa}, n, {u, static_cast<float>(i + 1) / (profile.size() - 1)}, color);
        }
        for (int j = 0; j < segments; ++j) {
            // Each column holds two vertices, the lower profile point then the upper one. With
            // base 0 and j = 1 the quad is a = 2, b = 3, c = 5, d = 4, where c and d belong to the
            // next column.
            const std::uint32_t a = base + j * 2, b = a + 1, c = a + 3, d = a + 2;
            // The mean of both columns' normals points out through the middle of the quad. On the
            // axis two corners coincide, and orientedTri drops the empty half.
            const Vector3 outward = (m.normals[a] + m.normals[d]) * 0.5f;
            orientedTri(m, a, b, c, outward);
            orientedTri(m, a, c, d, outward);
        }
    }
    m.MarkChanged();
    return m;
}

// Revolves a half circle walked from the south pole to the north pole, the upward direction Lathe
// expects for outward normals.
Mesh MeshBuilder::Sphere(float radius, int segments, int rings, const Color& color) {
    rings = std::max(rings, 2);
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = Mathf::PI * i / rings;
        // The poles get a radius of exactly 0, since sin(PI) in floats is only close to it and
        // would leave a tiny ring.
        profile.push_back({i == 0 || i == rings ? 0.f : radius * std::sin(t), -radius * std::cos(t)});
    }
    Mesh m = Lathe(profile, segments, color);
    m.name = "Sphere";
    // Lathe gives each band its own slanted normals; on a sphere around the origin the direction
    // to the vertex is the true normal, which also smooths across the bands.
    for (std::size_t i = 0; i < m.vertices.size(); ++i) m.normals[i] = Vec3::Normalized(m.vertices[i]);
    return m;
}

Mesh MeshBuilder::Cylinder(float radiusBottom, float radiusTop, float height, int segments, const Color& color) {
    const float h = height * 0.5f;
    // Starts on the axis, so the first step is the bottom cap and the second is the wall.
    std::vector<Vector2> profile{{0.f, -h}, {radiusBottom, -h}, {radiusTop, h}};
    // With a top radius of 0 the wall already ends on the axis, and a cap would have no area.
    if (radiusTop > 0.f) profile.push_back({0.f, h});
    Mesh m = Lathe(profile, segments, color);
    m.name = radiusTop > 0.f ? "Cylinder" : "Cone";
    return m;
}

Mesh MeshBuilder::Plane(float width, float depth, const Color& color) {
    return Grid(width, depth, 1, 1, {}, [color](const Vector3&) { return color; });
}

Mesh MeshBuilder::Grid(float width, float depth, int cellsX, int cellsZ,
                       const std::function<float(float, float)>& height,
                       const std::function<Color(const Vector3&)>& color) {
    Mesh m;
    m.name = "Grid";
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            const float u = static_cast<float>(x) / cellsX, v = static_cast<float>(z) / cellsZ;
            // Centres the grid on the origin: with a width of 10, u = 0 gives -5 and u = 1 gives
            // 5.
            const float px = (u - 0.5f) * width, pz = (v - 0.5f) * depth;
            const Vector3 p{px, height ? height(px, pz) : 0.f, pz};
            addVertex(m, p, Vec3::up, {u, v}, color ? color(p) : Color::white());
        }
    const int row = cellsX + 1;
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            // Vertices lie row by row along x. With cellsX = 2 a row has 3, so cell x = 1, z = 1
            // uses a = 4, b = 5, c = 8, d = 7.
            const std::uint32_t a = z * row + x, b = a + 1, c = a + row + 1, d = a + row;
            orientedTri(m, a, b, c, Vec3::up);
            orientedTri(m, a, c, d, Vec3::up);
        }
    // A flat grid keeps the up normals set above; a height function needs them rebuilt from the
    // slopes, after the triangles exist.
    if (height) m.RecalculateNormals();
    m.MarkChanged();
    return m;
}

// Repeatedly cuts off a convex corner whose triangle holds no other outline point, until three
// corners remain. For the unit square, corner 0 goes first as {3, 0, 1}, and the closing fan adds
// {1, 2, 3}.
std::vector<std::uint32_t> MeshBuilder::Triangulate(const std::vector<Vector2>& outline) {
    std::vector<std::uint32_t> out;
    const std::size_t n = outline.size();
    if (n < 3) return out;
    std::vector<std::uint32_t> idx(n);
    for (std::size_t i = 0; i < n; ++i) idx[i] = static_cast<std::uint32_t>(i);
    // Only the index list is reversed, so the results still refer to the caller's outline while
    // the convexity test can assume counter-clockwise order.
    if (signedArea(outline) < 0.f) std::reverse(idx.begin(), idx.end());

    // Points on an edge count as inside, so they block the ear too.
    auto inside = [&](const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
        return cross2(a, b, p) >= 0.f && cross2(b, c, p) >= 0.f && cross2(c, a, p) >= 0.f;
    };
    std::size_t guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const std::uint32_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i],
                                ic = idx[(i + 1) % idx.size()];
            const Vector2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            if (cross2(a, b, c) <= 1e-12f) continue;  // reflex or flat corner: not an ear
            bool blocked = false;
            for (std::uint32_t j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                // A different index at the same position as a corner, as where an outline touches
                // itself, must not block the ear.
                if (outline[j] == a || outline[j] == b || outline[j] == c) continue;
                if (inside(outline[j], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // A self-touching outline has no ear left; fan the rest rather than lose the cap.
        if (!clipped) break;
    }
    // After normal clipping this emits just the last triangle.
    for (std::size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
    return out;
}

Mesh MeshBuilder::Extrude(const std::vector<Vector2>& outline, float depth, const Color& color) {
    Mesh m;
    m.name = "Extrusion";
    if (outline.size() < 3) return m;
    std::vector<Vector2> pts = outline;
    // Both the cap triangulation and the outward side of the walls below rely on this
    // counter-clockwise order.
    if (signedArea(pts) < 0.f) std::reverse(pts.begin(), pts.end());
    const float h = depth * 0.5f;
    const auto capTris = Triangulate(pts);
    // Each cap has its own vertices, apart from those of the walls, so the rim stays a hard edge.
    // Both reuse the same triangles; orientedTri flips them for one side.
    for (float side : {-1.f, 1.f}) {
        const Vector3 n{0.f, 0.f, side};
        const std::uint32_t base = static_cast<std::uint32_t>(m.vertices.size());
        for (const Vector2& p : pts) addVertex(m, {p.x, p.y, side * h}, n, p, color);
        for (std::size_t i = 0; i + 2 < capTris.size(); i += 3)
            orientedTri(m, base + capTris[i], base + capTris[i + 1], base + capTris[i + 2], n);
    }
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vector2 p0 = pts[i], p1 = pts[(i + 1) % pts.size()];
        const Vector2 t = p1 - p0;
        if (glm::length(t) < 1e-6f) continue;
        // Counter-clockwise outline: the outside of an edge is on its right.
        const Vector2 o = glm::normalize(Vector2{t.y, -t.x});
        const Vector3 n{o.x, o.y, 0.f};
        const float len = glm::length(t);
        // Wall uvs are in world units, length along the edge by depth, and restart at 0 on each
        // edge.
        const std::uint32_t a = addVertex(m, {p0.x, p0.y, -h}, n, {0, 0}, color);
        const std::uint32_t b = addVertex(m, {p1.x, p1.y, -h}, n, {len, 0}, color);
        const std::uint32_t c = addVertex(m, {p1.x, p1.y, h}, n, {len, depth}, color);
        const std::uint32_t d = addVertex(m, {p0.x, p0.y, h}, n, {0, depth}, color);
        orientedTri(m, a, b, c, n);
        orientedTri(m, a, c, d, n);
    }
    m.MarkChanged();
    return m;
}

Mesh MeshBuilder::FlatShaded(const Mesh& src) {
    Mesh m;
    m.name = src.name;
    // Corners are no longer shared, so the output needs one vertex per index rather than per
    // source vertex.
    const std::size_t n = src.triangles.size();
    m.vertices.reserve(n);
    m.normals.reserve(n);
    m.colors.reserve(n);
    m.uv.reserve(n);
    for (std::size_t i = 0; i + 2 < n; i += 3) {
        const std::uint32_t t[3] = {src.triangles[i], src.triangles[i + 1], src.triangles[i + 2]};
        const Vector3 fn = Vec3::Normalized(
            glm::cross(src.vertices[t[1]] - src.vertices[t[0]], src.vertices[t[2]] - src.vertices[t[0]]));
        for (std::uint32_t k : t) {
            m.vertices.push_back(src.vertices[k]);
            m.normals.push_back(fn);
            // Colours and uvs may be missing or shorter than the vertices; the gaps get the
            // default.
            m.colors.push_back(k < src.colors.size() ? src.colors[k] : Color::white());
            m.uv.push_back(k < src.uv.size() ? src.uv[k] : Vector2{0.f});
            m.triangles.push_back(static_cast<std::uint32_t>(m.vertices.size() - 1));
        }
    }
    m.MarkChanged();
    return m;
}

void MeshBuilder::SetColor(Mesh& mesh, const Color& color) {
    mesh.colors.assign(mesh.vertices.size(), color);
    mesh.MarkChanged();
}

void MeshBuilder::Transform(Mesh& mesh, const Matrix4& m) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: with scale (2, 1, 1)
    // a normal along (1, 1, 0) becomes (0.5, 1, 0) before normalizing. The matrix's 3x3 part must
    // be invertible.
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (auto& v : mesh.vertices) v = Vector3(m * Vector4(v, 1.f));
    for (auto& n : mesh.normals) n = Vec3::Normalized(nm * n);
    // A mirroring transform turns the winding inside out; turn it back.
    if (glm::determinant(glm::mat3(m)) < 0.f)
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
            std::swap(mesh.triangles[i + 1], mesh.triangles[i + 2]);
    mesh.MarkChanged();
}

void MeshBuilder::Append(Mesh& dst, const Mesh& src, const Matrix4& m) {
    // Works on a copy, so src stays unchanged and may even be the same mesh as dst.
    Mesh moved = src;
    Transform(moved, m);
    const std::size_t before = dst.vertices.size();
    const bool wantNormals = !dst.normals.empty() || !moved.normals.empty();
    const bool wantColors = !dst.colors.empty() || !moved.colors.empty();
    const bool wantUv = !dst.uv.empty() || !moved.uv.empty();
    auto fill = [](auto& v, std::size_t n, auto value) {
        if (v.size() < n) v.resize(n, value);
    };
    if (moved.normals.empty() && wantNormals) moved.RecalculateNormals();
    // Must run before the new vertices go in, so that dst's normals cover just its old ones.
    if (dst.normals.empty() && wantNormals && before > 0) dst.RecalculateNormals();
    // Pads the old vertices first so that the appended values line up. If dst has 4 vertices
    // without colours and src has 3 with them, dst gets 4 whites and then the 3.
    if (wantColors) fill(dst.colors, before, Color::white());
    if (wantUv) fill(dst.uv, before, Vector2{0.f});
    dst.vertices.insert(dst.vertices.end(), moved.vertices.begin(), moved.vertices.end());
    if (wantNormals) dst.normals.insert(dst.normals.end(), moved.normals.begin(), moved.normals.end());
    if (wantColors) {
        dst.colors.insert(dst.colors.end(), moved.colors.begin(), moved.colors.end());
        fill(dst.colors, dst.vertices.size(), Color::white());
    }
    if (wantUv) {
        dst.uv.insert(dst.uv.end(), moved.uv.begin(), moved.uv.end());
        fill(dst.uv, dst.vertices.size(), Vector2{0.f});
    }
    // Source indices count from 0, so they move up by the old vertex count: with 4 vertices
    // before, index 0 becomes 4.
    for (std::uint32_t i : moved.triangles) dst.triangles.push_back(static_cast<std::uint32_t>(before) + i);
    dst.MarkAppended(before);
}

Matrix4 MeshBuilder::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Applied right to left: scale, then rotate, then move. With scale 2, no rotation and position
    // (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    return glm::translate(Matrix4(1.f), position) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1.f), scale);
}

}  // namespace engine
