#include "exact_oracle.hpp"

#include <array>

#include "decimal_oracle.hpp"

namespace cubic::testing {

// Each double is the exact decimal it denotes, so the reference for typed
// texts serves: 0.1 is 0.1000000000000000055511151231257827021181583404541015625.
std::optional<OracleAnswer> oracle_roots(double a, double b, double c, double d, int digits,
                                         double seconds) {
  OracleAnswer answer;
  if (a == 0 && b == 0 && c == 0 && d == 0) {
    answer.every_number = true;
    return answer;
  }
  const std::array<Decimal, 4> coefficients = {exact_decimal(a), exact_decimal(b), exact_decimal(c),
                                               exact_decimal(d)};
  const std::optional<std::string> lines = reference_root_lines(coefficients, digits, seconds);
  if (!lines) {
    return std::nullopt;
  }
  answer.root_lines = *lines;
  return answer;
}

}  // namespace cubic::testing
