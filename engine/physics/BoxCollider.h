// engine::BoxCollider: a box of `size` around `center` (both in the object's space), turned
// with the object's world rotation and stretched by its world scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s);

protected:
    detail::WorldShape ComputeWorldShape() const override;

private:
    Vector3 center_{0.f};
    Vector3 size_{1.f};
};

}  // namespace engine
