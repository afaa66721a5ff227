/*
 * Synthesises the sound effects as float samples and keeps the finished clips. BuildSamples picks
 * the recipe for a kind; the recipes mix or filter tones and noise through Synth and end by
 * normalising the result. MakeSound fills one slot of a shared clip array on demand, while
 * PrepareAll computes the samples of the empty slots in parallel and then stores the clips from
 * the calling thread. The array has no lock, so these two must not run at the same time on
 * different threads.
 */
#include "game/art/GameSounds.h"

#include <array>
#include <cmath>

#include "engine/audio/Synth.h"
#include "engine/core/ParallelFor.h"

namespace game::art {

using engine::Envelope;
using engine::NoiseColor;
using engine::Synth;
using engine::Wave;

namespace {

constexpr int kRate = Synth::kRate;
constexpr float kTwoPi = 6.2831853f;

// Takes its samples by value, so a caller's named buffer is left as it was and the shaped copy can
// go straight into Layer.
std::vector<float> shaped(std::vector<float> s, const Envelope& env) {
    Synth::ApplyEnvelope(s, env);
    return s;
}

// A one-pole low-pass whose cutoff follows `cutoff(t)` (t in 0..1 through the buffer): the
// rising and falling brightness of a whoosh.
void sweepLowPass(std::vector<float>& s, float (*cutoff)(float)) {
    // The filter's memory: it starts from silence and carries over from sample to sample.
    float y = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(s.size());
        // The share of the gap to the input closed in one step, worked out anew as the cutoff
        // moves. A cutoff at a tenth of the sample rate gives 1 - exp(-0.628), about 0.47; a lower
        // one gives less and a duller sound.
        const float a = 1.f - std::exp(-kTwoPi * cutoff(t) / kRate);
        y += a * (s[i] - y);
        s[i] = y;
    }
}

std::vector<float> splash() {
    std::vector<float> out;
    auto body = Synth::Noise(NoiseColor::Pink, 0.65f, 1.f, 11u);
    Synth::LowPass(body, 1700.f);
    Synth::Layer(out, shaped(body, {0.004f, 0.12f, 0.3f, 0.45f}), 1.f);
    auto plop = Synth::Tone(Wave::Sine, 420.f, 130.f, 0.13f);
    Synth::Layer(out, shaped(plop, {0.002f, 0.04f, 0.5f, 0.08f}), 0.8f);
    // Droplets falling back after the splash.
    const std::array<float, 7> at{0.09f, 0.15f, 0.2f, 0.27f, 0.33f, 0.4f, 0.48f};
    const std::array<float, 7> hz{1500.f, 2100.f, 1200.f, 1800.f, 2500.f, 1400.f, 1900.f};
    for (std::size_t k = 0; k < at.size(); ++k) {
        // Each droplet chirps upwards by half its pitch, the first from 1500 to 2250 Hz, and the
        // gains fall from 0.22 to 0.10 over the seven.
        auto drop = Synth::Tone(Wave::Sine, hz[k], hz[k] * 1.5f, 0.035f);
        Synth::Layer(out, shaped(drop, {0.001f, 0.01f, 0.3f, 0.02f}), 0.22f - 0.02f * static_cast<float>(k), at[k]);
    }
    // Normalising comes last because the overlapping layers add up to a level that no single gain
    // sets.
    Synth::Normalize(out, 0.85f);
    return out;
}

std::vector<float> fishThrash() {
    std::vector<float> out;
    const std::array<float, 5> at{0.f, 0.11f, 0.24f, 0.36f, 0.5f};
    for (std::size_t k = 0; k < at.size(); ++k) {
        auto slap = Synth::Noise(NoiseColor::White, 0.09f, 1.f, 40u + static_cast<std::uint32_t>(k));
        Synth::LowPass(slap, 2600.f);
        Synth::HighPass(slap, 260.f);
        // The slaps weaken from 1 to 0.48, and the low thump under each follows at 0.6 of its
        // gain.
        const float gain = 1.f - 0.13f * static_cast<float>(k);
        Synth::Layer(out, shaped(slap, {0.003f, 0.03f, 0.35f, 0.05f}), gain, at[k]);
        auto thump = Synth::Tone(Wave::Sine, 110.f, 60.f, 0.07f);
        Synth::Layer(out, shaped(thump, {0.002f, 0.02f, 0.4f, 0.04f}), 0.6f * gain, at[k]);
    }
    Synth::Normalize(out, 0.8f);
    return out;
}

std::vector<float> swipe() {
    auto s = Synth::Noise(NoiseColor::White, 0.34f, 1.f, 77u);
    // The cutoff climbs from 300 to 4500 Hz at t = 0.45, then falls to 700. Both branches give
    // 4500 where they meet, so the brightness doesn't jump. The lambda must stay without captures
    // to convert to the function pointer.
    sweepLowPass(
        s, [](float t) { return t < 0.45f ? 300.f + 4200.f * t / 0.45f : 4500.f - 3800.f * (t - 0.45f) / 0.55f; });
    Synth::ApplyEnvelope(s, {0.14f, 0.05f, 0.8f, 0.15f});
    Synth::Normalize(s, 0.7f);
    return s;
}

// A triangle wave with a quieter sine an octave above. The last envelope figure grows with the
// note: 0.08 for 0.16 s, 0.2 for 0.4 s.
std::vector<float> note(float hz, float seconds) {
    std::vector<float> n = Synth::Tone(Wave::Triangle, hz, hz, seconds);
    Synth::Layer(n, Synth::Tone(Wave::Sine, hz * 2.f, hz * 2.f, seconds), 0.3f);
    return shaped(n, {0.004f, 0.08f, 0.45f, seconds * 0.5f});
}

std::vector<float> joy() {
    std::vector<float> out;
    const std::array<float, 4> hz{523.25f, 659.25f, 783.99f, 1046.5f};  // C E G C
    for (std::size_t k = 0; k < hz.size(); ++k) {
        const bool last = k + 1 == hz.size();
        // Notes start 0.09 s apart but last 0.16 s, so they overlap; the last starts at 0.27 s and
        // rings on to 0.67 s.
        Synth::Layer(out, note(hz[k], last ? 0.4f : 0.16f), last ? 0.9f : 0.7f, 0.09f * static_cast<float>(k));
    }
    Synth::Normalize(out, 0.8f);
    return out;
}

// Both notes pair a muffled square wave with a triangle of the same pitch and envelope. The second
// starts at 0.32 s, just after the first has ended at 0.3 s.
std::vector<float> sad() {
    std::vector<float> out;
    auto first = Synth::Tone(Wave::Square, 392.f, 392.f, 0.3f);
    Synth::LowPass(first, 1100.f);
    Synth::Layer(out, shaped(first, {0.01f, 0.06f, 0.6f, 0.1f}), 0.6f);
    Synth::Layer(out, shaped(Synth::Tone(Wave::Triangle, 392.f, 392.f, 0.3f), {0.01f, 0.06f, 0.6f, 0.1f}), 0.5f);
    // The second note sags as it fades.
    auto second = Synth::Tone(Wave::Square, 330.f, 290.f, 0.55f);
    Synth::LowPass(second, 900.f);
    Synth::Layer(out, shaped(second, {0.01f, 0.1f, 0.55f, 0.35f}), 0.6f, 0.32f);
    Synth::Layer(out, shaped(Synth::Tone(Wave::Triangle, 330.f, 290.f, 0.55f), {0.01f, 0.1f, 0.55f, 0.35f}), 0.5f,
                 0.32f);
    Synth::Normalize(out, 0.75f);
    return out;
}

std::vector<float> reelLoop() {
    // Twelve pawl clicks in half a second; each starts half a period in and dies well before
    // the next, so the loop begins and ends in the quiet between clicks and wraps without a pop.
    constexpr float kLoop = 0.5f;
    // Keep this even: clicks alternate loud and soft, and with twelve the soft last one leads back
    // into the loud first one at the wrap.
    constexpr int kClicks = 12;
    const auto frames = static_cast<std::size_t>(kLoop * kRate);
    std::vector<float> out(frames, 0.f);
    const float period = kLoop / kClicks;
    for (int k = 0; k < kClicks; ++k) {
        std::vector<float> tick = Synth::Click(0.006f, 1.f);
        auto ring = Synth::Tone(Wave::Sine, 3100.f, 2900.f, 0.008f);
        Synth::Layer(tick, shaped(ring, {0.0005f, 0.003f, 0.2f, 0.004f}), 0.5f);
        const float accent = k % 2 == 0 ? 1.f : 0.8f;
        // The first click falls at about 0.021 s and the last at about 0.479 s, leaving some 0.021
        // s for its 0.008 s ring before the loop ends.
        Synth::Layer(out, tick, accent, period * (static_cast<float>(k) + 0.5f));
    }
    // Pins the length to exactly one loop, whatever the layering did to the buffer; the hum loop
    // below indexes `frames` samples.
    out.resize(frames);
    // A faint gear hum, a whole number of cycles long so it also joins up at the wrap.
    const float hum = 120.f;
    // 120 Hz over 0.5 s is 60 full cycles. Another pitch or loop length must also multiply to a
    // whole number.
    for (std::size_t i = 0; i < frames; ++i) out[i] += 0.04f * std::sin(kTwoPi * hum * static_cast<float>(i) / kRate);
    Synth::Normalize(out, 0.7f);
    return out;
}

}  // namespace

const char* GameSounds::Name(SoundKind kind) {
    switch (kind) {
        case SoundKind::Splash:
            return "splash";
        case SoundKind::Fish:
            return "fish";
        case SoundKind::Swipe:
            return "swipe";
        case SoundKind::Joy:
            return "joy";
        case SoundKind::Sad:
            return "sad";
        case SoundKind::Reel:
            return "reel";
    }
    // Reached only by a value outside the enum.
    return "";
}

std::vector<float> GameSounds::BuildSamples(SoundKind kind) {
    switch (kind) {
        case SoundKind::Splash:
            return splash();
        case SoundKind::Fish:
            return fishThrash();
        case SoundKind::Swipe:
            return swipe();
        case SoundKind::Joy:
            return joy();
        case SoundKind::Sad:
            return sad();
        case SoundKind::Reel:
            return reelLoop();
    }
    return {};
}

namespace {
// Indexed by the value of SoundKind, so the size, here and in the return type, must grow with the
// enum. An empty slot means not made yet.
std::array<std::shared_ptr<const engine::AudioClip>, 6>& Clips() {
    static std::array<std::shared_ptr<const engine::AudioClip>, 6> clips;
    return clips;
}
}  // namespace

std::shared_ptr<const engine::AudioClip> GameSounds::MakeSound(SoundKind kind) {
    auto& slot = Clips()[static_cast<std::size_t>(kind)];
    if (!slot) slot = Synth::ToClip(Name(kind), BuildSamples(kind));
    return slot;
}

void GameSounds::PrepareAll() {
    std::vector<SoundKind> missing;
    // A kind left out of this list would still be made by MakeSound, only later, on first use.
    for (const SoundKind k :
         {SoundKind::Splash, SoundKind::Fish, SoundKind::Swipe, SoundKind::Joy, SoundKind::Sad, SoundKind::Reel})
        if (!Clips()[static_cast<std::size_t>(k)]) missing.push_back(k);
    // The synthesis is plain arithmetic on each sound's own samples; only the clips are made here.
    std::vector<std::vector<float>> samples(missing.size());
    // `samples` has its full size before the jobs start and each job writes only its own element,
    // so they need no lock.
    engine::ParallelFor(static_cast<int>(missing.size()), [&](int i) {
        samples[static_cast<std::size_t>(i)] = BuildSamples(missing[static_cast<std::size_t>(i)]);
    });
    for (std::size_t i = 0; i < missing.size(); ++i)
        Clips()[static_cast<std::size_t>(missing[i])] = Synth::ToClip(Name(missing[i]), std::move(samples[i]));
}

}  // namespace game::art
