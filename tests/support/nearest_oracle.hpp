// The reference for exact roots as doubles: the integer polynomial factored
// with FLINT, each rational part rounded exactly, and the others from Arb's
// isolating root balls, the precision doubled until both ends of a ball round
// to the same double. Shares no code with the program.
#pragma once

#include <array>
#include <complex>
#include <optional>

#include "decimal_oracle.hpp"

namespace cubic::testing {

struct NearestAnswer {
  int degree = -1;  // -1: all four coefficients zero
  // The first `degree`: the real roots ascending, then the pair, +im first.
  std::array<std::complex<double>, 3> roots{};
};

// The nearest doubles to the roots of a x^3 + b x^2 + c x + d, the decimals
// exact; nullopt where `seconds` pass before every part is decided.
std::optional<NearestAnswer> reference_nearest(const std::array<Decimal, 4>& coefficients,
                                               double seconds);

// The same for doubles taken as exact rationals.
std::optional<NearestAnswer> reference_nearest(const std::array<double, 4>& coefficients,
                                               double seconds);

// The double nearest to num / den (den != 0), ties to even, an infinity at or
// beyond 2^1024 - 2^970, the sign kept on zero: exact integer arithmetic.
double nearest_of_rational(const char* num, const char* den);

}  // namespace cubic::testing
