#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Modules.h"
#include "tests/game/fishing/FishingSceneFixture.h"

namespace fishing_test {
namespace {

using PlayerControllerTest = FishingScene;

// The last fish with a positive chance in the rod's row of the catalogue's reach table.
TEST_F(PlayerControllerTest, RodReachIsTheLastReachableFishOfItsRow) {
    const int reach[12] = {2, 3, 3, 4, 5, 7, 9, 9, 12, 19, 19, 19};
    for (int rodId = 0; rodId < 12; ++rodId) {
        SCOPED_TRACE(testing::Message() << "rod " << rodId);
        engine::ResetEngineForTests();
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
        engine::ResetEngineForTests();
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

// Distance from `p` to the ray the camera looks along.
float OffTheViewLine(const Transform* cam, const Vector3& p) {
    const Vector3 d = p - cam->position();
    return glm::length(d - glm::dot(d, cam->forward()) * cam->forward());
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
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        b = bobber->transform()->position();
        const Vector3 r = rig->AnchorOnRod->position();
        // 0.2 beyond the bobber, away from the rod; held at the surface while that is under water.
        Vector3 beyond = b + 0.2f * Vec3::Normalized(b - r);
        beyond.y = std::max(beyond.y, 0.06f);
        EXPECT_NEAR(Vec3::Distance(rig->FishingLine->GetPosition(2), beyond), 0.f, 1e-5f);
        EXPECT_NEAR(Vec3::Distance(rig->landedFish()->position(), beyond), 0.f, 1e-5f);
        // While reeling in, the camera follows the landed fish (the bobber's second child).
        EXPECT_EQ(bobber->transform()->GetChild(1), rig->landedFish());
        EXPECT_LT(OffTheViewLine(camera->transform(), rig->landedFish()->position()), 0.2f);
    }
}

// The camera comes down to the float 0.3 s after the release and rides 0.05 of the bobber's scale
// behind it along the rig's facing in the world and 0.02 of it above, whatever the bobber's body
// is turned to: between the float and the boat, looking out over the float, which sits below the
// middle of the view.
TEST_F(PlayerControllerTest, TheRidingCameraSitsBehindTheFloatOnTheBoatsSideAndLooksOutOverIt) {
    struct Case {
        Vector3 scale;
        float bodyYaw;
        float rigYaw;
    };
    for (const Case c : {Case{{1.f, 1.f, 1.f}, 0.f, 0.f}, Case{{20.f, 7.f, 20.f}, 180.f, 0.f},
                         Case{{20.f, 15.f, 20.f}, 75.f, -40.f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale.y << ", body turned " << c.bodyYaw << ", rig "
                                        << c.rigYaw);
        engine::ResetEngineForTests();
        Physics::Install();
        Tweens::Install();
        Build();
        bobber->transform()->setLocalScale(c.scale);
        bobber->transform()->setLocalEulerAngles({0.f, c.bodyYaw, 0.f});
        rig->transform()->setEulerAngles({0.f, c.rigYaw, 0.f});
        CastUntilBite(false, {0});
        RealSeconds(0.5f);
        rig->MoveBobber(1.f);  // the fight pulls the float in; the camera goes with it
        Frames(1);

        const Vector3 f = rig->transform()->forward();
        const Vector3 expected = -0.05f * c.scale.x * Vector3(f.x, 0.f, f.z) + 0.02f * c.scale.y * Vec3::up;
        const Transform* cam = camera->transform();
        EXPECT_NEAR(Vec3::Distance(cam->position() - bobber->transform()->position(), expected), 0.f, 1e-4f);
        EXPECT_EQ(cam->parent(), bobber->transform());
        EXPECT_GT(glm::dot(cam->forward(), f), 0.9f);
        const Vector3 floatInView = cam->InverseTransformDirection(bobber->transform()->position() - cam->position());
        EXPECT_GT(floatInView.z, 0.f);
        EXPECT_LT(floatInView.y, 0.f);
    }
}
// A landed fish hangs from a bobber whose body is scaled unevenly and turned; turning on the line
// and facing the bobber, it keeps its proportions, at its size for the weight, framed by the
// camera until the reset takes it away and sends the camera home.
TEST_F(PlayerControllerTest, ALandedFishKeepsItsProportionsAtItsSizeForTheWeightUntilTheReset) {
    Build();
    bobber->transform()->setLocalScale({20.f, 7.f, 20.f});
    bobber->transform()->setLocalEulerAngles({0.f, 160.f, 0.f});
    const Vector3 homePosition = camera->transform()->localPosition();
    Transform* home = camera->transform()->parent();
    CastUntilBite(false, {2});
    draws = {0.f, 0.f, 1.f, 0.3f};
    gc->StopFishing(true);
    Transform* model = rig->landedFishModel();
    ASSERT_NE(model, nullptr);
    const Fish& bream = catalogue->Fishes[2];
    const float size = PlayerController::SizeForWeight(gc->lastFishWeight(), bream.minWeight, bream.maxWeight);
    EXPECT_NE(size, 1.f);  // the draw of 0.3 makes it heavier than the middle

    Vector3 firstUp{0.f};
    for (int frame = 0; frame < 5 * 60; ++frame) {  // 2.5 s of the reel-in's 3 s of game time
        Frames(1);
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const Matrix4 m = model->localToWorldMatrix();
        const Vector3 x(m[0]), y(m[1]), z(m[2]);
        for (const Vector3& axis : {x, y, z}) EXPECT_NEAR(glm::length(axis), size, 1e-3f * size);
        EXPECT_NEAR(glm::dot(x, y), 0.f, 1e-3f);
        EXPECT_NEAR(glm::dot(y, z), 0.f, 1e-3f);
        EXPECT_NEAR(glm::dot(z, x), 0.f, 1e-3f);
        // The snout towards the bobber.
        EXPECT_GT(glm::dot(model->forward(), Vec3::Normalized(bobber->transform()->position() - model->position())),
                  0.99f);
        EXPECT_LT(OffTheViewLine(camera->transform(), model->position()), 0.5f * size);
        if (frame == 0) firstUp = model->up();
    }
    // It has turned about the line meanwhile.
    EXPECT_LT(glm::dot(firstUp, model->up()), 0.9f);

    RealSeconds(1.2f);
    EXPECT_FALSE(rig->isReelingIn());
    EXPECT_EQ(rig->landedFish(), nullptr);
    EXPECT_EQ(bobber->transform()->childCount(), 1);
    RealSeconds(0.3f);
    EXPECT_EQ(camera->transform()->parent(), home);
    EXPECT_NEAR(Vec3::Distance(camera->transform()->localPosition(), homePosition), 0.f, 1e-4f);
}

TEST(LandedFishSize, GrowsWithTheCubeRootOfTheWeight) {
    struct Case {
        float weight, min, max, size;
    };
    for (const Case c : {Case{2.f, 1.f, 3.f, 1.f}, Case{16.f, 1.f, 3.f, 2.f}, Case{0.25f, 0.f, 4.f, 0.5f},
                         // no weight or no catalogue range: the model as built
                         Case{0.f, 1.f, 3.f, 1.f}, Case{2.f, 0.f, 0.f, 1.f}}) {
        SCOPED_TRACE(testing::Message() << c.weight << " lbs of " << c.min << ".." << c.max);
        EXPECT_NEAR(PlayerController::SizeForWeight(c.weight, c.min, c.max), c.size, 1e-5f);
    }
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
