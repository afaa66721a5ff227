/*
 * Keeps each source's sound state in a channel shared with the mixer, so playing, stopping or
 * changing a source only edits that channel and mixing happens elsewhere. The channel is
 * registered for the life of the source, and its fields are read and written under the mixer's
 * lock, which is not recursive: a method holding it must not call another that takes it. The
 * chosen clip is kept apart and reaches the channel only on Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
using Guard = std::lock_guard<std::mutex>;
}

AudioSource::AudioSource() : channel_(std::make_shared<detail::AudioChannel>()) {
    AudioMixer::Register(channel_);
}

AudioSource::~AudioSource() {
    AudioMixer::Unregister(channel_.get());
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> c) {
    Guard g(AudioMixer::lock());
    // Setting the same clip again leaves it playing from where it is.
    if (c == clip_) return;
    clip_ = std::move(c);
    channel_->playing = false;
    // Drops the channel's hold on the old clip, so time() reads 0 until the next Play; one-shots
    // play on.
    channel_->main = {};
}

float AudioSource::volume() const {
    Guard g(AudioMixer::lock());
    return channel_->volume;
}

void AudioSource::setVolume(float v) {
    Guard g(AudioMixer::lock());
    channel_->volume = std::clamp(v, 0.f, 1.f);
}

float AudioSource::pitch() const {
    Guard g(AudioMixer::lock());
    return channel_->pitch;
}

void AudioSource::setPitch(float p) {
    Guard g(AudioMixer::lock());
    channel_->pitch = std::clamp(p, 0.f, 3.f);
}

bool AudioSource::loop() const {
    Guard g(AudioMixer::lock());
    return channel_->loop;
}

void AudioSource::setLoop(bool l) {
    Guard g(AudioMixer::lock());
    channel_->loop = l;
}

bool AudioSource::mute() const {
    Guard g(AudioMixer::lock());
    return channel_->mute;
}

void AudioSource::setMute(bool m) {
    Guard g(AudioMixer::lock());
    channel_->mute = m;
}

bool AudioSource::canPlay() const {
    if (isActiveAndEnabled()) return true;
    // Said once per source: sound code often calls Play every frame.
    if (!warnedOff_) {
        // Never cleared, so switching the source on and off again brings no second warning.
        warnedOff_ = true;
        Debug::LogWarning("AudioSource on '" + (gameObject() ? gameObject()->name() : std::string()) +
                          "' is switched off; it does not play");
    }
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !canPlay()) return;
    Guard g(AudioMixer::lock());
    channel_->main.clip = clip_;
    channel_->main.position = 0.0;
    channel_->playing = true;
    channel_->paused = false;
    // Below 0 marks a fresh start, so there is no earlier gain to glide from.
    channel_->applied = -1.f;
}

void AudioSource::Stop() {
    Guard g(AudioMixer::lock());
    channel_->playing = false;
    channel_->paused = false;
    channel_->main.position = 0.0;
    channel_->shots.clear();
}

void AudioSource::Pause() {
    Guard g(AudioMixer::lock());
    channel_->paused = true;
}

void AudioSource::UnPause() {
    Guard g(AudioMixer::lock());
    channel_->paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!c || !canPlay()) return;
    Guard g(AudioMixer::lock());
    // A negative scale becomes 0, so -0.5 adds a silent shot.
    channel_->shots.push_back({std::move(c), 0.0, std::max(volumeScale, 0.f)});
}

bool AudioSource::isPlaying() const {
    Guard g(AudioMixer::lock());
    return channel_->sounding();
}

float AudioSource::time() const {
    Guard g(AudioMixer::lock());
    if (!channel_->main.clip) return 0.f;
    // Frames over frames per second: 22050 at 44100 gives 0.5.
    return static_cast<float>(channel_->main.position / channel_->main.clip->frequency());
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
