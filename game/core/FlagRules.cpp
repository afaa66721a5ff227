#include "game/core/FlagRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace FlagRules {

namespace {

// Which modes read each flag, by name, for each command line until it has been checked (or
// refused), so a later command line built at the same address starts afresh.
std::map<const CLI::App*, std::map<std::string, std::vector<std::string>>>& Readers() {
    static std::map<const CLI::App*, std::map<std::string, std::vector<std::string>>> readers;
    return readers;
}

// Uses the stream's default six significant digits: 0.5 stays "0.5", while 1234567 becomes
// "1.23457e+06".
std::string Shown(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// What the person typed, short enough for one line.
std::string Got(const std::string& text) {
    return " (got '" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "')";
}

// Tests the start of the name only, since the library appends validator descriptions to a type
// name; "INT" followed by a range still counts as a number.
bool IsNumberType(const std::string& type) {
    return type.rfind("FLOAT", 0) == 0 || type.rfind("INT", 0) == 0 || type.rfind("UINT", 0) == 0;
}

// The name a person types for the flag: its first long name.
std::string Named(const CLI::Option* o) {
    return o->get_name();
}

// Words of `text` put on lines of at most `width` characters, the lines parted by '\n' (the
// formatter indents each following line to the description's column).
std::string Wrapped(const std::string& text, std::size_t width) {
    std::istringstream words(text);
    std::string out, line, word;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

// The help's lines: a short placeholder for each value (N, X, a list of the choices), the range a
// number keeps after its description, and the descriptions wrapped to the line's width.
class HelpFormatter : public CLI::Formatter {
public:
    explicit HelpFormatter(std::size_t columns) : columns_(columns) { column_width(26); }

    std::string make_option_opts(const CLI::Option* o) const override {
        if (o->get_items_expected_max() == 0) return "";
        if (!o->get_option_text().empty()) return " " + o->get_option_text();
        const auto [kind, checks] = Split(o);
        if (!checks.empty() && checks.front() == '{') return " " + checks;
        if (kind == "INT" || kind == "UINT") return " N";
        if (kind == "FLOAT") return " X";
        return " " + kind;
    }

    // One blank line between the parts: the library's own puts two between groups.
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
        std::string help = CLI::Formatter::make_help(app, std::move(name), mode);
        for (std::size_t at; (at = help.find("\n\n\n")) != std::string::npos;) help.erase(at, 1);
        return help;
    }

    // Every name of the flag, without the library's note of a negated flag's default.
    std::string make_option_name(const CLI::Option* o, bool) const override {
        std::string names = o->get_name(false, true);
        if (const std::size_t brace = names.find('{'); brace != std::string::npos) names.erase(brace);
        return names;
    }

    std::string make_option_desc(const CLI::Option* o) const override {
        std::string text = o->get_description();
        const std::string checks = Split(o).second;
        // The number checks here describe themselves as "a number ..." or "a whole number ...".
        if (o->get_items_expected_max() > 0 && checks.rfind("a ", 0) == 0) text += " (" + checks + ")";
        return Wrapped(text, columns_ - get_column_width());
    }

private:
    // The type's name ("INT") and what its checks describe, as the library joins them.
    static std::pair<std::string, std::string> Split(const CLI::Option* o) {
        const std::string type = o->get_type_name();
        const std::size_t colon = type.find(':');
        if (colon == std::string::npos) return {type, ""};
        return {type.substr(0, colon), type.substr(colon + 1)};
    }

    std::size_t columns_;
};

}  // namespace

CLI::Validator Seed() {
    const std::string range = "a whole number from 0 to " + std::to_string(kMaxSeed);
    return CLI::Validator(
        [=](std::string& text) {
            unsigned long long v = 0;
            const char* first = text.data();
            const char* last = first + text.size();
            if (first != last && *first == '+') ++first;
            const auto [ptr, ec] = std::from_chars(first, last, v);
            if (ec != std::errc() || ptr != last || first == last) return "must be " + range + Got(text);
            return std::string();
        },
        range);
}

CLI::Validator FolderToUse() {
    return CLI::Validator(
        [](std::string& text) {
            namespace fs = std::filesystem;
            fs::path p(text);
            // "a/b/" names the folder b, as "a/b" does.
            while (p.has_relative_path() && p.filename().empty()) p = p.parent_path();
            std::error_code ec;
            if (fs::exists(p, ec))
                return fs::is_directory(p, ec) ? std::string() : "is a file, not a folder" + Got(text);
            const fs::path parent = p.has_parent_path() ? p.parent_path() : fs::path(".");
            if (fs::is_directory(parent, ec)) return std::string();
            return "the folder " + parent.string() + " does not exist; make it first or choose another place" +
                   Got(text);
        },
        "");
}

CLI::Validator Number(double lo, double hi) {
    const std::string range = "a number from " + Shown(lo) + " to " + Shown(hi);
    return CLI::Validator(
        [=](std::string& text) {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use, so "5x" leaves end on 'x'. An
            // empty text leaves end on the terminator and needs its own test; "1e999" overflows to
            // infinity and fails isfinite.
            if (text.empty() || *end != '\0' || !std::isfinite(v)) return "must be " + range + Got(text);
            if (!(v >= lo && v <= hi)) return "must be " + range + Got(text);
            return std::string();
        },
        range);
}

CLI::Validator WholeNumber(long long lo, long long hi) {
    const std::string range = hi == kNoLimit
                                  ? "a whole number, at least " + std::to_string(lo)
                                  : "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    return CLI::Validator(
        [=](std::string& text) {
            long long v = 0;
            const char* first = text.data();
            const char* last = first + text.size();
            if (first != last && *first == '+') ++first;
            // from_chars takes a minus but no plus, hence the skipped '+' above. "3.5" stops at
            // the dot, so ptr is not last; a value too big for long long sets ec.
            const auto [ptr, ec] = std::from_chars(first, last, v);
            if (ec != std::errc() || ptr != last || first == last || v < lo || (hi != kNoLimit && v > hi))
                return "must be " + range + Got(text);
            return std::string();
        },
        range);
}

void ReadOnlyWith(const CLI::App& cli, const CLI::Option* mode, std::initializer_list<const CLI::Option*> flags) {
    for (const CLI::Option* f : flags) {
        // Both lookups create what is missing, and a repeated mode is added once. The order of the
        // calls is the order in which CheckReaders names the modes.
        std::vector<std::string>& modes = Readers()[&cli][Named(f)];
        if (std::find(modes.begin(), modes.end(), Named(mode)) == modes.end()) modes.push_back(Named(mode));
    }
}

void Harden(CLI::App& cli) {
    for (CLI::Option* o : cli.get_options()) {
        if (o->get_items_expected_max() == 0) continue;  // a switch: nothing to read
        const std::string type = o->get_type_name();
        // The validator copies number and unsignedNumber, because the option keeps it and runs it
        // during the parse, when these locals are gone.
        const bool number = IsNumberType(type);
        const bool unsignedNumber = type.rfind("UINT", 0) == 0;
        // Added after the flag's own checks, so these hold whatever those let through (a
        // library range check lets NaN pass: every comparison with it is false).
        o->check(CLI::Validator(
            [=](std::string& text) {
                if (text.empty()) return std::string("needs a value, not an empty text");
                if (number) {
                    char* end = nullptr;
                    const double v = std::strtod(text.c_str(), &end);
                    // Refuses "nan", "inf" or "1e999". Text that is not a number at all passes
                    // here and is left to the option's own conversion.
                    if (*end == '\0' && !std::isfinite(v)) return "must be a finite number" + Got(text);
                }
                // C library unsigned conversions accept a minus sign and wrap, turning "-1" into a
                // huge number, so the sign is looked for in the text itself.
                if (unsignedNumber && text.find('-') != std::string::npos)
                    return "must be a whole number, at least 0" + Got(text);
                return std::string();
            },
            ""));
    }
}

void FormatHelp(CLI::App& cli, const std::string& footer, std::size_t columns) {
    cli.formatter(std::make_shared<HelpFormatter>(columns));
    cli.footer(footer);
}

void Parse(CLI::App& cli, int argc, const char* const* argv) {
    CheckValuesGiven(cli, argc, argv);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ExtrasError&) {
        std::string words;
        for (const std::string& w : cli.remaining()) words += (words.empty() ? "" : " ") + w;
        const bool flag = !words.empty() && words.front() == '-';
        throw CLI::ValidationError((flag ? "no such flag: " : "not a flag: ") + words +
                                   "; tightlines --help lists the flags");
    }
    CheckReaders(cli);
}

void CheckValuesGiven(const CLI::App& cli, int argc, const char* const* argv) {
    auto flagNamed = [&](const std::string& arg) -> const CLI::Option* {
        // Short flags and plain words give nullptr, so "-5" can stand as a value. The lookup below
        // drops what follows '=', so "--depth=3" is found as "--depth".
        if (arg.rfind("--", 0) != 0 || arg.size() < 3) return nullptr;
        return cli.get_option_no_throw(arg.substr(0, arg.find('=')));
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") break;
        const CLI::Option* o = flagNamed(arg);
        if (!o || o->get_items_expected_max() == 0) continue;
        // "--name=" would make the parser take the next argument as the value.
        if (arg.back() == '=') throw CLI::ArgumentMismatch(Named(o) + ": needs a value, not an empty text");
        if (arg.find('=') != std::string::npos) continue;
        if (i + 1 >= argc) throw CLI::ArgumentMismatch(arg + " needs a value");
        if (const CLI::Option* next = flagNamed(argv[i + 1]))
            throw CLI::ArgumentMismatch(arg + " needs a value; it is followed by the flag " + Named(next));
        // Steps over the value, so a "--" standing as a value does not end the scan.
        ++i;
    }
}

void CheckReaders(const CLI::App& cli) {
    // The entry is taken out and erased before the checks, so it is gone even when one of them
    // throws.
    const auto relations = std::move(Readers()[&cli]);
    Readers().erase(&cli);
    for (const auto& [flag, modes] : relations) {
        const CLI::Option* f = cli.get_option_no_throw(flag);
        // A flag that was not given needs no mode, so its relation is passed over.
        if (!f || f->count() == 0) continue;
        std::string names;
        bool read = false;
        for (const std::string& m : modes) {
            const CLI::Option* o = cli.get_option_no_throw(m);
            read = read || (o && o->count() > 0);
            names += (names.empty() ? "" : " or ") + m;
        }
        // With modes --a and --b both absent, a given --f is refused as "--f is read only with --a
        // or --b; add one or leave --f out".
        if (!read)
            throw CLI::ValidationError(flag + " is read only with " + names + "; add " +
                                       (modes.size() == 1 ? "it" : "one") + " or leave " + flag + " out");
    }
}

int Exit(const CLI::App& cli, const CLI::ParseError& e) {
    // A parse that failed never reaches CheckReaders, so the modes are dropped here too.
    Readers().erase(&cli);
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help
    std::cerr << "tightlines: " << e.what() << "\n";
    return kBadFlag;
}

}  // namespace FlagRules
