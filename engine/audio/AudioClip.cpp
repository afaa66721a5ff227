/*
 * Builds sound clips from finished sample lists, as floats or as rounded 16-bit values, and reads
 * either kind back as floats. Both factories pass their input through one check before anything is
 * constructed, and a refusal gives a null handle. The constructors check nothing themselves, so
 * code that calls them directly must keep the same rules.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), channels_(channels), frequency_(frequency) {}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), data16_(std::move(samples)), channels_(channels), frequency_(frequency) {}

namespace {
bool Valid(const std::string& name, std::size_t count, int channels, int frequency) {
    // Must come first: the frame check below divides by the channel count, as the clip's own frame
    // count does later.
    if (channels != 1 && channels != 2) {
        Debug::LogError("AudioClip '" + name + "': " + std::to_string(channels) + " channels; give 1 or 2");
        return false;
    }
    if (frequency < 1) {
        Debug::LogError("AudioClip '" + name + "': sample rate " + std::to_string(frequency) +
                        "; give a positive rate");
        return false;
    }
    // Mono passes with any count. Seven stereo samples are refused, while zero samples pass and
    // make an empty clip.
    if (count % static_cast<std::size_t>(channels) != 0) {
        Debug::LogError("AudioClip '" + name + "': " + std::to_string(count) +
                        " samples do not make whole stereo frames");
        return false;
    }
    return true;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int frequency) {
    if (!Valid(name, samples.size(), channels, frequency)) return nullptr;
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Create16(std::string name, const std::vector<float>& samples, int channels,
                                                     int frequency) {
    if (!Valid(name, samples.size(), channels, frequency)) return nullptr;
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float v) {
        // NaN reads as silence rather than as whatever the cast makes of it.
        const float held = std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : (std::isnan(v) ? 0.f : (v > 0 ? 1.f : -1.f));
        // Rounds to nearest, halves away from zero: 0.5 gives 16383.5 and so 16384. The lowest
        // result is -32767, so both ends scale back to exactly full level.
        return static_cast<std::int16_t>(std::lround(held * kScale16));
    });
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

std::vector<float> AudioClip::values() const {
    // An empty 16-bit clip also lands here, since the test looks for stored 16-bit samples, and
    // gives an empty list.
    if (!is16()) return data_;
    std::vector<float> out(data16_.size());
    std::transform(data16_.begin(), data16_.end(), out.begin(),
                   [](std::int16_t v) { return static_cast<float>(v) * (1.f / kScale16); });
    return out;
}

}  // namespace engine
