/*
 * Keeps the player's settings in Prefs and applies them to the mixer, the ambience player, the
 * window and the language. The stored values are the single source of truth: each setter writes
 * its key, applies the value and then calls Refresh, which redraws the controls from the store.
 * Start applies the stored sound levels and wires the controls to those setters. Setters leave
 * saving to Close and OnDisable.
 */
#include "game/ui/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/services/AmbiencePlayer.h"
#include "game/ui/LangLabel.h"

using engine::Prefs;

namespace {
// A damaged value must not leave the game deaf or deafening.
float StoredLevel(const char* key, float fallback) {
    const float v = Prefs::GetFloat(key, fallback);
    // The finite test comes first because std::clamp passes NaN through; NaN and infinity give the
    // fallback, while a finite 1.7 becomes 1.
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : fallback;
}

std::string Percent(float v) {
    // Rounds to the nearest whole percent: 0.456 shows as 46%, where a plain cast would give 45%.
    return std::to_string(static_cast<int>(std::lround(v * 100.f))) + "%";
}
}  // namespace

float SettingsPanel::StoredVolume() {
    return StoredLevel(kVolumeKey, kDefaultVolume);
}

float SettingsPanel::StoredAmbience() {
    return StoredLevel(kAmbienceKey, kDefaultAmbience);
}

bool SettingsPanel::StoredMute() {
    // Only an exact 1 counts as muted; an absent key or another number means sound on.
    return Prefs::GetInt(kMuteKey, 0) == 1;
}

bool SettingsPanel::StoredFullscreen() {
    return Prefs::GetInt(kFullscreenKey, 0) == 1;
}

std::string SettingsPanel::StoredLanguage() {
    const std::string code = Prefs::GetString(kLanguageKey, "");
    // A code the game does not know reads as no choice, so StartLanguage falls through to the
    // system's language.
    return Lang::Known(code) ? code : std::string();
}

std::string SettingsPanel::StartLanguage(const std::string& asked, bool englishUnlessAsked) {
    if (!asked.empty()) return asked;
    if (englishUnlessAsked) return Lang::kEnglish;
    if (const std::string chosen = StoredLanguage(); !chosen.empty()) return chosen;
    if (const std::string system = Lang::FromSystem(); !system.empty()) return system;
    return Lang::kEnglish;
}

void SettingsPanel::ApplyStored() {
    engine::AudioMixer::setMasterVolume(StoredVolume());
    engine::AudioMixer::setMute(StoredMute());
    AmbiencePlayer::SetVolume(StoredAmbience());
}

void SettingsPanel::SetVolume(float v) {
    v = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : kDefaultVolume;
    // Stored before Refresh, which reads the level back from the store and would otherwise put the
    // slider at the old one.
    Prefs::SetFloat(kVolumeKey, v);
    engine::AudioMixer::setMasterVolume(v);
    Refresh();
}

void SettingsPanel::SetAmbience(float v) {
    v = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : kDefaultAmbience;
    Prefs::SetFloat(kAmbienceKey, v);
    AmbiencePlayer::SetVolume(v);
    Refresh();
}

void SettingsPanel::SetMute(bool m) {
    Prefs::SetInt(kMuteKey, m ? 1 : 0);
    engine::AudioMixer::setMute(m);
    Refresh();
}

void SettingsPanel::SetFullscreen(bool f) {
    Prefs::SetInt(kFullscreenKey, f ? 1 : 0);
    engine::Application::SetFullscreen(f);
    Refresh();
}

void SettingsPanel::SetLanguage(const std::string& code) {
    if (!Lang::Known(code)) return;
    Prefs::SetString(kLanguageKey, code);
    Lang::Use(code);
    Refresh();
}

void SettingsPanel::NextLanguage() {
    const auto& codes = Lang::Codes();
    std::size_t at = 0;
    while (at < codes.size() && codes[at] != Lang::Current()) ++at;
    // Steps on from the language in use, which may never have been stored, and wraps: with three
    // codes, index 2 leads to 3 % 3 = 0.
    SetLanguage(codes[(at + 1) % codes.size()]);
}

void SettingsPanel::Open() {
    if (panelGO) panelGO->SetActive(true);
    Refresh();
}

void SettingsPanel::Close() {
    if (panelGO) panelGO->SetActive(false);
    Prefs::Save();
}

void SettingsPanel::Start() {
    // Wiring twice would run each toggle twice per press, leaving mute and full screen unchanged.
    if (wired_) return;
    wired_ = true;
    ApplyStored();
    // The slider handlers hold a Ref and test it, so they do nothing once the panel is gone.
    const engine::Ref<SettingsPanel> self(this);
    if (volumeSlider)
        volumeSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->SetVolume(v);
        });
    if (ambienceSlider)
        ambienceSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->SetAmbience(v);
        });
    if (muteButton) muteButton->onClick.AddListener(this, &SettingsPanel::ToggleMute);
    if (fullscreenButton) fullscreenButton->onClick.AddListener(this, &SettingsPanel::ToggleFullscreen);
    if (languageButton) languageButton->onClick.AddListener(this, &SettingsPanel::NextLanguage);
    Refresh();
}

void SettingsPanel::OnDisable() {
    // Slider drags change the volume many times; the disk sees it once, when the panel goes.
    if (Prefs::pendingChanges() > 0) Prefs::Save();
}

void SettingsPanel::Refresh() {
    const float v = StoredVolume();
    // Set without notifying, since a notification would call SetVolume, which calls Refresh again.
    if (volumeSlider) volumeSlider->SetValueWithoutNotify(v);
    if (volumeText) volumeText->setText(Percent(v));
    const float a = StoredAmbience();
    if (ambienceSlider) ambienceSlider->SetValueWithoutNotify(a);
    if (ambienceText) ambienceText->setText(Percent(a));
    const bool muted = StoredMute();
    LangLabel::Set(muteText.get(), muted ? "settings.sound_off" : "settings.sound_on");
    // The colours run opposite ways: muted takes offColor, while full screen below takes onColor.
    if (muteImage) muteImage->setColor(muted ? offColor : onColor);
    const bool full = StoredFullscreen();
    LangLabel::Set(fullscreenText.get(), full ? "settings.full_screen" : "settings.window");
    if (fullscreenImage) fullscreenImage->setColor(full ? onColor : offColor);
    LangLabel::Set(languageText.get(), Lang::NameKey(Lang::Current()));
}
