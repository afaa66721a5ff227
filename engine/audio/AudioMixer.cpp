/*
 * Mixes the registered channels into interleaved stereo floats, or moves them on without sound
 * when no output is attached. Mixing and silent advance share one routine, so positions, endings
 * and gain glides are kept up either way. One mutex guards the channel list and the playing state
 * while a block runs. Volume, mute, rate and the attached flag are atomics, so they can be set
 * without waiting for a block to finish.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::mutex mixLock;
std::vector<std::shared_ptr<detail::AudioChannel>> channels;
std::atomic<float> master{1.f};
std::atomic<bool> muted{false};
std::atomic<bool> attached{false};
std::atomic<int> rate{48000};
int hookId = 0;

// The sound of one stored sample: floats as they are, 16-bit values scaled back into -1..1.
inline float Sample(float v) {
    return v;
}
inline float Sample(std::int16_t v) {
    return static_cast<float>(v) * (1.f / AudioClip::kScale16);
}

// Adds `frames` output frames of a voice reading `data` to `out`; see runVoice.
template <typename T>
bool mixVoice(detail::AudioVoice& v, const T* data, int n, int ch, bool loop, double step, float from, float to,
              float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Tested ahead of each read, so the index below stays inside the clip. The remainder keeps
        // the fraction: position 10.5 in a 10-frame loop goes on from 0.5, which keeps the loop in
        // time.
        if (v.position >= n) {
            if (!loop) return false;
            v.position = std::fmod(v.position, static_cast<double>(n));
        }
        const int i0 = static_cast<int>(v.position);
        const float f = static_cast<float>(v.position - i0);
        // Past the last frame a looping voice blends into its start, a single one into silence.
        const int i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : -1);
        // Counting from i + 1 makes the last frame land on `to`, where the next block begins. Over
        // 4 frames from 0 to 1 the gains are 0.25, 0.5, 0.75 and 1.
        const float gain = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(frames);
        for (int c = 0; c < 2; ++c) {
            const int src = ch == 2 ? c : 0;
            const float s0 = Sample(data[i0 * ch + src]);
            const float s1 = i1 >= 0 ? Sample(data[i1 * ch + src]) : 0.f;
            // Linear interpolation: at position 2.25, samples 0.4 and 0.8 give 0.5. The result is
            // added, so voices pile up in a buffer the caller has cleared.
            out[i * 2 + c] += (s0 + (s1 - s0) * f) * gain;
        }
        v.position += step;
    }
    return true;
}

// Moves a voice on by `step` clip frames per output frame for `frames` frames, adding its sound
// to `out` when given, its gain gliding from `from` to `to` over them. Returns false once a voice
// that does not loop has run off its end.
bool runVoice(detail::AudioVoice& v, bool loop, double step, float from, float to, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const int n = clip.samples();
    // An empty clip ends at once even when looping, as there is no sample to read and the wrap
    // would divide by zero.
    if (n == 0) return false;
    // Without a buffer the whole block is one addition, so the cost does not grow with its length.
    if (!out) {
        v.position += step * frames;
        if (v.position < n) return true;
        if (!loop) return false;
        v.position = std::fmod(v.position, static_cast<double>(n));
        return true;
    }
    const int ch = clip.channels();
    if (clip.is16()) return mixVoice(v, clip.data16().data(), n, ch, loop, step, from, to, out, frames);
    return mixVoice(v, clip.data().data(), n, ch, loop, step, from, to, out, frames);
}

// Runs every channel for `frames` output frames (into `out` when given). Lock held.
void runChannels(float* out, int frames, int outRate) {
    // Read once, so a change of volume or mute during the block reaches all channels together in
    // the next one.
    const float m = muted.load() ? 0.f : master.load();
    for (auto& chp : channels) {
        detail::AudioChannel& ch = *chp;
        // A paused channel keeps its positions, its shots and its last gain until it resumes.
        if (ch.paused) continue;
        const float gain = ch.mute ? 0.f : ch.volume * m;
        // A negative `applied` means no gain has been used yet, so the first block starts at its
        // target instead of gliding to it. Later blocks glide from the previous gain, which avoids
        // a click when volume or mute changes.
        const float from = ch.applied < 0.f ? gain : ch.applied;
        ch.applied = gain;
        const float pitch = ch.pitch;
        if (ch.playing && ch.main.clip) {
            // Converts between sample rates: a 24000 Hz clip at pitch 1 on a 48000 Hz output moves
            // half a clip frame per output frame.
            const double step = pitch * ch.main.clip->frequency() / static_cast<double>(outRate);
            if (!runVoice(ch.main, ch.loop, step, from, gain, out, frames)) {
                ch.playing = false;
                ch.main.position = 0.0;
            }
        }
        // The predicate does the playing: each shot is run for the block and dropped if it ended.
        // Shots never loop, and they carry on after the main voice stops.
        std::erase_if(ch.shots, [&](detail::AudioVoice& v) {
            const double step = pitch * v.clip->frequency() / static_cast<double>(outRate);
            return !runVoice(v, false, step, from * v.gain, gain * v.gain, out, frames);
        });
    }
}

// Low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xffff));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void AudioMixer::Install() {
    // Removing the earlier hook first keeps a repeated Install from advancing the sounds twice a
    // frame.
    Application::RemoveHook(hookId);
    hookId = Application::AddHook(Phase::EndOfFrame, [] {
        // An attached output moves the voices through Mix, so advancing here too would run them at
        // double speed. Unscaled time keeps sounds going when game time is slowed or stopped.
        if (!attached.load()) Advance(Time::unscaledDeltaTime());
    });
}

// Restores the settings only; registered channels and the frame hook stay.
void AudioMixer::Reset() {
    master = 1.f;
    muted = false;
    attached = false;
    rate = 48000;
}

void AudioMixer::AttachOutput(int sampleRate) {
    // Kept at 1 or more because the voice step divides by it, and stored before the output counts
    // as attached.
    rate = std::max(sampleRate, 1);
    attached = true;
}

void AudioMixer::DetachOutput() {
    attached = false;
}

bool AudioMixer::outputAttached() {
    return attached.load();
}

int AudioMixer::outputRate() {
    return rate.load();
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.f);
    {
        std::lock_guard<std::mutex> lk(mixLock);
        runChannels(out, frames, rate.load());
    }
    // Limits the sum, not each voice: two voices at 0.8 add up to 1.6 and are held at 1. It needs
    // no lock, as only the caller's buffer is touched.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0.0) return;
    // Whole output frames, so headless playback ends on the same frame as a mixed one would.
    const int r = rate.load();
    // A frame of 1/60 s at 48000 Hz gives 800 output frames.
    const int frames = static_cast<int>(std::lround(seconds * r));
    std::lock_guard<std::mutex> lk(mixLock);
    runChannels(nullptr, frames, r);
}

std::vector<float> AudioMixer::Render(int frames) {
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    Mix(out.data(), frames);
    return out;
}

bool AudioMixer::RenderToWav(const std::string& path, float seconds) {
    const int r = rate.load();
    // Rendering moves the live channels on, and it happens before the file is opened, so they have
    // advanced even if writing fails.
    const std::vector<float> pcm = Render(static_cast<int>(std::lround(std::max(seconds, 0.f) * r)));
    std::ofstream f(path, std::ios::binary);
    if (!f) {
        Debug::LogError("RenderToWav: cannot write " + path + "; check the folder exists and is writable");
        return false;
    }
    // Two bytes per sample: one second at 48000 Hz is 96000 samples, or 192000 bytes. The header
    // needs this size before the data.
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 2);
    put32(f, static_cast<std::uint32_t>(r));
    put32(f, static_cast<std::uint32_t>(r) * 4);
    put16(f, 4);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    // Mix has already limited the samples to -1..1, so the rounded value fits in 16 bits.
    for (float s : pcm) put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.f))));
    if (!f) {
        Debug::LogError("RenderToWav: writing " + path + " failed; is the disk full?");
        return false;
    }
    return true;
}

float AudioMixer::masterVolume() {
    return master.load();
}

void AudioMixer::setMasterVolume(float v) {
    master = std::clamp(v, 0.f, 1.f);
}

bool AudioMixer::mute() {
    return muted.load();
}

void AudioMixer::setMute(bool m) {
    muted = m;
}

int AudioMixer::playingCount() {
    std::lock_guard<std::mutex> lk(mixLock);
    int n = 0;
    for (auto& c : channels) n += c->sounding() ? 1 : 0;
    return n;
}

// The mutex is not recursive: a caller holding it must not call Mix, Advance, Register, Unregister
// or playingCount.
std::mutex& AudioMixer::lock() {
    return mixLock;
}

void AudioMixer::Register(std::shared_ptr<detail::AudioChannel> channel) {
    std::lock_guard<std::mutex> lk(mixLock);
    channels.push_back(std::move(channel));
}

// Waits for a running block, so the mixer no longer uses the channel once this returns. An address
// that is not registered changes nothing.
void AudioMixer::Unregister(const detail::AudioChannel* channel) {
    std::lock_guard<std::mutex> lk(mixLock);
    std::erase_if(channels, [channel](const std::shared_ptr<detail::AudioChannel>& c) { return c.get() == channel; });
}

}  // namespace engine
