/*
 * Checks the mixer's sound as numbers: clips of known tone or level are played through sources,
 * Render returns interleaved stereo, and the tests read frequencies, peaks or single samples from
 * it. The fixture resets the application and the mixer, attaches an output and only then makes a
 * speaker with one source; the mixer is reset again afterwards because its state is static and
 * would reach the next test. One test detaches the output so that application frames move playback
 * on, and another mixes on a second thread while the game runs. The closing tests look at clips
 * alone, without a mixer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>
#include <tuple>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Output frames per second. Render counts frames, so kOut / 2 is half a second: 24000 frames, or
// 48000 floats.
constexpr int kOut = 48000;

// Upward zero crossings per second of one channel of an interleaved stereo buffer.
float frequencyOf(const std::vector<float>& stereo, int channel, int rate) {
    // Over half a second one crossing more or less shifts the result by 2 Hz, which the callers'
    // tolerance of 3 allows for. 220 crossings in 24000 frames give 220 * 48000 / 24000 = 440.
    int crossings = 0;
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 1; i < frames; ++i)
        if (stereo[(i - 1) * 2 + channel] < 0.f && stereo[i * 2 + channel] >= 0.f) ++crossings;
    return crossings * static_cast<float>(rate) / static_cast<float>(frames);
}

// Largest magnitude on either channel from fromFrame up to, but not including, toFrame. A range
// past the buffer's end is cut short, and an empty one gives 0.
float peak(const std::vector<float>& stereo, std::size_t fromFrame, std::size_t toFrame) {
    float m = 0.f;
    for (std::size_t i = fromFrame * 2; i < toFrame * 2 && i < stereo.size(); ++i)
        m = std::max(m, std::fabs(stereo[i]));
    return m;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        AudioMixer::Reset();
        AudioMixer::AttachOutput(kOut);
        go = GameObject::Create("speaker");
        source = go->AddComponent<AudioSource>();
    }
    void TearDown() override { AudioMixer::Reset(); }

    // A fresh source on the speaker (a case of a table must not hear the last one's sound).
    AudioSource* freshSource() {
        // The old source stays on the speaker, stopped. The new one has its own settings, so a
        // pitch or mute from an earlier case does not carry over.
        source->Stop();
        source = go->AddComponent<AudioSource>();
        return source;
    }

    // Plain pointers the fixture does not delete; a test that destroys the speaker must not use
    // either of them afterwards.
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PitchResamplesTheClip) {
    // clip rate, pitch → heard frequency of a 440 Hz tone
    const std::tuple<int, float, float> cases[] = {
        {kOut, 1.f, 440.f}, {kOut, 2.f, 880.f}, {kOut, 0.5f, 220.f}, {22050, 1.f, 440.f}, {22050, 1.2f, 528.f}};
    for (auto [clipRate, pitch, heard] : cases) {
        AudioSource* s = freshSource();
        s->setClip(Synth::ToClip("a", Synth::Tone(Wave::Sine, 440.f, 440.f, 1.f, 0.5f, clipRate), clipRate));
        // At pitch 2 half a second of output uses up the whole one-second clip. The tone has 440
        // full cycles, so the loop's seam adds no false crossing.
        s->setLoop(true);
        s->setPitch(pitch);
        s->Play();
        const auto out = AudioMixer::Render(kOut / 2);
        EXPECT_NEAR(frequencyOf(out, 0, kOut), heard, 3.f) << clipRate << " @ " << pitch;
        EXPECT_NEAR(frequencyOf(out, 1, kOut), heard, 3.f) << "mono reaches both sides";
    }
}

TEST_F(AudioTest, LoopKeepsPlayingAndSingleSoundsEnd) {
    // A tenth of a second of tone, mixed for a fifth of a second.
    const auto clip = Synth::ToClip("blip", Synth::Tone(Wave::Square, 300.f, 300.f, 0.1f, 0.5f, kOut), kOut);
    // The unscoped values print as 0, 1 and 2 in the failure messages.
    enum Mode { Once, Looped, OneShot };
    for (Mode mode : {Once, Looped, OneShot}) {
        AudioSource* s = freshSource();
        if (mode == OneShot) {
            s->PlayOneShot(clip, 1.f);
        } else {
            s->setClip(clip);
            s->setLoop(mode == Looped);
            s->Play();
        }
        ASSERT_TRUE(s->isPlaying());
        const auto out = AudioMixer::Render(kOut / 5);
        // The first twentieth of a second lies inside the clip in all three modes; a square wave
        // of level 0.5 clears 0.4.
        EXPECT_GT(peak(out, 0, kOut / 20), 0.4f) << mode;
        // The clip ends after 4800 frames, so from frame 4801 on only the looped source may still
        // be heard.
        EXPECT_EQ(peak(out, kOut / 10 + 1, kOut / 5) > 0.4f, mode == Looped) << mode;
        EXPECT_EQ(s->isPlaying(), mode == Looped) << mode;
    }
}

TEST_F(AudioTest, VolumeMasterAndMuteScaleTheMix) {
    // A stereo clip of constant levels, so the mix shows the gains directly.
    const auto clip = AudioClip::Create("dc", std::vector<float>(2000, 0.f), 2, kOut);
    std::vector<float> lr;
    for (int i = 0; i < 1000; ++i) lr.insert(lr.end(), {0.8f, -0.4f});
    const auto stereo = AudioClip::Create("lr", lr, 2, kOut);
    ASSERT_TRUE(clip && stereo);
    // volume, master, source mute, master mute → left level
    const std::tuple<float, float, bool, bool, float> cases[] = {{1.f, 1.f, false, false, 0.8f},
                                                                 {0.5f, 1.f, false, false, 0.4f},
                                                                 {0.5f, 0.5f, false, false, 0.2f},
                                                                 {1.f, 1.f, true, false, 0.f},
                                                                 {1.f, 1.f, false, true, 0.f}};
    for (auto [volume, master, mute, masterMute, left] : cases) {
        AudioSource* s = freshSource();
        s->setClip(stereo);
        s->setVolume(volume);
        s->setMute(mute);
        // The master settings belong to the mixer, not the source, so each case sets both again,
        // before Play, to have the gain in place from the first sample.
        AudioMixer::setMasterVolume(master);
        AudioMixer::setMute(masterMute);
        s->Play();
        const auto out = AudioMixer::Render(100);
        // Indices 20 and 21 are the left and right of frame 10. With volume and master at 0.5 the
        // left is 0.8 * 0.5 * 0.5 = 0.2 and the right -0.1.
        EXPECT_NEAR(out[20], left, 1e-5f);
        EXPECT_NEAR(out[21], -left / 2.f, 1e-5f);
        EXPECT_TRUE(s->isPlaying()) << "muted sound still runs";
    }
}

TEST_F(AudioTest, AVolumeChangeGlidesOverTheNextBlockInsteadOfJumping) {
    // A constant level, looped: the mix shows the gain sample by sample.
    source->setClip(AudioClip::Create("dc", std::vector<float>(200, 0.5f), 1, kOut));
    source->setLoop(true);
    source->Play();
    EXPECT_NEAR(AudioMixer::Render(100)[0], 0.5f, 1e-6f) << "a sound starts at its volume";
    source->setVolume(0.f);
    const auto out = AudioMixer::Render(100);
    // The gain falls in a straight line over the 100 frames of the block: the first is already one
    // step down at 0.99, and the last, at index 198, reaches exactly 0.
    EXPECT_NEAR(out[0], 0.5f * 0.99f, 1e-6f);
    // Steps by two to compare left samples only.
    for (std::size_t i = 2; i < out.size(); i += 2) EXPECT_LT(out[i], out[i - 2]);
    EXPECT_EQ(out[198], 0.f);
    EXPECT_EQ(AudioMixer::Render(10)[0], 0.f) << "and stays there";
}

TEST_F(AudioTest, WithoutADeviceFramesMovePlaybackOnInRealTime) {
    AudioMixer::DetachOutput();
    AudioMixer::Install();
    source->setClip(Synth::ToClip("half", Synth::Tone(Wave::Sine, 200.f, 200.f, 0.5f)));
    source->Play();
    Time::setTimeScale(0.f);  // a paused game does not hold its sounds
    // The clip lasts 30 frames of a sixtieth. After 29 it must still play, at about 0.483 seconds.
    for (int i = 0; i < 29; ++i) Application::Frame(1.f / 60.f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29.f / 60.f, 1e-3f);
    // Two frames, not one: the 30th lands right on the clip's end, where float rounding could
    // decide either way.
    for (int i = 0; i < 2; ++i) Application::Frame(1.f / 60.f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SwitchedOffSourcesAreSilentUntilSwitchedOnAgain) {
    source->setClip(Synth::ToClip("reel", Synth::Tone(Wave::Saw, 100.f, 100.f, 1.f)));
    source->setLoop(true);
    source->Play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Neither way of starting a sound may work while the source is off.
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(peak(AudioMixer::Render(256), 0, 256), 0.f);
    source->setEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Switching off the object silences its source just as switching off the component does.
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenSwitchedOn) {
    GameObject* g = GameObject::Create("board");
    // Switched off first, so the clip and the flag are in place before the source comes alive.
    g->SetActive(false);
    auto* s = g->AddComponent<AudioSource>();
    s->setClip(Synth::ToClip("c", Synth::Click()));
    s->playOnAwake = true;
    EXPECT_FALSE(s->isPlaying());
    g->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, DestroyedSourceLeavesTheMix) {
    source->setClip(Synth::ToClip("hum", Synth::Tone(Wave::Sine, 100.f, 100.f, 1.f)));
    source->setLoop(true);
    source->Play();
    EXPECT_EQ(AudioMixer::playingCount(), 1);
    Object::Destroy(go);
    // The frame gives the destruction its chance to be carried out before the count is read.
    Application::Frame(1.f / 60.f);
    EXPECT_EQ(AudioMixer::playingCount(), 0);
    EXPECT_EQ(peak(AudioMixer::Render(256), 0, 256), 0.f);
}

// The device thread mixes while the game starts, retunes and destroys sources. Only a sanitizer
// can tell whether the two threads touch the same memory unguarded (scripts/sanitize runs it under
// the thread sanitizer, and under the address sanitizer with the whole suite); a plain build would
// only see that it did not crash.
TEST_F(AudioTest, MixingOnAnotherThreadWhileTheGamePlays) {
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
    // The skip returns from the test here, so a plain build compiles the rest but does not run it.
    GTEST_SKIP() << "runs under the sanitizers (scripts/sanitize)";
#endif
    const auto clip = Synth::ToClip("tone", Synth::Tone(Wave::Triangle, 300.f, 300.f, 0.05f));
    std::atomic<bool> stop{false};
    // Written by the device thread and read by this one, hence atomic; the buffer belongs to the
    // device thread alone.
    std::atomic<int> mixes{0}, heard{0};
    std::thread device([&] {
        std::vector<float> buf(512 * 2);
        while (!stop) {
            AudioMixer::Mix(buf.data(), 512);
            ++mixes;
            if (peak(buf, 0, 512) > 0.f) ++heard;
        }
    });
    for (int round = 0; round < 200; ++round) {
        GameObject* g = GameObject::Create("s");
        auto* s = g->AddComponent<AudioSource>();
        s->setClip(clip);
        // Cycles through the pitches 0.5, 0.8, 1.1, 1.4 and 1.7.
        s->setPitch(0.5f + (round % 5) * 0.3f);
        s->Play();
        s->PlayOneShot(clip, 0.5f);
        // Every third object goes while its sounds may be in the mix; the others stay, so the
        // device still has sources to read.
        if (round % 3 == 0) Object::Destroy(g);
        Application::Frame(1.f / 60.f);
    }
    // Let the device mix what the last rounds started before it stops.
    while (heard == 0 && mixes < 100000) std::this_thread::yield();
    // Must come before the join, as the device loop ends only on this flag. Leaving the test
    // before the join would destroy a joinable thread, which terminates the program.
    stop = true;
    device.join();
    EXPECT_GT(mixes.load(), 0);
    EXPECT_GT(heard.load(), 0) << "the device thread never heard the sources the game played";
}

TEST_F(AudioTest, RendersToAWavFile) {
    source->setClip(Synth::ToClip("t", Synth::Tone(Wave::Sine, 440.f, 440.f, 1.f)));
    source->Play();
    const std::string path = std::string(TL_BUILD_DIR) + "/audio_test.wav";
    ASSERT_TRUE(AudioMixer::RenderToWav(path, 0.25f));
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg gives its size: a 44-byte header plus 12000 frames
    // of two 16-bit samples, 48044 bytes.
    EXPECT_EQ(static_cast<long>(f.tellg()), 44 + kOut / 4 * 4);
    std::remove(path.c_str());

    int errors = 0;
    // The listener holds a reference to the local counter, so it is removed before the test
    // returns.
    const int id = Debug::AddListener([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
    // A path that cannot be written gives false and exactly one logged error.
    EXPECT_FALSE(AudioMixer::RenderToWav("/nonexistent-folder/x.wav", 0.1f));
    Debug::RemoveListener(id);
    EXPECT_EQ(errors, 1);
}

TEST_F(AudioTest, ASixteenBitClipSoundsAsItsFloatOriginal) {
    // A stereo loop at another rate and pitch, so resampling and the seam's blend are both read.
    std::vector<float> pcm;
    for (float v : Synth::Tone(Wave::Sine, 330.f, 330.f, 0.25f, 0.7f, 22050)) pcm.insert(pcm.end(), {v, -0.5f * v});
    std::vector<std::vector<float>> heard;
    // The order matters below: heard[0] is the float clip and heard[1] the 16-bit one.
    for (const auto& clip : {AudioClip::Create("f", pcm, 2, 22050), AudioClip::Create16("i", pcm, 2, 22050)}) {
        AudioSource* s = freshSource();
        s->setClip(clip);
        s->setLoop(true);
        s->setPitch(1.1f);
        s->Play();
        // At pitch 1.1 the quarter-second clip lasts about 0.227 seconds, so half a second of
        // output crosses the loop's seam twice.
        heard.push_back(AudioMixer::Render(kOut / 2));
        s->Stop();
    }
    ASSERT_EQ(heard[0].size(), heard[1].size());
    float worst = 0.f;
    for (std::size_t i = 0; i < heard[0].size(); ++i) worst = std::max(worst, std::fabs(heard[0][i] - heard[1][i]));
    // Guards against two silent buffers passing as equal.
    EXPECT_GT(peak(heard[1], 0, kOut / 2), 0.6f);
    // Rounding moves a value by at most half a step of 1/32767, about 0.000015; the rest is room
    // for float arithmetic.
    EXPECT_LE(worst, 0.5f / 32767.f + 1e-6f) << "no more than the rounding";
}

TEST(AudioClip, RejectsShapesItCannotPlay) {
    for (const bool sixteen : {false, true}) {
        const auto make = [sixteen](std::vector<float> pcm, int channels, int rate) {
            return sixteen ? AudioClip::Create16("x", pcm, channels, rate)
                           : AudioClip::Create("x", std::move(pcm), channels, rate);
        };
        // Three values do not fill whole stereo frames. The next two cases are a channel count of
        // three and a rate of zero.
        EXPECT_FALSE(make({0.f, 0.f, 0.f}, 2, 44100));
        EXPECT_FALSE(make({0.f}, 3, 44100));
        EXPECT_FALSE(make({0.f}, 1, 0));
        const auto ok = make(std::vector<float>(44100 * 2), 2, 44100);
        ASSERT_TRUE(ok);
        // samples() counts per channel: 88200 values in stereo are 44100, one second at this rate.
        EXPECT_EQ(ok->samples(), 44100);
        EXPECT_FLOAT_EQ(ok->length(), 1.f);
    }
}

TEST(AudioClip, SixteenBitValuesRoundToTheNearestStepAndHoldAtTheEnds) {
    const std::vector<float> in = {0.f, 1.f, -1.f, 0.5f, 1.f / 32767.f * 0.49f, 2.f, -3.f, NAN};
    // 0.5 falls on 16383.5 steps and rounds away from zero to 16384, so it comes back slightly
    // above 0.5. 0.49 of a step drops to 0, values beyond 1 or -1 are held there, and NaN becomes
    // 0.
    const std::vector<float> want = {0.f, 1.f, -1.f, std::round(0.5f * 32767.f) / 32767.f, 0.f, 1.f, -1.f, 0.f};
    const auto clip = AudioClip::Create16("x", in, 1, 8000);
    ASSERT_TRUE(clip && clip->is16());
    EXPECT_TRUE(clip->data().empty()) << "kept once, as 16 bits";
    const std::vector<float> got = clip->values();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-7f) << "value " << i;
}

}  // namespace
