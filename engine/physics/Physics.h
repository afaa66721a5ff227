// engine::Physics: the world the bodies live in — gravity, the fixed step and ray queries.
// Install() hooks the step into the frame loop (once per fixed step of scaled time, right after
// FixedUpdate): bodies move, contacts push them apart without bounce, and then the callbacks run
// on the components of both objects: OnTriggerEnter/OnTriggerExit once per start and end of an
// overlap that involves a trigger and at least one body, OnCollisionEnter once per new contact
// that involves a moving body. A collider that is disabled, deactivated or destroyed simply
// leaves its overlaps and contacts without an exit; coming back while still overlapping counts
// as a new enter. Main thread only.
#pragma once

#include <limits>

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class SpringJoint;

// Whether a ray query sees trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };

class Physics {
public:
    static constexpr int AllLayers = ~0;

    // Registers the step in the frame loop and forgets remembered overlaps and the gravity
    // setting (call again after Application::ResetForTests).
    static void Install();
    // Forgets remembered overlaps and contacts and restores the default gravity.
    static void Reset();
    // One step of `dt` seconds, with its callbacks (the installed hook calls it).
    static void Step(float dt);

    static Vector3 gravity() { return gravity_; }
    static void setGravity(const Vector3& g) { gravity_ = g; }

    // The nearest collider a ray from `origin` along `direction` enters within maxDistance,
    // among objects whose layer is in `layerMask`. Triggers count unless told otherwise. A ray
    // starting inside a collider does not hit that collider.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                        RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class SpringJoint;

    static void Register(Collider* c);
    static void Unregister(Collider* c);
    static void Register(Rigidbody* b);
    static void Unregister(Rigidbody* b);
    static void Register(SpringJoint* j);
    static void Unregister(SpringJoint* j);
    // Goes up whenever a body is made or freed, so colliders re-find their body.
    static unsigned bodyGeneration();

    static inline Vector3 gravity_{0.f, -9.81f, 0.f};
};

}  // namespace engine
