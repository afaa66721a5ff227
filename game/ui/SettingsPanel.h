// SettingsPanel: the menu's settings — sound volume, the ambience's volume, mute and full screen —
// kept in the key-value store under keys of its own and applied to the sound mixer and the ambience
// player at once. The window is the
// program's: it reads StoredFullscreen() when it opens, and the switch asks the engine's
// Application::SetFullscreen to follow it while the game runs (without a window the choice is only
// stored and applies at the next start).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SettingsPanel : public engine::Behaviour {
public:
    // Keys in the store; changing one resets that setting for every player.
    static constexpr const char* kVolumeKey = "settings.volume";
    static constexpr const char* kAmbienceKey = "settings.ambience";
    static constexpr const char* kMuteKey = "settings.mute";
    static constexpr const char* kFullscreenKey = "settings.fullscreen";
    static constexpr const char* kLanguageKey = "settings.language";  // a language code ("de")
    static constexpr float kDefaultVolume = 0.8f;
    static constexpr float kDefaultAmbience = 0.7f;

    engine::Ref<engine::GameObject> panelGO;     // the window the open and close buttons show and hide
    engine::Ref<engine::Slider> volumeSlider;    // 0..1
    engine::Ref<engine::Text> volumeText;        // the volume in percent
    engine::Ref<engine::Slider> ambienceSlider;  // 0..1, a share of the volume
    engine::Ref<engine::Text> ambienceText;      // in percent
    engine::Ref<engine::Button> muteButton;
    engine::Ref<engine::Text> muteText;
    engine::Ref<engine::Image> muteImage;  // coloured on while sound plays
    engine::Ref<engine::Button> fullscreenButton;
    engine::Ref<engine::Text> fullscreenText;
    engine::Ref<engine::Image> fullscreenImage;
    engine::Ref<engine::Button> languageButton;  // each press moves on to the next language
    engine::Ref<engine::Text> languageText;      // the language's own name
    engine::Color onColor = engine::Color::FromBytes(46, 196, 120);
    engine::Color offColor = engine::Color::FromBytes(150, 162, 178);

    // The stored settings (defaults where absent), and applying the sound ones to the mixer; the
    // program calls ApplyStored once the store is open.
    static float StoredVolume();
    static float StoredAmbience();
    static bool StoredMute();
    static bool StoredFullscreen();
    // The language the player chose, or "" when none (or one the game no longer has) was chosen.
    static std::string StoredLanguage();
    // The language a run starts in: `asked` (the command line) when given; English when
    // `englishUnlessAsked` (the built-in player, pictures, headless runs, whatever the machine's
    // locale); else the player's choice, else the system's language when the game has it, else English.
    static std::string StartLanguage(const std::string& asked, bool englishUnlessAsked);
    static void ApplyStored();

    void SetVolume(float v);
    void SetAmbience(float v);
    void SetMute(bool m);
    void ToggleMute() { SetMute(!StoredMute()); }
    void SetFullscreen(bool f);
    void ToggleFullscreen() { SetFullscreen(!StoredFullscreen()); }
    // Stores the language and shows every open screen in it at once.
    void SetLanguage(const std::string& code);
    void NextLanguage();
    void Open();
    // Hides the window and writes the settings to disk.
    void Close();

    void Start() override;
    void OnDisable() override;

private:
    void Refresh();
    bool wired_ = false;
};
