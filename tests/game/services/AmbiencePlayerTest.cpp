#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/art/AmbienceSounds.h"
#include "game/fishing/HudScene.h"
#include "game/services/AmbiencePlayer.h"

namespace {

using engine::AudioMixer;
using game::art::AmbienceKind;
using game::art::AmbienceSounds;

constexpr int kOut = 44100;
constexpr float kDt = 1.f / 60.f;

void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) engine::Application::Frame(kDt);
}

AmbiencePlayer* MakePlayer() {
    return engine::GameObject::Create("Ambience")->AddComponent<AmbiencePlayer>();
}

void Append(std::vector<float>& to, const std::vector<float>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The two channels of interleaved stereo, averaged.
std::vector<float> Mono(const std::vector<float>& stereo) {
    std::vector<float> m(stereo.size() / 2);
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return m;
}

float Rms(const std::vector<float>& s) {
    double e = 0.0;
    for (float v : s) e += static_cast<double>(v) * v;
    return s.empty() ? 0.f : static_cast<float>(std::sqrt(e / static_cast<double>(s.size())));
}

// Runs the game for `seconds`, taking each frame's sound as a device would.
std::vector<float> Listen(float seconds) {
    std::vector<float> out;
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
        engine::Application::Frame(kDt);
        Append(out, AudioMixer::Render(kOut / 60));
    }
    return out;
}

// Steps between neighbouring samples far bigger than every step in the 5 ms before them, or in
// the 5 ms after: a sound cut off or started at once. A sound's own rises and falls are gradual.
int Clicks(const std::vector<float>& stereo) {
    const long frames = static_cast<long>(stereo.size() / 2);
    const long reach = kOut / 200;
    int n = 0;
    for (int c = 0; c < 2; ++c) {
        std::vector<float> step(static_cast<std::size_t>(frames), 0.f);
        for (long i = 1; i < frames; ++i)
            step[static_cast<std::size_t>(i)] = std::fabs(stereo[static_cast<std::size_t>(i * 2 + c)] -
                                                          stereo[static_cast<std::size_t>((i - 1) * 2 + c)]);
        for (long i = reach + 1; i + reach < frames; ++i) {
            const float s = step[static_cast<std::size_t>(i)];
            if (s < 2e-3f) continue;  // far under anything heard
            const float before = *std::max_element(step.begin() + i - reach, step.begin() + i);
            const float after = *std::max_element(step.begin() + i + 1, step.begin() + i + 1 + reach);
            if (s > 4.f * before || s > 4.f * after) ++n;
        }
    }
    return n;
}

// Short-time power spectra of a sound, and what the tests read from them.
class Spectrum {
public:
    static constexpr int kSize = 2048;  // 46 ms at 44.1 kHz

    explicit Spectrum(const std::vector<float>& mono) {
        for (std::size_t at = 0; at + kSize <= mono.size(); at += kSize) {
            std::vector<std::complex<float>> a(kSize);
            for (int i = 0; i < kSize; ++i) {
                const float w = 0.5f - 0.5f * std::cos(6.2831853f * static_cast<float>(i) / kSize);
                a[static_cast<std::size_t>(i)] = mono[at + static_cast<std::size_t>(i)] * w;
            }
            Fft(a);
            std::vector<float> p(kSize / 2);
            for (int k = 0; k < kSize / 2; ++k)
                p[static_cast<std::size_t>(k)] = std::norm(a[static_cast<std::size_t>(k)]);
            frames_.push_back(std::move(p));
        }
    }

    // The share of the whole sound's power between `lowHz` and `highHz`.
    float Share(float lowHz, float highHz) const {
        double in = 0.0, all = 0.0;
        for (const auto& p : frames_) {
            in += Band(p, lowHz, highHz);
            all += Band(p, 30.f, 16000.f);
        }
        return all > 0.0 ? static_cast<float>(in / all) : 0.f;
    }

    // Frames whose strongest pitch from 700 Hz up (a call: one narrow peak far above the noise
    // around it, and heard, not a faint line under everything else) lies between `lowHz` and
    // `highHz`; with `harmonics`, only a pitch with its octave above it, as a rough voice has.
    int CallFrames(float lowHz, float highHz, bool harmonics) const {
        int n = 0;
        for (const auto& p : frames_) {
            const std::size_t from = Bin(700.f), to = Bin(7000.f);
            const std::size_t top =
                static_cast<std::size_t>(std::max_element(p.begin() + from, p.begin() + to) - p.begin());
            if (top < Bin(lowHz) || top >= Bin(highHz)) continue;
            if (!Peak(p, top, 40.f) || p[top] < 0.01 * Band(p, 30.f, 16000.f)) continue;
            if (harmonics) {
                const std::size_t octave = 2 * top;
                const auto second =
                    static_cast<std::size_t>(std::max_element(p.begin() + static_cast<long>(octave) - 3,
                                                              p.begin() + static_cast<long>(octave) + 4) -
                                             p.begin());
                if (!Peak(p, second, 10.f)) continue;
            }
            ++n;
        }
        return n;
    }

    // Frames whose power between `lowHz` and `highHz` jumps to `factor` times the band's usual
    // level in the second and a half around it: a knock, a creak — an event, not a swell.
    int EventFrames(float lowHz, float highHz, float factor) const {
        std::vector<float> e;
        for (const auto& p : frames_) e.push_back(static_cast<float>(Band(p, lowHz, highHz)));
        const int reach = static_cast<int>(0.75f * kOut / kSize);
        int n = 0;
        for (int i = 0; i < static_cast<int>(e.size()); ++i) {
            std::vector<float> around;
            for (int j = std::max(0, i - reach); j <= std::min(static_cast<int>(e.size()) - 1, i + reach); ++j)
                around.push_back(e[static_cast<std::size_t>(j)]);
            std::nth_element(around.begin(), around.begin() + static_cast<long>(around.size() / 2), around.end());
            if (e[static_cast<std::size_t>(i)] > factor * around[around.size() / 2]) ++n;
        }
        return n;
    }

private:
    // Bin `k` stands `factor` times above the noise a few hundred hertz either side of it.
    static bool Peak(const std::vector<float>& p, std::size_t k, float factor) {
        std::vector<float> around;
        for (std::size_t j = k - std::min<std::size_t>(k, 40); j < std::min(p.size(), k + 41); ++j)
            if (j + 4 <= k || j >= k + 4) around.push_back(p[j]);
        std::nth_element(around.begin(), around.begin() + static_cast<long>(around.size() / 2), around.end());
        return p[k] > factor * around[around.size() / 2];
    }
    static std::size_t Bin(float hz) {
        return std::clamp<std::size_t>(static_cast<std::size_t>(hz * kSize / kOut), 1, kSize / 2);
    }
    static double Band(const std::vector<float>& p, float lowHz, float highHz) {
        double s = 0.0;
        for (std::size_t k = Bin(lowHz); k < Bin(highHz); ++k) s += p[k];
        return s;
    }
    static void Fft(std::vector<std::complex<float>>& a) {
        const std::size_t n = a.size();
        for (std::size_t i = 1, j = 0; i < n; ++i) {
            std::size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        for (std::size_t len = 2; len <= n; len <<= 1) {
            const float ang = -6.2831853f / static_cast<float>(len);
            const std::complex<float> wl(std::cos(ang), std::sin(ang));
            for (std::size_t i = 0; i < n; i += len) {
                std::complex<float> w(1.f);
                for (std::size_t j = 0; j < len / 2; ++j) {
                    const std::complex<float> u = a[i + j], v = a[i + j + len / 2] * w;
                    a[i + j] = u + v;
                    a[i + j + len / 2] = u - v;
                    w *= wl;
                }
            }
        }
    }

    std::vector<std::vector<float>> frames_;
};

class AmbiencePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        AudioMixer::AttachOutput(kOut);
        AmbiencePlayer::SetVolume(1.f);
    }
    void TearDown() override {
        AmbiencePlayer::SetVolume(1.f);
        engine::ResetEngineForTests();
    }

    // What the speakers give over one whole loop of `kind`, once its fade-in is over.
    static std::vector<float> Heard(AmbienceKind kind, float master = 1.f) {
        engine::ResetEngineForTests();
        AudioMixer::AttachOutput(kOut);
        AudioMixer::setMasterVolume(master);
        MakePlayer();
        engine::Application::Frame(kDt);
        // Made now, rather than on its own thread while the frames run.
        AmbienceSounds::Loop(kind);
        AmbiencePlayer::Play(kind);
        Frames(AmbiencePlayer::kFadeSeconds + 0.1f);
        return AudioMixer::Render(AmbienceSounds::kLoopSeconds * kOut);
    }
};

TEST_F(AmbiencePlayerTest, EachPlaceIsHeardWithThePartsItNames) {
    // What each place names, and how each part shows in what the speakers give: wind as a steady
    // share of 150-600 Hz, water (lapping, a stream, surf) in 600 Hz-2 kHz, birds as pitches of
    // 2.5-7 kHz, gulls as rough pitches of 0.7-2.2 kHz, ice creaks as knocks of 150-400 Hz, leaves as
    // a hiss of 3-9 kHz, surf as the deep band under 150 Hz.
    const struct Case {
        AmbienceKind kind;
        bool wind, water, birds, gulls, creaks, leaves, surf;
    } cases[] = {
        //                     wind   water  birds  gulls  creaks leaves surf
        {AmbienceKind::Menu, false, false, false, false, false, false, false},
        {AmbienceKind::Lake, true, true, true, false, false, false, false},
        {AmbienceKind::Winter, true, false, false, false, true, false, false},
        {AmbienceKind::Forest, false, true, true, false, false, true, false},
        {AmbienceKind::Sea, false, true, false, true, false, false, true},
    };
    std::vector<std::vector<float>> profiles;
    std::vector<float> levels;
    for (const Case& c : cases) {
        SCOPED_TRACE(AmbienceSounds::Name(c.kind));
        const std::vector<float> heard = Heard(c.kind);
        const std::vector<float> mono = Mono(heard);
        const Spectrum sp(mono);

        // Heard all through the loop, and gently.
        levels.push_back(Rms(mono));
        EXPECT_GT(levels.back(), 0.01f);
        for (std::size_t at = 0; at + kOut <= mono.size(); at += kOut)
            EXPECT_GT(Rms({mono.begin() + static_cast<long>(at), mono.begin() + static_cast<long>(at + kOut)}),
                      0.2f * levels.back())
                << "a silent second at " << at / kOut << " s";
        float peak = 0.f;
        for (float v : heard) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 0.5f) << "under the effects";

        if (c.wind) {
            EXPECT_GT(sp.Share(150.f, 600.f), 0.3f) << "wind";
        }
        // Water, or none at all: Winter's lake is frozen.
        if (c.water) {
            EXPECT_GT(sp.Share(600.f, 2000.f), 0.06f) << "water";
        } else {
            EXPECT_LT(sp.Share(600.f, 2000.f), 0.03f) << "no water";
        }
        EXPECT_EQ(sp.CallFrames(2500.f, 7000.f, false) >= 30, c.birds) << "birds";
        EXPECT_EQ(sp.CallFrames(700.f, 2200.f, true) >= 30, c.gulls) << "gulls";
        if (c.creaks) {
            EXPECT_GE(sp.EventFrames(150.f, 400.f, 3.f), 15) << "ice creaks";
        }
        EXPECT_EQ(sp.Share(3000.f, 9000.f) > 0.2f, c.leaves) << "leaves";
        EXPECT_EQ(sp.Share(30.f, 150.f) > 0.4f, c.surf) << "the surf's low band";

        std::vector<float> octaves;
        for (float lo = 62.5f; lo < 16000.f; lo *= 2.f) octaves.push_back(sp.Share(lo, 2.f * lo));
        profiles.push_back(octaves);
    }
    // Each sounds like no other: some octave holds at least twice (or half) the share it holds in
    // any other place.
    for (std::size_t a = 0; a < profiles.size(); ++a)
        for (std::size_t b = a + 1; b < profiles.size(); ++b) {
            float apart = 1.f;
            for (std::size_t o = 0; o < profiles[a].size(); ++o) {
                const float x = profiles[a][o] + 1e-4f, y = profiles[b][o] + 1e-4f;
                apart = std::max(apart, std::max(x / y, y / x));
            }
            EXPECT_GE(apart, 2.f) << AmbienceSounds::Name(cases[a].kind) << " vs "
                                  << AmbienceSounds::Name(cases[b].kind);
        }
    // The menu's loop is the quiet one.
    EXPECT_LT(levels[0], *std::min_element(levels.begin() + 1, levels.end()));
}

TEST_F(AmbiencePlayerTest, TheAmbienceVolumeScalesItAndZeroSilencesIt) {
    const float full = Rms(Heard(AmbienceKind::Lake));
    AmbiencePlayer::SetVolume(0.5f);
    EXPECT_NEAR(Rms(Heard(AmbienceKind::Lake)), 0.5f * full, 0.01f * full);
    AmbiencePlayer::SetVolume(0.f);
    const std::vector<float> silent = Heard(AmbienceKind::Lake);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.f; }));
    // Under the master volume, as every sound is.
    AmbiencePlayer::SetVolume(1.f);
    EXPECT_NEAR(Rms(Heard(AmbienceKind::Lake, 0.5f)), 0.5f * full, 0.01f * full);
}

TEST_F(AmbiencePlayerTest, ASceneChangeFadesOneLoopIntoTheOtherWithoutAClick) {
    const struct {
        AmbienceKind from, to;
    } cases[] = {{AmbienceKind::Lake, AmbienceKind::Menu}, {AmbienceKind::Menu, AmbienceKind::Sea}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(AmbienceSounds::Name(c.from)) + " to " + AmbienceSounds::Name(c.to));
        Heard(c.from);
        std::vector<float> heard = Listen(0.5f);
        AmbienceSounds::Loop(c.to);
        AmbiencePlayer::Play(c.to);
        Append(heard, Listen(0.5f * AmbiencePlayer::kFadeSeconds));
        EXPECT_EQ(AudioMixer::playingCount(), 2) << "halfway, both are heard";
        Append(heard, Listen(0.5f * AmbiencePlayer::kFadeSeconds + 0.3f));
        EXPECT_EQ(AudioMixer::playingCount(), 1) << "then only the new one";
        EXPECT_EQ(Clicks(heard), 0);
    }
}

TEST_F(AmbiencePlayerTest, ALoopFadedOutIsLetGoAndMadeAgainOffTheFramesWhenAskedForAgain) {
    Heard(AmbienceKind::Menu);
    AmbienceSounds::Loop(AmbienceKind::Lake);
    AmbiencePlayer::Play(AmbienceKind::Lake);
    std::vector<float> heard = Listen(AmbiencePlayer::kFadeSeconds + 0.5f);
    EXPECT_EQ(AmbienceSounds::Ready(AmbienceKind::Menu), nullptr) << "the menu's loop is no longer kept";
    EXPECT_NE(AmbienceSounds::Ready(AmbienceKind::Lake), nullptr);
    // Back to the menu: its loop is made on a thread while the frames run on, the Lake heard meanwhile.
    AmbiencePlayer::Play(AmbienceKind::Menu);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!AmbienceSounds::Ready(AmbienceKind::Menu) && std::chrono::steady_clock::now() < giveUp) {
        const std::vector<float> frame = Listen(kDt);
        EXPECT_GT(Rms(frame), 0.f);
        Append(heard, frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(AmbienceSounds::Ready(AmbienceKind::Menu), nullptr);
    Append(heard, Listen(AmbiencePlayer::kFadeSeconds + 0.5f));
    EXPECT_EQ(AudioMixer::playingCount(), 1) << "the menu's, the Lake's let go in turn";
    EXPECT_EQ(AmbienceSounds::Ready(AmbienceKind::Lake), nullptr);
    EXPECT_GT(Rms(Listen(0.5f)), 0.01f);
    EXPECT_EQ(Clicks(heard), 0);
}

TEST_F(AmbiencePlayerTest, PausingSilencesItAndResumingBringsItBackWithoutAClick) {
    const struct {
        const char* what;
        std::function<void(HudScene&)> pause, resume;
    } cases[] = {
        {"the pause button", [](HudScene& s) { s.hud->OnPauseButtonClick(); },
         [](HudScene& s) { s.hud->OnPauseButtonClick(); }},
        {"a full-screen advert",
         [](HudScene&) {
             engine::Time::setTimeScale(0.f);
             engine::Application::SetPaused(true);
         },
         [](HudScene&) {
             engine::Application::SetPaused(false);
             engine::Time::setTimeScale(1.f);
         }},
        // The game opens its pause menu when the focus goes; the player resumes from there.
        {"the window losing its focus", [](HudScene&) { engine::Application::SetPaused(true); },
         [](HudScene& s) {
             engine::Application::SetPaused(false);
             EXPECT_TRUE(s.pauseUI->activeSelf());
             s.hud->OnPauseButtonClick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudScene scene;
        AudioMixer::AttachOutput(kOut);
        MakePlayer();
        scene.Frame();
        AmbienceSounds::Loop(AmbienceKind::Lake);
        AmbiencePlayer::Play(AmbienceKind::Lake);
        std::vector<float> heard = Listen(AmbiencePlayer::kFadeSeconds + 0.2f);
        c.pause(scene);
        Append(heard, Listen(AmbiencePlayer::kPauseFadeSeconds + 0.1f));
        const std::vector<float> paused = Listen(1.f);
        EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](float v) { return v == 0.f; }));
        EXPECT_EQ(AudioMixer::playingCount(), 0);
        Append(heard, paused);
        c.resume(scene);
        const std::vector<float> resumed = Listen(AmbiencePlayer::kPauseFadeSeconds + 0.5f);
        EXPECT_GT(Rms(resumed), 0.01f);
        Append(heard, resumed);
        EXPECT_EQ(Clicks(heard), 0);
    }
}

TEST_F(AmbiencePlayerTest, ThePlaceIsStillHeardBehindTheEndOfGameResults) {
    HudScene scene;
    AudioMixer::AttachOutput(kOut);
    MakePlayer();
    scene.Frame();
    AmbienceSounds::Loop(AmbienceKind::Forest);
    AmbiencePlayer::Play(AmbienceKind::Forest);
    Listen(AmbiencePlayer::kFadeSeconds + 0.2f);
    scene.hud->ShowEndGameMenu();
    EXPECT_GT(Rms(Listen(1.f)), 0.01f);
}

}  // namespace
