// Command-line front end: decoding and reading the coefficient arguments, and
// the texts the program writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "solver.hpp"

namespace cubic {

struct NumberRead {
  double value;
  std::size_t consumed;  // characters of text that form the number, 0 if none
};

// Reads the longest prefix of text of the form
//   space* [+-] digits [separator digits] [(e|E|d|D) [+-] digits]
// with ASCII digits, at least one of them in the mantissa. Without such a
// prefix the value is +0 and nothing is consumed. Overflow gives +-inf and
// underflow to zero gives +0; the conversion is correctly rounded.
NumberRead read_number(std::wstring_view text, wchar_t separator);

// The argument from the current locale's multibyte encoding, up to its first
// byte sequence that does not decode.
std::wstring decode_argument(const char* argument);

// The first character of the current locale's decimal point, "." if it has none.
wchar_t locale_decimal_separator();

// "1x^3+-6x^2+11x+-6=0" and the lines "x0=(3,0)", "x1=(1,0)", "x2=(2,0)".
std::string report_text(double a, double b, double c, double d, const RootTriple& roots);

std::string usage_text();
std::string version_text();

}  // namespace cubic
