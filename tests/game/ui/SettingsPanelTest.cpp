/*
 * Checks a settings panel against the three places a setting shows up: the preference store, the
 * audio and window side that acts on it, and the labels on screen. The fixture wires a panel by
 * hand, and stored values have to be in place before Build for the panel to pick them up at its
 * start. From there the tests go through Open, the controls or setters, and Close. The range test
 * at the end needs no panel, as it calls the static readers directly.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "TempFolder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "game/services/AmbiencePlayer.h"
#include "game/ui/SettingsPanel.h"

namespace {

using engine::Prefs;

// Both pointers stay null until Build runs, so a test calls it before it touches the panel or the
// window.
class SettingsPanelTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Application::fullscreenHandler = nullptr;
    }
    // One test's handler captures a local vector by reference, and that vector is gone by now, so
    // the handler is dropped before anything can call it again. The ambience volume is static too
    // and would carry over into the next test.
    void TearDown() override {
        engine::Application::fullscreenHandler = nullptr;
        AmbiencePlayer::SetVolume(1.f);
        MenuTest::TearDown();
    }
    // The root stays inactive until all the controls are assigned, so the panel comes alive with
    // its pointers already set.
    void Build() {
        engine::GameObject* root = engine::GameObject::Create("Menu");
        root->SetActive(false);
        panel = root->AddComponent<SettingsPanel>();
        window = engine::GameObject::Create("Settings", root);
        // The window has its own active flag, which switching the root on leaves false; only Open
        // should show it.
        window->SetActive(false);
        panel->panelGO = window;
        panel->volumeSlider = window->AddComponent<engine::Slider>();
        panel->volumeText = Label("Volume", window);
        panel->ambienceSlider = engine::GameObject::Create("Ambience", window)->AddComponent<engine::Slider>();
        panel->ambienceText = Label("AmbienceValue", window);
        panel->muteButton = Press("Mute", window);
        panel->muteText = Label("MuteLabel", window);
        panel->fullscreenButton = Press("Fullscreen", window);
        panel->fullscreenText = Label("FullscreenLabel", window);
        root->SetActive(true);
        Frames();
    }

    SettingsPanel* panel = nullptr;
    engine::GameObject* window = nullptr;
};

TEST_F(SettingsPanelTest, StoredSettingsReachTheMixerAndTheControlsAtStart) {
    Prefs::SetFloat(SettingsPanel::kVolumeKey, 0.3f);
    Prefs::SetFloat(SettingsPanel::kAmbienceKey, 0.4f);
    Prefs::SetInt(SettingsPanel::kMuteKey, 1);
    Prefs::SetInt(SettingsPanel::kFullscreenKey, 1);
    Build();
    // Checked before Open: stored values must take effect even if the player never visits the
    // settings. The two volumes differ, so a mix-up of the keys would show.
    EXPECT_FLOAT_EQ(engine::AudioMixer::masterVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AmbiencePlayer::volume(), 0.4f);
    EXPECT_TRUE(engine::AudioMixer::mute());
    panel->Open();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FLOAT_EQ(panel->volumeSlider->value(), 0.3f);
    EXPECT_EQ(panel->volumeText->text(), "30%");
    EXPECT_FLOAT_EQ(panel->ambienceSlider->value(), 0.4f);
    EXPECT_EQ(panel->ambienceText->text(), "40%");
    // The labels name the present state, not what a press would do.
    EXPECT_EQ(panel->muteText->text(), "SOUND OFF");
    EXPECT_EQ(panel->fullscreenText->text(), "FULL SCREEN");
}

TEST_F(SettingsPanelTest, TheControlsChangeTheStoreTheMixerAndTheWindow) {
    std::vector<bool> asked;
    engine::Application::fullscreenHandler = [&](bool f) {
        asked.push_back(f);
        return true;
    };
    Build();
    panel->Open();
    // Moving the slider itself, rather than calling the panel's setter, also tests that the two
    // are connected.
    panel->volumeSlider->setValue(0.55f);
    // The fallback of -1 lies outside the 0 to 1 range, so a key that was never written fails
    // here.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(SettingsPanel::kVolumeKey, -1.f), 0.55f);
    EXPECT_FLOAT_EQ(engine::AudioMixer::masterVolume(), 0.55f);
    EXPECT_EQ(panel->volumeText->text(), "55%");
    panel->ambienceSlider->setValue(0.25f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(SettingsPanel::kAmbienceKey, -1.f), 0.25f);
    EXPECT_FLOAT_EQ(AmbiencePlayer::volume(), 0.25f);
    EXPECT_FLOAT_EQ(engine::AudioMixer::masterVolume(), 0.55f) << "the ambience leaves the volume alone";
    EXPECT_EQ(panel->ambienceText->text(), "25%");

    panel->muteButton->onClick.Invoke();
    EXPECT_EQ(Prefs::GetInt(SettingsPanel::kMuteKey, -1), 1);
    EXPECT_TRUE(engine::AudioMixer::mute());
    panel->muteButton->onClick.Invoke();
    // Unmuting has to store a 0; merely removing the key would read back as -1.
    EXPECT_EQ(Prefs::GetInt(SettingsPanel::kMuteKey, -1), 0);
    EXPECT_FALSE(engine::AudioMixer::mute());
    EXPECT_EQ(panel->muteText->text(), "SOUND ON");

    panel->fullscreenButton->onClick.Invoke();
    EXPECT_EQ(Prefs::GetInt(SettingsPanel::kFullscreenKey, -1), 1);
    // The whole list is compared, so this also shows that Build and Open asked for no change of
    // window mode on their own.
    EXPECT_EQ(asked, std::vector<bool>({true}));

    panel->Close();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(SettingsPanelTest, ClosingWritesTheSettingsToDisk) {
    const std::string dir = testsetup::TempFolder("tl-settings");
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(Prefs::Open(dir));
    Build();
    panel->Open();
    panel->SetVolume(0.25f);
    panel->SetAmbience(0.35f);
    panel->SetMute(true);
    panel->Close();
    // Looked at before the store is closed, so the write is the work of the panel's Close and not
    // of the store shutting down.
    EXPECT_EQ(Prefs::pendingChanges(), 0);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_FLOAT_EQ(SettingsPanel::StoredVolume(), 0.25f);
    EXPECT_FLOAT_EQ(SettingsPanel::StoredAmbience(), 0.35f);
    EXPECT_TRUE(SettingsPanel::StoredMute());
    // The store lets go of the folder before it is deleted, and later tests are back in memory.
    Prefs::UseMemoryOnly();
    std::filesystem::remove_all(dir);
}

TEST_F(SettingsPanelTest, AStoredVolumeOutsideTheRangeIsHeldInsideIt) {
    const struct {
        const char* key;
        float (*stored)();
        float fallback;
    } settings[] = {{SettingsPanel::kVolumeKey, &SettingsPanel::StoredVolume, SettingsPanel::kDefaultVolume},
                    {SettingsPanel::kAmbienceKey, &SettingsPanel::StoredAmbience, SettingsPanel::kDefaultAmbience}};
    const struct {
        const char* what;
        float stored;
        float volume;  // below 0: the setting's default
    } cases[] = {
        {"too loud", 7.5f, 1.f},
        {"negative", -2.f, 0.f},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), -1.f},
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.key);
        for (const auto& c : cases) {
            // The store refuses a NaN outright: the key is then absent, which reads as the default too.
            Prefs::DeleteKey(s.key);
            // Without the delete, a refused NaN would leave the -2 of the case before, which reads
            // as 0 instead of the default.
            Prefs::SetFloat(s.key, c.stored);
            EXPECT_FLOAT_EQ(s.stored(), c.volume < 0.f ? s.fallback : c.volume) << c.what;
        }
        Prefs::DeleteKey(s.key);
        EXPECT_FLOAT_EQ(s.stored(), s.fallback) << "absent";
        Prefs::SetString(s.key, "loud");
        EXPECT_FLOAT_EQ(s.stored(), s.fallback) << "another kind";
        Prefs::DeleteKey(s.key);
    }
}

}  // namespace
