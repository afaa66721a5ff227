/*
 * Turns the gap between two anchor points into a spring and damper force on the bodies at its
 * ends. ApplyForces finds both points through PointOf, places the connected anchor first if a
 * setter has asked for it, and adds opposite forces to the force_ sums of the bodies that are not
 * kinematic.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Uses the body's own position and rotation, which can be ahead of the transform until
// WriteTransform runs; only the scale comes from the transform.
Vector3 PointOf(const Rigidbody& b, const Vector3& local) {
    return b.position() + b.rotation() * (b.transform()->lossyScale() * local);
}
}  // namespace

SpringJoint::SpringJoint() {
    Physics::Register(this);
}
SpringJoint::~SpringJoint() {
    Physics::Unregister(this);
}

void SpringJoint::setAnchor(const Vector3& a) {
    anchor_ = a;
    // With auto-configuration on, the next ApplyForces that finds a Rigidbody overwrites
    // connectedAnchor_.
    needsAutoConfigure_ = true;
}

void SpringJoint::setConnectedBody(Rigidbody* b) {
    connectedBody_ = b;
    needsAutoConfigure_ = true;
}

void SpringJoint::setAutoConfigureConnectedAnchor(bool a) {
    autoConfigure_ = a;
    needsAutoConfigure_ = true;
}

Vector3 SpringJoint::worldAnchor() const {
    const Rigidbody* body = GetComponent<Rigidbody>();
    return body ? PointOf(*body, anchor_) : transform()->TransformPoint(anchor_);
}

Vector3 SpringJoint::worldConnectedAnchor() const {
    const Rigidbody* other = connectedBody_.get();
    return other ? PointOf(*other, connectedAnchor_) : connectedAnchor_;
}

void SpringJoint::ApplyForces(float /*dt*/) {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) {
        if (!warnedNoBody_)
            Debug::LogWarning("SpringJoint on '" + gameObject()->name() + "' does nothing: add a Rigidbody to it");
        warnedNoBody_ = true;
        return;
    }
    Rigidbody* other = connectedBody_.get();
    const Vector3 a = PointOf(*body, anchor_);
    if (autoConfigure_ && needsAutoConfigure_) {
        if (other) {
            const Vector3 s = other->transform()->lossyScale();
            const Vector3 local = glm::inverse(other->rotation()) * (a - other->position());
            // Undoes PointOf's scaling; an axis of zero scale gets 0 instead of a division by
            // zero.
            connectedAnchor_ =
                Vector3(s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0);
        } else {
            connectedAnchor_ = a;
        }
    }
    needsAutoConfigure_ = false;

    const Vector3 b = other ? PointOf(*other, connectedAnchor_) : connectedAnchor_;
    const Vector3 d = b - a;
    const float dist = glm::length(d);
    // Between the two limits the joint is slack. With limits 1 and 2, a distance of 3 gives 1
    // (pull) and 0.5 gives -0.5 (push).
    float stretch = 0.f;
    if (dist > maxDistance_)
        stretch = dist - maxDistance_;
    else if (dist < minDistance_)
        stretch = dist - minDistance_;
    if (stretch == 0.f || dist < 1e-6f) return;

    const Vector3 n = d / dist;
    auto speedOf = [](const Rigidbody* r) {
        if (!r) return Vector3(0.f);
        return r->isKinematic() ? r->kinematicVelocity_ : r->velocity();
    };
    // How fast the gap between the two points is growing.
    const float growth = glm::dot(speedOf(other) - speedOf(body), n);
    // Points from this body towards the other point: spring 10, stretch 1, damper 0.2 and growth 2
    // give 10.4.
    const Vector3 f = (spring_ * stretch + damper_ * growth) * n;
    if (!body->isKinematic()) body->force_ += f;
    if (other && !other->isKinematic()) other->force_ -= f;
}

}  // namespace engine
