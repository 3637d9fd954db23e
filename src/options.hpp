// The command line: options first, then the coefficients or "-".
#pragma once

#include <cstddef>
#include <string>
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

struct Invocation {
  Mode mode = Mode::kEquation;
  // The options' settings; the separator is the locale's, which the caller knows.
  Settings settings;
  std::size_t first_coefficient = 0;  // index of argument a, for kEquation
  std::string error;                  // "expected four coefficients, got 2"
  // "'--bogus' is not an option; read as a coefficient", one per such word.
  std::vector<std::string> warnings;
};

// arguments excludes the program's name. Options come first, in any order:
// --exact, --strict and --digits N, and "--" ends them. --help, -h and
// --version are options only as the one argument left after them, and "-"
// is the stream only as the one argument left; any other text is a
// coefficient, so "-1" is one. A coefficient that starts with "--" and a
// letter, before any "--", is almost surely a mistyped option: it is warned
// about, unless --strict rejects it anyway.
Invocation parse_invocation(const std::vector<std::wstring>& arguments);

}  // namespace cubic
