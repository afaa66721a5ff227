// engine::MeshBuilder: procedural low-poly meshes (box, sphere, cylinder and cone, plane, height
// grid, extruded outline, lathe) and the edits art code needs (flat shading, colouring,
// transforming, merging). Every closed shape comes out closed and wound clockwise seen from
// outside, centred on the origin unless said otherwise.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    // Axis-aligned box of `size`, 24 vertices (4 per face so each face keeps its own normal).
    static Mesh Box(const Vector3& size, const Color& color = Color::white());
    // UV sphere: `segments` around the y axis, `rings` from pole to pole.
    static Mesh Sphere(float radius, int segments = 12, int rings = 8, const Color& color = Color::white());
    // Capped cylinder (a cone when radiusTop is 0) along y, from -height/2 to +height/2.
    static Mesh Cylinder(float radiusBottom, float radiusTop, float height, int segments = 12,
                         const Color& color = Color::white());
    static Mesh Cone(float radius, float height, int segments = 12, const Color& color = Color::white()) {
        return Cylinder(radius, 0.f, height, segments, color);
    }
    // One quad at y = 0 facing up, width along x, depth along z.
    static Mesh Plane(float width, float depth, const Color& color = Color::white());
    // A height field facing up: (cellsX + 1) × (cellsZ + 1) vertices over width × depth, with y
    // from `height(x, z)` and, when given, the colour from `color(position)`.
    static Mesh Grid(float width, float depth, int cellsX, int cellsZ,
                     const std::function<float(float, float)>& height = {},
                     const std::function<Color(const Vector3&)>& color = {});
    // A simple polygon in the xy plane (either winding, concave allowed, no holes) extruded
    // along z from -depth/2 to +depth/2, with both caps.
    static Mesh Extrude(const std::vector<Vector2>& outline, float depth, const Color& color = Color::white());
    // Surface of revolution about y of a profile of (radius, height) points walked from the
    // bottom to the top; closed when the profile starts and ends on the axis (radius 0).
    static Mesh Lathe(const std::vector<Vector2>& profile, int segments, const Color& color = Color::white());

    // One set of vertices per triangle with its face normal: the faceted look of low-poly art.
    static Mesh FlatShaded(const Mesh& mesh);
    static void SetColor(Mesh& mesh, const Color& color);
    static void Transform(Mesh& mesh, const Matrix4& m);
    // Appends `src` moved by `m` to `dst`; attributes missing on one side are filled in.
    static void Append(Mesh& dst, const Mesh& src, const Matrix4& m = Matrix4(1.f));
    static Matrix4 TRS(const Vector3& position, const Quaternion& rotation = Quat::identity,
                       const Vector3& scale = Vec3::one);

    // Ear-clipping triangulation of a simple polygon; indices into `outline`, counter-clockwise
    // in the xy plane (x right, y up). Empty for fewer than three points.
    static std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& outline);
};

}  // namespace engine
