// FlagRules: the rules every command-line flag keeps, in one place, so a flag added later keeps
// them too. A flag that takes a value refuses an empty one, and one that is really the next flag
// (its own value left out); a number refuses NaN and infinity, an unsigned one a minus sign. The
// number checks here print their range as a person writes it. A flag read only by some modes
// (the built-in player's) is refused when none of them is given. A bad flag exits with 2.
#pragma once

#include <CLI/CLI.hpp>
#include <initializer_list>
#include <string>

namespace FlagRules {

constexpr int kBadFlag = 2;

// The groups of --help, in the order they are shown.
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kBuiltInPlayer = "Built-in player";
inline constexpr const char* kDevelopment = "Development";
// The built-in player was asked for a location or mission the menu shows locked.
constexpr int kLockedChoice = 3;
// For WholeNumber: no upper end ("at least lo").
constexpr long long kNoLimit = -1;

// The largest seed: every value of the generator's 64-bit state.
constexpr unsigned long long kMaxSeed = 18446744073709551615ull;

// "a number from lo to hi"; refuses what is not a number, NaN and infinity.
CLI::Validator Number(double lo, double hi);
// "a whole number from lo to hi" (or "at least lo"); refuses fractions and what does not fit.
CLI::Validator WholeNumber(long long lo, long long hi = kNoLimit);

// "a whole number from 0 to 18446744073709551615": a seed, refused past the top rather than clamped
// (every clamped seed would play the same game).
CLI::Validator Seed();
// A folder that exists, or a new one inside a folder that does: a mistyped parent path is refused
// instead of being made folder by folder.
CLI::Validator FolderToUse();

// `flags` of `cli` are read only with `mode` (a flag or an option); a flag may be read by several
// modes, each naming it in a call of its own.
void ReadOnlyWith(const CLI::App& cli, const CLI::Option* mode, std::initializer_list<const CLI::Option*> flags);

// Call once every flag is added: puts the common checks on each flag that takes a value.
void Harden(CLI::App& cli);
// The help as a person reads it: flags under the group each was put in (CLI::Option::group), in
// the order the groups first appear, descriptions wrapped within `columns`; `footer` after them.
void FormatHelp(CLI::App& cli, const std::string& footer, std::size_t columns = 100);

// CheckValuesGiven, the parse and CheckReaders in turn; a word that is no flag of `cli` is
// refused in the game's own words, pointing to --help.
void Parse(CLI::App& cli, int argc, const char* const* argv);

// Before parsing: a flag whose value is left out would take the next flag as its value.
void CheckValuesGiven(const CLI::App& cli, int argc, const char* const* argv);
// After parsing: flags given without any mode that reads them. Forgets the modes of `cli`.
void CheckReaders(const CLI::App& cli);

// Prints the error as one line and gives the exit code: 0 for --help, kBadFlag otherwise.
// Forgets the modes of `cli`.
int Exit(const CLI::App& cli, const CLI::ParseError& e);

}  // namespace FlagRules
