// Exact mode's lines, for its face and for tests that choose the search.
#pragma once

#include <string>

#include "exact/digits.hpp"
#include "exact/exact.hpp"
#include "exact/roots.hpp"

namespace cubic::exact {

// The root lines of the roots found, every part certified by `search`.
void append_found_roots(const Roots& found, int digits, Search search, std::string& out);

// append_root_lines with the search chosen.
Outcome append_root_lines(double a, double b, double c, double d, int digits, std::string& out,
                          Search search);

// The polynomial of four coefficient texts, common factor 10^k, or the cap
// that one of them exceeds.
struct TypedPolynomial {
  Outcome outcome = Outcome::kRoots;
  Polynomial coefficients;
  // Each coefficient exactly, num / den with den a power of ten.
  Rational exact[4];
  bool negative_zero[4] = {};  // "-0" and "-0.00" keep their sign in the line
};
TypedPolynomial typed_polynomial(const DecimalText (&coefficients)[4]);

}  // namespace cubic::exact
