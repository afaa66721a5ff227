// engine::AudioMixer: mixes every playing AudioSource, float and 16-bit clips alike, resampled for
// its pitch, into interleaved float stereo; a source's change of volume is spread over the next block mixed, so
// fades made of one step a frame never click. The platform's audio device calls Mix() from its own
// thread once it has called AttachOutput(); without a device (headless runs) nothing is mixed and
// Install()'s end-of-frame hook moves playback on by the frame's real time, so sounds still end on
// time and runs stay deterministic. Sources and mixer share one lock; the game stays on the main
// thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace detail {
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in frames of the clip
    float gain = 1.f;
};

// One source's sound as the mixer sees it; every field is guarded by AudioMixer::lock().
struct AudioChannel {
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool mute = false;
    bool playing = false;  // the main clip
    bool paused = false;
    // The gain the last mix ended on, below 0 until the first mix after Play: a change of volume
    // (or of the master volume, or a mute) glides there over the next mix instead of jumping.
    float applied = -1.f;
    AudioVoice main;
    std::vector<AudioVoice> shots;  // PlayOneShot sounds, dropped when they end

    bool sounding() const { return !paused && (playing || !shots.empty()); }
};
}  // namespace detail

class AudioMixer {
public:
    // Registers the end-of-frame hook that moves playback on while no device is attached.
    static void Install();
    // Master volume 1, not muted, no device, output rate 48000 (between tests).
    static void Reset();

    // Called by the platform around the life of its audio device.
    static void AttachOutput(int sampleRate);
    static void DetachOutput();
    static bool outputAttached();
    static int outputRate();

    // Writes `frames` stereo frames (2 × frames floats) of everything playing, and moves
    // playback on by as much. Safe to call from the audio thread.
    static void Mix(float* out, int frames);
    // Moves playback on by `seconds` without making sound.
    static void Advance(double seconds);
    // Mixes `frames` frames at the output rate into a new buffer.
    static std::vector<float> Render(int frames);
    // Mixes `seconds` of sound into a 16-bit stereo WAV file; false (with an error line) when
    // the file cannot be written.
    static bool RenderToWav(const std::string& path, float seconds);

    static float masterVolume();
    static void setMasterVolume(float v);
    static bool mute();
    static void setMute(bool m);
    // Sources making sound now (paused ones do not count).
    static int playingCount();

    // For AudioSource.
    static std::mutex& lock();
    static void Register(std::shared_ptr<detail::AudioChannel> channel);
    static void Unregister(const detail::AudioChannel* channel);
};

}  // namespace engine
