// Exact roots as doubles: each part of each root the double nearest its true
// value, ties to even, decided by exact comparisons at the midpoints between
// neighbouring doubles.
#pragma once

#include <array>
#include <complex>

#include "exact/exact.hpp"
#include "exact/quantity.hpp"

namespace cubic::exact {

struct NearestRoots {
  Outcome outcome = Outcome::kAnswered;
  // The polynomial's degree, 3 to 0; -1 where every number is a root (and
  // for the other outcomes, which have no roots to give).
  int degree = 0;
  // The first `degree` are the roots in exact mode's order (the real ones
  // ascending, then the pair, the positive imaginary part first); the rest NaN.
  std::array<std::complex<double>, 3> roots;
  // A part at or beyond the midpoint between DBL_MAX and 2^1024: an infinity.
  std::array<bool, 3> beyond_range{};
};

// The coefficients are the doubles as exact rationals; kNotFinite where one
// is infinite or NaN.
NearestRoots nearest_roots(double a, double b, double c, double d);
// The coefficients as typed, under exact mode's caps.
NearestRoots nearest_roots(const DecimalText (&texts)[4]);

// The double nearest to the value, ties to even: an infinity at or beyond
// 2^1024 - 2^970 (the midpoint above DBL_MAX), -0 for a negative value that
// rounds to zero, +0 for exactly zero.
double nearest_double(const Quantity& value);

}  // namespace cubic::exact
