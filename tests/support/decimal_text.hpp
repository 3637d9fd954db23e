// An ASCII coefficient text split as the coefficient grammar reads it, for
// tests and benchmarks that give exact mode typed coefficients directly.
#pragma once

#include <string_view>

#include "exact/exact.hpp"

namespace cubic::test {

// "-12.5e3" -> negative, "12", "5", "3"; a point as the separator, and the
// text a number as a whole.
inline exact::DecimalText decimal_text(std::string_view text) {
  exact::DecimalText out;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    out.negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t exponent = text.find_first_of("eEdD");
  if (exponent != std::string_view::npos) {
    out.exponent = text.substr(exponent + 1);
    text = text.substr(0, exponent);
  }
  const std::size_t point = text.find('.');
  out.integer_digits = text.substr(0, point);
  if (point != std::string_view::npos) {
    out.fraction_digits = text.substr(point + 1);
  }
  return out;
}

}  // namespace cubic::test
