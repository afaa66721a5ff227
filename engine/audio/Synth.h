// engine::Synth: small sound synthesis for clips made in code — tones with a frequency sweep,
// white and pink noise, one-pole filters, ADSR envelopes, clicks, and layering. Buffers are
// mono floats at `rate` samples per second; everything is deterministic (noise takes a seed
// and never touches the game's random generator).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Wave { Sine, Square, Saw, Triangle };
enum class NoiseColor { White, Pink };

// Attack, decay and release in seconds; sustain as a level 0..1 held until the release, which
// ends the sound.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;

    // Level at `t` seconds into a sound `length` seconds long (the release is its last part).
    float Level(float t, float length) const;
};

class Synth {
public:
    static constexpr int kRate = 44100;

    // A tone whose frequency glides from `fromHz` to `toHz` (evenly in pitch) over `seconds`.
    static std::vector<float> Tone(Wave wave, float fromHz, float toHz, float seconds, float amplitude = 1.f,
                                   int rate = kRate);
    static std::vector<float> Noise(NoiseColor color, float seconds, float amplitude = 1.f, std::uint32_t seed = 1,
                                    int rate = kRate);
    // A short decaying impulse: a tick, a tap, a reel's pawl.
    static std::vector<float> Click(float seconds = 0.004f, float amplitude = 1.f, int rate = kRate);

    // One-pole filters, in place.
    static void LowPass(std::vector<float>& s, float cutoffHz, int rate = kRate);
    static void HighPass(std::vector<float>& s, float cutoffHz, int rate = kRate);
    // Shapes the whole buffer as one note.
    static void ApplyEnvelope(std::vector<float>& s, const Envelope& env, int rate = kRate);
    // Adds `layer` × `gain` into `into` from `atSeconds` on, growing `into` as needed.
    static void Layer(std::vector<float>& into, const std::vector<float>& layer, float gain = 1.f,
                      float atSeconds = 0.f, int rate = kRate);
    // Scales so the loudest sample reaches `peak` (silence stays silent).
    static void Normalize(std::vector<float>& s, float peak = 0.9f);
    // `s` repeated `times` times.
    static std::vector<float> Repeat(const std::vector<float>& s, int times);

    static std::shared_ptr<const AudioClip> ToClip(std::string name, std::vector<float> s, int rate = kRate);
};

}  // namespace engine
