/*
 * Turns a box's object-space centre and size into a world shape, and drops the cached shape when
 * either changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::setCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::setSize(const Vector3& s) {
    size_ = glm::abs(s);
    ShapeChanged();
}

detail::WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform* t = transform();
    const glm::mat3 axes = glm::mat3_cast(t->rotation());
    // Size 2 under scale -3 gives half 3: extents must not go negative.
    const Vector3 half = 0.5f * size_ * glm::abs(t->lossyScale());
    return detail::WorldShape::Box(t->TransformPoint(center_), axes, half);
}

}  // namespace engine
