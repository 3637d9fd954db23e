// Arbitrary 64-bit patterns through number_text, against a reference built
// from printf's 17 digits and the special texts chosen by the bits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "check.hpp"
#include "number_text.hpp"

namespace {

std::string special_text(std::uint64_t bits) {
  const bool negative = (bits >> 63) != 0;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (bits == 0xFFF8000000000000) {
    return "-1.#IND";
  }
  const char* body = fraction == 0 ? "1.#INF" : (fraction >> 51) != 0 ? "1.#QNAN" : "1.#SNAN";
  return (negative ? "-" : "") + std::string(body);
}

// "%.16e" gives 17 correctly rounded digits; round those half up to six and
// lay them out in whichever form the exponent selects.
std::string reference_text(double value) {
  char exact[40];
  std::snprintf(exact, sizeof exact, "%.16e", std::fabs(value));
  std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 16);
  int exponent = std::atoi(std::strchr(exact, 'e') + 1);
  std::string six = digits.substr(0, 6);
  if (digits[6] >= '5') {
    int i = 5;
    for (; i >= 0 && six[static_cast<std::size_t>(i)] == '9'; --i) {
      six[static_cast<std::size_t>(i)] = '0';
    }
    if (i < 0) {
      six = "100000";
      ++exponent;
    } else {
      ++six[static_cast<std::size_t>(i)];
    }
  }
  std::string text;
  if (exponent < -4 || exponent >= 6) {
    text = six.substr(0, 1) + "." + six.substr(1);
  } else if (exponent < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + six;
  } else {
    const std::size_t integer = static_cast<std::size_t>(exponent) + 1;
    text = six.substr(0, integer) + "." + six.substr(integer);
  }
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }
  if (exponent < -4 || exponent >= 6) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text += suffix;
  }
  return (std::signbit(value) ? "-" : "") + text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);

  const std::string text = cubic::number_text(value);
  cubic::fuzz::check(text.size() <= cubic::kMaxNumberText, "text fits its bound", text);
  if (!std::isfinite(value)) {
    cubic::fuzz::check(text == special_text(bits), "special text by bit pattern", text);
    return 0;
  }
  if (value == 0) {
    cubic::fuzz::check(text == (std::signbit(value) ? "-0" : "0"), "signed zero", text);
    return 0;
  }
  cubic::fuzz::check(text == reference_text(value), "matches the reference",
                     text + " vs " + reference_text(value));
  // Reads back within half a unit in the sixth digit (plus the 17-digit step).
  const long double read = std::strtold(text.c_str(), nullptr);
  // Nudged up so that a printed power of ten never lands a decade low.
  const long double decade = std::floor(std::log10(std::fabs(read) * (1 + 1e-12L)));
  const long double unit = std::pow(10.0L, decade - 5);
  cubic::fuzz::check(std::fabs(read - value) <= unit * (0.5L + 1e-9L), "reads back", text);
  return 0;
}
