/*
 * Runs command lines through the flag rules and compares the one-line errors that come back. Line
 * declares a small set of flags, some with a CLI11 check and some with none, and its Parse goes
 * through the same three stages for each case: values present, parsing, then flags that need
 * another flag. The second test calls the number checks directly, without a command line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/FlagRules.h"

namespace {

// A command line as a later flag would be added to it, with the library's own checks or none.
struct Line {
    // The options registered in the constructor write into the fields of this same object, so a
    // Line has to stay where it was built.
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
        cli.add_option("--seed", seed);
        cli.add_option("--count", count)->check(FlagRules::WholeNumber(1, 10));
        cli.add_option("--name", name);
        auto* m = cli.add_flag("--mode", mode);
        auto* o = cli.add_flag("--other", other);
        auto* e = cli.add_flag("--extra", extra);
        // Two calls for the same flag widen the choice: --extra is accepted with either --mode or
        // --other and refused when both are absent.
        FlagRules::ReadOnlyWith(cli, m, {e});
        FlagRules::ReadOnlyWith(cli, o, {e});
        // Comes after the options are declared, so that it can cover them. --seed and --name have
        // no check of their own, yet -1 and an empty text are refused.
        FlagRules::Harden(cli);
    }
    // The first line of the error, or "" when the flags are accepted.
    std::string Parse(std::vector<std::string> args) {
        // Element 0 of argv is the program name, not a flag. It goes in before the pointers are
        // taken, because an insert can move the strings.
        args.insert(args.begin(), "tightlines");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        try {
            // The order matters: missing values are looked for in the raw arguments, since parsing
            // could take the next flag as the value, and the readers are checked after parsing,
            // when it is known which flags were given.
            FlagRules::CheckValuesGiven(cli, static_cast<int>(argv.size()), argv.data());
            cli.parse(static_cast<int>(argv.size()), argv.data());
            FlagRules::CheckReaders(cli);
        } catch (const CLI::ParseError& e) {
            return e.what();
        }
        return "";
    }
};

// The common rules hold for every flag that takes a value, whatever check it was added with.
TEST(FlagRules, EveryFlagRefusesWhatNoFlagShouldTake) {
    // A value may begin with a dash if it is no known flag: "--name -x" is accepted, but "--name
    // --ratio" is refused because --ratio is declared.
    const struct {
        std::vector<std::string> args;
        std::string error;  // the start of the line; "" when accepted
    } cases[] = {
        {{"--ratio", "nan"}, "--ratio: must be a finite number (got 'nan')"},
        {{"--balance", "inf"}, "--balance: "},
        {{"--balance", "NaN"}, "--balance: must be a finite number (got 'NaN')"},
        {{"--seed", "-1"}, "--seed: must be a whole number, at least 0 (got '-1')"},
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
        // Every text starts with the empty text, so the prefix test would pass on any error;
        // accepted lines need an exact comparison.
        if (c.error.empty())
            EXPECT_EQ(error, "") << c.args[0];
        else
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.args[0] << " gave: " << error;
    }
}

TEST(FlagRules, NumbersAreReadAsAPersonWritesThem) {
    // Where whole is true the range is 1 to 10, otherwise 0 to 1. "05" counts as 5, "1e1" is
    // refused although it equals ten, and "1e999" is refused because it overflows.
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
        std::string text = c.text;
        const std::string error = c.whole ? FlagRules::WholeNumber(1, 10)(text) : FlagRules::Number(0, 1)(text);
        // An empty result means the check accepted the text.
        EXPECT_EQ(error.empty(), c.ok) << "'" << c.text << "': " << error;
    }
}

}  // namespace
