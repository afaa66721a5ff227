/*
 * Synthesises short effects from noise, tones and clicks instead of loading them from disk. Each
 * public method keeps its clip in a function-local static and hands it to Once with a recipe,
 * which runs on the first request; later requests get the same shared clip. A recipe works on a
 * plain sample buffer: generate, filter or shape, layer, then normalise and convert. Normalising
 * comes last because filters, envelopes and layers all change the peak.
 */
#include "game/scenes/GameSounds.h"

#include <vector>

#include "engine/audio/Synth.h"

using engine::Envelope;
using engine::NoiseColor;
using engine::Synth;
using engine::Wave;

namespace {

// Made once per process; clips never change once made.
template <class F>
std::shared_ptr<const engine::AudioClip> Once(std::shared_ptr<const engine::AudioClip>& slot, F make) {
    // An empty slot is the only sign that the clip is still unmade, so each sound needs a slot of
    // its own, and a recipe that returned null would run again on the next call.
    if (!slot) slot = make();
    return slot;
}

// The same frequency at both ends holds the pitch steady. The envelope's last time grows with the
// note: 0.14 s for a 0.28 s note.
std::vector<float> Note(Wave w, float hz, float seconds, float amp) {
    std::vector<float> s = Synth::Tone(w, hz, hz, seconds, amp);
    Synth::ApplyEnvelope(s, Envelope{0.005f, 0.06f, 0.5f, seconds * 0.5f});
    return s;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> GameSounds::Splash() {
    static std::shared_ptr<const engine::AudioClip> clip;
    return Once(clip, [] {
        std::vector<float> s = Synth::Noise(NoiseColor::Pink, 0.45f, 1.f, 11u);
        Synth::LowPass(s, 1800.f);
        Synth::ApplyEnvelope(s, Envelope{0.004f, 0.08f, 0.35f, 0.3f});
        // The plop's pitch drops from 520 to 180 Hz. It has its own envelope because it lasts 0.12
        // s against the noise's 0.45 s.
        std::vector<float> plop = Synth::Tone(Wave::Sine, 520.f, 180.f, 0.12f, 0.6f);
        Synth::ApplyEnvelope(plop, Envelope{0.002f, 0.03f, 0.4f, 0.08f});
        Synth::Layer(s, plop, 1.f, 0.f);
        Synth::Normalize(s, 0.8f);
        return Synth::ToClip("splash", s);
    });
}

std::shared_ptr<const engine::AudioClip> GameSounds::FishOut() {
    static std::shared_ptr<const engine::AudioClip> clip;
    return Once(clip, [] {
        std::vector<float> s = Synth::Noise(NoiseColor::White, 0.6f, 0.8f, 23u);
        Synth::HighPass(s, 900.f);
        Synth::LowPass(s, 5000.f);
        Synth::ApplyEnvelope(s, Envelope{0.01f, 0.15f, 0.4f, 0.4f});
        Synth::Normalize(s, 0.6f);
        return Synth::ToClip("fish out", s);
    });
}

std::shared_ptr<const engine::AudioClip> GameSounds::Swipe() {
    static std::shared_ptr<const engine::AudioClip> clip;
    return Once(clip, [] {
        std::vector<float> s = Synth::Noise(NoiseColor::White, 0.22f, 1.f, 37u);
        Synth::HighPass(s, 1500.f);
        Synth::ApplyEnvelope(s, Envelope{0.06f, 0.05f, 0.6f, 0.1f});
        Synth::Normalize(s, 0.5f);
        return Synth::ToClip("swipe", s);
    });
}

std::shared_ptr<const engine::AudioClip> GameSounds::Joy() {
    static std::shared_ptr<const engine::AudioClip> clip;
    return Once(clip, [] {
        // A rising major arpeggio.
        std::vector<float> s;
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        // Notes start 0.11 s apart but last 0.28 s, so they overlap; the fourth starts at 0.33 s
        // and ends at 0.61 s.
        for (int i = 0; i < 4; ++i) Synth::Layer(s, Note(Wave::Triangle, notes[i], 0.28f, 0.6f), 1.f, 0.11f * i);
        Synth::Normalize(s, 0.7f);
        return Synth::ToClip("joy", s);
    });
}

std::shared_ptr<const engine::AudioClip> GameSounds::Sad() {
    static std::shared_ptr<const engine::AudioClip> clip;
    return Once(clip, [] {
        // Two falling notes and a slide down.
        std::vector<float> s;
        Synth::Layer(s, Note(Wave::Triangle, 392.f, 0.3f, 0.6f), 1.f, 0.f);
        Synth::Layer(s, Note(Wave::Triangle, 349.23f, 0.3f, 0.6f), 1.f, 0.22f);
        std::vector<float> slide = Synth::Tone(Wave::Triangle, 311.f, 220.f, 0.5f, 0.6f);
        Synth::ApplyEnvelope(slide, Envelope{0.01f, 0.1f, 0.6f, 0.3f});
        // Starts 0.22 s after the second note, keeping the beat, and ends the jingle at 0.94 s.
        Synth::Layer(s, slide, 1.f, 0.44f);
        Synth::Normalize(s, 0.6f);
        return Synth::ToClip("sad", s);
    });
}

std::shared_ptr<const engine::AudioClip> GameSounds::Reel() {
    static std::shared_ptr<const engine::AudioClip> clip;
    return Once(clip, [] {
        // The pawl clicking against the gear, twelve teeth a turn.
        std::vector<float> s(static_cast<std::size_t>(Synth::kRate * 0.36f), 0.f);
        // Twelve clicks 0.03 s apart fill the 0.36 s buffer exactly: the last starts at 0.33 s, so
        // the wrap to the first keeps the same gap. The louder click on every third also carries
        // over, as 12 divides by 3. Change count, spacing and length together.
        for (int i = 0; i < 12; ++i) Synth::Layer(s, Synth::Click(0.006f, i % 3 == 0 ? 0.9f : 0.6f), 1.f, 0.03f * i);
        Synth::LowPass(s, 4000.f);
        Synth::Normalize(s, 0.5f);
        return Synth::ToClip("reel", s);
    });
}
