/*
 * Checks how flags are read, refused and shown in help by giving command lines and texts to the
 * rules and comparing the outcome. A small parser is set up with one flag for each kind of value,
 * hardened last, and then fed a table of argument lists, with a fresh parser for each row so that
 * no value or count carries over. Refusals are compared by the start of their message. The help is
 * checked as finished text, and the number checkers are also called directly, without a parser.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/FlagRules.h"

namespace {

// A command line as a later flag would be added to it, with the library's own checks or none.
struct Line {
    // CLI11 keeps references to the variables given to add_option and add_flag, so the parser and
    // its targets live together here, and a Line must stay where it was built.
    CLI::App cli{"test"};
    float ratio = 0.5f;
    double balance = 0;
    std::uint64_t seed = 0;
    int count = 0;
    std::string name;
    bool mode = false, other = false, extra = false;

    Line() {
        cli.add_option("--ratio", ratio)->check(CLI::Range(0.f, 1.f));
        cli.add_option("--balance", balance)->check(CLI::NonNegativeNumber);
        cli.add_option("--seed", seed)->check(FlagRules::Seed());
        cli.add_option("--dir", name)->check(FlagRules::FolderToUse());
        cli.add_option("--count", count)->check(FlagRules::WholeNumber(1, 10));
        cli.add_option("--name", name);
        auto* m = cli.add_flag("--mode", mode);
        auto* o = cli.add_flag("--other", other);
        auto* e = cli.add_flag("--extra", extra);
        // Two calls for the same flag widen its condition instead of narrowing it: --extra with
        // --other alone is accepted, and the refusal names both choices. Harden comes after every
        // flag has been added, so a new flag belongs above it.
        FlagRules::ReadOnlyWith(cli, m, {e});
        FlagRules::ReadOnlyWith(cli, o, {e});
        FlagRules::Harden(cli);
    }
    // The first line of the error, or "" when the flags are accepted.
    std::string Parse(std::vector<std::string> args) {
        // The parser expects the program's name in front, as main receives it. The insertion must
        // come before the pointers are taken, since it moves the strings that argv points into.
        args.insert(args.begin(), "tightlines");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        try {
            FlagRules::Parse(cli, static_cast<int>(argv.size()), argv.data());
        } catch (const CLI::ParseError& e) {
            return e.what();
        }
        return "";
    }
};

// The common rules hold for every flag that takes a value, whatever check it was added with.
TEST(FlagRules, EveryFlagRefusesWhatNoFlagShouldTake) {
    // The folder rows need a Unix file system with /tmp and /etc/hostname. A folder may be absent
    // as long as its direct parent exists, so /no-such-parent-folder/x/y is refused over its x.
    // The seed rows sit on the 64-bit limit: 18446744073709551615 passes and one more does not. A
    // value may begin with a single dash, as -x does for --name, but a known flag such as --ratio
    // is not swallowed as a value.
    const struct {
        std::vector<std::string> args;
        std::string error;  // the start of the line; "" when accepted
    } cases[] = {
        {{"--ratio", "nan"}, "--ratio: must be a finite number (got 'nan')"},
        {{"--balance", "inf"}, "--balance: "},
        {{"--balance", "NaN"}, "--balance: must be a finite number (got 'NaN')"},
        {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615 (got '-1')"},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "18446744073709551616"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
        {{"--frobnicate"}, "no such flag: --frobnicate; tightlines --help lists the flags"},
        {{"--ratio", "1", "stray"}, "not a flag: stray; tightlines --help lists the flags"},
        {{"--dir", "/tmp"}, ""},
        {{"--dir", "/tmp/a-folder-made-on-first-use/"}, ""},
        {{"--dir", "/no-such-parent-folder/x"}, "--dir: the folder /no-such-parent-folder does not exist"},
        {{"--dir", "/no-such-parent-folder/x/y"}, "--dir: the folder /no-such-parent-folder/x does not exist"},
        {{"--dir", "/etc/hostname"}, "--dir: is a file, not a folder"},
        {{"--name", ""}, "--name: needs a value, not an empty text"},
        {{"--name=", "--ratio", "1"}, "--name: needs a value, not an empty text"},
        {{"--name", "--ratio", "1"}, "--name needs a value; it is followed by the flag --ratio"},
        {{"--ratio"}, "--ratio needs a value"},
        {{"--count", "0"}, "--count: must be a whole number from 1 to 10 (got '0')"},
        {{"--count", "2.5"}, "--count: must be a whole number from 1 to 10 (got '2.5')"},
        {{"--extra"}, "--extra is read only with --mode or --other; add one or leave --extra out"},
        {{"--extra", "--other"}, ""},
        {{"--name", "-x", "--ratio", "0.25", "--seed", "7", "--count", "+3"}, ""},
    };
    for (const auto& c : cases) {
        Line line;
        const std::string error = line.Parse(c.args);
        // A row without an error must parse cleanly. Otherwise rfind from position 0 can match
        // only at the very start, so a row may give just the part of the message it cares about.
        if (c.error.empty())
            EXPECT_EQ(error, "") << c.args[0];
        else
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.args[0] << " gave: " << error;
    }
}

// The help is read in a terminal: each flag under its group, groups in the order they were first
// used, every line within the width, and a number's range beside its description.
TEST(FlagRules, HelpGroupsTheFlagsWithinTheWidth) {
    CLI::App cli{"test"};
    int count = 1;
    bool fast = false, loud = false;
    cli.add_flag("--fast", fast, "Go fast")->group("First");
    cli.add_option("--count", count,
                   "How many times the thing is done, a description long enough to need two lines at the width")
        ->check(FlagRules::WholeNumber(1, 10))
        ->group("Second");
    // Added after the flag of the Second group, yet expected under First, which shows that
    // grouping does not follow the order of adding. The exclamation mark makes --quiet set the
    // flag to false, and the help must show neither that mark nor {false}.
    cli.add_flag("--loud,!--quiet", loud, "Make noise")->group("First");
    FlagRules::Harden(cli);
    FlagRules::FormatHelp(cli, "Exit codes: 0", 60);
    const std::string help = cli.help();
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 60u) << line;
    const auto at = [&](const std::string& text) { return help.find(text); };
    EXPECT_LT(at("First:"), at("--fast"));
    EXPECT_LT(at("--loud,--quiet  "), at("Second:"));
    EXPECT_LT(at("Second:"), at("--count N"));
    std::string flat;  // the help with its line breaks and indents as single spaces
    // A blank is kept only after a character that is not one, so "at\n    the" becomes "at the".
    // The range text can then be found wherever the wrapping happened to break it.
    for (char c : help)
        if (!std::isspace(static_cast<unsigned char>(c)) || (!flat.empty() && flat.back() != ' '))
            flat += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    EXPECT_NE(flat.find("lines at the width (a whole number from 1 to 10)"), std::string::npos) << help;
    EXPECT_EQ(at("{false}"), std::string::npos) << help;
    // Three line breaks in a row would be two blank lines together; one between groups is the
    // limit.
    EXPECT_EQ(at("\n\n\n"), std::string::npos) << help;
    EXPECT_NE(at("Exit codes: 0"), std::string::npos);
}

// The whole column picks the checker: 1 to 10 for whole numbers, 0 to 1 for the others. Thus 1e1
// is refused for its form although its value, 10, is in range, while 05 passes as 5.
TEST(FlagRules, NumbersAreReadAsAPersonWritesThem) {
    const struct {
        std::string text;
        bool whole, ok;
    } cases[] = {
        {"0.5", false, true},     {"1", false, true},
        {"1.0001", false, false}, {"-0.1", false, false},
        {"nan", false, false},    {"1e999", false, false},
        {"", false, false},       {"0.5x", false, false},
        {"5", true, true},        {"05", true, true},
        {"11", true, false},      {"1e1", true, false},
        {"abc", true, false},     {"99999999999999999999", true, false},
    };
    for (const auto& c : cases) {
        // The checker works on a copy, so the message below prints the text as the table has it.
        std::string text = c.text;
        const std::string error = c.whole ? FlagRules::WholeNumber(1, 10)(text) : FlagRules::Number(0, 1)(text);
        EXPECT_EQ(error.empty(), c.ok) << "'" << c.text << "': " << error;
    }
}

}  // namespace
