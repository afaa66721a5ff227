/*
 * Checks sample data and wraps it in a shared, read-only clip. The checks guarantee the nonzero
 * channel count and rate that samples() and length() divide by.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"

namespace engine {

// Does no checking itself; it is public so that make_shared can call it, and Create is the checked
// way in.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int frequency) {
    if (channels != 1 && channels != 2) {
        Debug::LogError("AudioClip '" + name + "': " + std::to_string(channels) + " channels; give 1 or 2");
        return nullptr;
    }
    if (frequency < 1) {
        Debug::LogError("AudioClip '" + name + "': sample rate " + std::to_string(frequency) +
                        "; give a positive rate");
        return nullptr;
    }
    // Only stereo can fail here. An empty buffer passes and makes a clip of length 0.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        Debug::LogError("AudioClip '" + name + "': " + std::to_string(samples.size()) +
                        " samples do not make whole stereo frames");
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

}  // namespace engine
