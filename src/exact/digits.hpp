// Certified decimal digits: the text of an exactly known value, correctly
// rounded, in the layout of the default number text.
#pragma once

#include <string>

#include "exact/quantity.hpp"

namespace cubic::exact {

// How the digit search starts.
enum class Search {
  kFromGuess,  // at the quantity's guess: a few exact comparisons
  kBisection,  // from bounds on every value, ignoring the guess (for tests)
};

// The value rounded to 1 <= digits <= 17 significant digits, a tie away from
// zero: "0" for exactly zero, "-1.41421", "1.5e+631". Every digit is decided
// by exact comparisons; the guess only decides how many are needed.
std::string certified_text(const Quantity& value, int digits, Search search = Search::kFromGuess);

}  // namespace cubic::exact
