// engine::SphereCollider: a sphere around `center` (in the object's space); the radius grows
// with the largest axis of the object's world scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    detail::WorldShape ComputeWorldShape() const override;

private:
    Vector3 center_{0.f};
    float radius_ = 0.5f;
};

}  // namespace engine
