/*
 * Keeps a mesh's derived data in step with its public arrays. A change bumps version_ and
 * refreshes the bounds, and boundsVersion_ records which version those bounds belong to, which
 * decides whether an append may extend them or must start over.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh() : id_(nextMeshId++) {}

// A copy is a separate mesh with a fresh id. boundsVersion_ stays at 0, so its first MarkAppended
// does a full recompute.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      vertices(o.vertices),
      normals(o.normals),
      colors(o.colors),
      uv(o.uv),
      triangles(o.triangles),
      bounds_(o.bounds_),
      version_(1),
      id_(nextMeshId++) {}

// Assignment keeps this mesh's id, so the version must rise to show that the contents changed.
Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name = o.name;
    vertices = o.vertices;
    normals = o.normals;
    colors = o.colors;
    uv = o.uv;
    triangles = o.triangles;
    bounds_ = o.bounds_;
    ++version_;
    return *this;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{0.f});
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Clockwise front faces: cross(b - a, c - a) points out of the surface.
        const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is left unnormalized: its length is twice the triangle's area, which
        // gives larger faces more weight.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) n = Vec3::Normalized(n);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        boundsVersion_ = version_;
        return;
    }
    growBounds(vertices[0], vertices[0], 1);
}

void Mesh::MarkChanged() {
    ++version_;
    RecalculateBounds();
}

void Mesh::MarkAppended(std::size_t first) {
    // Bounds from before the last change, or of nothing yet, cannot be grown: all of it is new.
    if (boundsVersion_ != version_ || first == 0 || first > vertices.size()) {
        MarkChanged();
        return;
    }
    ++version_;
    // With 100 vertices bounded and 30 appended, only indices 100 to 129 are visited.
    growBounds(bounds_.min(), bounds_.max(), first);
}

void Mesh::growBounds(Vector3 lo, Vector3 hi, std::size_t first) {
    for (std::size_t i = first; i < vertices.size(); ++i) {
        lo = glm::min(lo, vertices[i]);
        hi = glm::max(hi, vertices[i]);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
    boundsVersion_ = version_;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
    MarkChanged();
}

}  // namespace engine
