#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using SpringJointTest = PhysicsTest;

// The reel-in rig: a heavy, draggy bobber on a spring to a kinematic rod tip.
struct Rig {
    Rigidbody* tip;
    Rigidbody* bobber;
    SpringJoint* joint;
};

Rig Reel(bool gravity) {
    Rig r;
    GameObject* tip = GameObject::Create("tip");  // a body without a collider, as on the rod
    tip->transform()->setPosition({0.f, 5.f, 0.f});
    r.tip = tip->AddComponent<Rigidbody>();
    r.tip->setIsKinematic(true);
    r.bobber = PhysicsTest::Ball("bobber", {6.f, 0.f, 3.f}, 0.05f);
    r.bobber->setUseGravity(gravity);
    r.bobber->setMass(3.f);
    r.bobber->setDrag(4.f);
    r.joint = r.bobber->gameObject()->AddComponent<SpringJoint>();
    r.joint->setSpring(13.f);
    r.joint->setAutoConfigureConnectedAnchor(false);
    r.joint->setConnectedAnchor(Vec3::zero);
    r.joint->setConnectedBody(r.tip);
    return r;
}

TEST_F(SpringJointTest, PullsTheBodyToTheAnchorAndSettles) {
    for (bool gravity : {false, true}) {
        Application::ResetForTests();
        Physics::Install();
        Rig r = Reel(gravity);
        EXPECT_FLOAT_EQ(r.joint->damper(), 0.2f);
        const float start = glm::distance(r.bobber->position(), r.tip->position());
        Steps(50);
        EXPECT_LT(glm::distance(r.bobber->position(), r.tip->position()), 0.6f * start);
        Steps(1000);
        // It hangs where the spring holds its weight: m·g/k below the tip.
        const float sag = gravity ? 3.f * 9.81f / 13.f : 0.f;
        EXPECT_NEAR(glm::distance(r.bobber->position(), r.tip->position() - Vector3(0.f, sag, 0.f)), 0.f, 0.01f);
        EXPECT_NEAR(glm::length(r.bobber->velocity()), 0.f, 0.01f);
    }
}

TEST_F(SpringJointTest, FollowsAMovingConnectedBodyAndStopsOnceRemoved) {
    Rig r = Reel(false);
    r.tip->transform()->setPosition({-4.f, 0.f, 0.f});
    Steps(1000);
    EXPECT_NEAR(glm::distance(r.bobber->position(), Vector3(-4.f, 0.f, 0.f)), 0.f, 0.01f);

    r.bobber->setDrag(0.f);
    r.bobber->setVelocity({1.f, 0.f, 0.f});
    Object::Destroy(r.joint);
    Steps(1);  // gone at the end of the frame
    EXPECT_EQ(r.bobber->GetComponent<SpringJoint>(), nullptr);
    const Vector3 v = r.bobber->velocity();
    Steps(20);
    EXPECT_NEAR(glm::length(r.bobber->velocity() - v), 0.f, 1e-5f);  // no pull any more
}

TEST_F(SpringJointTest, WithoutAConnectedBodyTheAnchorIsAWorldPoint) {
    for (bool autoConfigure : {false, true}) {
        Application::ResetForTests();
        Physics::Install();
        Rigidbody* body = Ball("body", {1.f, 2.f, 3.f});
        body->setUseGravity(false);
        body->setDrag(2.f);
        auto* joint = body->gameObject()->AddComponent<SpringJoint>();
        joint->setAnchor({0.f, 0.5f, 0.f});
        joint->setAutoConfigureConnectedAnchor(autoConfigure);
        joint->setConnectedAnchor({0.f, 0.f, 0.f});
        Steps(1000);
        // Left alone, the joint starts relaxed where the anchor stood and keeps the body there.
        const Vector3 expected = autoConfigure ? Vector3(1.f, 2.f, 3.f) : Vector3(0.f, -0.5f, 0.f);
        EXPECT_NEAR(glm::distance(body->position(), expected), 0.f, 0.01f) << autoConfigure;
        if (autoConfigure) {
            EXPECT_EQ(joint->connectedAnchor(), Vector3(1.f, 2.5f, 3.f));
        }
    }
}

}  // namespace
}  // namespace physics_test
