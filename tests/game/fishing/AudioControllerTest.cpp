/*
 * Checks the static play and stop functions that act on whichever sound board is in the scene. The
 * fixture builds one board with six sources, and the tests call the functions and read the state
 * of the sources and the mixer's count of playing ones. Frames are stepped only where playback has
 * to move on or a destroyed board has to go.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/fishing/AudioController.h"

namespace {

// A sound board with six sources, each holding a 2 s tone; playback moves on with the frames.
class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::AudioMixer::Install();
        // Two seconds is longer than any test here runs, so a silent source was stopped or never
        // started and did not just reach its end.
        auto clip = engine::Synth::ToClip("tone", engine::Synth::Tone(engine::Wave::Sine, 440.f, 440.f, 2.f));
        engine::GameObject* go = engine::GameObject::Create("Sounds");
        // Inactive while the six fields are filled, so the board does not wake up with them unset.
        go->SetActive(false);
        board = go->AddComponent<AudioController>();
        // A reference to the array slot, so the assignment fills sources itself and not a copy of
        // the pointer.
        for (auto*& s : sources) {
            s = go->AddComponent<engine::AudioSource>();
            s->setClip(clip);
        }
        board->BobberAudio = sources[0];
        board->FishAudio = sources[1];
        board->SwipeAudio = sources[2];
        board->JoyAudio = sources[3];
        board->SadAudio = sources[4];
        board->ReelAudio = sources[5];
        go->SetActive(true);
    }
    void TearDown() override { engine::ResetEngineForTests(); }

    AudioController* board = nullptr;
    std::array<engine::AudioSource*, 6> sources{};
};

TEST_F(AudioControllerTest, TheReelPlaysOnWhilePitchFollowsTheLastCall) {
    // Thirty frames make 0.5 s. The pitch alternates between 1.2 and 0.6, 0.9 on average, so even
    // if position follows pitch the clip gets to about 0.45 s, above the 0.3 s checked below.
    for (int frame = 0; frame < 30; ++frame) {
        AudioController::PlayReelAudio(frame % 2 == 0 ? 1.2f : 0.6f);
        engine::Application::Frame(1 / 60.f);
    }
    AudioController::PlayReelAudio(0.6f);
    engine::AudioSource* reel = sources[5];
    EXPECT_TRUE(reel->isPlaying());
    EXPECT_FLOAT_EQ(reel->pitch(), 0.6f);
    // Restarting every frame would leave it within one frame of its start.
    EXPECT_GT(reel->time(), 0.3f);
    EXPECT_EQ(engine::AudioMixer::playingCount(), 1);

    AudioController::StopReelAudio();
    EXPECT_FALSE(reel->isPlaying());
}

TEST_F(AudioControllerTest, EachPlayStartsItsOwnSource) {
    using Play = void (*)();
    // Listed in the order of sources, so index i plays source i. The reel needs a lambda because a
    // plain function pointer cannot carry its default argument.
    const Play plays[] = {AudioController::PlayBobberAudio, AudioController::PlayFishAudio,
                          AudioController::PlaySwipeAudio,  AudioController::PlayJoyAudio,
                          AudioController::PlaySadAudio,    [] { AudioController::PlayReelAudio(); }};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        plays[i]();
        // Earlier sources keep playing: after i = 2, sources 0 to 2 are on and 3 to 5 are silent.
        for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(sources[j]->isPlaying(), j <= i);
    }
}

TEST_F(AudioControllerTest, StopAllSilencesEverySourceForGood) {
    AudioController::PlayFishAudio();
    AudioController::PlayReelAudio(1.2f);
    AudioController::StopAllAudios();
    // The sources end up disabled, not just stopped, which is why the later plays stay silent too.
    for (engine::AudioSource* s : sources) EXPECT_FALSE(s->enabled());
    EXPECT_EQ(engine::AudioMixer::playingCount(), 0);

    AudioController::PlayJoyAudio();
    AudioController::PlayReelAudio();
    EXPECT_EQ(engine::AudioMixer::playingCount(), 0);
}

TEST_F(AudioControllerTest, PlaysWithoutABoardDoNothing) {
    engine::Object::Destroy(board->gameObject());
    // The board is gone only after this frame; the calls that follow find none.
    engine::Application::Frame(1 / 60.f);
    AudioController::PlayFishAudio();
    AudioController::PlayReelAudio(1.2f);
    AudioController::StopAllAudios();
    EXPECT_EQ(engine::AudioMixer::playingCount(), 0);
}

}  // namespace
