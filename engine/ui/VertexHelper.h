// engine::VertexHelper: the vertex list a UI graphic builds each time its mesh is rebuilt
// (positions in the graphic's local rectangle space, colours, uvs, triangles), handed to the
// mesh modifiers on the same object in order before it is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct UIVertex {
    Vector3 position{0.f};
    Color32 color{};
    Vector2 uv0{0.f};

    static UIVertex Make(Vector2 p, Color32 c, Vector2 uv) { return {Vector3(p, 0.f), c, uv}; }
};

class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void Clear() {
        verts_.clear();
        indices_.clear();
    }
    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv) { verts_.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(static_cast<std::uint32_t>(a));
        indices_.push_back(static_cast<std::uint32_t>(b));
        indices_.push_back(static_cast<std::uint32_t>(c));
    }
    // Four corners in order (bottom-left, top-left, top-right, bottom-right) as two triangles.
    void AddUIVertexQuad(const UIVertex quad[4]) {
        const int start = currentVertCount();
        for (int i = 0; i < 4; ++i) AddVert(quad[i]);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }

    void PopulateUIVertex(UIVertex& v, int i) const { v = verts_[static_cast<std::size_t>(i)]; }
    void SetUIVertex(const UIVertex& v, int i) { verts_[static_cast<std::size_t>(i)] = v; }

    // A copy with one vertex per triangle corner (what modifiers that work per triangle read).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        stream.reserve(indices_.size());
        for (auto i : indices_) stream.push_back(verts_[i]);
    }
    // Replaces the contents with a triangle stream (every three vertices one triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        Clear();
        for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
            const int s = currentVertCount();
            verts_.push_back(stream[i]);
            verts_.push_back(stream[i + 1]);
            verts_.push_back(stream[i + 2]);
            AddTriangle(s, s + 1, s + 2);
        }
    }

    std::vector<UIVertex>& vertices() { return verts_; }
    const std::vector<UIVertex>& vertices() const { return verts_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> verts_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
