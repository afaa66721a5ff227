/*
 * Checks how a Rigidbody moves over fixed steps by comparing it with results worked out by hand:
 * the ballistic arc, the launch formula, drag as a power, and the four force modes. Other tests
 * cover who is in charge of the pose, since both the transform and the body can be written and the
 * two must agree after a step. The rest follow a collider's link to its body through the hierarchy
 * and the split of scaled game time into steps. Looped cases reset the world first, so no body or
 * force carries over.
 */
#include <cmath>
#include <tuple>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using MotionTest = PhysicsTest;

TEST_F(MotionTest, FreeFlightFollowsTheClosedFormArc) {
    const struct {
        Vector3 gravity, velocity;
    } cases[] = {
        {{0.f, -9.81f, 0.f}, {3.f, 5.f, 2.f}},
        {{0.f, -9.81f, 0.f}, {-8.f, 0.f, 0.f}},
        {{0.f, -3.f, 1.f}, {0.f, 12.f, -4.f}},
    };
    for (const auto& c : cases) {
        Application::ResetForTests();
        Physics::Install();
        Physics::setGravity(c.gravity);
        const Vector3 start{1.f, 2.f, 3.f};
        Rigidbody* rb = Ball("ball", start);
        rb->setVelocity(c.velocity);
        int done = 0;
        for (int n : {1, 13, 50, 120}) {
            // Only the difference is run, because the ball keeps flying between checks: 1, 12, 37,
            // then 70 steps.
            Steps(n - done);
            done = n;
            const float t = n * kStep;
            // The tolerance leaves no room for updating the velocity first and moving by the
            // result: that would be off by ½·g·kStep·t, about 0.24 after 120 steps.
            const Vector3 expected = start + c.velocity * t + 0.5f * c.gravity * t * t;
            EXPECT_NEAR(glm::length(rb->transform()->position() - expected), 0.f, 2e-3f) << "after " << n << " steps";
            EXPECT_NEAR(glm::length(rb->velocity() - (c.velocity + c.gravity * t)), 0.f, 1e-3f);
        }
    }
}

TEST_F(MotionTest, AThrowAimedByTheLaunchFormulaLandsOnTheMark) {
    // Speed for a given range at 30 degrees on level ground: √(d·|g| / sin 2a).
    const float d = 10.f, a = 30.f * Mathf::Deg2Rad, g = 9.81f;
    // Here √(98.1 / 0.866) is about 10.64, which gives 9.22 along and 5.32 up. The flight lasts
    // 2·5.32/9.81 = 1.08 s, so the ball lands near step 54 of the 100.
    const float speed = std::sqrt(d * g / std::sin(2.f * a));
    const Vector3 v = speed * Vector3(std::cos(a), std::sin(a), 0.f);
    Box("ground", {5.f, -0.5f, 0.f}, {40.f, 1.f, 4.f});
    // The ball's lowest point starts and lands at y = 0, which is the level ground the formula
    // needs.
    Rigidbody* rb = Ball("bobber", {0.f, 0.1f, 0.f}, 0.1f);  // resting on the ground
    rb->setVelocity(v);
    auto* rec = Record(rb);
    Steps(100);
    // One contact, where the arc comes down (then it slides to a stop without a second one).
    ASSERT_EQ(rec->log, (std::vector<std::string>{"hit ground"}));
    EXPECT_NEAR(rec->last.point.x, d, 0.02f);
    EXPECT_NEAR(rec->last.point.y, 0.f, 1e-3f);
    EXPECT_NEAR(rec->last.normal.y, 1.f, 1e-4f);
    // The ball comes down at about -5.32 and the ground stands still, so ground minus ball is
    // positive. The tolerance just covers one step of gravity, 0.196.
    EXPECT_NEAR(rec->last.relativeVelocity.y, v.y, 0.2f);  // the ground meets it at launch speed (± a step)
}

TEST_F(MotionTest, DragDividesTheVelocityEachStep) {
    for (float drag : {0.f, 0.5f, 4.f}) {
        Application::ResetForTests();
        Physics::Install();
        Rigidbody* rb = Ball("ball", Vec3::zero);
        rb->setUseGravity(false);
        rb->setDrag(drag);
        rb->setVelocity({10.f, 0.f, -5.f});
        Steps(25);
        // Each step divides the velocity by 1 + drag · kStep. A drag of 4 gives 1.08 to the power
        // -25, about 0.146, so x drops from 10 to about 1.46; a drag of 0 leaves it alone.
        const float k = std::pow(1.f + drag * kStep, -25.f);
        EXPECT_NEAR(rb->velocity().x, 10.f * k, 1e-4f) << "drag " << drag;
        EXPECT_NEAR(rb->velocity().z, -5.f * k, 1e-4f) << "drag " << drag;
    }
}

TEST_F(MotionTest, ForceModesScaleByMassAndStepAsNamed) {
    // With a push of 10 and a mass of 2 the expected speeds are 0.1, 0.2, 5 and 10: the first two
    // modes are spread over time, so they take the step length, and only Force and Impulse divide
    // by mass.
    const std::tuple<ForceMode, float> cases[] = {
        {ForceMode::Force, 10.f * kStep / 2.f},
        {ForceMode::Acceleration, 10.f * kStep},
        {ForceMode::Impulse, 10.f / 2.f},
        {ForceMode::VelocityChange, 10.f},
    };
    for (auto [mode, expected] : cases) {
        Application::ResetForTests();
        Physics::Install();
        Rigidbody* rb = Ball("ball", Vec3::zero);
        rb->setUseGravity(false);
        rb->setMass(2.f);
        rb->AddForce({10.f, 0.f, 0.f}, mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, expected, 1e-5f) << static_cast<int>(mode);
        Steps(1);  // a force lasts one step only
        EXPECT_NEAR(rb->velocity().x, expected, 1e-5f) << static_cast<int>(mode);
    }
}

TEST_F(MotionTest, WritingTheTransformTeleportsTheBodyWhichKeepsItsVelocity) {
    Rigidbody* rb = Ball("ball", Vec3::zero);
    rb->setUseGravity(false);
    rb->setVelocity({1.f, 0.f, 0.f});
    Steps(5);
    rb->transform()->setPosition({0.f, 7.f, 0.f});
    Steps(5);
    // The 0.1 covered before the jump is dropped, and the five steps after it add 0.1 again. The
    // jump itself must not turn into speed.
    EXPECT_NEAR(rb->position().x, 5 * kStep, 1e-5f);
    EXPECT_NEAR(rb->position().y, 7.f, 1e-5f);
    EXPECT_EQ(rb->position(), rb->transform()->position());
}

// A collider belongs to the nearest body above it, and follows it across moves in the hierarchy,
// a body added or removed, while its body's own motion leaves the answer alone.
TEST_F(MotionTest, AColliderBelongsToTheBodyAboveItWhereverItIsMoved) {
    Rigidbody* a = Ball("A", {0.f, 0.f, 0.f});
    Rigidbody* b = Ball("B", {5.f, 0.f, 0.f});
    a->setUseGravity(false);
    b->setUseGravity(false);
    a->setVelocity({1.f, 0.f, 0.f});
    // Part is a child without a body of its own, so its collider has to look upwards and finds A.
    GameObject* part = GameObject::Create("Part", a->gameObject());
    auto* box = part->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), a);
    Steps(3);  // the body moves, the part with it
    EXPECT_EQ(box->attachedRigidbody(), a);
    part->transform()->SetParent(b->transform());
    EXPECT_EQ(box->attachedRigidbody(), b);
    part->transform()->SetParent(nullptr);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // A body on the collider's own object is nearer than one on a parent, so it wins as soon as it
    // is added.
    Rigidbody* own = part->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), own);
    Object::Destroy(own);
    Steps(1);  // freed at the end of the frame
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(MotionTest, KinematicBodyFollowsItsTransformAndMovePosition) {
    Rigidbody* rb = Ball("hand", {0.f, 1.f, 0.f});
    rb->setIsKinematic(true);
    // As a velocity change this would move a dynamic body 2 units a step, so ten steps in place
    // show that it is ignored.
    rb->AddForce({100.f, 0.f, 0.f}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_EQ(rb->transform()->position(), Vector3(0.f, 1.f, 0.f));  // no gravity, no force
    rb->transform()->setPosition({2.f, 1.f, 0.f});
    Steps(1);
    EXPECT_EQ(rb->position(), Vector3(2.f, 1.f, 0.f));
    // The other direction from the write above: the target is given to the body, and the transform
    // shows it after the next step.
    rb->MovePosition({3.f, 1.f, 0.f});
    Steps(1);
    EXPECT_EQ(rb->transform()->position(), Vector3(3.f, 1.f, 0.f));
    rb->setIsKinematic(false);
    Steps(1);
    EXPECT_LT(rb->position().y, 1.f);  // dynamic again: falls
}

TEST_F(MotionTest, HalfTimeScaleGivesTheSamePathOverTheSameGameTime) {
    auto flight = [](float timeScale, int frames, int* stepsSeen) {
        Application::ResetForTests();
        Physics::Install();
        Time::setTimeScale(timeScale);
        Rigidbody* rb = Ball("ball", Vec3::zero);
        // The sideways speed of 2 moves the ball 0.04 in each step, even at the top of the arc, so
        // a changed position is a sure sign that a step ran.
        rb->setVelocity({2.f, 6.f, 0.f});
        Vector3 last = rb->position();
        for (int i = 0; i < frames; ++i) {
            Application::Frame(kStep);
            if (rb->position() != last) ++*stepsSeen;
            last = rb->position();
        }
        return last;
    };
    int full = 0, half = 0;
    const Vector3 a = flight(1.f, 40, &full);
    // A frame of 0.02 s at half scale adds 0.01 s of game time, so two frames fill one step and 80
    // frames give 40.
    const Vector3 b = flight(0.5f, 80, &half);
    EXPECT_EQ(full, 40);
    EXPECT_EQ(half, 40);  // twice the frames, one step every other frame
    EXPECT_NEAR(glm::length(a - b), 0.f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
