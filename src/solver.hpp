// Cardano's method for a*x^3 + b*x^2 + c*x + d = 0 in double complex arithmetic.
#pragma once

#include <complex>

#include "roots.hpp"

namespace cubic {

// Nonzero coefficients of magnitude 2^-kSafeExponent to 2^kSafeExponent, with
// a != 0, keep every step of the formula within the range of doubles.
constexpr int kSafeExponent = 50;

// Overwrites all three roots. No input is checked: a = 0 or non-finite
// coefficients give not-a-number roots, which are carried through as computed.
void solve_roots(double a, double b, double c, double d, RootTriple& roots);

// The cube root with the angle arg(z) / 3, from pow and atan2.
std::complex<double> principal_cube_root(std::complex<double> z);

}  // namespace cubic
