/*
 * Checks that the mapping between world space and screen pixels agrees in both directions, and
 * which camera counts as the main one. The expected numbers rest on a camera left at the origin
 * looking along +z and on a 1280 by 720 screen, whose centre is pixel (640, 360).
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
struct CameraFixture : ::testing::Test {
    Camera* cam = nullptr;
    // The reset comes first so that no tagged camera from an earlier test can answer
    // Camera::main().
    void SetUp() override {
        Application::ResetForTests();
        GameObject* go = GameObject::Create("Main Camera");
        go->setTag("MainCamera");
        cam = go->AddComponent<Camera>();
    }
};
}  // namespace

TEST_F(CameraFixture, PointAheadOnPlusZIsOnScreenAndCentred) {
    const Vector3 s = cam->WorldToScreenPoint({0.f, 0.f, 10.f});
    EXPECT_NEAR(s.x, 640.f, 1e-3f);
    EXPECT_NEAR(s.y, 360.f, 1e-3f);
    EXPECT_NEAR(s.z, 10.f, 1e-4f);
    // Left-handed, y up: +x shows right of centre, +y above it; behind the camera z is negative.
    EXPECT_GT(cam->WorldToScreenPoint({1.f, 0.f, 10.f}).x, 640.f);
    EXPECT_GT(cam->WorldToScreenPoint({0.f, 1.f, 10.f}).y, 360.f);
    EXPECT_LT(cam->WorldToScreenPoint({0.f, 0.f, -10.f}).z, 0.f);
    EXPECT_EQ(Camera::main(), cam);
}

TEST_F(CameraFixture, RayThroughScreenPointMapsBackToIt) {
    // Position, all three angles and field of view leave their defaults, so an error that cancels
    // out for an unturned camera still shows.
    cam->transform()->setPosition({3.f, 5.f, -8.f});
    cam->transform()->setEulerAngles({20.f, 35.f, 5.f});
    cam->setFieldOfView(50.f);
    const Vector3 pixels[] = {{0.f, 0.f, 0.f}, {640.f, 360.f, 0.f}, {1279.f, 12.f, 0.f}, {100.f, 700.f, 0.f}};
    for (const Vector3& px : pixels)
        for (float d : {1.f, 25.f, 300.f}) {
            const Ray r = cam->ScreenPointToRay(px);
            EXPECT_NEAR(glm::length(r.direction), 1.f, 1e-4f);
            const Vector3 back = cam->WorldToScreenPoint(r.GetPoint(d));
            EXPECT_NEAR(back.x, px.x, 0.05f) << "pixel " << px.x << "," << px.y << " at " << d;
            EXPECT_NEAR(back.y, px.y, 0.05f) << "pixel " << px.x << "," << px.y << " at " << d;
            // Here d goes in as the z of the screen point and must come back as z.
            const Vector3 w = cam->ScreenToWorldPoint({px.x, px.y, d});
            EXPECT_NEAR(cam->WorldToScreenPoint(w).z, d, 1e-2f);
        }
}

TEST_F(CameraFixture, MainIsTheFirstEnabledTaggedCamera) {
    GameObject* other = GameObject::Create("Other");
    other->setTag("MainCamera");
    Camera* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // The first camera is still disabled, so with the second one's object inactive no candidate is
    // left and the answer is null.
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
