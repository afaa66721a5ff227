/*
 * Copies the sources set on the component into static references when it wakes, and the static
 * operations play through those. Before that the references are empty, so a call does nothing.
 */
#include "game/fishing/AudioController.h"

namespace {
void PlaySource(engine::AudioSource* s) {
    if (s) s->Play();
}
}  // namespace

// The copies are shared by all instances, so the last component to wake supplies the sources.
void AudioController::Awake() {
    bobberAudio = BobberAudio;
    fishAudio = FishAudio;
    swipeAudio = SwipeAudio;
    joyAudio = JoyAudio;
    sadAudio = SadAudio;
    reelAudio = ReelAudio;
}

void AudioController::PlayBobberAudio() {
    PlaySource(bobberAudio);
}
void AudioController::PlayFishAudio() {
    PlaySource(fishAudio);
}
void AudioController::PlaySwipeAudio() {
    PlaySource(swipeAudio);
}
void AudioController::PlayJoyAudio() {
    PlaySource(joyAudio);
}
void AudioController::PlaySadAudio() {
    PlaySource(sadAudio);
}

void AudioController::PlayReelAudio(float pitch) {
    engine::AudioSource* reel = reelAudio;
    if (!reel) return;
    reel->setPitch(pitch);
    if (!reel->isPlaying()) reel->Play();
}

void AudioController::StopReelAudio() {
    // The pitch stays as it was; PlayReelAudio sets its own before it starts the sound again.
    if (engine::AudioSource* reel = reelAudio) reel->Stop();
}

void AudioController::StopAllAudios() {
    for (engine::AudioSource* s :
         {bobberAudio.get(), fishAudio.get(), swipeAudio.get(), joyAudio.get(), sadAudio.get(), reelAudio.get()})
        if (s) s->setEnabled(false);
}
