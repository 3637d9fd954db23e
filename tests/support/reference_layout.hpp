// The layout of a rounded number, written out apart from the program for the
// tests' reference formatters: fixed from 10^-4 to below 10^digits, else
// d.ddde+XXX with at least three exponent digits; zeros after the point are
// dropped, and the point if nothing follows it. Needs no test framework.
#pragma once

#include <cassert>
#include <cstddef>
#include <string>

namespace cubic::test {

// Zeros after the point, and then a bare point, dropped: "1.500" -> "1.5",
// "100." -> "100". Precondition: text holds a point.
inline std::string without_trailing_zeros(std::string text) {
  assert(text.find('.') != std::string::npos);
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }
  return text;
}

// The value digits[0].digits[1]... * 10^exponent, its digits already rounded
// to as many as are printed: "123457", 2 -> "123.457"; "150000", -3 ->
// "0.0015"; "100000", 6 -> "1e+006"; "494066", -324 -> "4.94066e-324".
// Precondition: digits is not empty and starts with a nonzero digit.
inline std::string reference_layout(bool negative, const std::string& digits, long exponent) {
  assert(!digits.empty() && digits[0] >= '1' && digits[0] <= '9');
  const std::string sign = negative ? "-" : "";
  const auto count = static_cast<long>(digits.size());
  if (exponent >= -4 && exponent < count) {
    if (exponent < 0) {
      const std::string zeros(static_cast<std::size_t>(-exponent - 1), '0');
      return sign + without_trailing_zeros("0." + zeros + digits);
    }
    const auto integer = static_cast<std::size_t>(exponent + 1);
    return sign + without_trailing_zeros(digits.substr(0, integer) + "." + digits.substr(integer));
  }
  std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
  power.insert(0, power.size() < 3 ? 3 - power.size() : 0, '0');
  return sign + without_trailing_zeros(digits.substr(0, 1) + "." + digits.substr(1)) + "e" +
         (exponent < 0 ? "-" : "+") + power;
}

}  // namespace cubic::test
