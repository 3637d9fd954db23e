#include <cfloat>
#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report.hpp"
#include "support/bits.hpp"

namespace cubic {
namespace {

using test::from_bits;

const double kInf = from_bits(0x7FF0000000000000);
const double kDefaultNan = from_bits(0xFFF8000000000000);

struct ReportCase {
  double a, b, c, d;
  RootTriple roots;
  int digits;
  const char* text;
};

// The equation line joins the four numbers with literal "+" signs, so a
// negative coefficient shows as "+-"; each root line is a label, a complex
// text and a line feed, in the order x0, x1, x2.
TEST(Report, EquationAndRootLines) {
  const std::vector<ReportCase> cases = {
      {1,
       -6,
       11,
       -6,
       {{3, 0}, {1, 0}, {2, 0}},
       6,
       "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n"},
      {1,
       0,
       0,
       -1,
       {{1, 0}, {-0.5, std::sqrt(3.0) / 2}, {-0.5, -std::sqrt(3.0) / 2}},
       6,
       "1x^3+0x^2+0x+-1=0\nx0=(1,0)\nx1=(-0.5,0.866025)\nx2=(-0.5,-0.866025)\n"},
      {-0.0,
       1e6,
       1.0 / 3,
       0.0001,
       {{-0.0, 0.0}, {0.0, -0.0}, {-0.0, -0.0}},
       6,
       "-0x^3+1e+006x^2+0.333333x+0.0001=0\nx0=(-0,0)\nx1=(0,-0)\nx2=(-0,-0)\n"},
      {0,
       1,
       2,
       3,
       {{kDefaultNan, kDefaultNan}, {kDefaultNan, -kDefaultNan}, {kInf, -kInf}},
       6,
       "0x^3+1x^2+2x+3=0\nx0=(-1.#IND,-1.#IND)\nx1=(-1.#IND,1.#QNAN)\nx2=(1.#INF,-1.#INF)\n"},
      {kInf,
       -kInf,
       0,
       0,
       {{kDefaultNan, 0}, {0, kDefaultNan}, {1, 1}},
       2,
       "1.#INFx^3+-1.#INFx^2+0x+0=0\nx0=(-1.#IND,0)\nx1=(0,-1.#IND)\nx2=(1,1)\n"},
      {2,
       1.0 / 3,
       1234.5,
       5e-324,
       {{1.0 / 3, 0}, {1234.5, -1e-5}, {0.5, 5e-324}},
       3,
       "2x^3+0.333x^2+1.23e+003x+4.94e-324=0\nx0=(0.333,0)\nx1=(1.23e+003,-1e-005)\n"
       "x2=(0.5,4.94e-324)\n"},
      {1,
       1.0 / 3,
       0.1,
       -DBL_MAX,
       {{1.0 / 3, 0.1}, {0, 0}, {0, 0}},
       17,
       "1x^3+0.33333333333333331x^2+0.10000000000000001x+-1.7976931348623157e+308=0\n"
       "x0=(0.33333333333333331,0.10000000000000001)\nx1=(0,0)\nx2=(0,0)\n"},
  };
  for (const ReportCase& row : cases) {
    const std::string text = report_text(row.a, row.b, row.c, row.d, row.roots, row.digits);
    EXPECT_EQ(row.text, text);
    char line[kMaxReportText];
    const std::string equation(line,
                               write_equation_line(line, row.a, row.b, row.c, row.d, row.digits));
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), equation);
  }
}

// Six digits are the default; kMaxReportText is what the longest numbers
// need, every one of them "-d.dddddddddddddddde-308" with 17 digits.
TEST(Report, DefaultDigitsAndTheLongestReport) {
  const RootTriple roots = {{1.0 / 3, -0.0}, {2, 1e-7}, {-5, 7}};
  EXPECT_EQ(report_text(1, 2, 3, 4, roots, kDefaultDigits), report_text(1, 2, 3, 4, roots));
  const double longest = -DBL_MIN * 0.9999999999999998;
  const RootTriple longest_roots = {{longest, longest}, {longest, longest}, {longest, longest}};
  EXPECT_EQ(kMaxReportText,
            report_text(longest, longest, longest, longest, longest_roots, 17).size());
}

// A certified part: "-" then digits "141421" at exponent 0 and 6 digits.
exact::DecimalPart part(bool negative, const char* digits, int exponent) {
  exact::DecimalPart out;
  out.negative = negative;
  out.digits.count = static_cast<int>(std::strlen(digits));
  out.digits.exponent = exponent;
  std::memcpy(out.digits.digit, digits, std::strlen(digits));
  return out;
}

// Exact mode's values in the same layout as the formula's: zeros as "0" and
// "-0", exponents beyond the double's, a degree's worth of root lines.
TEST(Report, ExactModeValues) {
  exact::DecimalEquation equation;
  equation.coefficients = {exact::DecimalPart{}, exact::DecimalPart{true, {}}, part(false, "1", 0),
                           part(true, "15", 631)};
  equation.roots.degree = 2;
  equation.roots.roots[0] = {part(true, "141421", 0), exact::DecimalPart{}};
  equation.roots.roots[1] = {part(false, "75", -941), part(true, "123457", 2)};
  std::string out;
  append_exact_report(equation, out);
  EXPECT_EQ("0x^3+-0x^2+1x+-1.5e+631=0\nx0=(-1.41421,0)\nx1=(7.5e-941,-123.457)\n", out);

  equation.roots.outcome = Outcome::kEveryNumberIsARoot;
  equation.roots.degree = 0;
  out.clear();
  append_exact_report(equation, out);
  EXPECT_EQ("0x^3+-0x^2+1x+-1.5e+631=0\n", out);

  for (const Outcome cap : {Outcome::kTooManyDigits, Outcome::kExponentTooLarge}) {
    equation.roots.outcome = cap;
    out.clear();
    append_exact_report(equation, out);
    EXPECT_EQ("", out);
  }
}

// Beyond the double range is a property of the digits: at or past
// 2^1024 - 2^970 = 1.7976931348623158079...e308, which reads as infinity.
TEST(Report, ExactPartsBeyondTheDoubleRange) {
  struct Case {
    exact::DecimalPart value;
    bool beyond;
  };
  const std::vector<Case> cases = {
      {part(false, "17976931348623157", 308), false},
      {part(false, "17976931348623158", 308), false},
      {part(true, "17976931348623159", 308), true},
      {part(false, "18", 308), true},
      {part(false, "17", 308), false},
      {part(false, "1", 309), true},
      {part(true, "99999", 307), false},
      {part(false, "15", 631), true},
      {part(false, "1", -400), false},
      {exact::DecimalPart{}, false},
  };
  for (const Case& row : cases) {
    const std::string digits(row.value.digits.digit,
                             static_cast<std::size_t>(row.value.digits.count));
    EXPECT_EQ(row.beyond, row.value.beyond_double_range())
        << digits << "e" << row.value.digits.exponent;
  }
}

}  // namespace
}  // namespace cubic
