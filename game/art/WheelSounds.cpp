/*
 * Synthesises two clips by layering short notes into a sample buffer and levelling the result.
 * Each clip is made on the first call, in a function-local static, and later calls return the same
 * shared clip.
 */
#include "game/art/WheelSounds.h"

#include <vector>

#include "engine/audio/Synth.h"

namespace game::art {

using engine::Envelope;
using engine::Synth;
using engine::Wave;

std::shared_ptr<const engine::AudioClip> WheelSounds::Whirr() {
    static const std::shared_ptr<const engine::AudioClip> clip = [] {
        // Four pegs flicking the pointer, each a click with a short wooden knock under it.
        std::vector<float> s(static_cast<std::size_t>(Synth::kRate * 0.28f), 0.f);
        // Clicks start at 0, 0.07, 0.14 and 0.21 s in a 0.28 s buffer, so the wrap back to the
        // start is one more 0.07 s step and the beat stays even when looped. Changing the count or
        // the spacing means changing the length too.
        for (int i = 0; i < 4; ++i) {
            Synth::Layer(s, Synth::Click(0.005f, 0.8f), 1.f, 0.07f * i);
            std::vector<float> knock = Synth::Tone(Wave::Sine, 900.f, 600.f, 0.03f, 0.35f);
            Synth::ApplyEnvelope(knock, Envelope{0.001f, 0.01f, 0.3f, 0.015f});
            Synth::Layer(s, knock, 1.f, 0.07f * i);
        }
        Synth::LowPass(s, 5000.f);
        Synth::Normalize(s, 0.45f);
        return Synth::ToClip("wheel whirr", s);
    }();
    return clip;
}

std::shared_ptr<const engine::AudioClip> WheelSounds::Coins() {
    static const std::shared_ptr<const engine::AudioClip> clip = [] {
        // Bright bell-like pings falling over each other, as coins pour out.
        std::vector<float> s;
        const float notes[] = {1568.f, 2093.f, 1760.f, 2637.f, 2349.f, 3136.f};
        for (int i = 0; i < 6; ++i) {
            std::vector<float> ping = Synth::Tone(Wave::Triangle, notes[i], notes[i], 0.35f, 0.5f);
            Synth::ApplyEnvelope(ping, Envelope{0.002f, 0.05f, 0.25f, 0.25f});
            Synth::Layer(s, ping, 1.f, 0.07f * i);
        }
        // Levelling comes after the layering because overlapping pings add up.
        Synth::Normalize(s, 0.7f);
        return Synth::ToClip("coins", s);
    }();
    return clip;
}

}  // namespace game::art
