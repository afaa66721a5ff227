/*
 * Stores a polyline's points and hands them out in world space. Enabling and disabling keep one
 * shared list of live lines, which all() exposes.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<LineRenderer*>& registry() {
    static std::vector<LineRenderer*> r;
    return r;
}
}  // namespace

void LineRenderer::OnEnable() {
    registry().push_back(this);
}
void LineRenderer::OnDisable() {
    std::erase(registry(), this);
}
const std::vector<LineRenderer*>& LineRenderer::all() {
    return registry();
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index >= 0 && index < positionCount()) return positions_[static_cast<std::size_t>(index)];
    // An index outside the line reads as the origin, so the result alone does not tell it from a
    // real point there.
    return Vector3{0.f};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    const Matrix4 m = transform()->localToWorldMatrix();
    // w = 1 makes the matrix apply its translation too.
    for (const auto& p : positions_) out.push_back(Vector3(m * Vector4(p, 1.f)));
    return out;
}

}  // namespace engine
