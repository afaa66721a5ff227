// Lang: every text the player reads, by key, from one table per language in data/lang/<code>.json;
// named placeholders ("{level}") filled from arguments, plural forms picked by the language's rule
// and numbers written with the language's decimal mark. Load() checks every table against the
// English one before the game starts; until then, and for a key no table has, Get() returns the key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

class Lang {
public:
    // The languages the game ships, English first: every other table is checked against it.
    static const std::vector<std::string>& Codes();
    static constexpr const char* kEnglish = "en";
    static constexpr const char* kFolder = "lang";

    // A value for a placeholder: a number (written with the language's decimal mark, and what a
    // plural entry counts), a text shown as it stands (a name the player typed, a time), or another
    // entry's key (a location's name inside a sentence).
    struct Arg {
        enum class Kind { Number, Text, Key };
        std::string name;
        Kind kind = Kind::Text;
        double number = 0.0;
        int decimals = 0;
        std::string text;
    };
    using Args = std::vector<Arg>;
    static Arg Num(std::string name, long long value);
    static Arg Num(std::string name, double value, int decimals);
    static Arg Raw(std::string name, std::string text);
    static Arg Key(std::string name, std::string key);

    // Reads and checks every language's table in `folder`. A table that lacks a key of the English
    // one or has one it lacks, whose placeholders differ from the English entry's, or that uses a
    // letter `hasGlyph` refuses is refused with one line "<file>: <key>: <reason>" in `error`; the
    // tables loaded before stay.
    static bool Load(const std::string& folder, std::string& error, const std::function<bool(char32_t)>& hasGlyph = {});
    // The same checks over tables given as text, by language code (for the loader and its tests).
    static bool LoadTables(const std::map<std::string, std::string>& jsonByCode, std::string& error,
                           const std::function<bool(char32_t)>& hasGlyph = {});

    // The language texts are shown in; switching raises `changed` so open screens relabel. An
    // unknown code is refused (false) and the language stays.
    static const std::string& Current();
    static bool Use(const std::string& code);
    static inline engine::Event<> changed;
    // Whether `code` is one of the shipped languages.
    static bool Known(const std::string& code);
    // The shipped language the system's locale asks for (LC_ALL, then LC_MESSAGES, then LANG, as
    // "de_DE.UTF-8"), or "" when it asks for none of them.
    static std::string FromLocale(const char* lcAll, const char* lcMessages, const char* lang);
    static std::string FromSystem();

    // Whether the loaded tables hold `key`.
    static bool Has(std::string_view key);
    // The entry's text in the current language with its placeholders filled; a plural entry takes
    // the form for the argument named "count" (or the first number when there is none).
    static std::string Get(std::string_view key, const Args& args = {});
    // The same in a given language (reports that stay in English whatever the player reads).
    static std::string In(const std::string& code, std::string_view key, const Args& args = {});
    // A number printed with '.' ("3.25") rewritten with the current language's decimal mark.
    static std::string Decimal(std::string printed);
    // Capitals of Latin, accented Latin and Cyrillic letters (ß and what has no capital stay).
    static std::string Upper(std::string text);
    // The key of a language's own name, shown in the language chooser ("lang.de").
    static std::string NameKey(const std::string& code) { return "lang." + code; }

    // The plural form a language uses for a count: "one", "few", "many" or "other".
    static const char* PluralForm(const std::string& code, long long n);
};
