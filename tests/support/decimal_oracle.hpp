// The reference for exact mode on coefficients as typed: its own reader of
// decimal texts, the integer polynomial built and factored with FLINT, and
// each factor's roots by closed forms in Arb's ball arithmetic, the precision
// doubled until every part lies in one decimal cell. Shares no code with the
// program.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cubic::testing {

// An exact decimal: (-1)^negative * digits * 10^exponent. digits has no
// leading zeros and is empty for zero; negative keeps the sign of "-0".
struct Decimal {
  bool negative = false;
  std::string digits;
  long exponent = 0;
};

// The longest prefix of text that reads as a coefficient: blanks, a sign,
// digits with at most one separator, an e/E/d/D exponent with at least one
// digit. No such prefix reads as +0. "-1.50e2" -> {true, "15", 1}.
Decimal parse_decimal(std::string_view text, char separator = '.');

// The exact decimal of a finite double, its sign kept: 0.1 ->
// {false, "1000000000000000055511151231257827021181583404541015625", -55}.
Decimal exact_decimal(double value);

// value rounded to `digits` digits, ties away from zero, laid out by
// test::reference_layout; zero is "0" or "-0" by its sign. {false, "15", -2}
// at 1 digit -> "0.2".
std::string rounded_text(const Decimal& value, int digits);

// What `cubic --exact --digits N` writes for the four texts, all finite.
struct ExpectedReport {
  std::string out;
  std::string err;
  int status = 0;
};

// The whole report; nullopt once `seconds` have passed in the root finder.
std::optional<ExpectedReport> reference_report(const std::array<std::string, 4>& texts, int digits,
                                               double seconds, char separator = '.');

// Only the root lines, "x0=(re,im)\n..."; "" for a nonzero constant and for
// all-zero coefficients.
std::optional<std::string> reference_root_lines(const std::array<Decimal, 4>& coefficients,
                                                int digits, double seconds);

}  // namespace cubic::testing
