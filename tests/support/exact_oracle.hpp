// An independent reference for exact mode on doubles: each coefficient taken
// as the exact decimal it denotes, through the reference for typed texts
// (decimal_oracle). Slow on some inputs, so it gives up after a time limit.
#pragma once

#include <optional>
#include <string>

namespace cubic::testing {

struct OracleAnswer {
  bool every_number = false;  // all four coefficients zero
  std::string root_lines;     // "x0=(1,0)\n..." as exact mode prints them
};

// The root lines for a x^3 + b x^2 + c x + d, finite coefficients, with
// `digits` correctly rounded digits; nullopt once `seconds` have passed.
std::optional<OracleAnswer> oracle_roots(double a, double b, double c, double d, int digits,
                                         double seconds);

}  // namespace cubic::testing
