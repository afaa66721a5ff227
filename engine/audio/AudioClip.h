// engine::AudioClip: a sound held in memory as float PCM (mono, or interleaved stereo) at its own
// sample rate. Clips are made in code (see Synth) and shared between sources; a clip's samples
// never change once made, so the mixer thread may read them freely.
#pragma once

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

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames (one value per channel each).
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    const std::vector<float>& data() const { return data_; }

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

private:
    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
};

}  // namespace engine
