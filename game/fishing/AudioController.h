// AudioController: the game scene's sound board — six sources set on its object and static
// operations that play them from anywhere (the fishing loop, the casting slider, the swipes).
// The static copies are taken when it is created and read as empty once it is gone.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> BobberAudio;
    engine::Ref<engine::AudioSource> FishAudio;
    engine::Ref<engine::AudioSource> SwipeAudio;
    engine::Ref<engine::AudioSource> JoyAudio;
    engine::Ref<engine::AudioSource> SadAudio;
    engine::Ref<engine::AudioSource> ReelAudio;

    static inline engine::Ref<engine::AudioSource> bobberAudio;
    static inline engine::Ref<engine::AudioSource> fishAudio;
    static inline engine::Ref<engine::AudioSource> swipeAudio;
    static inline engine::Ref<engine::AudioSource> joyAudio;
    static inline engine::Ref<engine::AudioSource> sadAudio;
    static inline engine::Ref<engine::AudioSource> reelAudio;

    // Each starts its source from the beginning; a missing source is skipped.
    static void PlayBobberAudio();
    static void PlayFishAudio();
    static void PlaySwipeAudio();
    static void PlayJoyAudio();
    static void PlaySadAudio();
    // Sets the reel's pitch every call and starts it only when it is not already sounding, so
    // calling it each frame keeps one continuous sound whose pitch follows the last call.
    static void PlayReelAudio(float pitch = 1.0f);
    static void StopReelAudio();
    // Switches all six sources off; they stay silent until the scene is loaded again.
    static void StopAllAudios();

    void Awake() override;
};
