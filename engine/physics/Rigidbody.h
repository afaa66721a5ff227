// engine::Rigidbody: makes its object move under gravity, forces, drag and contacts, one fixed
// step at a time. Writing the object's transform moves the body (it picks the pose up at the
// next step); after each step the body writes its pose back. A kinematic body ignores forces
// and follows its transform (or MovePosition), still pushing bodies and firing triggers.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class ForceMode {
    Force,          // mass-scaled, over the step
    Acceleration,   // ignores mass, over the step
    Impulse,        // mass-scaled, at once
    VelocityChange  // ignores mass, at once
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    // Linear drag: the velocity is divided by (1 + drag × step) each step.
    float drag() const { return drag_; }
    void setDrag(float d) { drag_ = d < 0.f ? 0.f : d; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) { angularDrag_ = d < 0.f ? 0.f : d; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g) { useGravity_ = g; }
    bool isKinematic() const { return isKinematic_; }
    // Becoming kinematic stops the body where it is; becoming dynamic starts it at rest.
    void setIsKinematic(bool k);

    Vector3 velocity() const { return velocity_; }
    void setVelocity(const Vector3& v) { velocity_ = v; }
    // Radians per second about a world axis; turns the object, no contact makes it spin.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vector3& w) { angularVelocity_ = w; }

    // The body's world pose. Setting it moves the object at once.
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    // Moves the body there at the next step (a kinematic body gets the matching velocity for
    // what it pushes; a dynamic one keeps its own).
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    // Forces and accelerations act at the next step and are then used up; impulses and
    // velocity changes take effect at once. Ignored by kinematic bodies.
    void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);

    // How fast a kinematic body moved over the last step (zero for a dynamic one).
    Vector3 kinematicVelocity() const { return kinematicVelocity_; }

private:
    friend class Physics;
    friend class SpringJoint;

    void SyncFromTransform(float dt);
    void WriteTransform();

    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_{0.f};
    Vector3 angularVelocity_{0.f};
    Vector3 force_{0.f};         // Force mode, summed until the step
    Vector3 acceleration_{0.f};  // Acceleration mode, summed until the step

    // The pose the step works on, and the transform version it last agreed with.
    Vector3 pos_{0.f};
    Quaternion rot_{1.f, 0.f, 0.f, 0.f};
    bool hasPose_ = false;
    bool posDirty_ = false, rotDirty_ = false;  // moved by the step, not yet written back
    unsigned long poseVersion_ = 0;
    int stepIndex_ = -1;  // slot in the current step's body list
    bool hasMove_ = false, hasTurn_ = false;
    Vector3 movePos_{0.f};
    Quaternion moveRot_{1.f, 0.f, 0.f, 0.f};
    // How fast a kinematic body moved in the last step (what it hands on to what it touches).
    Vector3 kinematicVelocity_{0.f};
};

}  // namespace engine
