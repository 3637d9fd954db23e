// The coefficient grammar: wide text to a double, with how much of the text
// formed the number.
#pragma once

#include <cstddef>
#include <string_view>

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

}  // namespace cubic
