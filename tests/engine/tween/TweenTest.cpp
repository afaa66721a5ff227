/*
 * Drives tweens through real application frames at 60 a second and compares the tweened value with
 * what the easing curve gives at that moment. Most tests start a tween on a fresh object, run part
 * of its time, check the value on the way, then run past the end to check the final value or the
 * callbacks. Expected values lean on two facts: a linear tween is halfway at half time, and the
 * default OutQuad curve is already at 0.75 there.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // The order matters: the reset clears the old world, the tweens are installed into the new
    // one, and then the object is made. Tests that loop over cases call this again to start each
    // case afresh.
    void SetUp() override {
        Application::ResetForTests();
        Tweens::Install();
        go = GameObject::Create("mover");
    }
    // The endless tween is still alive when its test returns, and its callback refers to a local
    // of that test, so tweens are dropped before any later frame.
    void TearDown() override { Tweens::Reset(); }

    static void run(float seconds) {
        // Adding a half rounds to the nearest whole frame; plain truncation would lose a frame
        // when the product lands just under a whole number. A run of 0.25 seconds is 15 frames.
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) Application::Frame(1.f / 60.f);
    }

    GameObject* go = nullptr;
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
          Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_NEAR(EaseValue(e, 0.f), 0.f, 1e-5f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1.f), 1.f, 1e-5f) << static_cast<int>(e);
    }
    // OutQuad is 1 - (1 - t)², so at 0.5 it gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.f);  // overshoots before settling
}

// Half a second of real frames against a one-second linear move of 10 units.
TEST_F(TweenTest, CountsScaledTimeUnlessToldOtherwise) {
    // Each case is time scale, unscaled flag and expected x. Scale 0.5 gives 0.5 s * 0.5 * 10 =
    // 2.5, while an unscaled tween reaches 5 even with time stopped.
    const std::tuple<float, bool, float> cases[] = {
        {1.f, false, 5.f}, {0.5f, false, 2.5f}, {0.f, false, 0.f}, {0.f, true, 5.f}, {0.5f, true, 5.f}};
    for (auto [scale, unscaled, expected] : cases) {
        SetUp();
        Time::setTimeScale(scale);
        Tween t = Tweens::Move(go->transform(), {10.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).SetUpdate(unscaled);
        run(0.5f);
        EXPECT_NEAR(go->transform()->position().x, expected, 1e-3f) << "scale " << scale << " unscaled " << unscaled;
        EXPECT_TRUE(t.IsPlaying());
    }
}

TEST_F(TweenTest, DefaultEasingIsOutQuad) {
    Tweens::MoveLocalY(go->transform(), 8.f, 1.f);
    run(0.5f);
    // 0.75 of 8 is 6.
    EXPECT_NEAR(go->transform()->localPosition().y, 6.f, 1e-3f);
    run(0.6f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 8.f);
    // A finished tween leaves the active list by itself.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SingleAxisMoveLeavesOtherAxesToOthers) {
    go->transform()->setLocalPosition({1.f, 2.f, 3.f});
    Tweens::MoveLocalX(go->transform(), 5.f, 1.f);
    run(0.5f);
    // Another writer changes y while the tween runs; x is passed back as it was. A tween that
    // wrote the whole vector would put y back to 2.
    go->transform()->setLocalPosition({go->transform()->localPosition().x, 7.f, 3.f});
    run(0.6f);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(5.f, 7.f, 3.f));
}

TEST_F(TweenTest, EndlessYoyoGoesThereAndBackForever) {
    Tween t = Tweens::MoveLocalY(go->transform(), 2.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    int completes = 0;
    t.OnComplete([&] { ++completes; });
    // Pairs of time and height. One leg takes a second, so the top is at 1 s, the start again at 2
    // s, and 2.25 s is a quarter of the way up once more.
    const std::pair<float, float> checkpoints[] = {{0.5f, 1.f}, {1.f, 2.f}, {1.5f, 1.f}, {2.f, 0.f}, {2.25f, 0.5f}};
    float now = 0.f;
    for (auto [at, y] : checkpoints) {
        // run takes a duration, so the gap since the last checkpoint is passed.
        run(at - now);
        now = at;
        EXPECT_NEAR(go->transform()->localPosition().y, y, 1e-3f) << "at " << at;
    }
    run(20.f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndCompleteOnceAtTheEnd) {
    int completes = 0;
    Tween t = Tweens::MoveLocalX(go->transform(), 1.f, 1.f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
        ++completes;
    });
    run(1.25f);
    // 1.25 s is a quarter into the second pass, which began again from 0.
    EXPECT_NEAR(go->transform()->localPosition().x, 0.25f, 1e-3f);
    run(1.5f);
    // At 2.75 s the third pass is still under way; finishing the first two did not count as
    // completion.
    EXPECT_EQ(completes, 0);
    run(1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.f);
    EXPECT_FALSE(t.IsPlaying());
    run(2.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompletingKillJumpsToTheEnd) {
    for (bool complete : {false, true}) {
        SetUp();
        int completes = 0;
        Tween t = Tweens::MoveLocalX(go->transform(), 4.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
        run(0.5f);
        t.Kill(complete);
        t.Kill(complete);  // a second kill of a dead tween does nothing
        run(1.f);
        // A plain kill leaves x at the halfway value 2 and skips OnComplete; a completing kill
        // writes the end value 4 and calls it once, even with the second Kill.
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, complete ? 4.f : 2.f) << complete;
        EXPECT_EQ(completes, complete ? 1 : 0) << complete;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    int completes = 0;
    Tween t = Tweens::Move(go->transform(), {1.f, 1.f, 1.f}, 1.f).OnComplete([&] { ++completes; });
    run(0.2f);
    Object::Destroy(go);
    run(2.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetTakesTheObjectsComponentsToo) {
    GameObject* other = GameObject::Create("other");
    Tweens::MoveLocalX(go->transform(), 1.f, 1.f);
    Tweens::Scale(go->transform(), Vec3::one * 2.f, 1.f);
    Tween kept = Tweens::MoveLocalX(other->transform(), 1.f, 1.f);
    // The tweens were started on the transform but are killed through its game object. The result
    // is the number killed, and the other object's tween is not among them.
    EXPECT_EQ(Tweens::Kill(go), 2);
    EXPECT_FALSE(Tweens::IsTweening(go->transform()));
    EXPECT_TRUE(kept.IsPlaying());
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    int starts = 0;
    Tweens::MoveLocalX(go->transform(), 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    run(0.25f);
    EXPECT_EQ(starts, 0);
    // The object moves during the delay, so the tween has to run from 6 to 10 and be at 8 halfway.
    // A start value read at creation would give 5.
    go->transform()->setLocalPosition({6.f, 0.f, 0.f});
    run(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 6.f);
    run(0.5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 8.f, 1e-3f);
    EXPECT_EQ(starts, 1);
}

// The bobber shake: a dip, then from wherever the dip ended a short rise.
TEST_F(TweenTest, TweenStartedFromOnCompleteContinuesFromTheEndValue) {
    Transform* t = go->transform();
    // The callback reads the position to work out its goal, so the end value must be written
    // before OnComplete runs: -0.03 + 0.02 = -0.01. The second tween is shorter than one frame and
    // must still land exactly on its goal.
    Tweens::MoveLocalY(t, -0.03f, 0.1f).OnComplete([t] { Tweens::MoveLocalY(t, t->localPosition().y + 0.02f, 0.01f); });
    run(0.1f);
    EXPECT_FLOAT_EQ(t->localPosition().y, -0.03f);
    run(0.05f);
    EXPECT_FLOAT_EQ(t->localPosition().y, -0.01f);
}

TEST_F(TweenTest, EulerTurnTakesTheShortWayRound) {
    go->transform()->setLocalEulerAngles({0.f, 350.f, 0.f});
    Tweens::RotateLocalEuler(go->transform(), {0.f, 10.f, 0.f}, 1.f).SetEase(Ease::Linear);
    run(0.5f);
    // From 350 to 10 degrees is 20 degrees through zero, so halfway is no turn at all. Going the
    // long way it would be facing 180.
    EXPECT_LT(Quat::Angle(go->transform()->localRotation(), Quat::identity), 0.1f);
    run(0.6f);
    EXPECT_LT(Quat::Angle(go->transform()->localRotation(), Quat::Euler(0.f, 10.f, 0.f)), 0.01f);
}

TEST_F(TweenTest, FloatTweenWithoutTargetRunsToItsGoal) {
    float v = 1.f;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 3.f, 0.5f).SetEase(Ease::InQuad);
    run(0.25f);
    // InQuad at half time is 0.25, and 1 + 0.25 * 2 = 1.5.
    EXPECT_NEAR(v, 1.5f, 1e-3f);
    run(0.3f);
    EXPECT_FLOAT_EQ(v, 3.f);
}

// The zoom onto the bobber: the field of view narrows by 20 degrees over a second.
TEST_F(TweenTest, CameraZoomsAndStopsWithItsCamera) {
    auto* cam = go->AddComponent<Camera>();
    cam->setFieldOfView(60.f);
    Tween t = Tweens::Fov(cam, 40.f, 1.f);
    run(0.5f);
    // The default easing has covered 0.75 of the 20 degrees: 60 - 15 = 45.
    EXPECT_NEAR(cam->fieldOfView(), 45.f, 1e-3f);
    // Only the component is destroyed; its game object lives on, and the tween must end all the
    // same.
    Object::Destroy(cam);
    run(0.1f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FadesGraphicsAndGroups) {
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    group->setAlpha(0.f);
    Tweens::Fade(image, 0.2f, 1.f).SetEase(Ease::Linear);
    Tweens::Fade(group, 1.f, 2.f);  // a button fading in, default easing
    run(1.f);
    EXPECT_NEAR(image->alpha(), 0.2f, 1e-4f);
    // The group's fade lasts twice as long, so it is at half time here, where the default easing
    // gives 0.75.
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-3f);
}

TEST_F(TweenTest, BodyHeightMovesAtThePhysicsSteps) {
    Physics::Install();
    auto* body = go->AddComponent<Rigidbody>();
    // A kinematic body goes where it is told, so gravity does not add to the height being checked.
    body->setIsKinematic(true);
    body->setPosition({3.f, 1.f, 0.f});
    Tweens::MoveBodyY(body, 0.f, 1.f).SetEase(Ease::Linear);
    run(0.5f);
    // The move lands at the next step, so it trails the tween by at most one step's worth.
    EXPECT_NEAR(body->position().y, 0.5f, 0.03f);
    run(0.6f);
    EXPECT_NEAR(body->position().y, 0.f, 1e-5f);
    EXPECT_FLOAT_EQ(body->position().x, 3.f);
    // TearDown resets only the tweens, so a test that installs physics takes it down itself.
    Physics::Reset();
}

}  // namespace
