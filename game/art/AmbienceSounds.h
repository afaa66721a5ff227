// game::art::AmbienceSounds: the background loop of each place and of the menu, made in code once
// per process — the Lake (a light wind, water lapping at the boat, birds), Winter (a cold gusty
// wind and the ice creaking, no water), the Forest (leaves in the wind, a stream, many birds), the
// Sea (surf rolling in over a deep rumble, gulls) and the menu's quiet chord over a faint breeze.
// Every loop is a ring: each layer is made so that its last sample runs into its first, so a loop
// played looped has no seam to hear; birds, gulls, waves and creaks come at irregular times that
// are the same in every run.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game::art {

enum class AmbienceKind { Menu, Lake, Winter, Forest, Sea };

class AmbienceSounds {
public:
    // Ambience has nothing above 10 kHz worth its memory: half the effects' rate, kept as 16-bit
    // values, holds a 30-second stereo loop in 2.6 MB.
    static constexpr int kRate = 22050;
    static constexpr int kLoopSeconds = 30;
    static constexpr int kKindCount = 5;

    // The loop of `kind` (stereo, kRate, 16-bit), made on first use (or waited for, when Prepare
    // started it) and shared until Release. Call these four on the main thread, or from one other thread while
    // nothing else uses the loops (the start-up's helper).
    static std::shared_ptr<const engine::AudioClip> Loop(AmbienceKind kind);
    // Starts making the loop of `kind` on a thread of its own, unless it is made or on its way: a
    // tenth of a second that no frame then waits for. Without a thread to be had, Loop makes it.
    static void Prepare(AmbienceKind kind);
    // The loop of `kind` once it is made, else empty; never waits.
    static std::shared_ptr<const engine::AudioClip> Ready(AmbienceKind kind);
    // Stops keeping the loop of `kind`: it goes once no source holds it, and the next Loop or
    // Prepare makes it anew (the same samples). A loop on its way is still collected by Ready.
    static void Release(AmbienceKind kind);
    // A fresh synthesis of the same samples, as floats (what Loop keeps, rounded to 16 bits):
    // kLoopSeconds × kRate interleaved stereo frames, its layers made on a few threads at once, or one after the other
    // (what Prepare's thread does, leaving the other cores to the frames it runs beside).
    static std::vector<float> BuildSamples(AmbienceKind kind, bool severalThreads = true);
    static const char* Name(AmbienceKind kind);
    // The ambience of the location at `index` in the locations' data, as its scenery is chosen:
    // 0 Lake, 1 Winter, 2 Forest, 3 Sea; other indices reuse these four in turn.
    static AmbienceKind ForLocation(int index);
};

}  // namespace game::art
