/*
 * Keeps a cached pose beside the transform's and tells by version number which one is current.
 * SyncFromTransform takes the transform's pose when its version differs from poseVersion_, then
 * lays any pending MovePosition or MoveRotation over it; WriteTransform later puts the changed
 * parts back. position() and rotation() answer from the cache while the versions agree, otherwise
 * from the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

Rigidbody::Rigidbody() {
    Physics::Register(this);
}
Rigidbody::~Rigidbody() {
    Physics::Unregister(this);
}

void Rigidbody::setMass(float m) {
    // The floor keeps the Impulse division in AddForce off zero; a NaN fails the comparison and
    // gets the floor too.
    mass_ = m > 1e-7f ? m : 1e-7f;
}

void Rigidbody::setIsKinematic(bool k) {
    if (isKinematic_ == k) return;
    isKinematic_ = k;
    velocity_ = angularVelocity_ = kinematicVelocity_ = force_ = acceleration_ = Vector3(0.f);
}

Vector3 Rigidbody::position() const {
    if (hasPose_ && transform()->version() == poseVersion_) return pos_;
    return transform()->position();
}

void Rigidbody::setPosition(const Vector3& p) {
    Transform* t = transform();
    // Before the first sync rot_ is only the identity, which rotation() would report once hasPose_
    // is set.
    if (!hasPose_) rot_ = t->rotation();
    pos_ = p;
    hasPose_ = true;
    hasMove_ = false;
    t->setPosition(p);
    poseVersion_ = t->version();
}

Quaternion Rigidbody::rotation() const {
    if (hasPose_ && transform()->version() == poseVersion_) return rot_;
    return transform()->rotation();
}

void Rigidbody::setRotation(const Quaternion& q) {
    Transform* t = transform();
    if (!hasPose_) pos_ = t->position();
    rot_ = glm::normalize(q);
    hasPose_ = true;
    hasTurn_ = false;
    t->setRotation(rot_);
    poseVersion_ = t->version();
}

void Rigidbody::MovePosition(const Vector3& p) {
    movePos_ = p;
    hasMove_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    moveRot_ = glm::normalize(q);
    hasTurn_ = true;
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            acceleration_ += f;
            break;
        case ForceMode::Impulse:
            velocity_ += f / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ += f;
            break;
    }
}

void Rigidbody::SyncFromTransform(float dt) {
    Transform* t = transform();
    const bool had = hasPose_;
    const Vector3 before = pos_;
    const unsigned long v = t->version();
    // Someone wrote the transform (or a parent's) since the body last did: that is a teleport.
    if (!hasPose_ || v != poseVersion_) {
        pos_ = t->position();
        rot_ = t->rotation();
        hasPose_ = true;
        poseVersion_ = v;
    }
    if (hasMove_) {
        pos_ = movePos_;
        hasMove_ = false;
        posDirty_ = true;
    }
    if (hasTurn_) {
        rot_ = moveRot_;
        hasTurn_ = false;
        rotDirty_ = true;
    }
    // Moving from x = 0 to x = 0.1 with dt = 0.02 gives 5 units per second. On the first sync pos_
    // held no real pose, so the velocity is zero.
    if (isKinematic_) kinematicVelocity_ = had && dt > 0.f ? (pos_ - before) / dt : Vector3(0.f);
}

void Rigidbody::WriteTransform() {
    if (!posDirty_ && !rotDirty_) return;
    Transform* t = transform();
    if (rotDirty_) t->setRotation(rot_);
    if (posDirty_) t->setPosition(pos_);
    posDirty_ = rotDirty_ = false;
    // Read after both writes, so the next sync does not take the body's own change for a teleport.
    poseVersion_ = t->version();
}

}  // namespace engine
