/*
 * Checks generated meshes by their geometry rather than by listed vertices: counts, closedness,
 * outward winding and enclosed volume for solids, and height, colour and facing for a grid. Two
 * helpers do the geometric work, one pairing up directed edges and the other summing signed
 * volumes, and a table of shapes is run through both. The last tests append one mesh to another
 * and follow the indices, filled-in colours, version and bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

// Closed and consistently wound: welding equal positions, every directed edge is met exactly
// once and its reverse exactly once.
::testing::AssertionResult ClosedAndConsistent(const Mesh& m) {
    // Positions are rounded to a ten-thousandth of a unit so that vertices split for normals or
    // seams count as one corner: the 24 vertices of a box become 8 ids. emplace leaves a known key
    // alone and returns its old id.
    std::map<std::tuple<long, long, long>, int> ids;
    auto id = [&](const Vector3& p) {
        const auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        return ids.emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const int v[3] = {id(m.vertices[m.triangles[i]]), id(m.vertices[m.triangles[i + 1]]),
                          id(m.vertices[m.triangles[i + 2]])};
        // The edge keeps its direction. Two neighbours wound alike run along their shared edge in
        // opposite directions, so a flipped triangle shows up as a count of 2.
        for (int k = 0; k < 3; ++k) ++edges[{v[k], v[(k + 1) % 3]}];
    }
    for (const auto& [e, n] : edges) {
        if (n != 1) return ::testing::AssertionFailure() << "edge used " << n << " times in one direction";
        // Looking for the reverse is enough, because the loop also visits that edge under its own
        // key and checks its count there.
        const auto rev = edges.find({e.second, e.first});
        if (rev == edges.end()) return ::testing::AssertionFailure() << "open edge " << e.first << "-" << e.second;
    }
    return ::testing::AssertionSuccess();
}

// Signed volume by the divergence theorem: positive when faces wind clockwise seen from
// outside (outward normal = cross(b - a, c - a)).
float SignedVolume(const Mesh& m) {
    // Each triangle forms a tetrahedron with the origin, of volume a · (b × c) / 6. On a closed
    // mesh the parts outside the solid cancel, so the origin need not lie inside it.
    float v = 0.f;
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3)
        v += glm::dot(m.vertices[m.triangles[i]],
                      glm::cross(m.vertices[m.triangles[i + 1]], m.vertices[m.triangles[i + 2]])) /
             6.f;
    return v;
}

}  // namespace

TEST(MeshBuilder, ClosedShapesAreClosedOutwardWoundAndHaveTheirVolume) {
    const std::vector<Vector2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};  // concave, area 4
    // The same outline in the opposite order must still come out wound outward, with volume +2
    // (area 4 times depth 0.5).
    std::vector<Vector2> lClockwise(lShape.rbegin(), lShape.rend());
    struct Case {
        const char* name;
        std::function<Mesh()> build;
        int vertices, triangles;
        float volume, tolerance;
    };
    const float pi = Mathf::PI;
    // Vertex counts include the copies at seams and hard edges. The 24 by 16 sphere has 16 bands
    // of 24 quads, 768 triangles, less one per quad in the two pole bands: 720, which is 24 * 2 *
    // 15. Round shapes need a wider tolerance because flat facets cut inside the true surface: a
    // 32-sided cylinder of radius 1 and height 2 holds about 6.24, not 6.28.
    const Case cases[] = {
        {"box",
         [] {
             return MeshBuilder::Box({2, 3, 4});
         },
         24, 12, 24.f, 1e-4f},
        {"sphere", [] { return MeshBuilder::Sphere(1.f, 24, 16); }, 16 * 25 * 2, 24 * 2 * 15 - 0, 4.f / 3.f * pi, 0.1f},
        {"cylinder", [] { return MeshBuilder::Cylinder(1.f, 1.f, 2.f, 32); }, 3 * 33 * 2, 32 * 4, 2.f * pi, 0.05f},
        {"cone", [] { return MeshBuilder::Cone(1.f, 3.f, 32); }, 2 * 33 * 2, 32 * 2, pi, 0.05f},
        {"extruded concave outline", [&] { return MeshBuilder::Extrude(lShape, 0.5f); }, 6 * 2 + 6 * 4, 4 * 2 + 12, 2.f,
         1e-4f},
        {"extruded clockwise outline", [&] { return MeshBuilder::Extrude(lClockwise, 0.5f); }, 6 * 2 + 6 * 4,
         4 * 2 + 12, 2.f, 1e-4f},
        {"flat-shaded sphere", [] { return MeshBuilder::FlatShaded(MeshBuilder::Sphere(1.f, 8, 6)); }, 3 * 8 * 2 * 5,
         8 * 2 * 5, 3.4f, 0.5f},
        {"mirrored box",
         [] {
             Mesh m = MeshBuilder::Box({1, 1, 1});
             // A negative scale on one axis turns the winding inside out, so the transform has to
             // reverse the triangles for the volume to stay +2 instead of -2.
             MeshBuilder::Transform(m, MeshBuilder::TRS({1, 0, 0}, Quat::identity, {-2, 1, 1}));
             return m;
         },
         24, 12, 2.f, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh m = c.build();
        EXPECT_EQ(m.vertexCount(), c.vertices);
        EXPECT_EQ(m.triangleCount(), c.triangles);
        EXPECT_TRUE(ClosedAndConsistent(m));
        EXPECT_NEAR(SignedVolume(m), c.volume, c.tolerance);
        // Normals and colours run parallel to the vertices, so a shorter array would leave some
        // vertices without one.
        ASSERT_EQ(m.normals.size(), m.vertices.size());
        ASSERT_EQ(m.colors.size(), m.vertices.size());
    }
}

TEST(MeshBuilder, GridFollowsTheHeightFunctionAndFacesUp) {
    const Mesh g = MeshBuilder::Grid(
        10.f, 4.f, 5, 2, [](float x, float z) { return x * 0.1f + z; },
        [](const Vector3& p) { return p.y > 0 ? Color::green() : Color::red(); });
    // 5 by 2 cells need 6 by 3 corner points, shared between cells, and two triangles a cell.
    EXPECT_EQ(g.vertexCount(), 6 * 3);
    EXPECT_EQ(g.triangleCount(), 5 * 2 * 2);
    for (std::size_t i = 0; i < g.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(g.vertices[i].y, g.vertices[i].x * 0.1f + g.vertices[i].z);
        EXPECT_EQ(g.colors[i], g.vertices[i].y > 0 ? Color::green() : Color::red());
    }
    for (std::size_t i = 0; i < g.triangles.size(); i += 3) {
        // The normal comes from the winding, not from the stored normals, so this checks which
        // side of each triangle faces up.
        const Vector3 n = glm::cross(g.vertices[g.triangles[i + 1]] - g.vertices[g.triangles[i]],
                                     g.vertices[g.triangles[i + 2]] - g.vertices[g.triangles[i]]);
        EXPECT_GT(n.y, 0.f);
    }
    EXPECT_NEAR(g.bounds().size().x, 10.f, 1e-5f);
}

TEST(MeshBuilder, AppendMovesTheSourceAndFillsMissingAttributes) {
    Mesh dst;
    // The triangle is written straight into the arrays, with no normals, colours or bounds, to see
    // what Append makes of a bare destination.
    dst.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    dst.triangles = {0, 1, 2};
    const Mesh box = MeshBuilder::Box({1, 1, 1}, Color::red());
    const std::uint64_t v0 = dst.version();
    MeshBuilder::Append(dst, box, MeshBuilder::TRS({10, 0, 0}));
    EXPECT_EQ(dst.vertexCount(), 27);
    EXPECT_EQ(dst.triangleCount(), 13);
    EXPECT_GT(dst.version(), v0);
    ASSERT_EQ(dst.colors.size(), 27u);
    // The three old vertices had no colour and are filled with white, while the box keeps its red.
    // The box's indices move up by 3, the number of vertices already there.
    EXPECT_EQ(dst.colors[0], Color::white());
    EXPECT_EQ(dst.colors[26], Color::red());
    EXPECT_EQ(dst.triangles[3], 3u + box.triangles[0]);
    EXPECT_NEAR(dst.bounds().max().x, 10.5f, 1e-5f);
    EXPECT_NEAR(dst.bounds().min().x, 0.f, 1e-5f);
    // The hand-made triangle's bounds were never worked out: they count too.
    EXPECT_NEAR(dst.bounds().max().y, 1.f, 1e-5f);
}

TEST(MeshBuilder, AppendingGrowsTheBoundsAsAFullRecountWould) {
    Mesh dst = MeshBuilder::Box({1, 1, 1}, Color::white());
    // Each offset pushes the box out on different sides, so both the minimum and the maximum
    // corner have to grow.
    for (const Vector3 at : {Vector3{5, 0, 0}, Vector3{0, -7, 2}, Vector3{-3, 4, -9}}) {
        const std::uint64_t before = dst.version();
        MeshBuilder::Append(dst, MeshBuilder::Box({2, 1, 1}, Color::white()), MeshBuilder::TRS(at));
        EXPECT_GT(dst.version(), before);
        // The recount is made on a copy, so that dst goes into the next round with the bounds
        // Append gave it.
        Mesh recount = dst;
        recount.RecalculateBounds();
        EXPECT_NEAR(glm::length(dst.bounds().min() - recount.bounds().min()), 0.f, 1e-5f);
        EXPECT_NEAR(glm::length(dst.bounds().max() - recount.bounds().max()), 0.f, 1e-5f);
    }
}
