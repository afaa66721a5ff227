/*
 * Measures generated sound effects. The first test fetches a clip per kind through MakeSound and
 * checks its length, peak and loudness against a table; the second reads raw samples from
 * BuildSamples to examine the seam of the looped reel sound.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.h"
#include "game/art/GameSounds.h"

using game::art::GameSounds;
using game::art::SoundKind;

TEST(GameSounds, EverySoundIsAudibleShortAndUnclipped) {
    struct Case {
        SoundKind kind;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {{SoundKind::Splash, 0.3f, 1.5f}, {SoundKind::Fish, 0.3f, 1.5f},
                          {SoundKind::Swipe, 0.15f, 0.8f}, {SoundKind::Joy, 0.3f, 1.5f},
                          {SoundKind::Sad, 0.4f, 1.5f},    {SoundKind::Reel, 0.2f, 2.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(GameSounds::Name(c.kind));
        const auto clip = GameSounds::MakeSound(c.kind);
        // Stops here on null, because the checks below dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        float peak = 0.f;
        double energy = 0.0;
        for (float v : clip->data()) peak = std::max(peak, std::fabs(v)), energy += static_cast<double>(v) * v;
        EXPECT_GT(peak, 0.4f);
        EXPECT_LE(peak, 1.f);
        // Root mean square over the whole clip. A half-scale burst filling a thousandth of it
        // gives sqrt(0.25 * 0.001) = 0.016 and fails, though its peak passes.
        EXPECT_GT(std::sqrt(energy / clip->data().size()), 0.02) << "more than a blip";
        EXPECT_EQ(clip.get(), GameSounds::MakeSound(c.kind).get()) << "made once, then shared";
    }
}

TEST(GameSounds, TheReelLoopWrapsWithoutAClick) {
    const std::vector<float> s = GameSounds::BuildSamples(SoundKind::Reel);
    ASSERT_GT(s.size(), 100u);
    // Played looped, the last sample runs into the first: the step there must be no bigger than
    // the ordinary step between neighbouring quiet samples.
    EXPECT_LT(std::fabs(s.back() - s.front()), 0.02f);
    // Equal ends alone would also allow a loop that starts and stops at 0.5.
    EXPECT_LT(std::fabs(s.front()), 0.02f);
    EXPECT_LT(std::fabs(s.back()), 0.02f);
    EXPECT_EQ(GameSounds::BuildSamples(SoundKind::Reel), s) << "the same every time";
}
