/*
 * Drops, throws and overlaps simple shapes, then checks where solid contact leaves them and which
 * callbacks it raises. A Recorder is attached before the first step so that no callback is missed,
 * and its whole log is compared. Tests that loop over cases rebuild the world themselves, because
 * the fixture does so only once per test.
 */
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, AFallingSphereComesToRestOnAStaticBox) {
    // The floor's top is at y = 0 however it is built: by size, by scale, or turned on its side.
    const struct {
        const char* name;
        // The turned floor is 1 × 6 × 6 rolled 90° about z, so its thin side ends up vertical:
        // -0.5 plus half of 1 puts the top at 0.
        Vector3 size, scale, euler;
    } floors[] = {
        {"sized", {6.f, 1.f, 6.f}, {1.f, 1.f, 1.f}, {0.f, 0.f, 0.f}},
        {"scaled", {1.f, 1.f, 1.f}, {6.f, 1.f, 6.f}, {0.f, 0.f, 0.f}},
        {"turned", {1.f, 6.f, 6.f}, {1.f, 1.f, 1.f}, {0.f, 0.f, 90.f}},
    };
    for (const auto& f : floors) {
        Application::ResetForTests();
        Physics::Install();
        BoxCollider* floor = Box("floor", {0.f, -0.5f, 0.f}, f.size);
        floor->transform()->setLocalScale(f.scale);
        floor->transform()->setEulerAngles(f.euler);
        Rigidbody* ball = Ball("ball", {0.3f, 3.f, -0.2f}, 0.5f);
        auto* ballLog = Record(ball);
        auto* floorLog = Record(floor);
        // Falling 2.5 units takes about 0.71 s, or 36 steps; the rest of the 3 s lets the ball
        // settle.
        Steps(150);
        EXPECT_NEAR(ball->position().y, 0.5f, 1e-3f) << f.name;
        EXPECT_NEAR(ball->position().x, 0.3f, 1e-4f) << f.name;
        EXPECT_NEAR(glm::length(ball->velocity()), 0.f, 0.25f) << f.name;  // at most one step of gravity
        EXPECT_EQ(ballLog->log, (std::vector<std::string>{"hit floor"})) << f.name;
        EXPECT_EQ(floorLog->log, (std::vector<std::string>{"hit ball"})) << f.name;
        EXPECT_NEAR(ballLog->last.normal.y, 1.f, 1e-4f) << f.name;
        EXPECT_NEAR(floorLog->last.normal.y, -1.f, 1e-4f) << f.name;
        EXPECT_EQ(ballLog->last.rigidbody, nullptr);
        EXPECT_EQ(floorLog->last.rigidbody, ball);
        // relativeVelocity is the other object's velocity minus the receiver's. The ball lands at
        // about √(2·9.81·2.5) = 7, so the floor reads about -7.
        EXPECT_LT(floorLog->last.relativeVelocity.y, -5.f) << f.name;  // the ball came down fast
    }
}

TEST_F(ContactTest, AFastSphereDoesNotPassThroughAThinFloor) {
    Box("water", {0.f, -0.05f, 0.f}, {20.f, 0.1f, 20.f});
    Rigidbody* bobber = Ball("bobber", {0.f, 2.f, 0.f}, 0.05f);
    // At 0.8 units a step the centre goes from about 0.4 to -0.4 in one step, past a slab 0.1
    // thick, so a check of end positions alone would miss it.
    bobber->setVelocity({3.f, -40.f, 0.f});
    Steps(20);
    EXPECT_NEAR(bobber->position().y, 0.05f, 1e-3f);
}

TEST_F(ContactTest, AFastBodySlidesAcrossATiledFloorWithoutCatchingOnTheSeams) {
    // The tiles cover x from -0.5 to 3.5. The puck travels 8 · 0.4 s = 3.2 to x = 2.8, over the
    // seams at 0.5, 1.5 and 2.5.
    for (int i = 0; i < 4; ++i) Box("tile", {i * 1.f, -0.5f, 0.f}, {1.f, 1.f, 1.f})->setFriction(0.f);
    Rigidbody* puck = Ball("puck", {-0.4f, 0.1f, 0.f}, 0.1f);
    puck->GetComponent<SphereCollider>()->setFriction(0.f);
    puck->setVelocity({8.f, 0.f, 0.f});
    Steps(20);
    EXPECT_NEAR(puck->position().x, -0.4f + 8.f * 20 * kStep, 1e-3f);
    EXPECT_NEAR(puck->position().y, 0.1f, 1e-3f);
    EXPECT_NEAR(puck->velocity().x, 8.f, 1e-3f);
}

TEST_F(ContactTest, ContactEndsAndBeginsAgainOnlyAfterTheBodyLeaves) {
    Box("floor", {0.f, -0.5f, 0.f}, {6.f, 1.f, 6.f});
    Rigidbody* ball = Ball("ball", {0.f, 0.5f, 0.f});
    auto* log = Record(ball);
    Steps(10);  // resting: one contact, kept
    ball->setVelocity({0.f, 3.f, 0.f});
    // The hop lasts 2·3/9.81 = 0.61 s, about 31 steps, so 60 leave time to land.
    Steps(60);  // up and down again
    EXPECT_EQ(log->log, (std::vector<std::string>{"hit floor", "hit floor"}));
}

TEST_F(ContactTest, SwitchedOffCollidersAndTriggersDoNotStopABody) {
    for (bool disable : {true, false}) {
        Application::ResetForTests();
        Physics::Install();
        BoxCollider* floor = Box("floor", {0.f, -0.5f, 0.f}, {6.f, 1.f, 6.f});
        if (disable)
            floor->setEnabled(false);
        else
            floor->setIsTrigger(true);
        Rigidbody* ball = Ball("ball", {0.f, 1.f, 0.f});
        auto* log = Record(ball);
        Steps(50);
        EXPECT_LT(ball->position().y, -3.f);
        const std::vector<std::string> expected =
            disable ? std::vector<std::string>{} : std::vector<std::string>{"enter floor", "exit floor"};
        EXPECT_EQ(log->log, expected);
    }
}

TEST_F(ContactTest, MovingSpheresPushEachOtherApartEvenlyWithoutGainingSpeed) {
    Rigidbody* a = Ball("a", {0.f, 0.f, 0.f});
    Rigidbody* b = Ball("b", {0.6f, 0.f, 0.f});
    a->setUseGravity(false);
    b->setUseGravity(false);
    auto* log = Record(a);
    Steps(1);
    // Radii of 0.5 need centres 1 apart, so the overlap of 0.4 is split into 0.2 each: a ends at
    // -0.2 and b at 0.8.
    EXPECT_NEAR(b->position().x - a->position().x, 1.f, 1e-4f);
    EXPECT_NEAR(a->position().x + b->position().x, 0.6f, 1e-4f);  // each moved half the way
    EXPECT_EQ(a->velocity(), Vec3::zero);
    EXPECT_EQ(b->velocity(), Vec3::zero);
    EXPECT_EQ(log->log, (std::vector<std::string>{"hit b"}));
}

}  // namespace
}  // namespace physics_test
