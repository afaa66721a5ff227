/*
 * Exercises text lookup, plural choice, number formatting, table checking, locale detection and
 * capitals. The loaded tables and the current language are state shared by the whole program, so
 * tests that put in small tables of their own rely on the fixture to bring the shipped ones and
 * English back. Small tables go through the same loader checks as real ones, which is why each
 * language must be given a full set of keys. Tests that need a second language or a usable font
 * skip themselves when it is absent.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Font.h"
#include "game/core/JsonCheck.h"
#include "game/core/Lang.h"

namespace {

// Tables as files hold them, by language; the shipped ones come back after each test.
class LangTest : public ::testing::Test {
protected:
    // Loading comes first because Use picks among the loaded languages. If the load fails, the
    // assertion ends the step there and the failure is reported with the loader's line.
    void TearDown() override {
        std::string error;
        ASSERT_TRUE(Lang::Load(std::string(TL_DATA_DIR) + "/lang", error)) << error;
        Lang::Use(Lang::kEnglish);
    }

    // Every language gets the English text, since a table that lacks a key of the English one is
    // refused. A test then replaces only the language it is about.
    static std::map<std::string, std::string> WithEnglish(const std::string& en) {
        std::map<std::string, std::string> t;
        for (const std::string& code : Lang::Codes()) t[code] = en;
        return t;
    }
};

// Key fills a placeholder with the text of another key, so {location} becomes Lake through "loc".
// The last argument of Num is the number of decimals: 3.25 with 2 gives 3.25.
TEST_F(LangTest, FillsNamedPlaceholdersAndKeysInsideSentences) {
    std::string error;
    auto t = WithEnglish(R"({"lock": "Win {count} at {location} to reach {level}.", "loc": "Lake",
                             "weight": "{w} lbs"})");
    ASSERT_TRUE(Lang::LoadTables(t, error)) << error;
    EXPECT_EQ(Lang::Get("lock", {Lang::Num("count", 20), Lang::Key("location", "loc"), Lang::Num("level", 3)}),
              "Win 20 at Lake to reach 3.");
    EXPECT_EQ(Lang::Get("weight", {Lang::Num("w", 3.25, 2)}), "3.25 lbs");
    // A placeholder the caller gives nothing for stays visible rather than vanishing.
    EXPECT_EQ(Lang::Get("weight"), "{w} lbs");
    // A key no table has is shown as it stands.
    EXPECT_EQ(Lang::Get("no.such.key"), "no.such.key");
    // Get hands back the key itself when there is no text, so Has is the way to tell a missing key
    // from a real one.
    EXPECT_FALSE(Lang::Has("no.such.key"));
}

// The language code is passed in, so neither a loaded table nor the current language matters.
// Russian looks at the last two digits before the last one: 21 is "one", but 11 and 111 are
// "many"; 22 is "few", but 12 is "many".
TEST_F(LangTest, PluralFormsFollowEachLanguagesRule) {
    struct Case {
        const char* code;
        long long n;
        const char* form;
    } cases[] = {
        {"en", 0, "other"},  {"en", 1, "one"},   {"en", 2, "other"}, {"de", 1, "one"},  {"es", 5, "other"},
        {"ru", 1, "one"},    {"ru", 21, "one"},  {"ru", 11, "many"}, {"ru", 2, "few"},  {"ru", 4, "few"},
        {"ru", 22, "few"},   {"ru", 12, "many"}, {"ru", 14, "many"}, {"ru", 5, "many"}, {"ru", 0, "many"},
        {"ru", 111, "many"}, {"ru", 101, "one"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Lang::PluralForm(c.code, c.n), c.form) << c.code << " " << c.n;
}

TEST_F(LangTest, PicksThePluralFormByTheCountAndWritesTheLanguagesDecimalMark) {
    if (!Lang::Known("ru") || !Lang::Known("de")) GTEST_SKIP() << "only English ships";
    std::string error;
    auto t = WithEnglish(R"({"coins": {"one": "{count} coin", "other": "{count} coins"}, "w": "{w} lbs"})");
    // Russian needs three forms where English has two, so the tables may differ in their forms
    // while their keys stay the same.
    t["ru"] =
        R"({"coins": {"one": "{count} монета", "few": "{count} монеты", "many": "{count} монет"}, "w": "{w} фн"})";
    ASSERT_TRUE(Lang::LoadTables(t, error)) << error;
    EXPECT_EQ(Lang::Get("coins", {Lang::Num("count", 1)}), "1 coin");
    EXPECT_EQ(Lang::Get("coins", {Lang::Num("count", 300)}), "300 coins");
    ASSERT_TRUE(Lang::Use("ru"));
    EXPECT_EQ(Lang::Get("coins", {Lang::Num("count", 21)}), "21 монета");
    EXPECT_EQ(Lang::Get("coins", {Lang::Num("count", 3)}), "3 монеты");
    EXPECT_EQ(Lang::Get("coins", {Lang::Num("count", 300)}), "300 монет");
    EXPECT_EQ(Lang::Get("w", {Lang::Num("w", 12.5, 1)}), "12,5 фн");
    EXPECT_EQ(Lang::Decimal("3.25"), "3,25");
    ASSERT_TRUE(Lang::Use("de"));
    EXPECT_EQ(Lang::Decimal("3.25"), "3,25");
    // In reads the named language whatever the current one is, including its decimal mark: 12.5
    // keeps its point although German is in use.
    EXPECT_EQ(Lang::In("en", "w", {Lang::Num("w", 12.5, 1)}), "12.5 lbs") << "a report stays English";
}

// Each row spoils one table and leaves the rest good, so the refusal can only come from that
// table. The key hud.start is in none of the tables here; finding it at the end shows that a
// refused load replaced nothing, and it needs the shipped tables to be loaded when the test
// starts.
TEST_F(LangTest, RefusesABadTableWithOneLineNamingTheFileAndTheKey) {
    if (Lang::Codes().size() < 2) GTEST_SKIP() << "only English ships";
    const std::string other = Lang::Codes()[1];
    const std::string en =
        R"({"a": "Win {count}", "b": "Back", "p": {"one": "{count} fish", "other": "{count} fish"}})";
    struct Case {
        const char* what;
        std::string table;
        std::string error;
    } cases[] = {
        {"a missing key", R"({"a": "x {count}", "p": "{count}"})",
         "lang/" + other + ".json: b: is missing; every language needs every key of en.json"},
        {"a key English lacks", R"({"a": "x {count}", "b": "y", "p": "{count}", "c": "z"})",
         "lang/" + other + ".json: c: is not in the English table; remove it or add it there"},
        {"a stray placeholder", R"({"a": "x {count} {level}", "b": "y", "p": "{count}"})",
         "lang/" + other + ".json: a: placeholder {level} is not in the English text (it has {count})"},
        {"a lost placeholder", R"({"a": "x", "b": "y", "p": "{count}"})",
         "lang/" + other + ".json: a: placeholders none differ from the English {count}"},
        {"an unknown plural form", R"({"a": "{count}", "b": "y", "p": {"one": "{count}", "lots": "{count}"}})", ""},
        {"not JSON", R"({"a": )", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = WithEnglish(en);
        t[other] = c.table;
        std::string error;
        EXPECT_FALSE(Lang::LoadTables(t, error));
        // Rows with an empty error leave the wording open, but the checks below still demand one
        // line that begins with the file's name.
        if (!c.error.empty()) {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(error.rfind("lang/" + other + ".json: ", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // What was loaded before stays.
    EXPECT_TRUE(Lang::Has("hud.start"));
}

TEST_F(LangTest, ReportsALetterTheFontLacksWithItsKey) {
    std::string error;
    const auto t = WithEnglish(R"({"ok": "Fish", "sign": "Fish \u2603"})");
    // The lambda stands in for a font, so no font file is needed: it has every letter below
    // U+2000, and U+2603 lies above that.
    EXPECT_FALSE(Lang::LoadTables(t, error, [](char32_t c) { return c < 0x2000; }));
    EXPECT_EQ(error, "lang/en.json: sign: the font has no letter U+2603; use another letter");
}

TEST_F(LangTest, TheShippedTablesPassTheChecksWithTheGamesFont) {
    const auto font = engine::Font::Default();
    if (!font->valid()) GTEST_SKIP() << "no font on this machine";
    std::string error;
    EXPECT_TRUE(Lang::Load(std::string(TL_DATA_DIR) + "/lang", error, [&font](char32_t c) {
        return font->HasGlyph(c);
    })) << error;
    EXPECT_EQ(Lang::In("en", "shop.choosed"), "CHOOSED");
}

TEST_F(LangTest, TheFontsAtlasHoldsEveryLetterOfEveryLanguage) {
    const auto font = engine::Font::Load(engine::Font::kDefaultPath);
    if (!font->valid()) GTEST_SKIP() << "no font on this machine";
    std::u32string letters;
    for (char32_t c = 32; c < 127; ++c) letters += c;
    for (const std::string& code : Lang::Codes()) {
        std::string text;
        // The same string takes the file's content and the error, so a failed read prints its
        // reason. The raw file is used, so JSON's own signs are among the letters.
        ASSERT_TRUE(JsonCheck::ReadFile(std::string(TL_DATA_DIR) + "/lang/" + code + ".json", text, text)) << text;
        letters += engine::Font::DecodeUtf8(text);
    }
    for (const char32_t c : letters) {
        // Blanks are left out because they may draw nothing, and letters the font lacks because
        // this test is only about room. Asking one font for letter after letter makes them share
        // the atlas, so the test fails when the languages together outgrow it.
        if (c == U' ' || c == U'\n' || !font->HasGlyph(c)) continue;
        const engine::Glyph& g = font->GetGlyph(c);
        ASSERT_GT(g.size.x * g.size.y, 0.f) << "U+" << std::hex << static_cast<unsigned>(c) << " did not fit the atlas";
    }
}

// The arguments stand for LC_ALL, LC_MESSAGES and LANG. The first one that is neither null nor
// empty decides, even when its language is not in the game: fr_FR gives an empty result and does
// not fall through to en_US. Region and encoding are ignored, so de_AT.UTF-8 gives de.
TEST_F(LangTest, TheSystemsLanguageCountsOnlyWhenItIsOneOfTheGames) {
    EXPECT_EQ(Lang::FromLocale(nullptr, nullptr, "en_GB.UTF-8"), "en");
    EXPECT_EQ(Lang::FromLocale("", "", "C.UTF-8"), "");
    EXPECT_EQ(Lang::FromLocale(nullptr, nullptr, nullptr), "");
    EXPECT_EQ(Lang::FromLocale("fr_FR.UTF-8", nullptr, "en_US.UTF-8"), "") << "LC_ALL decides";
    if (Lang::Known("de")) {
        EXPECT_EQ(Lang::FromLocale(nullptr, "de_AT.UTF-8", "en_US.UTF-8"), "de") << "LC_MESSAGES before LANG";
        EXPECT_EQ(Lang::FromLocale("ru_RU.UTF-8", nullptr, nullptr), "ru");
    }
    EXPECT_FALSE(Lang::Use("fr"));
    EXPECT_EQ(Lang::Current(), "en");
}

// The ß has no single capital here and stays as it is; digits and signs pass through unchanged.
TEST_F(LangTest, CapitalsCoverAccentedAndCyrillicLetters) {
    EXPECT_EQ(Lang::Upper("Lake"), "LAKE");
    EXPECT_EQ(Lang::Upper("Größe añil"), "GRÖßE AÑIL");
    EXPECT_EQ(Lang::Upper("озеро ёлка"), "ОЗЕРО ЁЛКА");
    EXPECT_EQ(Lang::Upper("3 · 5%"), "3 · 5%");
}

}  // namespace
