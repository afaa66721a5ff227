#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurve, FollowsHermiteBetweenKeysAndHoldsItsEnds) {
    // Leaves (0, 0) with slope 1, arrives flat at (2, 1). At t = 1 (s = 0.5, span 2):
    // h00·0 + h10·2·1 + h01·1 + h11·2·0 = 0.125·2 + 0.5 = 0.75.
    const AnimationCurve c{{0.f, 0.f, 0.f, 1.f}, {2.f, 1.f, 0.f, 0.f}};
    const std::pair<float, float> cases[] = {{-5.f, 0.f}, {0.f, 0.f}, {1.f, 0.75f}, {2.f, 1.f}, {9.f, 1.f}};
    for (auto [t, v] : cases) EXPECT_NEAR(c.Evaluate(t), v, 1e-5f) << "t " << t;
}

TEST(AnimationCurve, ReadyMadeShapes) {
    const auto lin = AnimationCurve::Linear(1.f, 10.f, 3.f, 20.f);
    const auto ease = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    const auto flat = AnimationCurve::Constant(0.f, 1.f, 4.f);
    const std::tuple<const AnimationCurve*, float, float> cases[] = {
        {&lin, 0.f, 10.f},        {&lin, 1.5f, 12.5f}, {&lin, 2.f, 15.f},        {&lin, 4.f, 20.f},
        {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f}, {&ease, 0.75f, 0.84375f}, {&flat, 0.5f, 4.f},
    };
    for (auto [curve, t, v] : cases) EXPECT_NEAR(curve->Evaluate(t), v, 1e-5f) << "t " << t;
}

TEST(AnimationCurve, KeysAddedByValueStaySortedAndSmooth) {
    AnimationCurve c;
    EXPECT_EQ(c.Evaluate(0.3f), 0.f);  // no keys
    EXPECT_EQ(c.AddKey(1.f, 2.f), 0);
    EXPECT_EQ(c.Evaluate(7.f), 2.f);  // one key: its value everywhere
    EXPECT_EQ(c.AddKey(0.f, 0.f), 0);
    EXPECT_EQ(c.AddKey(0.f, 5.f), -1);          // a key already sits there
    EXPECT_NEAR(c.Evaluate(0.5f), 1.f, 1e-5f);  // two smooth keys: a straight line
    EXPECT_EQ(c.AddKey(2.f, 0.f), 2);
    // The middle key now sits between equal neighbours, so it flattens into a peak.
    EXPECT_NEAR(c[1].outTangent, 0.f, 1e-6f);
    EXPECT_GT(c.Evaluate(0.9f), c.Evaluate(0.5f));
    EXPECT_NEAR(c.Evaluate(1.f), 2.f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentSteps) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve c{{0.f, 1.f, 0.f, inf}, {1.f, 3.f, 0.f, 0.f}};
    EXPECT_EQ(c.Evaluate(0.99f), 1.f);
    EXPECT_EQ(c.Evaluate(1.f), 3.f);
}

}  // namespace
