// Certified decimal digits of an exactly known value, correctly rounded.
#pragma once

#include "exact/exact.hpp"
#include "exact/quantity.hpp"

namespace cubic::exact {

// How the digit search starts.
enum class Search {
  kFromGuess,  // at the quantity's guess: a few exact comparisons
  kBisection,  // from bounds on every value, ignoring the guess (for tests)
};

// The value rounded to 1 <= digits <= 17 significant digits, a tie away from
// zero: no digits for exactly zero, -141421e0 for -1.41421, 15e631 for
// 1.5e+631. Every digit is decided by exact comparisons; the guess only
// decides how many are needed.
DecimalPart certified_decimal(const Quantity& value, int digits,
                              Search search = Search::kFromGuess);

}  // namespace cubic::exact
