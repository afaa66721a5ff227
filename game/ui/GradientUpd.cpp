#include "game/ui/GradientUpd.h"

#include <algorithm>

void GradientUpd::ModifyMesh(engine::VertexHelper& vh) {
    const int V = vh.currentVertCount();
    const int n = static_cast<int>(Colors.size());
    // One colour has no pair to blend: it leaves the graphic as it is, like no colours at all.
    if (!IsActive() || V == 0 || n < 2) return;
    float lo = 0.f, hi = 0.f;
    for (int i = 0; i < V; ++i) {
        const float x = vh.vertices()[static_cast<std::size_t>(i)].position.x;
        lo = i == 0 ? x : std::min(lo, x);
        hi = i == 0 ? x : std::max(hi, x);
    }
    const float width = hi - lo;
    int k = 0;
    for (int j = 0; j < V; ++j) {
        // The segment moves on as the vertex index passes V / (n - k): later vertices (further
        // along a strip built left to right) take later colour pairs.
        if (j >= 1 && k < n - 2 && V / j <= n - k) ++k;
        engine::UIVertex v;
        vh.PopulateUIVertex(v, j);
        const float t = width > 0.f ? (v.position.x - lo) / width * static_cast<float>(n) : 0.f;
        v.color =
            engine::Color32::Lerp(Colors[static_cast<std::size_t>(k)], Colors[static_cast<std::size_t>(k + 1)], t);
        vh.SetUIVertex(v, j);
    }
}
