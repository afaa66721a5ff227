/*
 * Builds mono sample buffers as plain float vectors and shapes them. Tone, Noise and Click return
 * new buffers; the filters, the envelope, Layer and Normalize then change one in place, and ToClip
 * hands the result over as a one-channel clip. A buffer does not carry its sample rate, so the
 * same rate has to go to each call made on it. Layer adds without limiting, so Normalize belongs
 * after the last layer if the peak matters.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Rounds to the nearest sample, so 0.004 s at 44100 gives 176 (from 176.4). A negative time gives
// 0.
int frameCount(float seconds, int rate) {
    return std::max(0, static_cast<int>(std::lround(seconds * rate)));
}

// xorshift32: the sounds' own generator, so making a sound never shifts the game's draws.
float nextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by half the 32-bit range and subtracting 1 maps the state to -1..1.
    return static_cast<float>(state) / 2147483648.f - 1.f;
}
}  // namespace

float Envelope::Level(float t, float length) const {
    if (t < 0.f || t >= length) return 0.f;
    // A stage of zero length is skipped, which also avoids dividing by zero; with no attack the
    // note starts at full level.
    auto held = [this](float x) {
        if (attack > 0.f && x < attack) return x / attack;
        if (decay > 0.f && x < attack + decay) return 1.f - (1.f - sustain) * (x - attack) / decay;
        return sustain;
    };
    // With the default envelope and a length of 0.5 s the release starts at 0.4; at 0.45 the level
    // is 0.7 * 0.05 / 0.1 = 0.35.
    const float releaseStart = std::max(length - release, 0.f);
    if (release <= 0.f || t < releaseStart) return held(t);
    // Fall from wherever the note stands when the release starts.
    return held(releaseStart) * (length - t) / (length - releaseStart);
}

std::vector<float> Synth::Tone(Wave wave, float fromHz, float toHz, float seconds, float amplitude, int rate) {
    const int n = frameCount(seconds, rate);
    std::vector<float> s(static_cast<std::size_t>(n));
    // The even glide multiplies by a ratio, so it needs both ends above zero; otherwise the sweep
    // is linear in Hz. From 220 to 880 the midpoint is 440 when even, against 550 when linear.
    const bool even = fromHz > 0.f && toHz > 0.f;
    double phase = 0.0;  // in cycles
    for (int i = 0; i < n; ++i) {
        // Reaches exactly 1 on the last sample; a single sample would otherwise divide by zero.
        const double u = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        const double hz =
            even ? fromHz * std::pow(static_cast<double>(toHz) / fromHz, u) : fromHz + (toHz - fromHz) * u;
        const double p = phase - std::floor(phase);
        double v = 0.0;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * p);
                break;
            case Wave::Square:
                v = p < 0.5 ? 1.0 : -1.0;
                break;
            case Wave::Saw:
                v = 2.0 * p - 1.0;
                break;
            case Wave::Triangle:
                // Rises from -1 to 1 over the first half cycle and falls back to -1 over the
                // second.
                v = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
                break;
        }
        s[static_cast<std::size_t>(i)] = static_cast<float>(v) * amplitude;
        // Adding up the phase sample by sample keeps the wave continuous while the frequency
        // changes.
        phase += hz / rate;
    }
    return s;
}

std::vector<float> Synth::Noise(NoiseColor color, float seconds, float amplitude, std::uint32_t seed, int rate) {
    const int n = frameCount(seconds, rate);
    std::vector<float> s(static_cast<std::size_t>(n));
    // A zero state would stay zero through every shift and xor, so seed 0 is swapped for a fixed
    // non-zero one.
    std::uint32_t state = seed ? seed : 0x9e3779b9u;
    // Pink: white noise through a bank of one-pole filters (a -3 dB per octave slope).
    float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (auto& v : s) {
        const float w = nextNoise(state);
        if (color == NoiseColor::White) {
            v = w * amplitude;
            continue;
        }
        b0 = 0.99886f * b0 + w * 0.0555179f;
        b1 = 0.99332f * b1 + w * 0.0750759f;
        b2 = 0.96900f * b2 + w * 0.1538520f;
        b3 = 0.86650f * b3 + w * 0.3104856f;
        b4 = 0.55000f * b4 + w * 0.5329522f;
        b5 = -0.7616f * b5 - w * 0.0168980f;
        v = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362f) * 0.11f * amplitude;
        // Set after the output is formed, so b6 adds the white noise of the previous sample.
        b6 = w * 0.115926f;
    }
    return s;
}

std::vector<float> Synth::Click(float seconds, float amplitude, int rate) {
    // At least one sample, so even a click of zero length keeps its impulse.
    const int n = std::max(frameCount(seconds, rate), 1);
    std::vector<float> s(static_cast<std::size_t>(n));
    std::uint32_t state = 0x1234567u;
    for (int i = 0; i < n; ++i) {
        // The exponent runs from 0 towards -6 whatever the length, so the tail ends near 0.25% of
        // its starting level.
        const float decay = std::exp(-6.f * static_cast<float>(i) / n);
        // A hard first sample and a little noise tail make it read as a click, not a beep.
        s[static_cast<std::size_t>(i)] = (i == 0 ? 1.f : 0.5f * nextNoise(state)) * decay * amplitude;
    }
    return s;
}

void Synth::LowPass(std::vector<float>& s, float cutoffHz, int rate) {
    // The share of the gap to the input that y closes per sample: 1000 Hz at 44100 gives about
    // 0.133. A cutoff of 0 gives 0, and the output is silent.
    const float a = 1.f - std::exp(static_cast<float>(-kTwoPi) * cutoffHz / rate);
    float y = 0.f;
    for (auto& v : s) {
        y += a * (v - y);
        v = y;
    }
}

void Synth::HighPass(std::vector<float>& s, float cutoffHz, int rate) {
    const float a = 1.f - std::exp(static_cast<float>(-kTwoPi) * cutoffHz / rate);
    float y = 0.f;
    for (auto& v : s) {
        y += a * (v - y);
        // Takes the low-passed signal away from the input. y must be updated first, while v still
        // holds the input.
        v -= y;
    }
}

void Synth::ApplyEnvelope(std::vector<float>& s, const Envelope& env, int rate) {
    const float length = static_cast<float>(s.size()) / rate;
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= env.Level(static_cast<float>(i) / rate, length);
}

void Synth::Layer(std::vector<float>& into, const std::vector<float>& layer, float gain, float atSeconds, int rate) {
    const std::size_t at = static_cast<std::size_t>(frameCount(atSeconds, rate));
    // Grows and never shrinks: a 50-sample layer placed at 80 makes a 100-sample buffer 130 long.
    if (into.size() < at + layer.size()) into.resize(at + layer.size(), 0.f);
    for (std::size_t i = 0; i < layer.size(); ++i) into[at + i] += layer[i] * gain;
}

void Synth::Normalize(std::vector<float>& s, float peak) {
    float m = 0.f;
    for (float v : s) m = std::max(m, std::fabs(v));
    // Silence has no peak to scale by, and the division below would be by zero.
    if (m <= 0.f) return;
    const float k = peak / m;
    for (auto& v : s) v *= k;
}

std::vector<float> Synth::Repeat(const std::vector<float>& s, int times) {
    std::vector<float> out;
    // A negative count must be raised to 0 before the cast, which would turn it into a huge size.
    out.reserve(s.size() * static_cast<std::size_t>(std::max(times, 0)));
    for (int i = 0; i < times; ++i) out.insert(out.end(), s.begin(), s.end());
    return out;
}

std::shared_ptr<const AudioClip> Synth::ToClip(std::string name, std::vector<float> s, int rate) {
    return AudioClip::Create(std::move(name), std::move(s), 1, rate);
}

}  // namespace engine
