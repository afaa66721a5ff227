// engine::RaycastHit: what Physics::Raycast found — the nearest collider the ray entered.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.f};
    Vector3 normal{0.f, 1.f, 0.f};  // unit surface normal facing the ray's origin side
    float distance = 0.f;           // from the ray's origin to `point`
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or nullptr
    Transform* transform = nullptr;  // the collider's object's transform
};

}  // namespace engine
