/*
 * Finds the mesh's vertical extent in one pass over the vertices, then tints each vertex in a
 * second pass by its relative height.
 */
#include "tools/showcase/ShowcaseGradient.h"

#include <algorithm>

namespace tools {

using namespace engine;

void ShowcaseGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    auto& verts = vh.vertices();
    float lo = verts[0].position.y, hi = lo;
    for (const auto& v : verts) {
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
    }
    for (auto& v : verts) {
        // With y running from -55 to 55, a vertex at 0 gets t = 0.5. A mesh of no height uses t =
        // 0, which avoids dividing by zero.
        const float t = hi > lo ? (v.position.y - lo) / (hi - lo) : 0.f;
        v.color = Color32::From(v.color.ToColor() * Color::Lerp(bottom, top, t));
    }
}

}  // namespace tools
