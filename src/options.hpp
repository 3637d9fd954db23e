// The command line: options first, then the coefficients or "-".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "equation.hpp"

namespace cubic {

enum class Mode {
  kEquation,    // four coefficient arguments
  kStream,      // "-": one equation per line of standard input
  kHelp,        // --help or -h
  kVersion,     // --version
  kUsageError,  // see Invocation::error
};

// What each entry of the option table does.
enum class Option { kStream, kDigits, kExact, kStrict, kHelp, kVersion };

// Where an option's word counts as the option.
enum class Place {
  kFirst,    // before the coefficients, in any order
  kInstead,  // the one argument after the options, in place of the coefficients
  kAlone,    // the one argument after the options, unless "--" ended them
};

struct OptionEntry {
  Option option;
  Place place;
  std::string_view spelling;        // "--help"
  std::string_view short_spelling;  // "-h", or empty
  std::string_view argument;        // "N" for "--digits N", or empty
  std::string_view help;            // the usage text's line, after the spellings
};

// Every option, in the order the usage text lists them.
constexpr OptionEntry kOptions[] = {
    {Option::kStream, Place::kInstead, "-", "", "",
     "read one equation a b c d per line of standard input"},
    {Option::kDigits, Place::kFirst, "--digits", "", "N",
     "print N significant digits, 1 to 17 (default 6)"},
    {Option::kExact, Place::kFirst, "--exact", "", "",
     "print the true roots, every digit correctly rounded"},
    {Option::kStrict, Place::kFirst, "--strict", "", "",
     "reject a coefficient that is not a number as a whole"},
    {Option::kHelp, Place::kAlone, "--help", "-h", "", "print this text"},
    {Option::kVersion, Place::kAlone, "--version", "", "", "print the version"},
};

struct Invocation {
  Mode mode = Mode::kEquation;
  // The options' settings; the separator is the locale's, which the caller knows.
  Settings settings;
  std::size_t first_coefficient = 0;  // index of argument a, for kEquation
  std::string error;                  // "expected four coefficients, got 2"
  // "'--bogus' is not an option; read as a coefficient", one per such word,
  // to be shown before anything else.
  std::vector<std::string> warnings;
};

// arguments excludes the program's name. Options come first, in any order:
// --exact, --strict and --digits N, and "--" ends them. --help, -h and
// --version are options only as the one argument left after them, and "-"
// is the stream only as the one argument left; any other text is a
// coefficient, so "-1" is one. Before any "--", an option's spelling among
// the coefficients, or a word that starts with "--" and a letter (most
// likely a mistyped option), is warned about, unless --strict rejects it
// anyway; where too few coefficients are left, each such word is named.
Invocation parse_invocation(const std::vector<std::wstring>& arguments);

// The text of --help, and of a usage error after its message.
std::string usage_text();

}  // namespace cubic
