/*
 * Lists the enabled mesh renderers and works out the world-space box of each one's mesh on
 * request.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& registry() {
    static std::vector<MeshRenderer*> r;
    return r;
}
}  // namespace

void MeshRenderer::OnEnable() {
    registry().push_back(this);
}
void MeshRenderer::OnDisable() {
    std::erase(registry(), this);
}
const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return registry();
}

Bounds MeshRenderer::bounds() const {
    // Without a mesh the box has no size and sits at the object.
    if (!mesh) return {transform()->position(), Vector3{0.f}};
    const Bounds& b = mesh->bounds();
    const Matrix4 m = transform()->localToWorldMatrix();
    const Vector3 c = Vector3(m * Vector4(b.center, 1.f));
    const glm::mat3 a = glm::mat3(m);
    Vector3 e{0.f};
    // Summing absolute columns covers any rotation: extents (1, 1, 1) turned 45 degrees about y
    // reach about 1.414 in x and z.
    for (int i = 0; i < 3; ++i) e += glm::abs(a[i] * b.extents[i]);
    return {c, e};
}

}  // namespace engine
