// engine::Collider: the base of the shapes the physics step and ray queries see. A collider
// belongs to the nearest Rigidbody on its object or a parent; without one it is static. Only
// enabled colliders on active objects take part. A trigger reports overlaps instead of pushing.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Geometry.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t) { isTrigger_ = t; }
    // Sliding friction against other colliders (the pair uses the mean of both). 0 is ice.
    float friction() const { return friction_; }
    void setFriction(float f) { friction_ = f < 0.f ? 0.f : f; }

    // The body this collider moves with, or nullptr.
    Rigidbody* attachedRigidbody() const;

    // The shape in world space at the transform's current pose (cached until it moves).
    const detail::WorldShape& worldShape() const;

protected:
    virtual detail::WorldShape ComputeWorldShape() const = 0;
    // Call after a change of centre, size or radius.
    void ShapeChanged() { shapeValid_ = false; }

private:
    bool isTrigger_ = false;
    float friction_ = 0.6f;
    mutable detail::WorldShape shape_;
    mutable bool shapeValid_ = false;
    mutable unsigned long shapeVersion_ = 0;
    mutable Rigidbody* body_ = nullptr;
    mutable bool bodyValid_ = false;
    mutable std::uint64_t bodyVersion_ = 0;
    mutable unsigned bodyGeneration_ = 0;
};

}  // namespace engine
