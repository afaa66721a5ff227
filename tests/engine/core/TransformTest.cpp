/*
 * Checks the transform hierarchy and the rotation math below it against poses worked out by hand
 * or rebuilt from local values. A world pose is composed from local position, rotation and scale
 * up through the parents, so a change anywhere above must reach the transforms below. Several
 * tests therefore read a value first and then change something higher up, to catch a remembered
 * pose that was not refreshed. The expected numbers assume a left-handed world with y up and z
 * forward.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;

namespace {

void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}
// Allows 0.05 degrees between the two. The angle is compared and not the components, because q and
// -q stand for the same rotation.
void expectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_LT(Quat::Angle(a, b), 0.05f);
}

class TransformTest : public coretest::CoreTest {
protected:
    Transform* make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->gameObject() : nullptr)->transform();
    }
};

TEST_F(TransformTest, WorldPoseComposesLocalPosesUpTheParents) {
    Transform* a = make("a");
    Transform* b = make("b", a);
    Transform* c = make("c", b);
    a->setLocalPosition({10, 0, 0});
    a->setLocalRotation(Quat::Euler(0, 90, 0));
    a->setLocalScale({2, 2, 2});
    b->setLocalPosition({0, 0, 1});  // a's forward is world +x
    c->setLocalPosition({0, 1, 0});
    // b's local (0, 0, 1) is doubled by a's scale and turned onto +x, giving 10 + 2 = 12. c's
    // local (0, 1, 0) is doubled in the same way and ends 2 above b.
    expectNear(b->position(), {12, 0, 0});
    expectNear(c->position(), {12, 2, 0});
    expectNear(c->lossyScale(), {2, 2, 2});
    expectNear(c->forward(), {1, 0, 0});

    c->setPosition({0, 0, 0});
    expectNear(c->position(), {0, 0, 0});
    // The world offset from b is -12 along x, and halving it for the scale gives 6.
    expectNear(c->localPosition(), {0, 0, -6});  // world -x is b's back, at half scale
    c->setRotation(Quat::identity);
    expectSameRotation(c->rotation(), Quat::identity);
    expectNear(a->TransformPoint({0, 0, 1}), {12, 0, 0});
    expectNear(a->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform* p = make("p");
    p->setPosition({5, 0, 0});
    p->setRotation(Quat::Euler(0, 180, 0));
    p->setLocalScale({2, 2, 2});
    Transform* stays = make("stays");
    stays->setPosition({1, 2, 3});
    Transform* keepsLocal = make("keepsLocal");
    keepsLocal->setLocalPosition({1, 2, 3});

    stays->SetParent(p);
    // With false the local values stay and the world pose changes: (1, 2, 3) doubles to (2, 4, 6),
    // the half turn about y makes it (-2, 4, -6), and the parent's position adds 5 to x.
    keepsLocal->SetParent(p, false);
    expectNear(stays->position(), {1, 2, 3});
    expectNear(stays->lossyScale(), {1, 1, 1});
    expectSameRotation(stays->rotation(), Quat::identity);
    expectNear(keepsLocal->localPosition(), {1, 2, 3});
    expectNear(keepsLocal->position(), {5 - 2, 4, -6});

    // Leaving a parent keeps the world pose as well, so the scale and turn of p must not show up
    // in it.
    stays->SetParent(nullptr);
    expectNear(stays->position(), {1, 2, 3});
    EXPECT_EQ(stays->parent(), nullptr);
    p->SetParent(keepsLocal);  // would be a cycle: refused
    EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
    Transform* hud = make("HUD");
    Transform* a = make("A", hud);
    Transform* b = make("B", hud);
    Transform* c = make("C", hud);
    make("Deep", b);
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(hud->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end means the last place: C, A, B becomes C, B, A.
    a->SetSiblingIndex(99);
    EXPECT_EQ(hud->GetChild(2), a);
    // B is at 1 already, so the order must not change.
    b->SetSiblingIndex(1);
    EXPECT_EQ(hud->GetChild(1), b);
    EXPECT_EQ(hud->childCount(), 3);
    EXPECT_EQ(hud->GetChild(3), nullptr);

    EXPECT_EQ(hud->Find("B/Deep")->gameObject()->name(), "Deep");
    EXPECT_EQ(hud->Find("C"), c);
    EXPECT_EQ(hud->Find("Deep"), nullptr);  // only direct children without a path
    EXPECT_EQ(hud->Find("B/Nope"), nullptr);
    EXPECT_EQ(hud->Find("B/Deep")->root(), hud);
}

TEST_F(TransformTest, AxesInTheLeftHandedYUpWorld) {
    Transform* t = make("t");
    expectNear(t->forward(), {0, 0, 1});
    expectNear(t->right(), {1, 0, 0});
    expectNear(t->up(), {0, 1, 0});
    // These calls set the angles outright, so the turns below start from no rotation and do not
    // add up.
    t->setEulerAngles({0, 90, 0});  // turning right
    expectNear(t->forward(), {1, 0, 0});
    expectNear(t->right(), {0, 0, -1});
    t->setEulerAngles({90, 0, 0});  // pitching down
    expectNear(t->forward(), {0, -1, 0});
    t->setEulerAngles({0, 0, 90});  // rolling left
    expectNear(t->right(), {0, 1, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    Transform* t = make("t");
    t->setPosition({1, 1, 1});
    t->LookAt(Vector3{4, 1, 5});
    // The target is (3, 0, 4) away at distance 5, hence 0.6 and 0.8.
    expectNear(t->forward(), {0.6f, 0, 0.8f});
    EXPECT_NEAR(t->right().y, 0.f, 1e-5f);
    EXPECT_GT(t->up().y, 0.99f);
    // Here forward is parallel to the usual up vector, so their cross product is zero and gives no
    // right axis; another one has to be chosen.
    t->LookAt(Vector3{1, 5, 1});  // straight up: still a proper rotation
    expectNear(t->forward(), {0, 1, 0});
    // Right cross up must equal forward; a mirrored set of axes would give the opposite sign.
    expectNear(glm::cross(t->right(), t->up()) * -1.f, t->forward() * -1.f);
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
    Transform* t = make("t");
    t->setEulerAngles({0, 90, 0});
    // The default space is the object's own, so 2 along its forward is 2 along world +x.
    t->Translate({0, 0, 2});
    expectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, Space::World);
    expectNear(t->position(), {2, 0, 2});
    t->Rotate({90, 0, 0});  // about its own right axis (world -z)
    expectNear(t->forward(), {0, -1, 0});
    t->Rotate(Vec3::up, 90.f, Space::World);
    expectNear(t->forward(), {0, -1, 0});
    // A turn about world up cannot move a forward that points straight down, so the effect is
    // checked on up, which goes from +x to -z.
    expectNear(t->up(), {0, 0, -1});
}

// World values straight from the local ones, for checking what the transform remembers.
Matrix4 referenceWorld(const Transform* t) {
    Matrix4 m(1.f);
    // Each parent's matrix goes on the left of what has been gathered so far, so a point passes
    // through the nearest pose first. Within one pose it is scaled, then rotated, then moved.
    for (; t; t = t->parent())
        m = glm::translate(Matrix4(1.f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
            glm::scale(Matrix4(1.f), t->localScale()) * m;
    return m;
}

// Exists to be added to an object that already has a plain Transform, which it then replaces.
class WideTransform : public Transform {};

TEST_F(TransformTest, WorldPoseFollowsEveryChangeAbove) {
    Transform* a = make("a");
    Transform* b = make("b", a);
    Transform* c = make("c", b);
    Transform* other = make("other");
    c->setLocalPosition({0, 0, 1});
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        // Reading all three after each step also makes them remember their poses, so the next
        // change is tested against values that have become stale.
        for (Transform* t : {a, b, c}) {
            const Matrix4 ref = referenceWorld(t);
            expectNear(t->position(), Vector3(ref[3]));
            // Column 2 is where local z ends up and still carries scale, so it is normalized
            // before the comparison; column 3 is the position.
            expectNear(t->forward(), glm::normalize(Vector3(ref[2])));
            expectNear(t->TransformPoint({1, 2, 3}), Vector3(ref * Vector4(1, 2, 3, 1)));
        }
    };
    c->forward();  // only rotations have been read when the root first turns
    a->setLocalRotation(Quat::Euler(0, 30, 0));
    check("start");
    a->setLocalRotation(Quat::Euler(0, 90, 0));
    check("root turned");
    b->setLocalPosition({0, 5, 0});
    check("middle moved");
    a->setLocalScale({2, 1, 1});
    check("root scaled");
    a->setLocalRotation(Quat::Euler(0, 45, 0));
    check("root turned again");
    // The local values are kept, so b and c move in the world without any setter being called on
    // c.
    b->SetParent(other, false);
    check("middle moved to another parent");
    other->setPosition({3, 0, 0});
    expectNear(c->position(), Vector3(referenceWorld(c)[3]));
    GameObject* mid = b->gameObject();
    // b has to be pointed at the new component here, as the calls below must reach the transform
    // now in use.
    b = mid->AddComponent<WideTransform>();  // replaces the plain transform, keeping the pose
    EXPECT_EQ(mid->transform(), b);
    EXPECT_EQ(c->parent(), b);
    // The link from c must work through the replacement too: a change made there has to reach c's
    // world position.
    b->setLocalPosition({0, -1, 0});
    expectNear(c->position(), Vector3(referenceWorld(c)[3]));
}

TEST_F(TransformTest, VersionMovesWhenAnyParentMoves) {
    Transform* p = make("p");
    Transform* c = make("c", p);
    const auto v = c->version();
    p->setLocalPosition({1, 0, 0});
    // Nothing was set on c itself; the parent's move alone must raise its version.
    EXPECT_GT(c->version(), v);
    const auto v2 = c->version();
    // Moving an unrelated root must leave the version as it was, or code that compares versions
    // would redo work for nothing.
    make("other")->setLocalPosition({1, 0, 0});
    EXPECT_EQ(c->version(), v2);

    // Read once (and kept), then moved from two levels up, and from a new parent's side.
    Transform* g = make("g", c);
    const auto v3 = g->version();
    p->setLocalPosition({2, 0, 0});
    EXPECT_GT(g->version(), v3);
    Transform* q = make("q");
    c->SetParent(q);
    // Read again after the change of parent, so that the next check sees only the effect of moving
    // q.
    const auto v4 = g->version();
    q->setLocalPosition({0, 1, 0});
    EXPECT_GT(g->version(), v4);
    const auto v5 = g->version();
    p->setLocalPosition({3, 0, 0});  // the old parent no longer counts
    EXPECT_EQ(g->version(), v5);
}

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, EulerAnglesGiveBackTheSameRotation) {
    const Vector3 e = GetParam();
    const Quaternion q = Quat::Euler(e);
    // z first, then x, then y: the same as three turns applied one after another.
    const Quaternion composed =
        Quat::AngleAxis(e.y, Vec3::up) * Quat::AngleAxis(e.x, Vec3::right) * Quat::AngleAxis(e.z, Vec3::forward);
    expectSameRotation(q, composed);
    const Vector3 back = Quat::EulerAngles(q);
    // The angles that come back may differ from those put in, so they are judged by the rotation
    // they make.
    expectSameRotation(Quat::Euler(back), q);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.f);
        EXPECT_LT(back[i], 360.f);
    }
    // Inside the principal range (pitch within ±90) the angles themselves come back.
    if (std::fabs(e.x) < 89.9f) {
        // Angles are compared around the circle: a pitch of -45 comes back as 315, and the
        // difference between them is 0.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(Mathf::DeltaAngle(back[i], e[i]), 0.f, 0.05f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{30, 0, 0}, Vector3{0, 45, 0}, Vector3{0, 0, 60},
                                           Vector3{10, 20, 30}, Vector3{-45, 170, -120}, Vector3{89.5f, 30, 0},
                                           Vector3{-89.5f, 200, 15}, Vector3{89.97f, 30, 10}, Vector3{90, 40, 0},
                                           Vector3{-90, 0, 25}, Vector3{120, 10, 10}));

TEST(Math, LookRotationAndEulerAgree) {
    expectSameRotation(Quat::LookRotation({1, 0, 0}), Quat::Euler(0, 90, 0));
    // Looking straight down needs an explicit up; +z is where the top of the object points after
    // pitching down by 90.
    expectSameRotation(Quat::LookRotation({0, -1, 0}, {0, 0, 1}), Quat::Euler(90, 0, 0));
    expectSameRotation(Quat::LookRotation({0, 0, 1}, {-1, 0, 0}), Quat::Euler(0, 0, 90));
    // A zero direction has nothing to look along and gives the identity.
    expectSameRotation(Quat::LookRotation({0, 0, 0}), Quat::identity);
}

TEST(Math, HelpersAtTheirEdges) {
    // The result is the shorter way round, with its sign: from 350 to 10 is 20 forward across 360,
    // and not 340 back.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.f, 350.f), -20.f);
    // Negative input wraps upward into the range, -1 + 3 = 2, where a plain remainder would stay
    // at -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
    // 4 goes up to 3 and then 1 back down, which leaves 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.f, 3.f), 2.f);
    // Equal ends would mean dividing by zero; the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 2.f, 5.f), 0.f);
    // A step longer than the distance stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 1.f, 5.f), 1.f);
    expectNear(Vec3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3.f), {0, 0, 3});
    expectNear(Vec3::Normalized({0, 0, 0}), {0, 0, 0});
    EXPECT_NEAR(Quat::Angle(Quat::identity, Quat::Euler(0, 90, 0)), 90.f, 1e-3f);
    expectSameRotation(Quat::RotateTowards(Quat::identity, Quat::Euler(0, 90, 0), 30.f), Quat::Euler(0, 30, 0));
    // An axis of zero length names no direction, so the angle is ignored.
    expectSameRotation(Quat::AngleAxis(45.f, {0, 0, 0}), Quat::identity);
}

}  // namespace
