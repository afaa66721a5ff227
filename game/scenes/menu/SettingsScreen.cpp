/*
 * Builds the settings window piece by piece and leaves its parts in the fields of a SettingsPanel,
 * which opens and closes it. BuildSettingsWindow makes the window on whatever canvas it is given
 * and returns the panel. BuildSettingsScreen calls it for the menu, then stores the window in the
 * MenuBuild and ties the menu's button to Open.
 */
#include "game/scenes/menu/SettingsScreen.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/MenuController.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/UiKit.h"

using namespace engine;

// Has to run before BuildSettingsLinks, which hangs its row on the build.settings stored here. The
// settings button must exist by then: it is used without a test.
void BuildSettingsScreen(MenuBuild& build) {
    SettingsPanel* settings = BuildSettingsWindow(build.canvas);
    build.settings = settings->panelGO.get();
    build.settingsButton->onClick.AddListener(settings, &SettingsPanel::Open);
}

SettingsPanel* BuildSettingsWindow(GameObject* canvas) {
    GameObject* settingsScreen = UiKit::FullScreen("Settings", canvas, UiPalette::kShade);
    GameObject* settingsCard = UiKit::Modal(settingsScreen, {960.f, 920.f}, "settings.title");
    // Above the middle: the menu's row of links sits under the card.
    settingsCard->GetComponent<RectTransform>()->setAnchoredPosition({0.f, 70.f});
    // The component goes on the canvas and not on the window, so switching the window off does not
    // switch off the panel that has to open it again.
    auto* settings = canvas->AddComponent<SettingsPanel>();
    settings->panelGO = settingsScreen;
    // A label, its value in percent on the right and a slider under them.
    auto levelRow = [settingsCard](const std::string& name, const std::string& label, float y, Ref<Text>& value,
                                   Ref<engine::Slider>& slider) {
        // Heights count down from the card's top edge, so y is negative. The value and slider
        // parameters are references, so each call fills the panel's own fields.
        UiKit::Label(UiKit::Rect(name + "Label", settingsCard, {0.f, 1.f}, {80.f, y}, {400.f, 60.f}, {0.f, 0.5f}),
                     label, 40, UiPalette::kInk, TextAnchor::MiddleLeft);
        value =
            UiKit::Label(UiKit::Rect(name + "Value", settingsCard, {1.f, 1.f}, {-80.f, y}, {200.f, 60.f}, {1.f, 0.5f}),
                         "", 40, UiPalette::kMutedInk, TextAnchor::MiddleRight);
        slider =
            UiKit::Slider(name, settingsCard, {0.5f, 1.f}, {0.f, y - 70.f}, {760.f, 36.f}, UiPalette::kOrange, true);
    };
    // With y at -190 the slider lands at -190 - 70 = -260, which leaves 80 before the next row's
    // label at -340. A new row needs the same 150 step.
    levelRow("Volume", "settings.volume", -190.f, settings->volumeText, settings->volumeSlider);
    // The place's own sound under the effects: wind, water, birds.
    levelRow("Ambience", "settings.ambience", -340.f, settings->ambienceText, settings->ambienceSlider);
    UiKit::Label(UiKit::Rect("SoundLabel", settingsCard, {0.f, 1.f}, {80.f, -510.f}, {400.f, 60.f}, {0.f, 0.5f}),
                 "settings.sound", 40, UiPalette::kInk, TextAnchor::MiddleLeft);
    // The button is made without a caption; the separate label below is the one the panel holds,
    // together with the button's own image. The full screen button is put together the same way.
    settings->muteButton = UiKit::CardButton("Mute", settingsCard, {1.f, 1.f}, {-230.f, -510.f}, {300.f, 90.f},
                                             Color::white(), "", 0, false);
    settings->muteImage = settings->muteButton->GetComponent<Image>();
    settings->muteText = UiKit::FillLabel(settings->muteButton->gameObject(), "Label", "", 34, Color::white());
    UiKit::Label(UiKit::Rect("ScreenLabel", settingsCard, {0.f, 1.f}, {80.f, -615.f}, {400.f, 60.f}, {0.f, 0.5f}),
                 "settings.display", 40, UiPalette::kInk, TextAnchor::MiddleLeft);
    settings->fullscreenButton = UiKit::CardButton("Fullscreen", settingsCard, {1.f, 1.f}, {-230.f, -615.f},
                                                   {300.f, 90.f}, Color::white(), "", 0, false);
    settings->fullscreenImage = settings->fullscreenButton->GetComponent<Image>();
    settings->fullscreenText =
        UiKit::FillLabel(settings->fullscreenButton->gameObject(), "Label", "", 34, Color::white());
    UiKit::Label(UiKit::Rect("LanguageLabel", settingsCard, {0.f, 1.f}, {80.f, -715.f}, {400.f, 60.f}, {0.f, 0.5f}),
                 "settings.language", 40, UiPalette::kInk, TextAnchor::MiddleLeft);
    settings->languageButton = UiKit::CardButton("Language", settingsCard, {1.f, 1.f}, {-230.f, -715.f}, {300.f, 90.f},
                                                 UiPalette::kBlue, "", 0, false);
    settings->languageText = UiKit::FillLabel(settings->languageButton->gameObject(), "Label", "", 34, Color::white());
    // Done and Quit share one line at 180 either side of the middle: 360 between them less a width
    // of 300 leaves a gap of 60.
    Button* settingsDone = UiKit::CardButton("Done", settingsCard, {0.5f, 0.f}, {180.f, 80.f}, {300.f, 100.f},
                                             UiPalette::kOrange, "common.done", 44);
    // The way out of the game, on every platform that has no other.
    Button* quit = UiKit::CardButton("Quit", settingsCard, {0.5f, 0.f}, {-180.f, 80.f}, {300.f, 100.f}, UiPalette::kRed,
                                     "settings.quit", 40);
    // Captures nothing, so it works the same from whichever canvas carries the window.
    quit->onClick.AddListener([] { engine::Application::Quit(); });
    settingsScreen->SetActive(false);
    settingsDone->onClick.AddListener(settings, &SettingsPanel::Close);
    return settings;
}
