// An independent model of the number text, for unit tests and fuzz targets:
// the expected text from printf's 17 digits, the format's regular expression,
// and the read-back bound. Needs no test framework.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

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

// Precondition: value finite. "%.16e" gives 17 correctly rounded digits;
// those are rounded half up to `digits` and laid out in whichever form the
// exponent selects.
inline std::string reference_text(double value, int digits = 6) {
  if (value == 0) {
    return std::signbit(value) ? "-0" : "0";
  }
  char exact[40];
  std::snprintf(exact, sizeof exact, "%.16e", std::fabs(value));
  const std::string all = std::string(1, exact[0]) + std::string(exact + 2, 16);
  int exponent = std::atoi(std::strchr(exact, 'e') + 1);
  const auto count = static_cast<std::size_t>(digits);
  std::string kept = all.substr(0, count);
  if (count < all.size() && all[count] >= '5') {
    std::size_t i = count;
    for (; i > 0 && kept[i - 1] == '9'; --i) {
      kept[i - 1] = '0';
    }
    if (i == 0) {
      kept = "1" + std::string(count - 1, '0');
      ++exponent;
    } else {
      ++kept[i - 1];
    }
  }
  const bool exponent_form = exponent < -4 || exponent >= digits;
  std::string text;
  if (exponent_form) {
    text = kept.substr(0, 1) + "." + kept.substr(1);
  } else if (exponent < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + kept;
  } else {
    const std::size_t integer = static_cast<std::size_t>(exponent) + 1;
    text = kept.substr(0, integer) + "." + kept.substr(integer);
  }
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }
  if (exponent_form) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text += suffix;
  }
  return (std::signbit(value) ? "-" : "") + text;
}

// Whether text, read back, lies within half a unit of its last digit of
// value (plus the 17-digit step). Precondition: value finite, nonzero.
inline bool reads_back_within_half_a_unit(const std::string& text, double value, int digits = 6) {
  // Long double holds every printed text closely enough, subnormals too.
  const long double read = std::strtold(text.c_str(), nullptr);
  // Nudged up so that a printed power of ten never lands a decade low.
  const long double decade = std::floor(std::log10(std::fabs(read) * (1 + 1e-12L)));
  const long double unit = std::pow(10.0L, decade - (digits - 1));
  return std::fabs(read - value) <= unit * (0.5L + 1e-9L);
}

}  // namespace cubic::test
