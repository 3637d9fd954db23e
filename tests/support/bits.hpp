// Doubles compared by their bits, so that -0 differs from +0.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "binary64.hpp"

namespace cubic::test {

using binary64::bits_of;
using binary64::from_bits;

inline ::testing::AssertionResult same_bits(double expected, double actual) {
  if (bits_of(expected) == bits_of(actual)) {
    return ::testing::AssertionSuccess();
  }
  char text[128];
  std::snprintf(text, sizeof text, "expected %a (0x%016llx), got %a (0x%016llx)", expected,
                static_cast<unsigned long long>(bits_of(expected)), actual,
                static_cast<unsigned long long>(bits_of(actual)));
  return ::testing::AssertionFailure() << text;
}

inline ::testing::AssertionResult same_bits(std::complex<double> expected,
                                            std::complex<double> actual) {
  auto real = same_bits(expected.real(), actual.real());
  auto imag = same_bits(expected.imag(), actual.imag());
  if (real && imag) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "real: " << real.message() << "; imag: " << imag.message();
}

// Bits for numbers; for NaNs only NaN-ness, since which NaN an operation on
// two NaNs keeps depends on the order the compiler picks for its operands.
inline ::testing::AssertionResult same_value(std::complex<double> expected,
                                             std::complex<double> actual) {
  const auto part = [](double x, double y) {
    return (std::isnan(x) && std::isnan(y)) || bits_of(x) == bits_of(y);
  };
  if (part(expected.real(), actual.real()) && part(expected.imag(), actual.imag())) {
    return ::testing::AssertionSuccess();
  }
  return same_bits(expected, actual);
}

}  // namespace cubic::test
