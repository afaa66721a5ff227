#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() {
    Physics::Register(this);
}
Collider::~Collider() {
    Physics::Unregister(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    // Re-found when a body comes or goes or anything moves in the hierarchy; not when the object
    // merely moves, which a falling float does every step.
    const std::uint64_t v = GameObject::hierarchyVersion();
    const unsigned gen = Physics::bodyGeneration();
    if (!bodyValid_ || v != bodyVersion_ || gen != bodyGeneration_) {
        body_ = gameObject()->GetComponentInParent<Rigidbody>();
        bodyValid_ = true;
        bodyVersion_ = v;
        bodyGeneration_ = gen;
    }
    return body_;
}

const detail::WorldShape& Collider::worldShape() const {
    const unsigned long v = transform()->version();
    if (!shapeValid_ || v != shapeVersion_) {
        shape_ = ComputeWorldShape();
        shapeValid_ = true;
        shapeVersion_ = v;
    }
    return shape_;
}

}  // namespace engine
