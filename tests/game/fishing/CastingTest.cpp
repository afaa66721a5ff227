#include <gtest/gtest.h>

#include "engine/platform/Modules.h"
#include "tests/game/fishing/FishingSceneFixture.h"

namespace fishing_test {
namespace {

using CastingTest = FishingScene;

// With a 300-unit bar and a 60-unit target drawn between 130 and 170, the target's centre x lies
// in [-20, 20]; it drops and tilts the further it is from the middle.
TEST_F(CastingTest, TargetSitsLowerAndTiltsAwayFromTheMiddle) {
    Build();
    gc->OnFishingButtonClick();
    struct Case {
        float r;
        float x, dropY, tilt;
    };
    for (const Case c : {Case{150.f, 0.f, 0.f, 0.f}, Case{130.f, -20.f, -28.f * 40.f / 330.f, 25.f * 40.f / 240.f},
                         Case{170.f, 20.f, -28.f * 40.f / 330.f, -25.f * 40.f / 240.f}}) {
        SCOPED_TRACE(testing::Message() << "r " << c.r);
        castSlider->SetTargetPosition(c.r);
        EXPECT_NEAR(castSlider->targetPosition().x, c.x, 1e-4f);
        EXPECT_NEAR(castSlider->targetPosition().y, 10.f + c.dropY, 1e-4f);  // authored at y 10
        const float z = castSlider->targetImage->rectTransform()->localEulerAngles().z;
        EXPECT_NEAR(Mathf::DeltaAngle(0.f, z), c.tilt, 1e-3f);
        EXPECT_FLOAT_EQ(castSlider->slider->value(), 0.f);
    }
    for (int i = 0; i < 200; ++i) {
        castSlider->SetTargetPosition();
        EXPECT_GE(castSlider->targetPosition().x, -20.f);
        EXPECT_LE(castSlider->targetPosition().x, 20.f);
    }
}

// Inside means |300 v - 150 - x| < 30; a needle exactly on an edge is outside.
TEST_F(CastingTest, NeedleIsInsideOnlyStrictlyWithinTheTarget) {
    Build();
    gc->OnFishingButtonClick();
    struct Case {
        float r;  // target centre x = r - 150
        float v;
        bool inside;
    };
    for (const Case c : {Case{150.f, 0.5f, true}, Case{150.f, 0.6f, false}, Case{150.f, 0.4f, false},
                         Case{150.f, 0.599f, true}, Case{150.f, 0.401f, true}, Case{170.f, 0.66f, true},
                         Case{170.f, 0.7f, false}, Case{130.f, 0.33f, false}, Case{130.f, 0.34f, true}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.r - 150.f << " v " << c.v);
        castSlider->SetTargetPosition(c.r);
        castSlider->slider->setValue(c.v);
        hud->poppupTextGOs[6]->SetActive(false);
        EXPECT_EQ(castSlider->CheckIsInTarget(), c.inside);
        EXPECT_EQ(PoppupShown(6), c.inside);  // the perfect-throw text
    }
}

TEST_F(CastingTest, NeedleBouncesBetweenTheEnds) {
    Build();
    gc->OnFishingButtonClick();
    Slider* s = castSlider->slider;
    struct Case {
        float from;
        float direction;  // after one step
    };
    for (const Case c : {Case{1.f, -1.f}, Case{0.f, 1.f}, Case{0.5f, 1.f}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.from);
        s->setValue(c.from);
        castSlider->MoveNeedle(0.1f);
        EXPECT_FLOAT_EQ(castSlider->direction(), c.direction);
        EXPECT_NEAR(s->value(), Mathf::Clamp01(c.from + 0.1f * c.direction), 1e-6f);
    }
    // Each frame of aiming moves the needle by the frame's game time.
    s->setValue(0.f);
    castSlider->MoveNeedle(0.f);
    Frames(30);
    EXPECT_NEAR(s->value(), 30 * kFrame, 1e-4f);
}

TEST_F(CastingTest, ASecondAimAfterALeftwardEndStartsAtZeroGoingRight) {
    Build();
    gc->OnFishingButtonClick();
    castSlider->slider->setValue(1.f);
    Frames(6);  // turned at 1 and moving left
    ASSERT_FLOAT_EQ(castSlider->direction(), -1.f);
    gc->OnFishingButtonClick();  // ends aiming
    EXPECT_TRUE(gc->isCast);

    // A second aim, as after the reset.
    castSlider->Casting();
    EXPECT_FLOAT_EQ(castSlider->slider->value(), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(castSlider->direction(), 1.f);
    EXPECT_GT(castSlider->slider->value(), 0.f);
}

TEST_F(CastingTest, EndOfAimingHandsTheResultToTheFishingController) {
    for (const bool nice : {true, false}) {
        SCOPED_TRACE(nice ? "inside" : "outside");
        engine::ResetEngineForTests();
        Physics::Install();
        Tweens::Install();
        Build();
        gc->OnFishingButtonClick();
        castSlider->SetTargetPosition(150.f);
        castSlider->slider->setValue(nice ? 0.5f : 0.9f);
        castSlider->EndCast();
        EXPECT_FALSE(castSlider->isAiming());
        EXPECT_TRUE(gc->isCast);
        EXPECT_EQ(gc->lastCastWasNice(), nice);
        EXPECT_TRUE(rig->isFishing);
    }
}

}  // namespace
}  // namespace fishing_test
