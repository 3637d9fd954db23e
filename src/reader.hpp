// The coefficient grammar: text to a double, with how much of the text formed
// the number. Wide text and plain ASCII bytes go through the same grammar.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "number_text.hpp"

namespace cubic {

struct NumberRead {
  double value;
  std::size_t consumed;  // characters of text that form the number, 0 if none
};

// Where the parts of a number lie in its text, as [begin, end) offsets:
// " -12.5e+3" -> negative, integer [2, 4), fraction [5, 6), exponent [7, 9)
// (the exponent's sign and digits, after its letter), consumed 9. A part
// that is absent is empty; consumed is 0 when the text holds no number.
struct NumberSpans {
  bool negative = false;
  std::size_t integer_begin = 0;
  std::size_t integer_end = 0;
  std::size_t fraction_begin = 0;
  std::size_t fraction_end = 0;
  std::size_t exponent_begin = 0;
  std::size_t exponent_end = 0;
  std::size_t consumed = 0;
};

// Finds the longest prefix of text of the form
//   space* [+-] digits [separator digits] [(e|E|d|D) [+-] digits]
// with ASCII digits, at least one of them in the mantissa. Bytes are read as
// the code points below 0x100 they stand for, so only ASCII text belongs here.
NumberSpans scan_number(std::wstring_view text, wchar_t separator);
NumberSpans scan_number(std::string_view text, wchar_t separator);

// The double nearest to the decimal d0.d1d2... * 10^exponent of digits
// (1 to 17 of them), negated where negative: as read_number reads its text,
// infinite beyond the range and +0 where it underflows.
double nearest_double(bool negative, const DecimalDigits& digits);

// The value of an exponent's span, an optional sign and ASCII digits, as the
// conversion takes it: "-12" -> -12, "" -> 0, saturated far beyond any
// exponent that changes a double or meets exact mode's caps.
std::int64_t exponent_value(std::string_view text);

// The white space that the grammar skips before a number: L" \t-1" -> 2.
std::size_t leading_space(std::wstring_view text);

// The number that scan_number finds, converted: without one the value is +0
// and nothing is consumed. Overflow gives +-inf and underflow to zero gives
// +0; the conversion is correctly rounded.
NumberRead read_number(std::wstring_view text, wchar_t separator);
NumberRead read_number(std::string_view text, wchar_t separator);

}  // namespace cubic
