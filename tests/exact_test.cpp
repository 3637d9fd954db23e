/*
 * Pins the printed text of exact mode, from single numbers up to whole reports. The first tests
 * hand rationals and square roots to certified_text, and the later ones send coefficients, as
 * doubles or as typed text, through the solver and compare the root lines as strings. A recurring
 * check runs one input twice, from a floating-point guess and by bisection, because a guess may
 * steer the search but must not change a digit. An outcome other than kAnswered becomes "outcome
 * N", so a string comparison covers refusals as well. Random cases use fixed seeds, and no state
 * passes from one test to another.
 */
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "equation.hpp"
#include "exact/decimal_roots.hpp"
#include "exact/digits.hpp"
#include "support/decimal_text.hpp"
#include "support/exact_lines.hpp"
#include "support/guess.hpp"
#include "support/study_sets.hpp"

namespace cubic::exact {
namespace {

using test::certified_text;

// The exact value of a double, as a rational.
Rational exactly(double value) {
  // The value must be finite, since an infinity or a NaN has no integer form for the cast below.
  // Zero works: it becomes 0 over 2^53.
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  // A double has at most 53 significant bits, so the fraction times 2^53 is a whole number and the
  // cast drops nothing. Subnormals pass too, as frexp normalises them first.
  Rational r{Integer(static_cast<long long>(std::ldexp(fraction, 53))), Integer(1)};
  exponent -= 53;
  // The power of two left over goes into the numerator or the denominator, so both stay integers.
  // For 1.0, frexp gives 0.5 and exponent 1, hence 2^52 over 2^52: the value is exact, but this
  // function does not reduce it.
  if (exponent >= 0) {
    r.num <<= exponent;
  } else {
    r.den <<= -exponent;
  }
  return r;
}

// The value is written as numerator and denominator, not necessarily in lowest terms, and text is
// what must be printed at that many significant digits.
struct TextCase {
  Rational value;
  int digits;
  const char* text;
};

// Each row is searched twice, with the default search and with bisection, so a wrong digit in
// either one shows up, and the second message says "bisected".
void expect_texts(const std::vector<TextCase>& cases) {
  for (const TextCase& row : cases) {
    const RationalQuantity quantity(row.value);
    EXPECT_EQ(row.text, certified_text(quantity, row.digits))
        << row.value.num << "/" << row.value.den << " to " << row.digits;
    EXPECT_EQ(row.text, certified_text(quantity, row.digits, Search::kBisection))
        << row.value.num << "/" << row.value.den << " to " << row.digits << ", bisected";
  }
}

// Half to even would fail here: 1.015625 lies midway between 1.01562 and 1.01563 and would go to
// the even 1.01562, and 0.25 would give 0.2. The sign must not matter, so the negative rows mirror
// the positive ones. 2^70 is no tie; it fixes the exponent's form, padded to three digits.
TEST(CertifiedText, ExactTiesGoAwayFromZero) {
  expect_texts({
      {{1015625, integer_power_of_ten(6)}, 6, "1.01563"},
      {{-1015625, integer_power_of_ten(6)}, 6, "-1.01563"},
      {{1, 512}, 6, "0.00195313"},  // 0.001953125
      {{1, 4}, 1, "0.3"},
      {{-1, 4}, 1, "-0.3"},
      {{19, 20}, 1, "1"},                          // 0.95
      {{Integer(1) << 70, 1}, 6, "1.18059e+021"},  // 1180591620717411303424
  });
}

// Rounding can add a digit in front, and the notation must follow the rounded value, not the
// original one. 9.9999995e-5 rounds to 1e-4, which prints in fixed form as 0.0001, while
// 9.999994999e-5 stays below the tie and keeps its exponent. 99.99995 is a tie between 99.9999 and
// 100, and 99.999949 falls just short of it.
TEST(CertifiedText, CarriesIntoTheNextPowerOfTen) {
  expect_texts({
      {{1999999, 2}, 6, "1e+006"},                     // 999999.5
      {{9999995, integer_power_of_ten(5)}, 6, "100"},  // 99.99995, below 100 the cells are finer
      {{99999949, integer_power_of_ten(6)}, 6, "99.9999"},  // 99.999949
      {{99999995, integer_power_of_ten(12)}, 6, "0.0001"},  // 9.9999995e-5
      {{9999994999, integer_power_of_ten(14)}, 6, "9.99999e-005"},
      {{999999999999999995, integer_power_of_ten(18)}, 17, "1"},
  });
}

// Rows built with exactly() start from the binary value and not from the decimal in the source.
// The double written 297.0505 lies just below that tie, so six digits give 297.050, printed
// without its last zero.
TEST(CertifiedText, DoublesPrintTheirExactValue) {
  // The default text rounds twice: 297.051 and 5e-324 as 4.94066e-324 both ways.
  expect_texts({
      {exactly(297.0505), 6, "297.05"},
      {exactly(0.1), 17, "0.10000000000000001"},
      {exactly(DBL_MAX), 6, "1.79769e+308"},
      {exactly(std::numeric_limits<double>::denorm_min()), 17, "4.9406564584124654e-324"},
      {{1, 3}, 17, "0.33333333333333333"},
      {{-2, 3}, 6, "-0.666667"},
      {{0, 1}, 6, "0"},
  });
}

// A double would turn these into infinity or zero, so digits and exponent have to come from
// integer arithmetic. The first row is 363857 * 10^631 / 10^5, which is 3.63857e+631.
TEST(CertifiedText, BeyondTheDoubleRange) {
  expect_texts({
      {{integer_power_of_ten(631) * 363857, integer_power_of_ten(5)}, 6, "3.63857e+631"},
      {{1, integer_power_of_ten(1000)}, 6, "1e-1000"},
      {{-7, integer_power_of_ten(4000)}, 3, "-7e-4000"},
  });
}

TEST(CertifiedText, SquareRoots) {
  EXPECT_EQ("1.41421", certified_text(SquareRootQuantity({2, 1}), 6));
  // 1.4142135623730950488: the seventeenth digit is a zero, and is dropped.
  EXPECT_EQ("1.414213562373095", certified_text(SquareRootQuantity({2, 1}), 17));
  // Roots of perfect squares are rational, so the searched value can be hit exactly and not just
  // bracketed. Here sqrt(1/4) is 0.5, and the next line takes sqrt(10^600).
  EXPECT_EQ("0.5", certified_text(SquareRootQuantity({1, 4}), 6));
  EXPECT_EQ("1e+300", certified_text(SquareRootQuantity({integer_power_of_ten(600), 1}), 6));
}

// An exact rational with a wrong guess, as an emulator that runs long double
// at double precision, or a long double without a matching log10l, gives.
class BadlyGuessed final : public Quantity {
 public:
  // The guess is free to contradict the value; nothing here checks one against the other.
  BadlyGuessed(const Rational& value, long double guess)
      : value_(value), guess_(test::as_guess(guess)) {}
  // Comparisons stay truthful whatever the guess says, which is what lets the search recover the
  // right digits.
  int compare(const Rational& x) const override { return value_.compare(x); }
  Guess guess() const override { return guess_; }

 private:
  RationalQuantity value_;
  Guess guess_;
};

// The guess is a hint alone: certified_text has to reach the same digits from an infinity, a NaN,
// zero, the wrong sign or a magnitude thousands of decimal orders away. Where long double has only
// double's range, 1e4000L becomes infinite and 1e-4000L becomes zero, so those entries repeat
// others.
TEST(CertifiedText, AnyGuessGivesTheSameDigits) {
  const long double guesses[] = {
      std::numeric_limits<long double>::infinity(),
      std::numeric_limits<long double>::quiet_NaN(),
      std::numeric_limits<long double>::max(),
      std::numeric_limits<long double>::denorm_min(),
      std::numeric_limits<long double>::min(),
      0.0L,
      -1.0L,
      1e4000L,
      1e-4000L,
      1e300L,
      1e-300L,
      std::ldexp(1.0L, 16001),
  };
  // The negative row meets positive guesses, so the sign cannot be taken from the guess. DBL_MAX
  // at one digit rounds up to 2e+308, which no double can hold.
  const TextCase values[] = {
      {{1, 3}, 17, "0.33333333333333333"},
      {{integer_power_of_ten(631) * 363857, integer_power_of_ten(5)}, 6, "3.63857e+631"},
      {{-7, integer_power_of_ten(4000)}, 3, "-7e-4000"},
      {exactly(DBL_MAX), 1, "2e+308"},
  };
  for (const TextCase& row : values) {
    for (const long double guess : guesses) {
      EXPECT_EQ(row.text, certified_text(BadlyGuessed(row.value, guess), row.digits))
          << row.text << " guessed as " << guess;
    }
  }
}

// Text produced along with a failing outcome is dropped here, unlike in typed_report. The number
// is the enumerator's value, so reordering Outcome changes the expected strings below.
std::string root_lines(double a, double b, double c, double d, int digits = 6,
                       Search search = Search::kFromGuess) {
  Outcome outcome = Outcome::kAnswered;
  const std::string out = test::exact_root_lines(a, b, c, d, digits, outcome, search);
  return outcome == Outcome::kAnswered ? out
                                       : "outcome " + std::to_string(static_cast<int>(outcome));
}

struct RootsCase {
  double a, b, c, d;
  const char* lines;
};

// Rows are checked at six digits, root_lines' default, under both searches.
void expect_roots(const std::vector<RootsCase>& cases) {
  for (const RootsCase& row : cases) {
    EXPECT_EQ(row.lines, root_lines(row.a, row.b, row.c, row.d))
        << row.a << " " << row.b << " " << row.c << " " << row.d;
    EXPECT_EQ(row.lines, root_lines(row.a, row.b, row.c, row.d, 6, Search::kBisection))
        << row.a << " " << row.b << " " << row.c << " " << row.d << ", bisected";
  }
}

// The second row is the first times -2: a negative leading coefficient must not reverse the order
// of the roots.
TEST(ExactRoots, RealRootsAreRealAndAscending) {
  expect_roots({
      {1, -6, 11, -6, "x0=(1,0)\nx1=(2,0)\nx2=(3,0)\n"},
      {-2, 12, -22, 12, "x0=(1,0)\nx1=(2,0)\nx2=(3,0)\n"},
      {1, 0, -1, 0, "x0=(-1,0)\nx1=(0,0)\nx2=(1,0)\n"},
      {1, 0, -2, 0, "x0=(-1.41421,0)\nx1=(0,0)\nx2=(1.41421,0)\n"},
      // Roots 1e-12 and 0 beside 1e6: the formula prints 2.32831e-010+-0.00278966i.
      {1, -1e6, 1e-6, 0, "x0=(0,0)\nx1=(1e-012,0)\nx2=(1e+006,0)\n"},
  });
}

// Multiplicity must come out exactly, as a nearly triple root would split into different digits or
// a complex pair. These coefficients are small integers and so exact as doubles; 8, -12, 6, -1 is
// (2x - 1)^3. The double root sits below the single one in some rows and above it in others, to
// test the order.
TEST(ExactRoots, RepeatedRootsRepeat) {
  expect_roots({
      {1, -3, 3, -1, "x0=(1,0)\nx1=(1,0)\nx2=(1,0)\n"},
      {8, -12, 6, -1, "x0=(0.5,0)\nx1=(0.5,0)\nx2=(0.5,0)\n"},
      {1, -4, 5, -2, "x0=(1,0)\nx1=(1,0)\nx2=(2,0)\n"},
      {1, -5, 8, -4, "x0=(1,0)\nx1=(2,0)\nx2=(2,0)\n"},
      {1, 0, 0, 0, "x0=(0,0)\nx1=(0,0)\nx2=(0,0)\n"},
      {1, -2, 1, 0, "x0=(0,0)\nx1=(1,0)\nx2=(1,0)\n"},
      {1, 1, 0, 0, "x0=(-1,0)\nx1=(0,0)\nx2=(0,0)\n"},
  });
}

// The real root comes first even when it is the larger, as in x^3 - 1, and then the pair with the
// positive imaginary part ahead. A zero real part must print as 0, with no sign or stray tiny
// number.
TEST(ExactRoots, ComplexPairs) {
  expect_roots({
      {1, 0, 0, -1, "x0=(1,0)\nx1=(-0.5,0.866025)\nx2=(-0.5,-0.866025)\n"},
      {1, 0, 1, 0, "x0=(0,0)\nx1=(0,1)\nx2=(0,-1)\n"},   // purely imaginary
      {1, 1, 1, 1, "x0=(-1,0)\nx1=(0,1)\nx2=(0,-1)\n"},  // and beside a real root
      {1, 0, 3, 0, "x0=(0,0)\nx1=(0,1.73205)\nx2=(0,-1.73205)\n"},
      {1, -3, 4, -2, "x0=(1,0)\nx1=(1,1)\nx2=(1,-1)\n"},  // the real root is u
      {1, 0, 0, 8, "x0=(-2,0)\nx1=(1,1.73205)\nx2=(1,-1.73205)\n"},
      {1e-300, 1, 1, 1, "x0=(-1e+300,0)\nx1=(-0.5,0.866025)\nx2=(-0.5,-0.866025)\n"},
  });
}

TEST(ExactRoots, TiesAtEveryScale) {
  // Roots 0.001953125, 1.015625 and 999999.5, times 2^k: exact coefficients.
  for (const int k : {0, -40, 40, -300, 300}) {
    // Scaling by a power of two leaves the significand alone. The constant coefficient scales by
    // s^3, so k = 300 brings in 2^900 and k = -300 brings in 2^-900, both inside a double's normal
    // range; a much larger k would overflow or lose bits.
    const double s = std::ldexp(1.0, k);
    const test::Coefficients c = test::from_roots(0x1p-9 * s, 1.015625 * s, 999999.5 * s);
    std::string expected;
    // Only the unscaled roots have a literal here. It anchors the test, since the comparison below
    // would miss a rounding error shared by certified_text and the solver's output.
    if (k == 0) {
      expected = "x0=(0.00195313,0)\nx1=(1.01563,0)\nx2=(1e+006,0)\n";
      EXPECT_EQ(expected, root_lines(c[0], c[1], c[2], c[3]));
    }
    // Every root is a tie exactly where the scaled value is one: compare with
    // the certified text of each rational root.
    std::string by_parts;
    // Listed in ascending order, because the index in the loop becomes the root's number.
    const Rational roots[] = {exactly(0x1p-9 * s), exactly(1.015625 * s), exactly(999999.5 * s)};
    for (int i = 0; i < 3; ++i) {
      by_parts +=
          "x" + std::to_string(i) + "=(" + certified_text(RationalQuantity(roots[i]), 6) + ",0)\n";
    }
    EXPECT_EQ(by_parts, root_lines(c[0], c[1], c[2], c[3])) << "k = " << k;
  }
}

// Leading zeros lower the degree and with it the number of lines. Without a real root the pair
// starts at x0. A nonzero constant is answered with no lines, while all zeros, -0.0 included, give
// outcome 2, and an infinite or NaN coefficient gives outcome 5.
TEST(ExactRoots, LowerDegrees) {
  expect_roots({
      {0, 1, 0, -4, "x0=(-2,0)\nx1=(2,0)\n"},
      {0, 1, 2, 5, "x0=(-1,2)\nx1=(-1,-2)\n"},
      {0, 1, 0, 1, "x0=(0,1)\nx1=(0,-1)\n"},
      {0, 4, -4, 1, "x0=(0.5,0)\nx1=(0.5,0)\n"},
      {0, 1, -1, -1, "x0=(-0.618034,0)\nx1=(1.61803,0)\n"},
      {0, 0, 2, -1, "x0=(0.5,0)\n"},
      {0, 0, 1, -297.0505, "x0=(297.05,0)\n"},
      {0, 1, 0, 0, "x0=(0,0)\nx1=(0,0)\n"},
      {0, 0, 0, 5, ""},
      {0, 0, 0, -0.0, "outcome 2"},
      {std::numeric_limits<double>::infinity(), 1, 1, 1, "outcome 5"},
      {1, 1, std::numeric_limits<double>::quiet_NaN(), 1, "outcome 5"},
  });
}

// Finite coefficients can have roots, or parts of roots, that no double holds. In the first row
// the real root is about -b/a, or -3.63857e+631. The pair is about i/sqrt(b) in size,
// 7.45834e-155, with a real part near a/(2b^2), 7.64405e-941: it must survive beside an imaginary
// part 786 orders larger.
TEST(ExactRoots, BeyondTheDoubleRange) {
  expect_roots({
      {5e-324, DBL_MAX, 0, 1,
       "x0=(-3.63857e+631,0)\nx1=(7.64405e-941,7.45834e-155)\nx2=(7.64405e-941,-7.45834e-155)\n"},
      // The cube roots of 2^-1074 / DBL_MAX and of its inverse.
      {DBL_MAX, 0, 0, -5e-324,
       "x0=(3.01779e-211,0)\nx1=(-1.5089e-211,2.61349e-211)\n"
       "x2=(-1.5089e-211,-2.61349e-211)\n"},
      // A guess far out under an emulator's long double; v and the far
      // smaller real root with cancelling formulas.
      {0, -8.343603245980536e+200, 3.2822551619701532e-224, DBL_MAX,
       "x0=(-4.64174e+053,0)\nx1=(4.64174e+053,0)\n"},
      {0x1p1023, -1.596672247627776e+293, 7.090649168385425e+277, 5e-324,
       "x0=(-6.96785e-602,0)\nx1=(8.88178e-016,7.86682e-309)\n"
       "x2=(8.88178e-016,-7.86682e-309)\n"},
      {5e-324, 0, 0, -DBL_MAX,
       "x0=(3.31368e+210,0)\nx1=(-1.65684e+210,2.86973e+210)\n"
       "x2=(-1.65684e+210,-2.86973e+210)\n"},
  });
}

// The whole exact report of four typed coefficients, or "outcome N".
std::string typed_report(const std::array<std::string, 4>& texts, int digits = 6) {
  // The texts become DecimalText and never pass through a double here, so the digits and exponents
  // reach the report as typed.
  const DecimalText coefficients[4] = {test::decimal_text(texts[0]), test::decimal_text(texts[1]),
                                       test::decimal_text(texts[2]), test::decimal_text(texts[3])};
  Outcome outcome = Outcome::kAnswered;
  const std::string out = test::exact_report(coefficients, digits, outcome);
  // What was written before the failure is kept: all-zero coefficients still show their equation
  // ahead of "outcome 2", while an input over the caps shows the outcome alone.
  return outcome == Outcome::kAnswered
             ? out
             : out + "outcome " + std::to_string(static_cast<int>(outcome));
}

struct TypedCase {
  std::array<std::string, 4> texts;
  int digits;
  std::string report;
};

void expect_typed(const std::vector<TypedCase>& cases) {
  for (const TypedCase& row : cases) {
    // The messages cut each text to 40 characters because the rows on the caps hold thousands of
    // digits.
    EXPECT_EQ(row.report, typed_report(row.texts, row.digits))
        << row.texts[0].substr(0, 40) << " " << row.texts[1].substr(0, 40) << " "
        << row.texts[2].substr(0, 40) << " " << row.texts[3].substr(0, 40) << " to " << row.digits;
  }
}

// The equation line rounds its coefficients to the same number of digits as the roots. Typed forms
// with a D exponent, a plus sign or leading zeros are read by value: +0012.50e-1 is 1.25.
TEST(TypedCoefficients, DecimalsAreExact) {
  expect_typed({
      // (x - 0.1)^3 as typed: the doubles nearest these are not a triple root.
      {{"1", "-0.3", "0.03", "-0.001"},
       6,
       "1x^3+-0.3x^2+0.03x+-0.001=0\nx0=(0.1,0)\nx1=(0.1,0)\nx2=(0.1,0)\n"},
      {{"1", "-0.6", "0.11", "-0.006"},
       6,
       "1x^3+-0.6x^2+0.11x+-0.006=0\nx0=(0.1,0)\nx1=(0.2,0)\nx2=(0.3,0)\n"},
      // 0.15 is a tie at one digit, and goes away from zero.
      {{"0", "0", "1", "-0.15"}, 1, "0x^3+0x^2+1x+-0.2=0\nx0=(0.2,0)\n"},
      // Not the double's 0.10000000000000001.
      {{"0", "0", "1", "-0.1"}, 17, "0x^3+0x^2+1x+-0.1=0\nx0=(0.1,0)\n"},
      {{"0", "0", "1D2", "-1"}, 6, "0x^3+0x^2+100x+-1=0\nx0=(0.01,0)\n"},
      {{"0", "0", "+0012.50e-1", "-0.000125e4"}, 6, "0x^3+0x^2+1.25x+-1.25=0\nx0=(1,0)\n"},
  });
}

// Roots must come from the typed digits and not from the rounded equation line. In the last row
// 2.4703282292062328e-324 / 2 gives 1.23516e-324, whereas halving the printed 2.47033e-324 would
// give a tie and round to 1.23517e-324.
TEST(TypedCoefficients, BeyondTheDoublesRange) {
  expect_typed({
      // Not the double 4.94066e-324, nor 0.
      {{"0", "0", "1", "-4.9e-324"}, 17, "0x^3+0x^2+1x+-4.9e-324=0\nx0=(4.9e-324,0)\n"},
      {{"0", "0", "1e400", "-1e-400"}, 6, "0x^3+0x^2+1e+400x+-1e-400=0\nx0=(1e-800,0)\n"},
      {{"1e400", "1", "1", "1"},
       6,
       "1e+400x^3+1x^2+1x+1=0\nx0=(-4.64159e-134,0)\nx1=(2.32079e-134,4.01973e-134)\n"
       "x2=(2.32079e-134,-4.01973e-134)\n"},
      {{"0", "0", "2", "-2.4703282292062328e-324"},
       6,
       "0x^3+0x^2+2x+-2.47033e-324=0\nx0=(1.23516e-324,0)\n"},
  });
}

// A zero keeps its typed sign in the equation, and its exponent does not matter. The other way
// round, 1e-400 is not zero although a double would make it so, and its root is 1e-400 instead of
// 0.
TEST(TypedCoefficients, OnlyAZeroTextIsZero) {
  expect_typed({
      {{"0", "-0", "0.000", "-0e9"}, 6, "0x^3+-0x^2+0x+-0=0\noutcome 2"},
      {{"-0.0", "0", "1", "-1e-400"}, 6, "-0x^3+0x^2+1x+-1e-400=0\nx0=(1e-400,0)\n"},
  });
}

// The exponent cap applies to the leading digit's power of ten, not to the exponent as typed:
// 1000e398 is 1e401 and is refused, as is 0.001e-398, which is 1e-401. The last row's exponent
// does not fit 64 bits and must still be refused, not wrap round into range.
TEST(TypedCoefficients, Caps) {
  // With the seven digits 1234564 in front, 993 nines make exactly 1000 significant digits; one
  // more nine gives outcome 3.
  const std::string nines(993, '9');
  const std::string zeros(3000, '0');
  expect_typed({
      // 1000 significant digits, just below the tie 0.1234565.
      {{"0", "0", "1", "-0.1234564" + nines}, 6, "0x^3+0x^2+1x+-0.123456=0\nx0=(0.123456,0)\n"},
      {{"0", "0", "1", "-0.1234564" + nines + "9"}, 6, "outcome 3"},
      // Leading and trailing zeros are not significant.
      {{"0", "0", zeros + "2", "-1" + zeros + "e-3000"}, 6, "0x^3+0x^2+2x+-1=0\nx0=(0.5,0)\n"},
      {{"9.99e400", "0", "0", "-1"},
       3,
       "9.99e+400x^3+0x^2+0x+-1=0\nx0=(2.16e-134,0)\n"
       "x1=(-1.08e-134,1.87e-134)\nx2=(-1.08e-134,-1.87e-134)\n"},
      {{"1e401", "0", "0", "-1"}, 6, "outcome 4"},
      {{"1", "0", "0", "-1e-401"}, 6, "outcome 4"},
      {{"1", "0", "0", "-1000e398"}, 6, "outcome 4"},
      {{"1", "0", "0", "-0.001e-398"}, 6, "outcome 4"},
      {{"1", "0", "0", "1e-99999999999999999999"}, 6, "outcome 4"},
  });
}

// The roots of the typed texts at n digits, found from the guesses and by
// bisection from bounds alone: the same.
void expect_guesses_agree(const std::array<std::string, 4>& texts, int n) {
  const DecimalText coefficients[4] = {test::decimal_text(texts[0]), test::decimal_text(texts[1]),
                                       test::decimal_text(texts[2]), test::decimal_text(texts[3])};
  const TypedPolynomial typed = typed_polynomial(coefficients);
  // A refused input leaves no roots to compare. The assertion returns from this helper only, so
  // the caller goes on with its next case.
  ASSERT_EQ(Outcome::kAnswered, typed.outcome);
  // Solved once and shared by both searches, so a difference below can come only from finding the
  // digits.
  const Roots found = exact_roots(typed.coefficients);
  std::string guessed;
  std::string bisected;
  append_exact_root_lines(decimal_roots(found, n, Search::kFromGuess), guessed);
  append_exact_root_lines(decimal_roots(found, n, Search::kBisection), bisected);
  EXPECT_EQ(guessed, bisected) << texts[0] << " " << texts[1] << " " << texts[2] << " " << texts[3]
                               << " with " << n << " digits";
}

// Typed decimals with many digits and exponents across the caps: the search
// from bounds alone finds what the guesses find.
TEST(TypedCoefficients, BisectionAgreesWithTheGuesses) {
  std::mt19937_64 random(20261223);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 40);
  // The texts have one nonzero digit before the point, so this exponent is also the leading
  // digit's and stays within the cap.
  std::uniform_int_distribution<int> exponent(-kMaxExponent, kMaxExponent);
  std::uniform_int_distribution<int> digits(1, 17);
  for (int cubic = 0; cubic < 100; ++cubic) {
    std::array<std::string, 4> texts;
    for (std::string& text : texts) {
      text = digit(random) < 5 ? "-" : "";
      // The remainder keeps the first digit between 1 and 9, as a leading zero would shift the
      // number's real exponent.
      text += static_cast<char>('1' + digit(random) % 9);
      text += '.';
      for (int i = length(random); i > 0; --i) {
        text += static_cast<char>('0' + digit(random));
      }
      text += "e" + std::to_string(exponent(random));
    }
    expect_guesses_agree(texts, digits(random));
  }
}

// Near-multiple roots with the coefficients at the double range's ends, where
// the real root's guess and the pair's are refined with exact Newton steps.
TEST(TypedCoefficients, RefinedGuessesAgreeWithBisection) {
  // A triple root needs c = b^2/(3a) and d = b^3/(27a^2). In the first row these give about
  // -3.53958e-178 and -5.919e-319, which agree with the typed values to the digits shown, so all
  // three roots crowd near -5.0165e-141.
  const std::array<std::string, 4> rows[] = {
      {"-4.6884932981115193e+102", "-7.0559136907473037e-38", "-3.5395818973321016e-178",
       "-5.9187582174843812e-319"},
      {"3.2433822555090422e+286", "6.0170727711491392e+91", "3.7209268885701146e-104",
       "7.6700069046142334e-300"},
      {"-1.3171511851308140e+228", "-1.0531113909498405e+46", "-2.8066724970987594e-137",
       "-2.4935493145607713e-320"},
      {"1.3244199871791594e+202", "-1.0575037267578349e+38", "2.8146009647804944e-127",
       "-2.4970687700650847e-292"},
  };
  for (const auto& texts : rows) {
    for (const int n : {6, 17}) {
      expect_guesses_agree(texts, n);
    }
  }
}

// The search from bounds alone finds what the guesses find, on every kind of
// cubic and digit count.
TEST(ExactRoots, BisectionAgreesWithTheGuesses) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> digits(1, 17);
  for (const test::StudySet set : test::kStudySets) {
    for (const test::Coefficients& c : test::study_cubics(set, 60, 7)) {
      const int n = digits(random);
      // Failing outcomes are text too, so both searches must also agree on those. Hexfloat in the
      // message gives the coefficients bit for bit, enough to rebuild the case.
      EXPECT_EQ(root_lines(c[0], c[1], c[2], c[3], n),
                root_lines(c[0], c[1], c[2], c[3], n, Search::kBisection))
          << test::study_set_name(set) << ": " << std::hexfloat << c[0] << " " << c[1] << " "
          << c[2] << " " << c[3] << " with " << n << " digits";
    }
  }
}

// Every digit of a double, and of a typed text, without leading or trailing
// zeros; the caps on their digits and exponents.
TEST(FullDecimal, EveryDigitOfADoubleAndOfAText) {
  // The number is digits times 10^power, with the sign held apart: 0.375 is 375 * 10^-3. Trailing
  // zeros move into the power, so 1e20 is "1" with 20. Zero has no digits and power 0, yet keeps
  // its sign.
  struct Case {
    double value;
    bool negative;
    std::string digits;
    std::int64_t power;
  };
  const std::vector<Case> cases = {
      {0.375, false, "375", -3},
      {-0.0, true, "", 0},
      {1e20, false, "1", 20},
      {-3, true, "3", 0},
      {0.1, false, "1000000000000000055511151231257827021181583404541015625", -55},
      {DBL_MAX, false,
       "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586"
       "3276687817154045895351438246423432132688946418276846754670353751698604991057655128207624549"
       "0090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738"
       "177180919299881250404026184124858368",
       0},
  };
  for (const Case& row : cases) {
    const FullDecimal full = full_decimal(row.value);
    EXPECT_EQ(row.negative, full.negative) << row.value;
    EXPECT_EQ(row.digits, full.digits) << row.value;
    EXPECT_EQ(row.power, full.power) << row.value;
  }
  // 2^-1074 equals 5^1074 / 10^1074, and 5^1074 has 751 digits. The power -1074 is no breach of
  // the caps, because the leading digit stands at 750 - 1074 = -324.
  const FullDecimal tiny = full_decimal(5e-324);
  EXPECT_EQ(751U, tiny.digits.size());
  EXPECT_EQ(-1074, tiny.power);
  EXPECT_TRUE(within_caps(tiny));

  // -0012.500e-3 is -0.0125, or 125 * 10^-4: the zeros on both sides go and the power makes up for
  // them.
  const FullDecimal typed = full_decimal(test::decimal_text("-0012.500e-3"));
  EXPECT_TRUE(typed.negative);
  EXPECT_EQ("125", typed.digits);
  EXPECT_EQ(-4, typed.power);
  EXPECT_TRUE(within_caps(full_decimal(test::decimal_text("1e400"))));
  EXPECT_FALSE(within_caps(full_decimal(test::decimal_text("1e401"))));
  EXPECT_FALSE(within_caps(full_decimal(test::decimal_text("1e-401"))));
  // The zero before the point does not count, so the limit falls between 1000 and 1001 sevens.
  EXPECT_TRUE(within_caps(full_decimal(test::decimal_text("0." + std::string(1000, '7')))));
  EXPECT_FALSE(within_caps(full_decimal(test::decimal_text("0." + std::string(1001, '7')))));
}

}  // namespace
}  // namespace cubic::exact
