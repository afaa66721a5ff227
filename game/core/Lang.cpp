/*
 * Keeps one table of texts per language in a map shared by the whole program, beside the code of
 * the current language. Loading parses the JSON sources, checks the English one for form and the
 * others against it, and swaps the new tables in only when all have passed. A lookup tries the
 * asked language, then English, picks a plural form by the count, and fills the placeholders from
 * the arguments. Lookups before any load try the sources' data folder once; a key that is still
 * not found comes back as its own text.
 */
#include "game/core/Lang.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/render/Font.h"
#include "game/core/JsonCheck.h"

namespace {

// One entry: its forms by plural name; a plain text is the single form "other".
using Entry = std::map<std::string, std::string>;
using Table = std::map<std::string, Entry, std::less<>>;

// The map is a local static, built on first call, so it is ready even for code that runs during
// static initialisation.
std::map<std::string, Table>& Tables() {
    static std::map<std::string, Table> tables;
    return tables;
}

std::string& CurrentCode() {
    static std::string code = Lang::kEnglish;
    return code;
}

// The forms a plural entry must give in each language: what its rule can answer for a count.
std::set<std::string> FormsOf(const std::string& code) {
    // Russian entries have no "other": a count of 5 takes "many", so an "other" form in a Russian
    // plural is refused by ReadTable.
    if (code == "ru") return {"one", "few", "many"};
    return {"one", "other"};
}

// The names between braces in `text`, in order of first use.
std::set<std::string> Placeholders(const std::string& text) {
    // A set counts a repeated name once and sorts the names, so "{b} {a} {b}" gives a and b, and
    // two texts compare equal whatever their word order.
    std::set<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // An opening brace without a closing one names nothing; Fill copies it out as plain text
        // in the same way.
        if (close == std::string::npos) break;
        names.insert(text.substr(open + 1, close - open - 1));
    }
    return names;
}

// Writes names for an error line: count and level give "{count}, {level}", and an empty set gives
// "none".
std::string Join(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "{" : ", {") + n + "}";
    return out.empty() ? "none" : out;
}

std::string NumberText(const Lang::Arg& a, char mark) {
    // Without decimals the value is rounded to the nearest whole number, halves away from zero:
    // 2.5 prints as 3. With two decimals and a comma mark, 3.5 prints as "3,50".
    if (a.decimals <= 0) return std::to_string(std::llround(a.number));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", a.decimals, a.number);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = mark;
    return s;
}

char DecimalMark(const std::string& code) {
    return code == "de" || code == "ru" ? ',' : '.';
}

// The result points into the shared tables, so it must not be kept across a successful load, which
// replaces them.
const Entry* Find(const std::string& code, std::string_view key) {
    auto& tables = Tables();
    if (tables.empty()) {
        // Nothing loaded yet (tests, tools that build screens without the program's start-up): the
        // tables of the sources' data folder, unchecked; the program loads and checks its own first.
        static bool tried = false;
        if (!tried) {
            // Set before the load, so a folder that fails is not read again on every lookup; the
            // error is dropped and callers get their keys back.
            tried = true;
            std::string error;
            Lang::Load(std::string(TL_DATA_DIR) + "/" + Lang::kFolder, error);
        }
    }
    for (const std::string& c : {code, std::string(Lang::kEnglish)}) {
        const auto t = tables.find(c);
        if (t == tables.end()) continue;
        const auto e = t->second.find(key);
        if (e != t->second.end()) return &e->second;
    }
    return nullptr;
}

// Works from left to right and never rescans what it inserted, so braces inside a name the player
// typed stay as typed. With level = 3, "Level {level} of {max}" becomes "Level 3 of {max}": a
// placeholder without an argument stays visible.
std::string Fill(const std::string& code, const std::string& text, const Lang::Args& args) {
    if (args.empty() || text.find('{') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            out.append(text, at, std::string::npos);
            break;
        }
        out.append(text, at, open - at);
        const std::string name = text.substr(open + 1, close - open - 1);
        const Lang::Arg* arg = nullptr;
        // There is no break, so the last argument wins when two share a name.
        for (const Lang::Arg& a : args)
            if (a.name == name) arg = &a;
        // A Key argument is looked up in the same language but without arguments, so placeholders
        // in that entry stay unfilled and the nesting ends after one level.
        if (!arg)
            out.append(text, open, close - open + 1);
        else if (arg->kind == Lang::Arg::Kind::Number)
            out += NumberText(*arg, DecimalMark(code));
        else if (arg->kind == Lang::Arg::Kind::Key)
            out += Lang::In(code, arg->text);
        else
            out += arg->text;
        at = close + 1;
    }
    return out;
}

struct Source {
    std::string code, file, text;
};

// Reads one table; the English one (`english` null) is only checked for its own form.
bool ReadTable(const Source& s, const Table* english, const std::function<bool(char32_t)>& hasGlyph, Table& out,
               std::string& error) {
    JsonCheck check(s.file);
    nlohmann::json doc;
    if (!check.Parse(s.text, doc)) return check.Report(error);
    // Fail returns false, which lets Report run; Report copies the problem into `error` and
    // returns false too.
    if (!doc.is_object()) return check.Fail("", "must be an object of keys and texts") || check.Report(error);
    const auto fail = [&](const std::string& key, const std::string& reason) {
        error = s.file + ": " + key + ": " + reason;
        return false;
    };
    const std::set<std::string> forms = FormsOf(s.code);
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        Entry entry;
        if (it->is_string()) {
            entry["other"] = it->get<std::string>();
        } else if (it->is_object()) {
            for (auto f = it->begin(); f != it->end(); ++f) {
                if (!forms.count(f.key()))
                    return fail(key, "\"" + f.key() + "\" is not a plural form here; give " + Join(forms));
                if (!f->is_string()) return fail(key, "the form \"" + f.key() + "\" must be a text");
                entry[f.key()] = f->get<std::string>();
            }
            // With the check above, a plural entry ends up with exactly the forms of its language.
            // A plain text skips both, so a key may be plain in one language and plural in
            // another.
            for (const std::string& f : forms)
                if (!entry.count(f)) return fail(key, "the plural form \"" + f + "\" is missing");
        } else {
            return fail(key, "must be a text, or an object of plural forms");
        }
        for (const auto& [form, text] : entry) {
            if (text.empty()) return fail(key, "is empty");
            // An empty `hasGlyph` turns the letter check off; a newline needs no glyph.
            if (hasGlyph)
                for (const char32_t cp : engine::Font::DecodeUtf8(text))
                    if (cp != U'\n' && !hasGlyph(cp)) {
                        char hex[16];
                        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
                        return fail(key, std::string("the font has no letter ") + hex + "; use another letter");
                    }
        }
        if (english) {
            const auto en = english->find(key);
            if (en == english->end()) return fail(key, "is not in the English table; remove it or add it there");
            std::set<std::string> want, have;
            // The names wanted are the union over the English forms. A single form may leave one
            // out, as "one fish" beside "{count} fish", but the forms of a translation together
            // must use them all.
            for (const auto& [form, text] : en->second) want.merge(Placeholders(text));
            for (const auto& [form, text] : entry) {
                std::set<std::string> names = Placeholders(text);
                for (const std::string& n : names)
                    if (!want.count(n))
                        return fail(key,
                                    "placeholder {" + n + "} is not in the English text (it has " + Join(want) + ")");
                have.merge(names);
            }
            // Names unknown to English were refused above, so a difference here means the
            // translation leaves one out.
            if (have != want) return fail(key, "placeholders " + Join(have) + " differ from the English " + Join(want));
        }
        out.emplace(key, std::move(entry));
    }
    // The loop above refused extra keys and this one refuses missing ones, so an accepted table
    // has the same keys as the English one.
    if (english)
        for (const auto& [key, entry] : *english)
            if (!out.count(key)) return fail(key, "is missing; every language needs every key of en.json");
    return true;
}

bool LoadSources(const std::vector<Source>& sources, std::string& error,
                 const std::function<bool(char32_t)>& hasGlyph) {
    std::map<std::string, Table> loaded;
    const Source* english = nullptr;
    for (const Source& s : sources)
        if (s.code == Lang::kEnglish) english = &s;
    if (!english) {
        error = "lang/en.json: missing; the English table is the one every language is checked against";
        return false;
    }
    // English is read first wherever it stands in `sources`, because the other tables are compared
    // with it.
    if (!ReadTable(*english, nullptr, hasGlyph, loaded[Lang::kEnglish], error)) return false;
    for (const Source& s : sources) {
        if (s.code == Lang::kEnglish) continue;
        // Adding a language to a std::map does not move the others, so the pointer to the English
        // table stays valid while the new one is created.
        if (!ReadTable(s, &loaded[Lang::kEnglish], hasGlyph, loaded[s.code], error)) return false;
    }
    Tables() = std::move(loaded);
    return true;
}

}  // namespace

const std::vector<std::string>& Lang::Codes() {
    static const std::vector<std::string> codes = {"en", "de", "es", "ru"};
    return codes;
}

// The value is held as a double, exact for whole numbers up to 2^53.
Lang::Arg Lang::Num(std::string name, long long value) {
    return {std::move(name), Arg::Kind::Number, static_cast<double>(value), 0, {}};
}
Lang::Arg Lang::Num(std::string name, double value, int decimals) {
    return {std::move(name), Arg::Kind::Number, value, decimals, {}};
}
Lang::Arg Lang::Raw(std::string name, std::string text) {
    return {std::move(name), Arg::Kind::Text, 0.0, 0, std::move(text)};
}
Lang::Arg Lang::Key(std::string name, std::string key) {
    return {std::move(name), Arg::Kind::Key, 0.0, 0, std::move(key)};
}

// Every code of Codes() needs a readable file here; the first that fails ends the load before any
// table is checked.
bool Lang::Load(const std::string& folder, std::string& error, const std::function<bool(char32_t)>& hasGlyph) {
    std::vector<Source> sources;
    for (const std::string& code : Codes()) {
        Source s{code, folder + "/" + code + ".json", {}};
        if (!JsonCheck::ReadFile(s.file, s.text, error)) return false;
        sources.push_back(std::move(s));
    }
    return LoadSources(sources, error, hasGlyph);
}

// Only the English table is required here; a language left out falls back to English in lookups.
// The file names are made up for the error lines, and nothing is read from disk.
bool Lang::LoadTables(const std::map<std::string, std::string>& jsonByCode, std::string& error,
                      const std::function<bool(char32_t)>& hasGlyph) {
    std::vector<Source> sources;
    for (const auto& [code, text] : jsonByCode)
        sources.push_back({code, std::string(kFolder) + "/" + code + ".json", text});
    return LoadSources(sources, error, hasGlyph);
}

const std::string& Lang::Current() {
    return CurrentCode();
}

bool Lang::Known(const std::string& code) {
    for (const std::string& c : Codes())
        if (c == code) return true;
    return false;
}

bool Lang::Use(const std::string& code) {
    if (!Known(code)) return false;
    // Choosing the language already in use succeeds without raising `changed`.
    if (CurrentCode() == code) return true;
    // The code is set before the event, so handlers that fetch their texts again get the new
    // language.
    CurrentCode() = code;
    changed.Invoke();
    return true;
}

std::string Lang::FromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first of these that is set decides, as the C library reads them; "C" and "POSIX" mean
    // no language at all.
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (!v || !*v) continue;
        const std::string s = v;
        const std::string code = s.substr(0, s.find_first_of("_.@"));
        // The first non-empty variable settles it even when its language is not shipped: "fr_FR"
        // in LC_ALL gives "" although LANG says "de_DE".
        return Known(code) ? code : std::string();
    }
    return {};
}

std::string Lang::FromSystem() {
    return FromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

bool Lang::Has(std::string_view key) {
    // Asking English alone is enough, since loaded tables share its keys.
    return Find(kEnglish, key) != nullptr;
}

std::string Lang::Get(std::string_view key, const Args& args) {
    return In(CurrentCode(), key, args);
}

const char* Lang::PluralForm(const std::string& code, long long n) {
    const long long a = n < 0 ? -n : n;
    if (code == "ru") {
        // The last two digits set the teens apart: 21 is "one" but 11 is "many"; 22 is "few" but
        // 12 is "many".
        if (a % 10 == 1 && a % 100 != 11) return "one";
        if (a % 10 >= 2 && a % 10 <= 4 && (a % 100 < 12 || a % 100 > 14)) return "few";
        return "many";
    }
    return a == 1 ? "one" : "other";
}

std::string Lang::In(const std::string& code, std::string_view key, const Args& args) {
    const Entry* e = Find(code, key);
    if (!e) return std::string(key);
    // One form means a plain text; plural entries have at least two in each language.
    if (e->size() == 1) return Fill(code, e->begin()->second, args);
    const Arg* count = nullptr;
    // A number named "count" replaces an earlier pick, while other numbers are taken only when
    // nothing is picked yet. Without a number, the form for 0 is used.
    for (const Arg& a : args)
        if (a.kind == Arg::Kind::Number && (a.name == "count" || !count)) count = &a;
    const auto form = e->find(PluralForm(code, count ? std::llround(count->number) : 0));
    return Fill(code, form != e->end() ? form->second : e->begin()->second, args);
}

std::string Lang::Decimal(std::string printed) {
    const char mark = DecimalMark(CurrentCode());
    // Each '.' is replaced, so the text must hold no dots besides the decimal mark.
    if (mark != '.')
        for (char& c : printed)
            if (c == '.') c = mark;
    return printed;
}

std::string Lang::Upper(std::string text) {
    bool plain = true;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') {
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            plain = false;
        }
    }
    // Pure ASCII is changed in place; a byte of 0x80 or above means UTF-8 sequences, which must be
    // decoded first.
    if (plain) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    }
    std::u32string cps = engine::Font::DecodeUtf8(text);
    // Capitals lie a fixed distance below their small letters: я U+044F becomes U+042F, ё U+0451
    // becomes U+0401. The sign ÷ (0xF7) sits among the letters and is skipped; ÿ (0xFF) is left
    // out because 32 less would give ß.
    for (char32_t& c : cps) {
        if (c >= U'a' && c <= U'z')
            c -= 32;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            c -= 32;  // à..þ
        else if (c >= 0x430 && c <= 0x44F)
            c -= 32;  // а..я
        else if (c >= 0x450 && c <= 0x45F)
            c -= 80;  // ѐ..џ, ё among them
    }
    std::string out;
    for (const char32_t c : cps) {
        // Encodes back to UTF-8 by size: É, U+00C9, becomes the bytes C3 89.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
