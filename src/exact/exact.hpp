// Exact mode's face: the certified root lines of an equation, from its
// coefficients as typed or from doubles. No big-integer header comes in here.
#pragma once

#include <string>
#include <string_view>

namespace cubic::exact {

enum class Outcome {
  kRoots,             // the polynomial's roots, as many as its degree
  kEveryNumber,       // all four coefficients are zero
  kNotFinite,         // doubles only: a coefficient is infinite or NaN
  kTooManyDigits,     // texts only: more than kMaxDigits significant digits
  kExponentTooLarge,  // texts only: a decimal exponent beyond +-kMaxExponent
};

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

// Appends the equation line of the exact coefficients, rounded to 1 <= digits
// <= 17 digits ("0x^3+0x^2+1x+-0.1=0"), and one root line per root; returns
// kRoots. kEveryNumber appends the equation line alone; the caps append
// nothing.
Outcome append_exact_report(const DecimalText (&coefficients)[4], int digits, std::string& out);

// Appends one "xK=(re,im)\n" line per root of the polynomial whose
// coefficients are the doubles as exact rationals, and returns kRoots; for
// the other outcomes it appends nothing.
Outcome append_root_lines(double a, double b, double c, double d, int digits, std::string& out);

}  // namespace cubic::exact
