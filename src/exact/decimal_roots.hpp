// Exact mode's decimal roots, for its face and for tests that choose the
// search.
#pragma once

#include "exact/digits.hpp"
#include "exact/exact.hpp"
#include "exact/roots.hpp"

namespace cubic::exact {

// The roots found, every part certified by `search` at 1 <= digits <= 17.
DecimalRoots decimal_roots(const Roots& found, int digits, Search search);

// decimal_roots of the doubles with the search chosen.
DecimalRoots decimal_roots(double a, double b, double c, double d, int digits, Search search);

// The polynomial of four coefficient texts, common factor 10^k, or the cap
// that one of them exceeds.
struct TypedPolynomial {
  Outcome outcome = Outcome::kAnswered;
  Polynomial coefficients;
  // Each coefficient exactly, num / den with den a power of ten.
  Rational exact[4];
  bool negative_zero[4] = {};  // "-0" and "-0.00" keep their sign in the line
};
TypedPolynomial typed_polynomial(const DecimalText (&coefficients)[4]);

}  // namespace cubic::exact
