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
        for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.8f) << "room left for the effects";
        EXPECT_EQ(clip.get(), AmbienceSounds::Loop(kind).get()) << "made once, then shared";
    }
    // The same samples every time, whichever threads made which layer, or one thread all of them.
    EXPECT_EQ(AmbienceSounds::BuildSamples(AmbienceKind::Lake, false),
              AmbienceSounds::Loop(AmbienceKind::Lake)->data());
}

TEST(AmbienceSounds, EveryLoopRunsOnThroughItsSeamWithoutAClickOrAGap) {
    const int rate = AmbienceSounds::kRate;
    for (AmbienceKind kind : kKinds) {
        SCOPED_TRACE(AmbienceSounds::Name(kind));
        const std::vector<float>& s = AmbienceSounds::Loop(kind)->data();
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
