/*
 * Casts rays at single shapes and checks which collider answers, how far away it is, and the point
 * and normal of the hit. One test narrows what a ray may see by layer, length, trigger setting and
 * active state. The other runs a table of poses through the same checks to show that position,
 * turn and scale all reach the shape. No frame is stepped, so queries must see colliders as they
 * stand right after being set up.
 */
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, ARaySeesOnlyTheLayersOfItsMask) {
    const int water = LayerMask::NameToLayer("Water");
    BoxCollider* rock = Box("rock", {0.f, 0.f, 5.f}, {1.f, 1.f, 1.f});
    // The lake is a trigger 4 deep around z = 10, so its near face is at 8; the rock's is at 4.5.
    BoxCollider* lake = Box("lake", {0.f, 0.f, 10.f}, {4.f, 4.f, 4.f}, true);
    lake->gameObject()->setLayer(water);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, 35.f, LayerMask::GetMask({"Water"}), hit));
    EXPECT_EQ(hit.collider, lake);  // through the nearer rock on another layer
    EXPECT_FLOAT_EQ(hit.distance, 8.f);
    EXPECT_EQ(hit.point, Vector3(0.f, 0.f, 8.f));
    EXPECT_EQ(hit.normal, Vector3(0.f, 0.f, -1.f));
    EXPECT_EQ(hit.transform, lake->transform());

    // Without a mask both colliders count, and the nearer one is reported.
    ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
    EXPECT_EQ(hit.collider, rock);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);

    // The ray ends 0.1 short of the lake's face at 8. The next call reaches it but leaves triggers
    // out.
    EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, 7.9f, LayerMask::GetMask({"Water"}), hit));
    EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, 35.f, LayerMask::GetMask({"Water"}), hit,
                                  QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::back, 35.f));
    lake->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, 35.f, LayerMask::GetMask({"Water"}), hit));
}

TEST_F(RaycastTest, HitsFollowTheShapesPose) {
    const float c30 = std::cos(30.f * Mathf::Deg2Rad);
    // clang-format off
    const struct {
        const char* name;
        bool sphere;
        // The direction need not have unit length: the tall box is hit with a direction of length
        // 2, yet its distance is 7, from y = 10 down to the top at 3.
        Vector3 at, euler, scale, origin, dir;
        // In world units. A sphere grows by its largest scale: 0.5 · 4 = 2, so the ray along z
        // hits at 5 - 2 = 3. The turned box is met at 5 - 0.5/0.866, about 4.42. The sphere off
        // centre is only grazed at its lowest point, which still counts as a hit, with a normal
        // straight down.
        float distance;
        Vector3 normal;
    } cases[] = {
        {"sphere", true, {0.f, 0.f, 5.f}, {}, {1.f, 1.f, 1.f}, {}, {0.f, 0.f, 1.f}, 4.5f, {0.f, 0.f, -1.f}},
        {"scaled sphere", true, {0.f, 0.f, 5.f}, {}, {1.f, 4.f, 1.f}, {}, {0.f, 0.f, 1.f}, 3.f, {0.f, 0.f, -1.f}},
        {"sphere off centre", true, {0.f, 0.5f, 5.f}, {}, {1.f, 1.f, 1.f}, {}, {0.f, 0.f, 1.f}, 5.f, {0.f, -1.f, 0.f}},
        {"turned box", false, {0.f, 0.f, 5.f}, {0.f, 30.f, 0.f}, {1.f, 1.f, 1.f}, {}, {0.f, 0.f, 1.f},
         5.f - 0.5f / c30, {-0.5f, 0.f, -c30}},
        {"tall box from above", false, {0.f, 0.f, 0.f}, {}, {1.f, 6.f, 1.f}, {0.f, 10.f, 0.f}, {0.f, -2.f, 0.f},
         7.f, {0.f, 1.f, 0.f}},
    };
    // clang-format on
    for (const auto& c : cases) {
        Application::ResetForTests();
        Physics::Install();
        GameObject* go = GameObject::Create(c.name);
        go->transform()->setPosition(c.at);
        go->transform()->setEulerAngles(c.euler);
        go->transform()->setLocalScale(c.scale);
        if (c.sphere)
            go->AddComponent<SphereCollider>()->setRadius(0.5f);
        else
            go->AddComponent<BoxCollider>();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.dir, hit)) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.f, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.dir) * c.distance)), 0.f, 1e-4f);
        // From inside the shape the ray does not see it.
        EXPECT_FALSE(Physics::Raycast(c.at, c.dir, 100.f)) << c.name;
    }
}

}  // namespace
}  // namespace physics_test
