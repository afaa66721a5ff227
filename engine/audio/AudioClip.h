// engine::AudioClip: a sound held in memory as PCM (mono, or interleaved stereo) at its own sample
// rate, as floats or, for long sounds, as 16-bit values at half the memory. Clips are made in code
// (see Synth) and shared between sources; a clip's samples never change once made, so the mixer
// thread may read them freely.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `samples` holds frames × channels values (interleaved for stereo). Channels other than 1
    // or 2, a rate below 1 or a sample count that is not a whole number of frames give an
    // error line and an empty handle.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                                   int frequency);
    // The same, kept as 16-bit values (each rounded to the nearest of 65535 steps across -1..1,
    // beyond it held at the ends): for long loops, where a rounding some 90 dB down is never heard
    // but half the memory is.
    static std::shared_ptr<const AudioClip> Create16(std::string name, const std::vector<float>& samples, int channels,
                                                     int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames (one value per channel each).
    int samples() const { return static_cast<int>(is16() ? data16_.size() : data_.size()) / channels_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    bool is16() const { return !data16_.empty(); }
    // The float samples; empty for a 16-bit clip.
    const std::vector<float>& data() const { return data_; }
    // The 16-bit samples; empty for a float clip. Value v sounds as v × (1 / kScale16).
    const std::vector<std::int16_t>& data16() const { return data16_; }
    // Every sample as the float it sounds as, whichever way the clip keeps them (a copy).
    std::vector<float> values() const;

    static constexpr float kScale16 = 32767.f;

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

private:
    std::string name_;
    std::vector<float> data_;
    std::vector<std::int16_t> data16_;
    int channels_;
    int frequency_;
};

}  // namespace engine
