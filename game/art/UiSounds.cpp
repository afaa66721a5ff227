#include "game/art/UiSounds.h"

#include "engine/audio/Synth.h"

namespace game::art {

using engine::Envelope;
using engine::Synth;
using engine::Wave;

std::vector<float> UiSounds::ClickSamples() {
    // A soft tap with a short falling knock under it: heard at once, gone before the next press.
    std::vector<float> s = Synth::Click(0.004f, 0.6f);
    std::vector<float> knock = Synth::Tone(Wave::Sine, 1400.f, 800.f, 0.05f, 0.8f);
    Synth::ApplyEnvelope(knock, Envelope{0.001f, 0.012f, 0.25f, 0.03f});
    Synth::Layer(s, knock);
    Synth::LowPass(s, 6000.f);
    Synth::Normalize(s, 0.5f);
    return s;
}

std::shared_ptr<const engine::AudioClip> UiSounds::Click() {
    static const std::shared_ptr<const engine::AudioClip> clip = Synth::ToClip("button click", ClickSamples());
    return clip;
}

}  // namespace game::art
