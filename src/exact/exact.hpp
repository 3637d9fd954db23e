// Exact mode's face: the certified roots of an equation as values, from its
// coefficients as typed or from doubles. No big-integer header comes in here,
// and no text goes out: report.* writes the lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "number_text.hpp"
#include "outcome.hpp"

namespace cubic::exact {

// The most significant digits and the largest decimal exponent (of d.ddd *
// 10^E) of a coefficient: exact arithmetic beyond them is out of reach
// within the time a report may take (bench/README.md).
constexpr int kMaxDigits = 1000;
constexpr int kMaxExponent = 400;

// A coefficient as typed, in ASCII: "-12.50e-3" is negative, "12", "50",
// "-3". The exponent is an optional sign and digits, empty if none.
struct DecimalText {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  std::string_view exponent;
};

// A value rounded to N significant digits, every digit certified: the sign
// and digits.count == N digits, or digits.count == 0 for exactly zero (a
// negative zero is a coefficient typed as "-0").
struct DecimalPart {
  bool negative = false;
  DecimalDigits digits{};

  bool is_zero() const { return digits.count == 0; }
  // Whether the rounded value reads as no finite double: it is at least
  // DBL_MAX + half a unit in its last place, 2^1024 - 2^970.
  bool beyond_double_range() const;
};

struct DecimalRoot {
  DecimalPart real;
  DecimalPart imag;
};

// The roots of one equation at N digits: degree of them (0 to 3), the real
// ones ascending, then a complex pair, the one with the positive imaginary
// part first; each as often as its multiplicity.
struct DecimalRoots {
  Outcome outcome = Outcome::kAnswered;  // or kEveryNumberIsARoot, kNotFinite or a cap
  int degree = 0;
  std::array<DecimalRoot, 3> roots{};
};

// Typed coefficients: their exact values at N digits for the equation line,
// and the roots. Beyond a cap (roots.outcome) both are left empty.
struct DecimalEquation {
  std::array<DecimalPart, 4> coefficients{};
  DecimalRoots roots;
};

// Precondition: 1 <= digits <= 17. kAnswered or kEveryNumberIsARoot, or
// kTooManyDigits or kExponentTooLarge for a text beyond the caps.
DecimalEquation decimal_equation(const DecimalText (&coefficients)[4], int digits);

// The roots of the polynomial whose coefficients are the doubles as exact
// rationals: kAnswered, kEveryNumberIsARoot, or kNotFinite.
DecimalRoots decimal_roots(double a, double b, double c, double d, int digits);

// A value's decimal written out in full: digits without leading or trailing
// zeros ("" for zero) times 10^power. 0.375 -> "375", -3.
struct FullDecimal {
  bool negative = false;
  std::string digits;
  std::int64_t power = 0;
};

// Whether exact mode takes a coefficient of this value: its digits and its
// exponent (of d.ddd * 10^E) within the caps.
bool within_caps(const FullDecimal& value);

// Every digit of a finite double: 5e-324 has 751 of them.
FullDecimal full_decimal(double value);
// Precondition: text's digits are ASCII digits. Its value, as typed.
FullDecimal full_decimal(const DecimalText& text);

}  // namespace cubic::exact
