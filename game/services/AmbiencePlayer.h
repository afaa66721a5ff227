// AmbiencePlayer: the background sound of where the player is — the menu's quiet loop, or the loop
// of the location being fished — alive for the whole run (the first one created is kept across
// scene loads, later ones remove their object). A scene asks for its loop as it is built; the
// player fades the old loop out and the new one in, so a scene change never clicks, and a scene
// that asks for nothing (the loading screen) keeps what plays. A loop is made the first time it is
// asked for, away from the frames: the place's sound comes in a moment after the scene; a loop
// faded out and no longer wanted is let go, and made again the same way if asked for once more. It falls
// silent, quickly but without a click, while the game is paused: the game's pause menu, an advert,
// the window losing its focus. Its loudness is the player's ambience setting, under the master
// volume, and well under the effects.
#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/art/AmbienceSounds.h"

class AmbiencePlayer : public engine::Behaviour {
public:
    static inline engine::Ref<AmbiencePlayer> instance;

    // A loop's source volume at full ambience volume: the loops are gentle, and this keeps them
    // under the splash and the reel.
    static constexpr float kLevel = 0.55f;
    // One loop into the next.
    static constexpr float kFadeSeconds = 2.f;
    // Into and out of a pause.
    static constexpr float kPauseFadeSeconds = 0.3f;

    // The loop to play from now on; no-op without a player. A loop not made yet is made on a thread
    // of its own, and the one playing goes on until it is ready.
    static void Play(game::art::AmbienceKind kind);
    // The ambience setting, 0..1 (the settings keep it; held inside the range).
    static void SetVolume(float v);
    static float volume();

    // The loop asked for last, if any.
    std::optional<game::art::AmbienceKind> wanted() const { return wanted_; }
    // True while the game is paused in one of the ways that silence the ambience.
    static bool GameIsPaused();

    void Awake() override;
    void Update() override;

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        float level = 0.f;  // 0..1 of the crossfade
        bool started = false;
        float silentFor = 0.f;  // seconds at volume 0
    };
    void Apply(float dt);

    std::optional<game::art::AmbienceKind> wanted_;
    std::array<Voice, game::art::AmbienceSounds::kKindCount> voices_;
    float hush_ = 1.f;  // 1 playing, 0 silent for a pause
};
