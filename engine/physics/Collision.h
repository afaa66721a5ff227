// engine::Collision: what OnCollisionEnter receives about a new contact — seen from the
// object being told, so `collider` and `gameObject` are the other side. Valid during the call.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // its body, or nullptr for a static collider
    Transform* transform = nullptr;    // its object's transform
    Vector3 point{0.f};                // where they touch
    Vector3 normal{0.f, 1.f, 0.f};     // unit, pointing from the other collider towards this one
    Vector3 relativeVelocity{0.f};     // the other's velocity minus this one's, as they met
};

}  // namespace engine
