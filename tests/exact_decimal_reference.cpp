// exact_decimal_reference [digits]: reads lines of four coefficient texts and
// writes the reference root lines of the cubic as typed, each text taken as
// the exact decimal it denotes, then a line "--"; "skipped" and "--" where the
// reference gave up. For bench/study, which measures the modes against it.
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "support/decimal_oracle.hpp"

int main(int argc, char** argv) {
  const int digits = argc > 1 ? std::atoi(argv[1]) : 6;
  constexpr double kSeconds = 5.0;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    std::array<cubic::testing::Decimal, 4> coefficients;
    std::string text;
    std::size_t read = 0;
    for (; read < coefficients.size() && fields >> text; ++read) {
      coefficients[read] = cubic::testing::parse_decimal(text);
    }
    if (read < coefficients.size()) {
      break;
    }
    const auto lines = cubic::testing::reference_root_lines(coefficients, digits, kSeconds);
    std::cout << (lines ? *lines : "skipped\n") << "--\n";
  }
  return 0;
}
