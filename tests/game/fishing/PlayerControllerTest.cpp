#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/fishing/FishingSceneFixture.h"

namespace fishing_test {
namespace {

using PlayerControllerTest = FishingScene;

// The last fish with a positive chance in the rod's row of the catalogue's reach table.
TEST_F(PlayerControllerTest, RodReachIsTheLastReachableFishOfItsRow) {
    const int reach[12] = {2, 3, 3, 4, 5, 7, 9, 9, 12, 19, 19, 19};
    for (int rodId = 0; rodId < 12; ++rodId) {
        SCOPED_TRACE(testing::Message() << "rod " << rodId);
        Application::ResetForTests();
        GameObject::Create("Profile")->AddComponent<PlayerData>()->selectedRodId = rodId;
        GameObject::Create("Fish catalogue")->AddComponent<FishData>();
        auto* rigOnly = GameObject::Create("Rig")->AddComponent<PlayerController>();
        Application::Frame(kFrame);
        EXPECT_EQ(rigOnly->maxFishLevel, reach[rodId]);
    }
}

TEST_F(PlayerControllerTest, LaunchVelocityReachesTheTargetAt30Degrees) {
    Build();
    const float g = std::fabs(Physics::gravity().y);
    GameObject* target = GameObject::Create("Target");
    struct Case {
        Vector3 at;
        float speed;
    };
    const float sin60 = std::sin(60.f * Mathf::Deg2Rad);
    for (const Case c :
         {Case{{0.f, 0.f, 10.f}, std::sqrt(10.f * g / sin60)}, Case{{6.f, 0.f, 8.f}, std::sqrt(10.f * g / sin60)},
          // 1 m higher: the arc must reach d + h / tan 30.
          Case{{0.f, 1.f, 10.f}, std::sqrt((10.f + 1.f / std::tan(30.f * Mathf::Deg2Rad)) * g / sin60)}}) {
        SCOPED_TRACE(testing::Message() << "target " << c.at.x << " " << c.at.y << " " << c.at.z);
        target->transform()->setPosition(c.at);
        const Vector3 v = rig->BallisticVel(target->transform(), 30.f);
        EXPECT_NEAR(glm::length(v), c.speed, 1e-4f);
        const Vector3 flat = Vec3::Normalized(Vector3(c.at.x, 0.f, c.at.z));
        EXPECT_NEAR(glm::dot(Vec3::Normalized(v), flat), std::cos(30.f * Mathf::Deg2Rad), 1e-5f);
    }
    // A marker close below the rig has no arc: a short lob straight ahead instead.
    target->transform()->setPosition({0.f, -2.f, 1.f});
    const Vector3 lob = rig->BallisticVel(target->transform(), 30.f);
    EXPECT_GT(lob.z, 0.f);
    EXPECT_NEAR(std::atan2(lob.y, lob.z) * Mathf::Rad2Deg, 30.f, 1e-3f);
    EXPECT_TRUE(std::isfinite(glm::length(lob)));
}

TEST_F(PlayerControllerTest, TheBobberLeavesTheRodAfter0_9sWith0_9OfTheLaunchVelocity) {
    Build();
    gc->EndCasting(false);
    EXPECT_FALSE(rig->MarkerGO->activeSelf());
    EXPECT_TRUE(rodPlaceGO->activeSelf());
    const int frames = FramesUntil([this] { return !rig->isBobberInRod; });
    EXPECT_NEAR(frames * kFrame, 0.9f, 1.5f * kFrame);
    auto* body = bobber->GetComponent<Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    const Vector3 expected = 0.9f * rig->BallisticVel(rig->MarkerTransform.get(), 30.f);
    EXPECT_NEAR(Vec3::Distance(body->velocity(), expected), 0.f, 1e-4f);
}

// The reset comes 3 s of game time after the fight: 6 s of real time at the reel-in's half speed,
// and a pause meanwhile holds it and comes back to half speed.
TEST_F(PlayerControllerTest, ReelInAndResetRunInSlowGameTime) {
    struct Case {
        float pauseFor;  // real seconds paused, 1 s into the reel-in
    };
    for (const Case c : {Case{0.f}, Case{2.f}}) {
        SCOPED_TRACE(testing::Message() << "paused " << c.pauseFor << " s");
        Application::ResetForTests();
        Physics::Install();
        Tweens::Install();
        Build();
        CastUntilBite(false);
        gc->StopFishing(false);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
        ASSERT_TRUE(rig->isReelingIn());
        EXPECT_FLOAT_EQ(rig->reelJoint()->spring(), 13.f);
        EXPECT_FLOAT_EQ(bobber->GetComponent<Rigidbody>()->drag(), 4.f);

        RealSeconds(1.f);
        if (c.pauseFor > 0.f) {
            timeScale->SetPause(true);
            RealSeconds(c.pauseFor);
            EXPECT_TRUE(rig->isReelingIn());
            timeScale->SetPause(false);
            EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
        }
        RealSeconds(4.9f);
        EXPECT_TRUE(rig->isReelingIn());
        EXPECT_TRUE(gc->isCast);
        RealSeconds(0.2f);
        EXPECT_FALSE(rig->isReelingIn());
        EXPECT_TRUE(rig->isBobberInRod);
        EXPECT_FALSE(gc->isCast);
        EXPECT_FALSE(rodPlaceGO->activeSelf());
        EXPECT_TRUE(bobber->GetComponent<Rigidbody>()->isKinematic());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    }
}

TEST_F(PlayerControllerTest, AnAttemptZoomsInTwiceAndOutAgainAtTheReset) {
    Build();
    const float fov = camera->fieldOfView();
    CastUntilBite(false, {0});
    EXPECT_NEAR(camera->fieldOfView(), fov - 20.f, 1e-3f);  // the release's step, long done
    draws = {0.f, 0.f, 1.f, 0.f};
    gc->StopFishing(true);
    RealSeconds(2.1f);  // the second step lasts 1 s of game time
    EXPECT_NEAR(camera->fieldOfView(), fov - 40.f, 1e-3f);
    rig->LookCameraToFish();  // a third step changes nothing
    EXPECT_EQ(rig->zoomSteps(), 2);
    RealSeconds(4.f + 1.1f);
    EXPECT_EQ(rig->zoomSteps(), 0);
    EXPECT_NEAR(camera->fieldOfView(), fov, 1e-3f);
}

TEST_F(PlayerControllerTest, LineRunsFromRodToBobberAndOnToTheLandedFish) {
    Build();
    const Vector3 rodEnd = rig->AnchorOnRod->position();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig->FishingLine->GetPosition(i), rodEnd) << "point " << i;

    CastUntilBite(false, {0});
    gc->changeDistanceModif = 0.f;  // the fight leaves the bobber where the line was drawn to
    Frames(1);
    Vector3 b = bobber->transform()->position();
    EXPECT_EQ(rig->FishingLine->GetPosition(0), rig->AnchorOnRod->position());
    EXPECT_EQ(rig->FishingLine->GetPosition(1), b);
    EXPECT_NEAR(Vec3::Distance(rig->FishingLine->GetPosition(2), b + Vector3(0.f, 0.001f, 0.f)), 0.f, 1e-6f);

    draws = {0.f, 0.f, 1.f, 0.f};
    gc->StopFishing(true);
    ASSERT_NE(rig->landedFish(), nullptr);
    Frames(15);  // the camera's way back to its mount is over
    b = bobber->transform()->position();
    const Vector3 r = rig->AnchorOnRod->position();
    const Vector3 beyond = b + 0.2f * Vec3::Normalized(b - r);
    EXPECT_NEAR(Vec3::Distance(rig->FishingLine->GetPosition(2), beyond), 0.f, 1e-5f);
    EXPECT_NEAR(Vec3::Distance(rig->landedFish()->position(), beyond), 0.f, 1e-5f);
    // While reeling in, the camera follows the landed fish (the bobber's second child).
    EXPECT_EQ(rig->landedFish()->parent(), bobber->transform());
    const Vector3 toFish = Vec3::Normalized(rig->landedFish()->position() - camera->transform()->position());
    EXPECT_NEAR(glm::dot(camera->transform()->forward(), toFish), 1.f, 1e-4f);
}

TEST_F(PlayerControllerTest, BobberComesCloserWithTheDistanceWonAndDriftsWithTheSwipeSide) {
    Build();
    CastUntilBite(false);
    Transform* b = bobber->transform();
    Vector3 before = b->position();
    rig->MoveBobber(2.f);
    EXPECT_NEAR(Vec3::Distance(b->position(), before - rig->transform()->forward()), 0.f, 1e-5f);

    for (const int side : {-1, 1}) {
        SCOPED_TRACE(testing::Message() << "swipeTurn " << side);
        hud->swipeTurn = side;
        before = b->position();
        rig->TurnBobber();
        EXPECT_NEAR(Vec3::Distance(b->position(), before - rig->transform()->right() * (0.01f * side)), 0.f, 1e-6f);
    }
}

TEST_F(PlayerControllerTest, TheMarkerStandsWhereTheCameraMeetsTheWater) {
    Build();
    Frames(1);
    EXPECT_TRUE(rig->MarkerGO->activeSelf());
    // 2 m up, 15 degrees down: the water 2 / tan 15 ahead.
    EXPECT_NEAR(rig->MarkerTransform->position().z, 2.f / std::tan(15.f * Mathf::Deg2Rad), 1e-3f);
    // Looking up at the sky the marker hides and keeps its place.
    const Vector3 last = rig->MarkerTransform->position();
    camera->transform()->setLocalEulerAngles({-30.f, 0.f, 0.f});
    Frames(1);
    EXPECT_FALSE(rig->MarkerGO->activeSelf());
    EXPECT_EQ(rig->MarkerTransform->position(), last);
}

}  // namespace
}  // namespace fishing_test
