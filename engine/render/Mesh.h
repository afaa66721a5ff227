// engine::Mesh: triangle geometry on the CPU (positions, normals, vertex colours, uvs, indices).
// Front faces wind clockwise seen from outside, as fits the left-handed world; after editing
// the arrays call MarkChanged() so the renderer uploads the new version.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty: computed by RecalculateNormals or flat in the shader
    std::vector<Color> colors;     // empty: white
    std::vector<Vector2> uv;       // empty: zero
    std::vector<std::uint32_t> triangles;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    // Smooth normals: each vertex gets the area-weighted mean of the faces that share it.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    // Call after changing the arrays: recomputes the bounds and bumps the version.
    void MarkChanged();
    // Call after only appending vertices from index `first` on (and triangles): grows the bounds
    // by the new vertices alone, so building a large mesh piece by piece stays linear.
    void MarkAppended(std::size_t first);
    std::uint64_t version() const { return version_; }
    // A process-unique number, so the renderer can tell meshes apart after one is freed.
    std::uint64_t id() const { return id_; }
    void Clear();

    Mesh();
    Mesh(const Mesh& o);
    Mesh& operator=(const Mesh& o);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

private:
    // The bounds of lo..hi and the vertices from `first` on, current for this version.
    void growBounds(Vector3 lo, Vector3 hi, std::size_t first);

    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t boundsVersion_ = 0;  // the version the bounds were worked out for
    std::uint64_t id_;
};

}  // namespace engine
