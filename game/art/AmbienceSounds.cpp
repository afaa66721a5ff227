#include "game/art/AmbienceSounds.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <system_error>
#include <utility>

#include "engine/audio/Synth.h"
#include "engine/core/ParallelFor.h"

namespace game::art {

using engine::NoiseColor;
using engine::Synth;

namespace {

constexpr int kRate = AmbienceSounds::kRate;
constexpr std::size_t kFrames = static_cast<std::size_t>(AmbienceSounds::kLoopSeconds) * kRate;
constexpr float kLoop = static_cast<float>(AmbienceSounds::kLoopSeconds);
constexpr float kTwoPi = 6.2831853f;
constexpr float kPi = 3.14159265f;

// One layer's samples for the whole loop. What runs past its end comes back in at its start.
using Ring = std::vector<float>;

// Each loop's own draws (when a bird sings, how high, from where); the game's generator is never
// touched, so making a sound shifts no game.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : s_(seed * 2654435761u + 0x6d2b79f5u) {
        for (int i = 0; i < 4; ++i) Unit();
    }
    float Unit() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_ >> 8) * (1.f / 16777216.f);
    }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    int Below(int n) { return std::min(static_cast<int>(Unit() * static_cast<float>(n)), n - 1); }
    std::uint32_t Seed() {
        Unit();
        return s_;
    }

private:
    std::uint32_t s_;
};

// Gusts and swells change slowly: worked out every kBlock samples and joined by straight lines,
// around the ring.
constexpr std::size_t kBlock = 50;
static_assert(kFrames % kBlock == 0, "a loop holds whole blocks");
constexpr std::size_t kBlocks = kFrames / kBlock;

class Curve {
public:
    // `f(u)` for u in [0, 1), the fraction of the loop.
    template <class F>
    explicit Curve(F f) : v_(kBlocks + 1) {
        for (std::size_t b = 0; b < kBlocks; ++b) v_[b] = f(static_cast<float>(b) / static_cast<float>(kBlocks));
        v_[kBlocks] = v_[0];  // the last block runs into the first
    }
    float At(std::size_t i) const {
        const std::size_t b = i / kBlock;
        const float t = static_cast<float>(i - b * kBlock) * (1.f / static_cast<float>(kBlock));
        const float a = v_[b];
        return a + (v_[b + 1] - a) * t;
    }

private:
    std::vector<float> v_;
};

// A random rise and fall that comes round exactly once a loop: sines with whole numbers of cycles
// per loop and random phases. Gives about -1..1 (unit spread, softly held inside).
class Swell {
public:
    Swell(Dice& d, int fewestCycles, int mostCycles, int parts = 6) {
        for (int k = 0; k < parts; ++k) {
            const int cycles = fewestCycles + d.Below(mostCycles - fewestCycles + 1);
            const float amp = d.Range(0.5f, 1.f) / std::sqrt(static_cast<float>(cycles));
            parts_.push_back({static_cast<float>(cycles), amp, d.Range(0.f, kTwoPi)});
            power_ += amp * amp * 0.5f;
        }
    }
    float operator()(float u) const {
        float s = 0.f;
        for (const Part& p : parts_) s += p.amp * std::sin(kTwoPi * p.cycles * u + p.phase);
        return std::tanh(s / std::sqrt(power_));
    }

private:
    struct Part {
        float cycles, amp, phase;
    };
    std::vector<Part> parts_;
    float power_ = 0.f;
};

// Runs a filter round the ring: first over the ring's last `settle` samples, so that it starts
// with the state the loop's end leaves it in, then over the whole ring for real. The first sample
// then follows from the last as any sample follows from the one before. With a second ring `t`,
// both run side by side, each with its own copy of the filter's state: a filter waits on its own
// last output, and two of them keep the processor twice as busy.
template <class Step>
void RunRing(Ring& s, Ring* t, std::size_t settle, Step step) {
    const std::size_t n = s.size();
    settle = std::min(settle, n);
    if (!t) {
        for (std::size_t i = n - settle; i < n; ++i) step(s[i], i);
        for (std::size_t i = 0; i < n; ++i) s[i] = step(s[i], i);
        return;
    }
    Step other = step;
    Ring& u = *t;
    for (std::size_t i = n - settle; i < n; ++i) {
        step(s[i], i);
        other(u[i], i);
    }
    for (std::size_t i = 0; i < n; ++i) {
        s[i] = step(s[i], i);
        u[i] = other(u[i], i);
    }
}

// Enough samples for a filter whose slowest response is `hz` to forget where it started.
std::size_t Settle(float hz) {
    return static_cast<std::size_t>(12.f * kRate / (kTwoPi * std::max(hz, 1.f))) + 16;
}

float OnePole(float hz) {
    return 1.f - std::exp(-kTwoPi * hz / kRate);
}

// One-pole low-pass round the ring (and `t`, when given); the cutoff may follow the loop
// (`hzAt(i)`, no lower than `lowestHz`), worked out once a block.
template <class Hz>
void RingLowPass(Ring& s, Ring* t, Hz hzAt, float lowestHz) {
    RunRing(s, t, Settle(lowestHz), [hzAt, a = OnePole(hzAt(0)), y = 0.f](float x, std::size_t i) mutable {
        if (i % kBlock == 0) a = OnePole(hzAt(i));
        y += a * (x - y);
        return y;
    });
}

void RingLowPass(Ring& s, Ring* t, float hz, int poles = 1) {
    for (int p = 0; p < poles; ++p)
        RunRing(s, t, Settle(hz), [a = OnePole(hz), y = 0.f](float x, std::size_t) mutable {
            y += a * (x - y);
            return y;
        });
}

void RingHighPass(Ring& s, Ring* t, float hz, int poles = 1) {
    for (int p = 0; p < poles; ++p)
        RunRing(s, t, Settle(hz), [a = OnePole(hz), y = 0.f](float x, std::size_t) mutable {
            y += a * (x - y);
            return x - y;
        });
}

// A two-pole band-pass round the ring (unit gain at its centre), its centre following `hzAt(i)`.
template <class Hz>
void RingBandPass(Ring& s, Hz hzAt, float q, float lowestHz) {
    float b0 = 0, a1 = 0, a2 = 0;
    auto design = [&](float hz) {
        const float w = kTwoPi * hz / kRate;
        const float alpha = std::sin(w) / (2.f * q);
        const float a0 = 1.f + alpha;
        b0 = alpha / a0;
        a1 = -2.f * std::cos(w) / a0;
        a2 = (1.f - alpha) / a0;
    };
    design(hzAt(0));
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // A resonance rings for about q / (pi f) seconds.
    const std::size_t settle = static_cast<std::size_t>(12.f * q * kRate / (kPi * lowestHz)) + 16;
    RunRing(s, nullptr, settle, [&](float x, std::size_t i) {
        if (i % kBlock == 0) design(hzAt(i));
        const float y = b0 * (x - x2) - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    });
}

// Pink noise the length of the loop; read as a ring it is simply noise that repeats.
Ring Pink(std::uint32_t seed) {
    Ring r = Synth::Noise(NoiseColor::Pink, kLoop, 1.f, seed, kRate);
    r.resize(kFrames);
    return r;
}

Ring White(std::uint32_t seed) {
    Ring r = Synth::Noise(NoiseColor::White, kLoop, 1.f, seed, kRate);
    r.resize(kFrames);
    return r;
}

// Smooth edges for a sound `length` seconds long: raised-cosine rise and fall.
float Edges(float t, float length, float attack, float release) {
    if (t <= 0.f || t >= length) return 0.f;
    float g = 1.f;
    if (t < attack) g *= 0.5f - 0.5f * std::cos(kPi * t / attack);
    if (t > length - release) g *= 0.5f - 0.5f * std::cos(kPi * (length - t) / release);
    return g;
}

// Sum of two channels, each a ring.
struct Stereo {
    Ring l = Ring(kFrames, 0.f);
    Ring r = Ring(kFrames, 0.f);

    // Adds `s` from `atSeconds` on, what runs past the loop's end coming in at its start; `pan`
    // from -1 (left) to 1 (right), as loud wherever it stands.
    void Add(const std::vector<float>& s, float atSeconds, float gain, float pan) {
        const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * kPi * 0.25f;
        const float gl = gain * std::cos(angle) * 1.41421356f;
        const float gr = gain * std::sin(angle) * 1.41421356f;
        auto at = static_cast<std::size_t>(std::lround(std::fmod(atSeconds, kLoop) * kRate)) % kFrames;
        for (float v : s) {
            l[at] += v * gl;
            r[at] += v * gr;
            if (++at == kFrames) at = 0;
        }
    }
    // A whole-loop layer in the middle, or spread: `other` is heard on the right, `ring` on the left,
    // each a little in the other side.
    void AddBed(const Ring& ring, const Ring& other, float gain) {
        for (std::size_t i = 0; i < kFrames; ++i) {
            l[i] += gain * (0.85f * ring[i] + 0.5f * other[i]);
            r[i] += gain * (0.5f * ring[i] + 0.85f * other[i]);
        }
    }
};

// ---- calls and events ----

// A sine whose pitch follows `hz(t)` (t in seconds into the note), with a touch of its octave that
// fades out before it would pass the loop's highest frequency.
template <class Hz>
std::vector<float> Note(float seconds, float attack, float release, Hz hz, float octave = 0.f) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> out(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = hz(t);
        phase += static_cast<double>(f) / kRate;
        const float p = kTwoPi * static_cast<float>(phase - std::floor(phase));
        const float top = std::clamp((9500.f - 2.f * f) / 1000.f, 0.f, 1.f);
        out[i] = (std::sin(p) + octave * top * std::sin(2.f * p)) * Edges(t, seconds, attack, release);
    }
    return out;
}

// A burst of noise between `lowHz` and `highHz` that rises over `attack` and dies away with time
// constant `decay`.
std::vector<float> Burst(float seconds, std::uint32_t seed, float lowHz, float highHz, float attack, float decay,
                         NoiseColor color = NoiseColor::White) {
    std::vector<float> s = Synth::Noise(color, seconds, 1.f, seed, kRate);
    Synth::HighPass(s, lowHz, kRate);
    Synth::HighPass(s, lowHz, kRate);
    for (int p = 0; p < 3; ++p) Synth::LowPass(s, highHz, kRate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float fall = t < attack ? 1.f : std::exp(-(t - attack) / decay);
        // The last third fades, so what is left of the decay does not stop short.
        s[i] *= fall * Edges(t, seconds, attack, seconds * 0.3f);
    }
    return s;
}

// A far-off copy, duller: the call coming back off the shore.
std::vector<float> Echo(std::vector<float> s) {
    Synth::LowPass(s, 2500.f, kRate);
    return s;
}

// A bubble: a short sine that rises as it closes.
std::vector<float> Bubble(Dice& d, float lowHz, float highHz) {
    const float len = d.Range(0.012f, 0.035f);
    const float f0 = d.Range(lowHz, highHz);
    const float f1 = f0 * d.Range(1.3f, 1.9f);
    return Note(len, 0.002f, len * 0.6f, [=](float t) { return f0 + (f1 - f0) * t / len; });
}

enum class Song { Tweet, Trill, Whistle, Warble };

// One phrase of a small songbird, 2.5 to 6 kHz.
std::vector<float> BirdPhrase(Song song, Dice& d) {
    const float k = d.Range(0.88f, 1.12f);  // this bird's own pitch
    std::vector<float> out;
    switch (song) {
        case Song::Tweet: {
            const int notes = 2 + d.Below(3);
            float at = 0.f;
            for (int n = 0; n < notes; ++n) {
                const float len = d.Range(0.06f, 0.09f);
                const float f0 = 5300.f * k, f1 = 3500.f * k;
                Synth::Layer(out,
                             Note(
                                 len, 0.008f, 0.03f, [=](float t) { return f0 + (f1 - f0) * t / len; }, 0.15f),
                             1.f - 0.12f * static_cast<float>(n), at, kRate);
                at += len + d.Range(0.05f, 0.09f);
            }
            break;
        }
        case Song::Trill: {
            const int notes = 8 + d.Below(7);
            for (int n = 0; n < notes; ++n) {
                const float len = 0.028f;
                const float f0 = 3000.f * k, f1 = 4300.f * k;
                const float swell = std::sin(kPi * (static_cast<float>(n) + 0.5f) / static_cast<float>(notes));
                Synth::Layer(out,
                             Note(
                                 len, 0.005f, 0.012f, [=](float t) { return f0 + (f1 - f0) * t / len; }, 0.1f),
                             0.4f + 0.6f * swell, 0.046f * static_cast<float>(n), kRate);
            }
            break;
        }
        case Song::Whistle: {
            const float hi = 4000.f * k, lo = 3300.f * k;
            const auto vib = [](float t) { return 40.f * std::sin(kTwoPi * 6.f * t); };
            Synth::Layer(out,
                         Note(
                             0.26f, 0.03f, 0.06f, [=](float t) { return hi + vib(t); }, 0.1f),
                         1.f, 0.f, kRate);
            Synth::Layer(out,
                         Note(
                             0.3f, 0.03f, 0.1f, [=](float t) { return lo + vib(t); }, 0.1f),
                         0.85f, 0.38f, kRate);
            break;
        }
        case Song::Warble: {
            const float len = d.Range(0.55f, 0.85f);
            const float rate = d.Range(14.f, 20.f);
            Synth::Layer(
                out,
                Note(
                    len, 0.04f, 0.12f,
                    [=](float t) { return k * (3500.f + 500.f * t / len + 550.f * std::sin(kTwoPi * rate * t)); },
                    0.12f),
                1.f, 0.f, kRate);
            break;
        }
    }
    return out;
}

// A herring-gull series: one to four rough "kyow"s, a rise and a long fall around 1 kHz.
std::vector<float> GullCall(Dice& d) {
    const float k = d.Range(0.9f, 1.1f);
    const int calls = 1 + d.Below(4);
    std::vector<float> out;
    float at = 0.f;
    constexpr std::array<float, 6> kHarmonics{1.f, 0.7f, 0.5f, 0.32f, 0.2f, 0.12f};
    for (int c = 0; c < calls; ++c) {
        const float len = d.Range(0.26f, 0.4f);
        const float drop = 1.f - 0.05f * static_cast<float>(c);
        const auto n = static_cast<std::size_t>(len * kRate);
        std::vector<float> call(n);
        double phase = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float u = t / len;
            const float f = k * drop * (780.f + 620.f * std::sin(kPi * std::pow(u, 0.6f)) - 150.f * u);
            phase += static_cast<double>(f) / kRate;
            const float p = kTwoPi * static_cast<float>(phase - std::floor(phase));
            // sin(h p) by the recurrence sin((h+1)p) = 2 cos p sin(h p) - sin((h-1)p).
            const float c1 = 2.f * std::cos(p);
            float prev = 0.f, cur = std::sin(p), v = 0.f;
            for (float a : kHarmonics) {
                v += a * cur;
                const float next = c1 * cur - prev;
                prev = cur;
                cur = next;
            }
            const float rasp = 0.8f + 0.2f * std::sin(kTwoPi * 85.f * t);
            call[i] = 0.4f * v * rasp * Edges(t, len, 0.03f, 0.12f);
        }
        Synth::Layer(out, call, 1.f, at, kRate);
        at += len + d.Range(0.08f, 0.2f);
    }
    Synth::LowPass(out, 3800.f, kRate);
    return out;
}

// Lake ice creaking under its own weight: a stick-slip train of knocks, slow, faster, slow again,
// each ringing the ice's low wooden note.
std::vector<float> Creak(Dice& d) {
    const float len = d.Range(0.45f, 1.1f);
    const float note = d.Range(150.f, 320.f);
    const float fastest = d.Range(70.f, 130.f);
    const auto n = static_cast<std::size_t>((len + 0.1f) * kRate);
    std::vector<float> out(n, 0.f);
    constexpr float kRing = 0.012f;  // seconds for a knock to die to a third
    const auto ringFrames = static_cast<std::size_t>(kRing * 5.f * kRate);
    double pulse = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(len * kRate); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / len;
        pulse += (25.f + fastest * std::sin(kPi * u)) / kRate;
        if (pulse < 1.0) continue;
        pulse -= 1.0;
        const float level = std::pow(std::sin(kPi * u), 0.7f) * d.Range(0.6f, 1.f);
        for (std::size_t j = 0; j < ringFrames && i + j < n; ++j) {
            const float tj = static_cast<float>(j) / kRate;
            out[i + j] += level * std::exp(-tj / kRing) * std::sin(kTwoPi * note * tj);
        }
    }
    for (int p = 0; p < 3; ++p) Synth::LowPass(out, 650.f, kRate);
    Synth::HighPass(out, 60.f, kRate);
    return out;
}

// ---- the places' layers ----

// Wind: two spread pink noises through a low-pass that opens in the gusts, louder in the gusts.
// `poles` steepens it, `lowHz` and `highHz` bound its cutoff; a Winter wind also howls.
Stereo Wind(Dice& d, float lowHz, float highHz, int poles, float calm, bool howl) {
    const Swell gust(d, 2, 9);
    const Curve g([&](float u) { return 0.5f + 0.5f * gust(u); });
    Ring a = Pink(d.Seed()), b = Pink(d.Seed());
    const auto cutoff = [&](std::size_t i) { return lowHz + (highHz - lowHz) * g.At(i); };
    for (int p = 0; p < poles; ++p) RingLowPass(a, &b, cutoff, lowHz);
    // The wind's roar lives above the boat's hull; below it is only a microphone's rumble.
    RingHighPass(a, &b, 130.f, 2);
    if (howl) {
        // Air over the ice's edges: a narrow, wandering note that comes up in the strongest gusts.
        Ring h = a;
        RingBandPass(
            h, [&](std::size_t i) { return 230.f + 170.f * g.At(i); }, 9.f, 230.f);
        for (std::size_t i = 0; i < kFrames; ++i) {
            const float gi = g.At(i);
            a[i] += 2.2f * gi * gi * h[i];
            b[i] += 1.6f * gi * gi * h[i];
        }
    }
    for (std::size_t i = 0; i < kFrames; ++i) {
        const float level = calm + (1.f - calm) * g.At(i);
        a[i] *= level;
        b[i] *= level;
    }
    Stereo s;
    s.AddBed(a, b, 1.f);
    return s;
}

// Small waves slapping the boat every second or three, with a faint ripple between them.
Stereo Lapping(Dice& d) {
    Stereo s;
    Ring ripple = Pink(d.Seed());
    RingHighPass(ripple, nullptr, 450.f, 2);
    RingLowPass(ripple, nullptr, 1300.f, 2);
    const Swell lap(d, 25, 70);
    const Curve m([&](float u) { return 0.5f + 0.5f * lap(u); });
    for (std::size_t i = 0; i < kFrames; ++i) ripple[i] *= m.At(i);
    s.AddBed(ripple, ripple, 0.25f);
    for (float t = d.Range(0.f, 1.f); t < kLoop; t += d.Range(1.2f, 3.f)) {
        s.Add(Burst(0.45f, d.Seed(), 420.f, 1400.f, 0.03f, 0.11f), t, d.Range(0.5f, 1.f), d.Range(-0.35f, 0.35f));
        if (d.Unit() < 0.5f) s.Add(Bubble(d, 600.f, 1300.f), t + d.Range(0.05f, 0.15f), 0.12f, d.Range(-0.3f, 0.3f));
    }
    return s;
}

// A stream: a steady wash of water with bubbles breaking all through it, off to the left.
Stereo Stream(Dice& d) {
    Stereo s;
    Ring a = Pink(d.Seed()), b = Pink(d.Seed());
    RingHighPass(a, &b, 550.f, 2);
    RingLowPass(a, &b, 2200.f, 2);
    const Swell churn(d, 300, 900, 8);
    const Curve m([&](float u) { return 0.7f + 0.3f * churn(u); });
    for (std::size_t i = 0; i < kFrames; ++i) {
        a[i] *= m.At(i);
        b[i] *= 1.7f - m.At(i);
    }
    s.AddBed(a, b, 0.55f);
    for (float t = 0.f; t < kLoop; t += d.Range(0.01f, 0.09f))
        s.Add(Bubble(d, 650.f, 1500.f), t, d.Range(0.03f, 0.1f), d.Range(-0.8f, 0.f));
    return s;
}

// Leaves: bright noise that rustles a few times a second, and mostly in the gusts: between them
// the birds have the treetops to themselves.
Stereo Leaves(Dice& d) {
    const Swell gust(d, 3, 10);
    const Swell flutter(d, 90, 300, 8);
    const Curve g([&](float u) {
        const float x = 0.5f + 0.5f * gust(u);
        return 0.06f + 0.94f * x * x;
    });
    const Curve f([&](float u) { return 0.55f + 0.45f * flutter(u); });
    Ring a = White(d.Seed()), b = White(d.Seed());
    RingHighPass(a, &b, 2600.f, 2);
    RingLowPass(a, &b, 8000.f);
    for (std::size_t i = 0; i < kFrames; ++i) {
        const float k = g.At(i) * f.At(i);
        a[i] *= k;
        b[i] *= k;
    }
    Stereo s;
    s.AddBed(a, b, 1.f);
    return s;
}

// Birds singing now and then from all round: `phrases` of the given songs, some answered from
// the other side.
Stereo Birds(Dice& d, int phrases, std::initializer_list<Song> songs) {
    Stereo s;
    const std::vector<Song> kinds(songs);
    const float step = kLoop / static_cast<float>(phrases);
    for (int p = 0; p < phrases; ++p) {
        // Irregular, but never two on top of each other.
        const float t = step * (static_cast<float>(p) + d.Range(0.f, 0.7f));
        const Song song = kinds[static_cast<std::size_t>(d.Below(static_cast<int>(kinds.size())))];
        const float pan = d.Range(-0.9f, 0.9f);
        const float gain = d.Range(0.35f, 1.f);
        std::vector<float> phrase = BirdPhrase(song, d);
        s.Add(phrase, t, gain, pan);
        s.Add(Echo(phrase), t + d.Range(0.09f, 0.16f), gain * 0.22f, -0.6f * pan);
        if (d.Unit() < 0.3f) s.Add(BirdPhrase(song, d), t + d.Range(0.8f, 1.4f), gain * 0.5f, -pan);
    }
    return s;
}

Stereo Gulls(Dice& d, int series) {
    Stereo s;
    const float step = kLoop / static_cast<float>(series);
    for (int c = 0; c < series; ++c) {
        const float t = step * (static_cast<float>(c) + d.Range(0.f, 0.6f));
        const float pan = d.Range(-0.8f, 0.8f);
        const float gain = d.Range(0.4f, 1.f);
        std::vector<float> call = GullCall(d);
        s.Add(call, t, gain, pan);
        s.Add(Echo(call), t + d.Range(0.12f, 0.25f), gain * 0.25f, -0.5f * pan);
    }
    return s;
}

Stereo Creaks(Dice& d) {
    Stereo s;
    for (float t = d.Range(0.5f, 2.f); t < kLoop - 1.f; t += d.Range(3.f, 7.5f)) {
        const float pan = d.Range(-0.7f, 0.7f);
        s.Add(Creak(d), t, d.Range(0.5f, 1.f), pan);
        // Now and then a second, fainter creak answers a moment later.
        if (d.Unit() < 0.4f) s.Add(Creak(d), t + d.Range(0.6f, 1.3f), d.Range(0.25f, 0.5f), pan + d.Range(-0.3f, 0.3f));
    }
    return s;
}

// The sea's waves roll in at uneven gaps, the same for the rumble and the breakers: 30 s, the loop.
std::array<float, 4> WaveStarts() {
    constexpr std::array<float, 4> kGaps{7.2f, 6.4f, 8.7f, 7.7f};
    std::array<float, 4> starts{};
    float at = 1.3f;
    for (std::size_t k = 0; k < kGaps.size(); ++k) {
        starts[k] = at;
        at += kGaps[k];
    }
    return starts;
}

// The deep rumble of the sea that never stops, swelling after each wave.
Stereo SurfRumble(Dice& d) {
    const std::array<float, 4> starts = WaveStarts();
    const Curve swell([&](float u) {
        float v = 0.f;
        for (float t0 : starts) {
            float dt = u * kLoop - t0;
            if (dt < 0.f) dt += kLoop;
            v += std::exp(-dt / 2.5f) * std::min(1.f, dt / 0.4f);
        }
        return 0.55f + 0.45f * std::min(v, 1.f);
    });
    Ring a = Pink(d.Seed()), b = Pink(d.Seed());
    RingLowPass(a, &b, 110.f, 2);
    RingHighPass(a, &b, 30.f);
    for (std::size_t i = 0; i < kFrames; ++i) {
        a[i] *= swell.At(i);
        b[i] *= swell.At(i);
    }
    Stereo s;
    s.AddBed(a, b, 1.f);
    return s;
}

// Each wave: a breaking crash, the fizz of its wash running back and a low thump under them.
Stereo SurfWaves(Dice& d) {
    Stereo s;
    for (float t0 : WaveStarts()) {
        const float size = d.Range(0.7f, 1.f);
        const float pan = d.Range(-0.3f, 0.3f);
        s.Add(Burst(3.5f, d.Seed(), 180.f, 2600.f, 0.35f, 0.9f, NoiseColor::Pink), t0, 0.9f * size, pan - 0.4f);
        s.Add(Burst(3.5f, d.Seed(), 180.f, 2600.f, 0.35f, 0.9f, NoiseColor::Pink), t0 + 0.05f, 0.9f * size, pan + 0.4f);
        s.Add(Burst(5.5f, d.Seed(), 1300.f, 6000.f, 0.6f, 1.4f), t0 + 0.3f, 0.35f * size, pan - 0.5f);
        s.Add(Burst(5.5f, d.Seed(), 1300.f, 6000.f, 0.6f, 1.4f), t0 + 0.35f, 0.35f * size, pan + 0.5f);
        s.Add(Burst(2.f, d.Seed(), 30.f, 90.f, 0.2f, 0.6f, NoiseColor::Pink), t0, 6.f * size, pan);
    }
    return s;
}

// The menu: a calm, open chord (D A C# E A B) that breathes slowly, one note a layer. Each note is a
// whole number of cycles per loop, so it too joins up.
constexpr std::array<float, 6> kChordNotes{146.83f, 220.f, 277.18f, 329.63f, 440.f, 493.88f};

Stereo ChordNote(Dice& d, float note) {
    Stereo s;
    const Swell breath(d, 1, 3, 2);
    const Curve level([&](float u) { return 0.5f + 0.5f * breath(u); });
    const float pan = d.Range(-0.6f, 0.6f);
    // Two voices a fraction of a hertz apart beat slowly, as strings do; each note at its own
    // pace, so the chord never dips as one. The louder one a little left of the note, the other right.
    const float apart = static_cast<float>(1 + d.Below(4)) / kLoop;
    struct Voice {
        double c, s, re = 1.0, im = 0.0;  // a rotating phasor: exact enough over one loop
        float gl, gr;
    };
    std::array<Voice, 2> voices{};
    for (std::size_t v = 0; v < voices.size(); ++v) {
        const float detune = v == 0 ? -apart : apart;
        // Whole cycles per loop.
        const double hz = std::round((note + detune) * kLoop) / kLoop;
        const double w = 2.0 * 3.141592653589793 * hz / kRate;
        const float gain = v == 0 ? 0.6f : 0.4f;
        const float angle = (std::clamp(pan + (v == 0 ? -0.2f : 0.2f), -1.f, 1.f) + 1.f) * kPi * 0.25f;
        voices[v] = {std::cos(w), std::sin(w), 1.0, 0.0, gain * std::cos(angle), gain * std::sin(angle)};
    }
    for (std::size_t i = 0; i < kFrames; ++i) {
        const float k = level.At(i);
        float l = 0.f, r = 0.f;
        for (Voice& v : voices) {
            const float x = static_cast<float>(v.im) * k;
            l += x * v.gl;
            r += x * v.gr;
            const double re = v.re * v.c - v.im * v.s;
            v.im = v.re * v.s + v.im * v.c;
            v.re = re;
        }
        s.l[i] = l;
        s.r[i] = r;
    }
    return s;
}

float Rms(const Stereo& s) {
    double e = 0.0;
    for (std::size_t i = 0; i < kFrames; ++i)
        e += static_cast<double>(s.l[i]) * s.l[i] + static_cast<double>(s.r[i]) * s.r[i];
    return static_cast<float>(std::sqrt(e / (2.0 * kFrames)));
}

// Scales the loop to a gentle level: `rms` overall, no peak above `peak`.
std::vector<float> Finish(const Stereo& s, float rms, float peak) {
    double energy = 0.0;
    float top = 0.f;
    for (std::size_t i = 0; i < kFrames; ++i) {
        energy += static_cast<double>(s.l[i]) * s.l[i] + static_cast<double>(s.r[i]) * s.r[i];
        top = std::max({top, std::fabs(s.l[i]), std::fabs(s.r[i])});
    }
    const float now = static_cast<float>(std::sqrt(energy / (2.0 * kFrames)));
    float k = now > 0.f ? rms / now : 0.f;
    if (top * k > peak) k = peak / top;
    std::vector<float> out(kFrames * 2);
    for (std::size_t i = 0; i < kFrames; ++i) {
        out[2 * i] = s.l[i] * k;
        out[2 * i + 1] = s.r[i] * k;
    }
    return out;
}

// One part of a loop and its loudness beside the others (over the whole loop, quiet stretches
// counted in).
struct Layer {
    float gain;
    std::function<Stereo(Dice&)> make;
};

// A loop's parts and its overall level, which leaves the effects well on top.
struct Recipe {
    std::vector<Layer> layers;
    float rms;
};

Recipe RecipeOf(AmbienceKind kind) {
    switch (kind) {
        case AmbienceKind::Menu: {
            constexpr std::array<float, 6> kLevels{0.6f, 0.8f, 0.55f, 0.6f, 0.4f, 0.3f};
            Recipe r{{{0.48f, [](Dice& d) { return Wind(d, 200.f, 500.f, 2, 0.3f, false); }}}, 0.035f};
            for (std::size_t n = 0; n < kChordNotes.size(); ++n)
                r.layers.push_back({kLevels[n], [n](Dice& d) { return ChordNote(d, kChordNotes[n]); }});
            return r;
        }
        case AmbienceKind::Lake:
            return {{{1.f, [](Dice& d) { return Wind(d, 250.f, 800.f, 2, 0.15f, false); }},
                     {0.9f, Lapping},
                     {0.45f,
                      [](Dice& d) {
                          return Birds(d, 12, {Song::Tweet, Song::Whistle, Song::Warble});
                      }}},
                    0.08f};
        case AmbienceKind::Winter:
            return {{{1.f, [](Dice& d) { return Wind(d, 170.f, 480.f, 4, 0.4f, true); }}, {0.45f, Creaks}}, 0.08f};
        case AmbienceKind::Forest:
            return {{{0.4f, Leaves},
                     {0.8f, Stream},
                     {0.4f, [](Dice& d) { return Wind(d, 200.f, 600.f, 2, 0.4f, false); }},
                     {0.6f,
                      [](Dice& d) {
                          return Birds(d, 18, {Song::Tweet, Song::Trill, Song::Whistle, Song::Warble});
                      }}},
                    0.08f};
        case AmbienceKind::Sea:
            return {{{0.9f, SurfRumble}, {1.f, SurfWaves}, {0.3f, [](Dice& d) { return Gulls(d, 7); }}}, 0.08f};
    }
    return {};
}

}  // namespace

const char* AmbienceSounds::Name(AmbienceKind kind) {
    switch (kind) {
        case AmbienceKind::Menu:
            return "menu ambience";
        case AmbienceKind::Lake:
            return "lake ambience";
        case AmbienceKind::Winter:
            return "winter ambience";
        case AmbienceKind::Forest:
            return "forest ambience";
        case AmbienceKind::Sea:
            return "sea ambience";
    }
    return "";
}

AmbienceKind AmbienceSounds::ForLocation(int index) {
    constexpr std::array<AmbienceKind, 4> kPlaces{AmbienceKind::Lake, AmbienceKind::Winter, AmbienceKind::Forest,
                                                  AmbienceKind::Sea};
    const int n = static_cast<int>(kPlaces.size());
    return kPlaces[static_cast<std::size_t>(((index % n) + n) % n)];
}

std::vector<float> AmbienceSounds::BuildSamples(AmbienceKind kind, bool severalThreads) {
    const Recipe recipe = RecipeOf(kind);
    const auto madeAs = [&recipe, kind](std::size_t k, float& gain) {
        Dice d(static_cast<std::uint32_t>(static_cast<int>(kind) * 100 + static_cast<int>(k) + 1));
        Stereo layer = recipe.layers[k].make(d);
        // A layer's gain is its loudness over the whole loop, its quiet stretches counted in.
        gain = recipe.layers[k].gain / std::max(Rms(layer), 1e-9f);
        return layer;
    };
    if (!severalThreads) {
        // Each layer added into the first as soon as it is made, and let go: beside the frames, the
        // making holds two layers rather than all of them (the menu's has seven, 5 MB each). The
        // sums are the same, in the same order, as the threads' below.
        float gain = 1.f;
        Stereo mix = madeAs(0, gain);
        for (std::size_t i = 0; i < kFrames; ++i) {
            mix.l[i] *= gain;
            mix.r[i] *= gain;
        }
        for (std::size_t k = 1; k < recipe.layers.size(); ++k) {
            const Stereo layer = madeAs(k, gain);
            for (std::size_t i = 0; i < kFrames; ++i) {
                mix.l[i] += layer.l[i] * gain;
                mix.r[i] += layer.r[i] * gain;
            }
        }
        return Finish(mix, recipe.rms, 0.75f);
    }
    std::vector<Stereo> layers(recipe.layers.size());
    std::vector<float> gains(layers.size());
    // Each layer draws from its own dice, so the loop is the same whichever thread makes which.
    engine::ParallelFor(static_cast<int>(layers.size()), [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        layers[k] = madeAs(k, gains[k]);
    });
    // The layers summed into the first, a stretch of the loop a thread.
    constexpr int kStretches = 16;
    engine::ParallelFor(kStretches, [&](int part) {
        const std::size_t from = kFrames * static_cast<std::size_t>(part) / kStretches;
        const std::size_t to = kFrames * static_cast<std::size_t>(part + 1) / kStretches;
        Stereo& mix = layers.front();
        for (std::size_t i = from; i < to; ++i) {
            float l = mix.l[i] * gains[0], r = mix.r[i] * gains[0];
            for (std::size_t k = 1; k < layers.size(); ++k) {
                l += layers[k].l[i] * gains[k];
                r += layers[k].r[i] * gains[k];
            }
            mix.l[i] = l;
            mix.r[i] = r;
        }
    });
    return Finish(layers.front(), recipe.rms, 0.75f);
}

namespace {
struct Slot {
    std::shared_ptr<const engine::AudioClip> clip;
    std::future<std::vector<float>> making;  // valid while a thread makes it
};

Slot& SlotOf(AmbienceKind kind) {
    static std::array<Slot, AmbienceSounds::kKindCount> slots;
    return slots[static_cast<std::size_t>(kind)];
}
}  // namespace

std::shared_ptr<const engine::AudioClip> AmbienceSounds::Loop(AmbienceKind kind) {
    Slot& slot = SlotOf(kind);
    if (!slot.clip)
        slot.clip = engine::AudioClip::Create16(Name(kind),
                                                slot.making.valid() ? slot.making.get() : BuildSamples(kind), 2, kRate);
    return slot.clip;
}

void AmbienceSounds::Prepare(AmbienceKind kind) {
    Slot& slot = SlotOf(kind);
    if (slot.clip || slot.making.valid()) return;
    try {
        slot.making = std::async(std::launch::async, [kind] { return BuildSamples(kind, false); });
    } catch (const std::system_error&) {
        // No thread to be had: Loop makes it when it is asked for.
    }
}

void AmbienceSounds::Release(AmbienceKind kind) {
    SlotOf(kind).clip.reset();
}

std::shared_ptr<const engine::AudioClip> AmbienceSounds::Ready(AmbienceKind kind) {
    Slot& slot = SlotOf(kind);
    if (!slot.clip && slot.making.valid() && slot.making.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return Loop(kind);
    return slot.clip;
}

}  // namespace game::art
