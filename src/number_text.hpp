// The text of every number the program prints: six (or 1 to 17) significant
// digits in fixed or exponent form, with fixed texts for infinities and NaNs.
#pragma once

#include <complex>
#include <cstddef>
#include <string>

namespace cubic {

// The digits printed by default, and the most a double needs to read back.
constexpr int kDefaultDigits = 6;
constexpr int kMaxSignificantDigits = 17;

// "-d.dddddddddddddddde-308" with 17 digits is the longest: a sign, the
// digits, a point and a five-character exponent. "-0.000ddddddddddddddddd"
// is one shorter.
constexpr std::size_t kMaxNumberText = 1 + kMaxSignificantDigits + 1 + 5;
// "(" real "," imaginary ")".
constexpr std::size_t kMaxComplexText = 2 * kMaxNumberText + 3;

// The significant digits d0 d1 ... of a value d0.d1d2... * 10^exponent:
// 123.457 -> "123457", 6, 2.
struct DecimalDigits {
  char digit[kMaxSignificantDigits];
  int count;
  int exponent;
};

// Writes the text of value with 1 <= digits <= 17 significant digits at out,
// which has room for kMaxNumberText characters, and returns the end of the
// text. The bytes of that room past the end may be overwritten too, as the
// text is copied in at one size. No terminator is added.
char* write_number_text(char* out, double value, int digits = kDefaultDigits);
// The same text by the general way, which write_number_text takes only where
// its one product with a power of ten leaves the rounding in doubt: the 17
// digits first, by integers or the library, then those to `digits`.
char* write_number_text_seventeen_first(char* out, double value, int digits = kDefaultDigits);
// "(" + number_text(re) + "," + number_text(im) + ")" at out, which has room
// for kMaxComplexText characters.
char* write_complex_text(char* out, std::complex<double> z, int digits = kDefaultDigits);

// Writes a positive value already rounded to digits.count == digits digits in
// the form write_number_text uses: fixed for 10^-4 <= value < 10^digits, else
// "d.ddde+XXX". The exponent takes one more character per digit past three.
char* write_decimal_digits(char* out, const DecimalDigits& rounded, int digits);

std::string number_text(double value, int digits = kDefaultDigits);
std::string complex_text(std::complex<double> z, int digits = kDefaultDigits);

}  // namespace cubic
