// Exact mode's root lines: "x0=(re,im)" for every root of the polynomial as
// given, every part certified.
#pragma once

#include <string>

#include "exact/digits.hpp"
#include "exact/roots.hpp"

namespace cubic::exact {

// Appends one "xK=(re,im)\n" line per root to out, with 1 <= digits <= 17
// correctly rounded digits, and returns kRoots; for the other outcomes it
// appends nothing.
Outcome append_root_lines(double a, double b, double c, double d, int digits, std::string& out,
                          Search search = Search::kFromGuess);

}  // namespace cubic::exact
