// The command line: options first, then the coefficients or "-".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "number_text.hpp"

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
  int digits = kDefaultDigits;
  bool strict = false;
  bool exact = false;
  std::size_t first_coefficient = 0;  // index of argument a, for kEquation
  std::string error;                  // "expected four coefficients, got 2"
};

// arguments excludes the program's name. Options come first, in any order:
// --exact, --strict and --digits N. --help, -h and --version are options only as the
// one argument left after them, and "-" is the stream only as the one
// argument left; any other text is a coefficient, so "-1" is one.
Invocation parse_invocation(const std::vector<std::wstring>& arguments);

}  // namespace cubic
