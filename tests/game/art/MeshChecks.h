// Geometry checks shared by the art tests: closed surfaces, sizes, identical rebuilds.
#pragma once

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/Mesh.h"

namespace art_test {

// Every directed edge (between positions welded to a 10 micrometre grid, which absorbs the
// rounding at lathe seams) is matched by one running the other way, so the surface has no holes
// and its faces agree on which side is out.
inline bool IsClosed(const engine::Mesh& m, int* badEdges = nullptr) {
    using Key = std::tuple<long, long, long>;
    std::map<Key, int> weld;
    auto id = [&](std::uint32_t i) {
        const auto& p = m.vertices[i];
        const Key k{std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f)};
        return weld.emplace(k, static_cast<int>(weld.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const int a = id(m.triangles[t]), b = id(m.triangles[t + 1]), c = id(m.triangles[t + 2]);
        ++edges[{a, b}], ++edges[{b, c}], ++edges[{c, a}];
    }
    int bad = 0;
    for (const auto& [e, n] : edges) {
        const auto back = edges.find({e.second, e.first});
        if (back == edges.end() || back->second != n) ++bad;
    }
    if (badEdges) *badEdges = bad;
    return bad == 0 && !m.triangles.empty();
}

inline bool SameVertexData(const engine::Mesh& a, const engine::Mesh& b) {
    auto same = [](const auto& x, const auto& y) {
        return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0);
    };
    return same(a.vertices, b.vertices) && same(a.colors, b.colors) && same(a.normals, b.normals) &&
           same(a.triangles, b.triangles);
}

}  // namespace art_test
