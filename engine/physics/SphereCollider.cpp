/*
 * Holds a sphere in the object's space, calls ShapeChanged after each edit, and computes the
 * world-space sphere from the transform.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::setCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r < 0.f ? 0.f : r;
    ShapeChanged();
}

detail::WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform* t = transform();
    // A mirrored axis must not shrink the sphere: scale (-2, 1, 1) with radius 0.5 gives 1.
    const Vector3 s = glm::abs(t->lossyScale());
    return detail::WorldShape::Sphere(t->TransformPoint(center_), radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
