/*
 * Checks the engine's seeded random generator, whose state is shared by static calls. The tests
 * that follow start with InitState, directly or through a helper, so their draws repeat and don't
 * depend on which test ran before. Integer ranges leave out the upper bound, while float ranges
 * may touch both ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

namespace {

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    auto draw = [](std::uint64_t seed) {
        Random::InitState(seed);
        std::vector<float> v;
        for (int i = 0; i < 8; ++i) v.push_back(Random::value());
        v.push_back(static_cast<float>(Random::Range(0, 1000)));
        return v;
    };
    const auto first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);
    EXPECT_EQ(Random::seed(), 8u);
}

TEST(Random, IntRangesExcludeTheTopAndReachEverythingBelow) {
    Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // A range with no room in it gives back its first argument, even when the bounds are reversed.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 4), 5);
}

TEST(Random, FloatsStayInsideBothEndsAndSpreadOverTheRange) {
    Random::InitState(11);
    float lo = 1.f, hi = 0.f, sum = 0.f;
    constexpr int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float v = Random::value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
        const float r = Random::Range(2.f, 4.f);
        ASSERT_GE(r, 2.f);
        ASSERT_LE(r, 4.f);
    }
    EXPECT_GE(lo, 0.f);
    EXPECT_LE(hi, 1.f);
    // With 20000 even draws the chance of none below 0.001 is about e^-20, so a miss here means
    // the spread is wrong.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_NEAR(sum / n, 0.5f, 0.01f);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, PointsInsideAndOnTheUnitSphere) {
    Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(glm::length(Random::insideUnitSphere()), 1.f + 1e-6f);
        EXPECT_LE(glm::length(Random::insideUnitCircle()), 1.f + 1e-6f);
        EXPECT_NEAR(glm::length(Random::onUnitSphere()), 1.f, 1e-5f);
    }
}

}  // namespace
