/*
 * These tests check the sample buffers Synth produces by measuring them rather than comparing them
 * with stored audio. Small helpers count upward zero crossings for pitch, take the RMS for
 * loudness and relate sample-to-sample change to loudness for brightness. Where no rate is passed
 * the expected numbers assume 44100 samples a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/audio/Synth.h"

using namespace engine;

namespace {

int risingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    // Each sample is compared with the one before it, so the loop starts at from + 1 and never
    // reads outside the range.
    for (std::size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0.f && s[i] >= 0.f;
    return n;
}

float rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += v * v;
    return static_cast<float>(std::sqrt(sum / s.size()));
}

// How much of the signal is in fast sample-to-sample change (high frequencies).
float roughness(const std::vector<float>& s) {
    double d = 0;
    for (std::size_t i = 1; i < s.size(); ++i) d += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    // Dividing by the RMS takes loudness out, so a quieter copy of a signal has the same
    // roughness. A silent signal would divide by zero.
    return static_cast<float>(std::sqrt(d / s.size())) / rms(s);
}

TEST(Synth, TonesHaveTheirFrequencyAndSweepEvenlyInPitch) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
        const auto s = Synth::Tone(w, 500.f, 500.f, 1.f, 0.5f);
        ASSERT_EQ(s.size(), 44100u);
        // The tolerance covers the edges: a tone that starts at zero has no negative sample before
        // it, so its first cycle adds no crossing.
        EXPECT_NEAR(risingCrossings(s, 0, s.size()), 500, 2) << static_cast<int>(w);
        float m = 0;
        for (float v : s) m = std::max(m, std::fabs(v));
        EXPECT_LE(m, 0.5f + 1e-5f);
    }
    // 200 → 800 Hz over 2 s passes 400 Hz at the middle: an octave a second.
    const auto sweep = Synth::Tone(Wave::Sine, 200.f, 800.f, 2.f);
    const std::size_t tenth = sweep.size() / 20;  // a tenth of a second
    EXPECT_NEAR(risingCrossings(sweep, 0, tenth), 20, 2);
    EXPECT_NEAR(risingCrossings(sweep, sweep.size() / 2 - tenth / 2, sweep.size() / 2 + tenth / 2), 40, 2);
    // The last tenth rises from about 773 to 800 Hz, so it holds slightly fewer than the 80 cycles
    // of a steady 800 Hz tone.
    EXPECT_NEAR(risingCrossings(sweep, sweep.size() - tenth, sweep.size()), 78, 3);
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    // Attack ends at 0.1 s and decay at 0.2 s, so 0.15 s is halfway from 1 to 0.5, at 0.75.
    // Release fills the last 0.2 s of the one-second note, so 0.9 s is halfway from 0.5 to 0.
    // Times before the note give 0.
    const std::pair<float, float> cases[] = {{0.f, 0.f},   {0.05f, 0.5f}, {0.1f, 1.f}, {0.15f, 0.75f},
                                             {0.5f, 0.5f}, {0.9f, 0.25f}, {1.f, 0.f},  {-1.f, 0.f}};
    for (auto [t, level] : cases) EXPECT_NEAR(e.Level(t, 1.f), level, 1e-4f) << "t " << t;
    auto s = Synth::Tone(Wave::Square, 100.f, 100.f, 1.f);
    Synth::ApplyEnvelope(s, e);
    // A square wave sits at full level on either side of zero, so its absolute value reads the
    // envelope directly.
    EXPECT_NEAR(std::fabs(s[44100 / 2]), 0.5f, 1e-3f);
    EXPECT_NEAR(s.back(), 0.f, 1e-3f);
}

TEST(Synth, NoiseIsRepeatableAndPinkIsDarkerThanWhite) {
    const auto white = Synth::Noise(NoiseColor::White, 0.5f, 1.f, 7);
    // The last argument is the seed: the same one must repeat the noise sample for sample, another
    // one must not.
    EXPECT_EQ(white, Synth::Noise(NoiseColor::White, 0.5f, 1.f, 7));
    EXPECT_NE(white, Synth::Noise(NoiseColor::White, 0.5f, 1.f, 8));
    const auto pink = Synth::Noise(NoiseColor::Pink, 0.5f, 1.f, 7);
    EXPECT_LT(roughness(pink), roughness(white) * 0.7f);
    auto filtered = white;
    Synth::LowPass(filtered, 500.f);
    EXPECT_LT(roughness(filtered), roughness(white) * 0.3f);
    auto high = Synth::Tone(Wave::Sine, 50.f, 50.f, 1.f);
    Synth::HighPass(high, 2000.f);
    EXPECT_LT(rms(high), 0.05f);  // a low hum does not get through
}

TEST(Synth, LayeringPlacesSoundsInTime) {
    std::vector<float> mix;
    const auto click = Synth::Click(0.004f, 0.6f);
    Synth::Layer(mix, click, 1.f, 0.f);
    Synth::Layer(mix, click, 0.5f, 0.1f);
    // The second click starts at 0.1 s, which is sample 4410, and the mix grows to hold it. The
    // gap between the clicks stays zero.
    ASSERT_EQ(mix.size(), 4410u + click.size());
    EXPECT_FLOAT_EQ(mix[0], 0.6f);
    EXPECT_FLOAT_EQ(mix[4410], 0.3f);
    EXPECT_EQ(mix[2000], 0.f);
    Synth::Normalize(mix, 0.9f);
    // The first click's 0.6 is the loudest sample, so normalizing lifts exactly that one to 0.9.
    EXPECT_FLOAT_EQ(mix[0], 0.9f);
    EXPECT_EQ(Synth::Repeat(click, 3).size(), click.size() * 3);
    ASSERT_TRUE(Synth::ToClip("c", click));
}

}  // namespace
