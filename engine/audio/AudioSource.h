// engine::AudioSource: a component that plays a clip through the AudioMixer, with volume,
// pitch (which also changes speed, as a tape would), loop and mute; one-shot sounds play over
// it. Switching it off or deactivating its object stops it; a disabled source does not play.
// Game time does not touch sound: a paused game keeps its sounds unless it stops them.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

namespace detail {
struct AudioChannel;
}

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the old one.
    void setClip(std::shared_ptr<const AudioClip> c);
    float volume() const;
    void setVolume(float v);  // 0..1
    float pitch() const;
    void setPitch(float p);  // 0..3; 1 is the clip as made, 2 an octave up and twice as fast
    bool loop() const;
    void setLoop(bool l);
    bool mute() const;
    void setMute(bool m);  // silent, but time runs on

    // Plays the clip from its start (restarting it if it plays); no-op without a clip or when
    // the source is off.
    void Play();
    void Stop();  // the clip and every one-shot
    void Pause();
    void UnPause();
    // Plays `c` once over whatever plays, at this source's pitch, scaled by `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.f);
    // The clip or a one-shot is sounding (false while paused).
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    // Plays the clip each time the source is switched on (and when its object first wakes).
    bool playOnAwake = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool canPlay() const;

    std::shared_ptr<detail::AudioChannel> channel_;
    std::shared_ptr<const AudioClip> clip_;
    mutable bool warnedOff_ = false;
};

}  // namespace engine
