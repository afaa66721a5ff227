#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/AmbienceSounds.h"

using game::art::AmbienceKind;
using game::art::AmbienceSounds;

namespace {

constexpr AmbienceKind kKinds[] = {AmbienceKind::Menu, AmbienceKind::Lake, AmbienceKind::Winter, AmbienceKind::Forest,
                                   AmbienceKind::Sea};

// Frame `i` of channel `c`, counted round the loop as it plays looped.
float At(const std::vector<float>& s, long i, int c) {
    const long frames = static_cast<long>(s.size() / 2);
    return s[static_cast<std::size_t>(((i % frames + frames) % frames) * 2 + c)];
}

TEST(AmbienceSounds, EveryLoopIsStereoThirtySecondsAndMadeOnce) {
    for (AmbienceKind kind : kKinds) {
        SCOPED_TRACE(AmbienceSounds::Name(kind));
        const auto clip = AmbienceSounds::Loop(kind);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), AmbienceSounds::kRate);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(AmbienceSounds::kLoopSeconds));
        float peak = 0.f;
        for (float v : clip->values()) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.8f) << "room left for the effects";
        EXPECT_EQ(clip.get(), AmbienceSounds::Loop(kind).get()) << "made once, then shared";
    }
    // The same samples every time, whichever threads made which layer, or one thread all of them;
    // kept to within half a 16-bit step.
    const std::vector<float> made = AmbienceSounds::BuildSamples(AmbienceKind::Lake, false);
    EXPECT_EQ(made, AmbienceSounds::BuildSamples(AmbienceKind::Lake, true));
    const std::vector<float> kept = AmbienceSounds::Loop(AmbienceKind::Lake)->values();
    ASSERT_EQ(kept.size(), made.size());
    float worst = 0.f;
    for (std::size_t i = 0; i < made.size(); ++i) worst = std::max(worst, std::fabs(kept[i] - made[i]));
    EXPECT_LE(worst, 0.5f / 32767.f + 1e-7f);
}

TEST(AmbienceSounds, ALoopLetGoIsMadeAgainTheSame) {
    const auto first = AmbienceSounds::Loop(AmbienceKind::Winter);
    const std::vector<float> before = first->values();
    AmbienceSounds::Release(AmbienceKind::Winter);
    EXPECT_EQ(AmbienceSounds::Ready(AmbienceKind::Winter), nullptr) << "no longer kept";
    EXPECT_EQ(first->values(), before) << "a source still holding it plays on";
    AmbienceSounds::Prepare(AmbienceKind::Winter);
    const auto again = AmbienceSounds::Loop(AmbienceKind::Winter);
    EXPECT_NE(again.get(), first.get());
    EXPECT_EQ(again->values(), before);
}

TEST(AmbienceSounds, EveryLoopRunsOnThroughItsSeamWithoutAClickOrAGap) {
    const int rate = AmbienceSounds::kRate;
    for (AmbienceKind kind : kKinds) {
        SCOPED_TRACE(AmbienceSounds::Name(kind));
        // As kept, rounded to 16 bits: the rounding must not make a click of its own.
        const std::vector<float> s = AmbienceSounds::Loop(kind)->values();
        for (int c = 0; c < 2; ++c) {
            // A click is a step between two samples far bigger than the sound's own steps around it:
            // the step from the last sample into the first against those in the 20 ms either side.
            const float seam = std::fabs(At(s, 0, c) - At(s, -1, c));
            float around = 0.f;
            for (long i = -rate / 50; i < rate / 50; ++i)
                if (i != 0) around = std::max(around, std::fabs(At(s, i, c) - At(s, i - 1, c)));
            EXPECT_LE(seam, 1.5f * around + 1e-4f) << "channel " << c;
            // And no dip: the 20 ms across the seam are about as loud as the fifth of a second round them.
            double near = 0.0, wide = 0.0;
            for (long i = -rate / 100; i < rate / 100; ++i) near += At(s, i, c) * At(s, i, c);
            for (long i = -rate / 10; i < rate / 10; ++i) wide += At(s, i, c) * At(s, i, c);
            EXPECT_GT(near / (rate / 50), 0.25 * wide / (rate / 5)) << "channel " << c;
        }
    }
}

}  // namespace
