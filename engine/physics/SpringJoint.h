// engine::SpringJoint: pulls a point of its object's Rigidbody (`anchor`, in the object's space)
// towards a point of `connectedBody` (`connectedAnchor`, in that body's space) or, without a
// connected body, a fixed point of the world. Each step the force along the line between them
// is spring × stretch + damper × how fast the stretch grows; the stretch is what lies beyond
// maxDistance (or short of minDistance). Needs a Rigidbody on the same object; remove it with
// Destroy.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;

class SpringJoint : public Component {
public:
    SpringJoint();
    ~SpringJoint() override;

    float spring() const { return spring_; }
    void setSpring(float s) { spring_ = s; }
    float damper() const { return damper_; }
    void setDamper(float d) { damper_ = d; }
    float minDistance() const { return minDistance_; }
    void setMinDistance(float d) { minDistance_ = d; }
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float d) { maxDistance_ = d; }

    const Vector3& anchor() const { return anchor_; }
    void setAnchor(const Vector3& a);
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody* b);
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(const Vector3& a) { connectedAnchor_ = a; }
    // When on, the first step places the connected anchor where the anchor stands then, so the
    // joint starts relaxed; turn it off to give connectedAnchor yourself.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool a);

    // The anchor and the connected anchor in world space, as the last step saw them.
    Vector3 worldAnchor() const;
    Vector3 worldConnectedAnchor() const;

private:
    friend class Physics;
    void ApplyForces(float dt);

    float spring_ = 10.f;
    float damper_ = 0.2f;
    float minDistance_ = 0.f;
    float maxDistance_ = 0.f;
    Vector3 anchor_{0.f};
    Vector3 connectedAnchor_{0.f};
    Ref<Rigidbody> connectedBody_;
    bool autoConfigure_ = true;
    bool needsAutoConfigure_ = true;
    bool warnedNoBody_ = false;
};

}  // namespace engine
