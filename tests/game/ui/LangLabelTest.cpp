/*
 * Checks that labels follow the chosen language and that a run picks the right one to start in.
 * Labels are made from text keys on a test canvas, the language is switched through Lang or the
 * settings panel, and the shown text is read back. The current language, the preferences and the
 * environment variables are shared by the whole process, so the tests set them up and put them
 * back.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/ui/LangLabel.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/UiKit.h"

namespace {

class LangLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        // Keeps the language stored by the tests out of the preferences on disk.
        engine::Prefs::UseMemoryOnly();
        canvas = UiKit::Canvas("Menu", 0);
    }
    void TearDown() override {
        // The language outlives the engine reset, so it is put back for the tests that follow.
        Lang::Use(Lang::kEnglish);
        engine::ResetEngineForTests();
    }
    // The key goes in as the label's text; a known one such as "common.back" comes out translated.
    engine::Text* Label(const std::string& key) {
        return UiKit::Label(UiKit::Rect("Label", canvas, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 60.f}), key, 40);
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(LangLabelTest, ASwitchRelabelsShownAndHiddenLabelsButNotOnesSetToOtherText) {
    engine::Text* back = Label("common.back");
    // The number is kept with the key, so it can be placed anew in each language: "7 LEVEL" but
    // "УРОВЕНЬ 7".
    engine::Text* level = LangLabel::Set(Label(""), "player.level", {Lang::Num("level", 7)});
    engine::Text* hidden = Label("shop.title");
    hidden->gameObject()->SetActive(false);
    engine::Text* money = Label("shop.title");
    money->setText("250");  // the label moved on to a number
    // The capitals must be applied again after a switch, including to Cyrillic letters.
    engine::Text* title = LangLabel::SetUpper(Label(""), "location.lake");
    EXPECT_EQ(back->text(), "BACK");
    EXPECT_EQ(title->text(), "LAKE");

    ASSERT_TRUE(Lang::Use("ru"));
    EXPECT_EQ(back->text(), "НАЗАД");
    EXPECT_EQ(level->text(), "УРОВЕНЬ 7");
    EXPECT_EQ(hidden->text(), "МАГАЗИН");
    EXPECT_EQ(money->text(), "250");
    EXPECT_EQ(title->text(), "ОЗЕРО");
    // What a label says is known by its key in any language, and as the English game says it.
    EXPECT_EQ(LangLabel::KeyOf(back), "common.back");
    EXPECT_EQ(LangLabel::English(level), "7 LEVEL");
    // Text set by hand cuts the tie to the key, so the English reading is just the text shown.
    EXPECT_EQ(LangLabel::KeyOf(money), "");
    EXPECT_EQ(LangLabel::English(money), "250");

    ASSERT_TRUE(Lang::Use("en"));
    EXPECT_EQ(back->text(), "BACK");
    EXPECT_EQ(level->text(), "7 LEVEL");
}

TEST_F(LangLabelTest, TheSettingsStoreTheLanguageAndARunStartsInTheRightOne) {
    auto* panel = canvas->AddComponent<SettingsPanel>();
    engine::Text* shown = Label("settings.volume");
    panel->SetLanguage("de");
    EXPECT_EQ(shown->text(), "LAUTSTÄRKE");
    EXPECT_EQ(SettingsPanel::StoredLanguage(), "de");
    panel->NextLanguage();
    EXPECT_EQ(Lang::Current(), "es");
    // From "es" two more steps reach "en", so one language lies between them.
    panel->NextLanguage();
    panel->NextLanguage();
    EXPECT_EQ(Lang::Current(), "en") << "the last language leads back to the first";

    engine::Prefs::SetString(SettingsPanel::kLanguageKey, "ru");
    setenv("LANG", "de_DE.UTF-8", 1);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed to let LANG decide.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(SettingsPanel::StartLanguage("", false), "ru") << "the player's choice first";
    EXPECT_EQ(SettingsPanel::StartLanguage("es", false), "es") << "the command line over it";
    EXPECT_EQ(SettingsPanel::StartLanguage("", true), "en") << "a run that plays itself reads English";
    // While a choice is stored the system's language is not reached; without it, "de_DE.UTF-8"
    // gives "de".
    engine::Prefs::DeleteKey(SettingsPanel::kLanguageKey);
    EXPECT_EQ(SettingsPanel::StartLanguage("", false), "de") << "then the system's";
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(SettingsPanel::StartLanguage("", false), "en") << "English when the system's is not the game's";
    unsetenv("LANG");
}

}  // namespace
