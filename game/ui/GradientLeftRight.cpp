/*
 * Measures the graphic's horizontal extent from its triangle stream, then recolours each vertex by
 * its place across it.
 */
#include "game/ui/GradientLeftRight.h"

#include <algorithm>
#include <vector>

void GradientLeftRight::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    float lo = stream[0].position.x, hi = lo;
    for (const engine::UIVertex& v : stream) {
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    // A graphic with no width takes the left colour throughout.
    const float width = hi - lo;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        engine::UIVertex v;
        vh.PopulateUIVertex(v, i);
        // For x from -50 to 150, a vertex at 0 gets t = 50 / 200 = 0.25, a quarter of the way to
        // rightColor.
        const float t = width > 0.f ? (v.position.x - lo) / width : 0.f;
        v.color = engine::Color32::Lerp(leftColor, rightColor, t);
        vh.SetUIVertex(v, i);
    }
}
