// The text of every number the program prints: six significant digits in the
// shortest of fixed or exponent form, with fixed texts for infinities and NaNs.
#pragma once

#include <complex>
#include <cstddef>
#include <string>

namespace cubic {

// "-1.23457e-308": a sign, six digits, a point, "e", a sign and three digits.
constexpr std::size_t kMaxNumberText = 13;
// "(" real "," imaginary ")".
constexpr std::size_t kMaxComplexText = 2 * kMaxNumberText + 3;

// Writes the text of value at out, which has room for kMaxNumberText
// characters, and returns the end of what it wrote. No terminator is added.
char* write_number_text(char* out, double value);
// "(" + number_text(re) + "," + number_text(im) + ")" at out, which has room
// for kMaxComplexText characters.
char* write_complex_text(char* out, std::complex<double> z);

std::string number_text(double value);
std::string complex_text(std::complex<double> z);

}  // namespace cubic
