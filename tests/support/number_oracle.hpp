// An independent model of the number text, for unit tests and fuzz targets:
// the expected text from a value's exact decimal expansion, the format's
// regular expression, and the read-back bound. Needs no test framework.
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "reference_layout.hpp"

namespace cubic::test {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One number of the report, in any of its forms.
inline const char* number_pattern() {
  return R"((-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?|-?[1-9](\.[0-9]*[1-9])?e[-+][0-9]{3}|-1\.#IND|-?1\.#(INF|QNAN|SNAN)))";
}

// The text of a NaN or an infinity, from its bits alone.
inline std::string special_text(std::uint64_t bits) {
  const bool negative = (bits >> 63) != 0;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (bits == 0xFFF8000000000000) {
    return "-1.#IND";
  }
  const char* body = fraction == 0 ? "1.#INF" : (fraction >> 51) != 0 ? "1.#QNAN" : "1.#SNAN";
  return (negative ? "-" : "") + std::string(body);
}

// The exact decimal expansion of a finite, nonzero |value|: no double has
// more than 767 significant digits, so printf with 780 after the point shows
// them all and rounds nothing; its decimal point, the locale's, is skipped.
// 0.1 -> "1000000000000000055511151231257827...", -1.
struct ExactDecimal {
  std::string digits;
  int exponent;
};
inline ExactDecimal exact_decimal(double value) {
  char text[800];
  std::snprintf(text, sizeof text, "%.780e", std::fabs(value));
  ExactDecimal number{"", 0};
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9') {
      number.digits += *c;
    }
  }
  number.exponent = std::atoi(c + 1);
  return number;
}

// The first `count` digits, rounded up when the next is 5 or more (half up),
// with a carry into the exponent: "99996", 0 at 4 -> "1000", 1.
inline void round_half_up(ExactDecimal& number, std::size_t count) {
  const bool up = number.digits[count] >= '5';
  number.digits.resize(count);
  if (!up) {
    return;
  }
  std::size_t i = count;
  for (; i > 0 && number.digits[i - 1] == '9'; --i) {
    number.digits[i - 1] = '0';
  }
  if (i == 0) {
    number.digits[0] = '1';
    ++number.exponent;
  } else {
    ++number.digits[i - 1];
  }
}

// The rule as written: the exact value rounded first to 17 significant
// digits, the 18th rounding the 17th half up, then those to `digits`, half up
// again, in whichever form the exponent selects.
inline std::string reference_text(ExactDecimal number, bool negative, int digits) {
  assert(digits >= 1 && digits <= 17);
  round_half_up(number, 17);
  if (digits < 17) {
    round_half_up(number, static_cast<std::size_t>(digits));
  }
  return reference_layout(negative, number.digits, number.exponent);
}

// Precondition: value finite.
inline std::string reference_text(double value, int digits = 6) {
  assert(std::isfinite(value));
  if (value == 0) {
    return std::signbit(value) ? "-0" : "0";
  }
  return reference_text(exact_decimal(value), std::signbit(value), digits);
}

// Whether text, read back, lies within half a unit of its last digit of
// value, plus half a unit of the 17th digit that the first rounding may add.
// Precondition: value finite, nonzero.
inline bool reads_back_within_half_a_unit(const std::string& text, double value, int digits = 6) {
  // Long double holds every printed text, subnormals too, to within 10^-19
  // of its value, a hundredth of a unit at 17 digits.
  const long double read = std::strtold(text.c_str(), nullptr);
  // Nudged up so that a printed power of ten never lands a decade low.
  const long double decade = std::floor(std::log10(std::fabs(read) * (1 + 1e-12L)));
  const long double unit = std::pow(10.0L, decade - (digits - 1));
  const long double first_rounding = digits < 17 ? 0.5L * std::pow(10.0L, digits - 17) : 0;
  const long double reading = 1e-9L + std::pow(10.0L, digits - 19);
  return std::fabs(read - value) <= unit * (0.5L + first_rounding + reading);
}

}  // namespace cubic::test
