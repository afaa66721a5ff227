// game::art::GameSounds: the game's sound effects, synthesised in code once per process — the
// bobber's splash, a fish's wet thrash, a swipe's whoosh, a happy arpeggio, a sad falling two-note
// and the reel's clicking, which loops seamlessly so its pitch can follow the reeling speed.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game::art {

enum class SoundKind { Splash, Fish, Swipe, Joy, Sad, Reel };

class GameSounds {
public:
    // The clip of `kind` (mono, engine::Synth::kRate), made on first use and shared after.
    // The Reel clip is meant to play looped.
    static std::shared_ptr<const engine::AudioClip> MakeSound(SoundKind kind);
    // Synthesises every clip not made yet, several at once; MakeSound then returns them at once.
    static void PrepareAll();
    // A fresh synthesis of the same samples (what MakeSound caches).
    static std::vector<float> BuildSamples(SoundKind kind);
    static const char* Name(SoundKind kind);
};

}  // namespace game::art
