// Exact roots as the nearest doubles, against a reference that decides each
// rounding itself (FLINT's factors, exact rationals and Arb's balls at rising
// precision), on midpoints between doubles and values beside them, the ends
// of the double range and the study sets.
#include <array>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <gtest/gtest.h>

#include "exact/decimal_roots.hpp"
#include "exact/nearest.hpp"
#include "exact/quantity.hpp"
#include "exact/roots.hpp"
#include "support/bits.hpp"
#include "support/decimal_text.hpp"
#include "support/flint_values.hpp"
#include "support/guess.hpp"
#include "support/nearest_oracle.hpp"
#include "support/study_sets.hpp"

namespace cubic::exact {
namespace {

using test::Fmpq;
using test::Fmpz;
using test::Poly;
using test::same_bits;
using Complex = std::complex<double>;

// Time limit in seconds handed to the reference for one cubic. When it returns no answer, the
// fixed and seeded tests fail at ASSERT_TRUE, and only the study sets skip the cubic and count it.
constexpr double kOracleSeconds = 2;
constexpr double kInf = std::numeric_limits<double>::infinity();

using QPoly = test::FlintValue<fmpq_poly_struct, fmpq_poly_init, fmpq_poly_clear>;

// The exact decimal text of a dyadic rational, p 2^-k = p 5^k 10^-k: 3/8 -> "375e-3".
std::string text_of(const fmpq_t x) {
  // The denominator must be a power of two, since k is read from its bit length alone: 8 has 4
  // bits, so k = 3, and 3/8 gives 3 * 125 = 375 with exponent -3. An integer has denominator 1, so
  // k = 0 and the text ends in "e-0".
  Fmpz digits, power;
  const auto k = static_cast<ulong>(fmpz_bits(fmpq_denref(x)) - 1);
  fmpz_set_ui(power.v, 5);
  fmpz_pow_ui(power.v, power.v, k);
  fmpz_mul(digits.v, fmpq_numref(x), power.v);
  // Given a null buffer, FLINT allocates the string itself, so it must go back through flint_free
  // once it has been copied into out.
  char* text = fmpz_get_str(nullptr, 10, digits.v);
  std::string out = std::string(text) + "e-" + std::to_string(k);
  flint_free(text);
  return out;
}

// A double as an exact rational; +infinity as 2^1024, the next one up from DBL_MAX.
void set_double(fmpq_t out, double x) {
  // The rationals have no infinity, so the overflow threshold stands in for it. The midpoint above
  // DBL_MAX then comes from the same average as the others. Callers pass magnitudes, and
  // set_beside applies the sign afterwards.
  if (std::isinf(x)) {
    fmpq_one(out);
    fmpq_mul_2exp(out, out, 1024);
    return;
  }
  // frexp also normalises subnormals, so the fraction is 0 or in [0.5, 1) in size, and 2^53 times
  // it is an integer with nothing lost. Then x = m 2^(e - 53): for 1.0 the fraction is 0.5 and e =
  // 1, so m = 2^52 and the shift is -52.
  int e = 0;
  const double fraction = std::frexp(x, &e);
  Fmpz m;
  fmpz_set_d(m.v, std::ldexp(fraction, 53));
  fmpz_set(fmpq_numref(out), m.v);
  fmpz_one(fmpq_denref(out));
  // The shift counts are unsigned, so the sign of e - 53 has to choose between multiplying and
  // dividing. Both FLINT calls leave the fraction in lowest terms, which text_of needs to read the
  // denominator.
  if (e - 53 >= 0) {
    fmpq_mul_2exp(out, out, static_cast<ulong>(e - 53));
  } else {
    fmpq_div_2exp(out, out, static_cast<ulong>(53 - e));
  }
}

// The four coefficient texts, leading coefficient first, with the answer they gave. The texts are
// kept so that the reference can be run on the same decimals and a failure can print them.
struct Typed {
  std::array<std::string, 4> texts;
  NearestRoots found;
};

// The cubic of a polynomial with dyadic coefficients, typed as exact decimals.
Typed typed_of(const fmpq_poly_t p) {
  Typed out;
  for (slong i = 0; i < 4; ++i) {
    // FLINT numbers coefficients from the constant term up, while nearest_roots takes a first,
    // hence 3 - i. A coefficient the polynomial lacks reads as zero, so a lower degree gives
    // leading "0" texts.
    Fmpq c;
    fmpq_poly_get_coeff_fmpq(c.v, p, 3 - i);
    out.texts[static_cast<std::size_t>(i)] = fmpq_is_zero(c.v) ? "0" : text_of(c.v);
  }
  const DecimalText texts[4] = {test::decimal_text(out.texts[0]), test::decimal_text(out.texts[1]),
                                test::decimal_text(out.texts[2]), test::decimal_text(out.texts[3])};
  out.found = nearest_roots(texts);
  return out;
}

std::string describe(const std::array<std::string, 4>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    // Exact dyadic decimals can run to hundreds of digits, so a text over 60 characters keeps only
    // its first and last 28. The tail holds the exponent, which keeps the size of the number
    // visible in the message.
    out += (t.size() > 60 ? t.substr(0, 28) + "..." + t.substr(t.size() - 28) : t) + " ";
  }
  return out;
}

// Every root of `found` bit for bit as the reference's, and its beyond-range flag.
void expect_as_reference(const NearestRoots& found, const testing::NearestAnswer& expected,
                         const std::string& what) {
  // The assertion leaves only this helper, not the test that called it, so a wrong degree skips
  // the comparison of roots and the caller carries on. Degrees -1 and 0 have no roots to compare,
  // and the loop does nothing.
  ASSERT_EQ(expected.degree, found.degree) << what;
  for (int i = 0; i < std::max(expected.degree, 0); ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_TRUE(same_bits(expected.roots[k], found.roots[k])) << what << " x" << i;
    // The expected flag is derived from the reference's own answer: a root must be flagged exactly
    // when one of its parts rounded to an infinity.
    EXPECT_EQ(std::isinf(expected.roots[k].real()) || std::isinf(expected.roots[k].imag()),
              found.beyond_range[k])
        << what << " x" << i;
  }
}

// Runs the reference on the typed texts, which it reads through testing::parse_decimal and not
// through the DecimalText values given to nearest_roots. Both sides thus start from the same
// characters.
void expect_as_reference(const Typed& typed) {
  std::array<testing::Decimal, 4> decimals;
  for (std::size_t i = 0; i < 4; ++i) {
    decimals[i] = testing::parse_decimal(typed.texts[i]);
  }
  const auto expected = testing::reference_nearest(decimals, kOracleSeconds);
  ASSERT_TRUE(expected) << describe(typed.texts);
  expect_as_reference(typed.found, *expected, describe(typed.texts));
}

// ---------------------------------------------------------------------------

TEST(NearestRoots, OutcomesAndDegrees) {
  const NearestRoots every = nearest_roots(0, 0, 0, 0);
  EXPECT_EQ(Outcome::kEveryNumberIsARoot, every.outcome);
  EXPECT_EQ(-1, every.degree);
  // The -0.0 counts as a zero coefficient, so this is the constant 5. It has no roots, yet that is
  // an answer and not an error: the outcome is kAnswered with degree 0, unlike the zero polynomial
  // with its degree of -1.
  const NearestRoots constant = nearest_roots(0, -0.0, 0, 5);
  EXPECT_EQ(Outcome::kAnswered, constant.outcome);
  EXPECT_EQ(0, constant.degree);
  // Slots that hold no root must read as NaN in both parts, so that a caller who ignores the
  // degree cannot take them for a root at zero.
  for (const NearestRoots& r : {every, constant}) {
    for (const Complex& z : r.roots) {
      EXPECT_TRUE(std::isnan(z.real()) && std::isnan(z.imag()));
    }
  }
  EXPECT_EQ(Outcome::kNotFinite, nearest_roots(1, kInf, 0, 0).outcome);
  EXPECT_EQ(Outcome::kNotFinite, nearest_roots(1, 0, std::nan(""), 0).outcome);
  // 1001 significant digits must be refused by count, and below 1e401 by its exponent. Each
  // refusal has its own outcome, so the other three coefficients are kept harmless.
  const std::string many(1001, '7');
  const DecimalText too_many[4] = {test::decimal_text(many), test::decimal_text("1"),
                                   test::decimal_text("0"), test::decimal_text("0")};
  EXPECT_EQ(Outcome::kTooManyDigits, nearest_roots(too_many).outcome);
  const DecimalText too_large[4] = {test::decimal_text("1"), test::decimal_text("1e401"),
                                    test::decimal_text("0"), test::decimal_text("0")};
  EXPECT_EQ(Outcome::kExponentTooLarge, nearest_roots(too_large).outcome);
  // Zero must be recognised however it is spelt: with a sign, with decimals or with an exponent.
  const DecimalText all_zero[4] = {test::decimal_text("-0"), test::decimal_text("0.00"),
                                   test::decimal_text("0e5"), test::decimal_text("0")};
  EXPECT_EQ(Outcome::kEveryNumberIsARoot, nearest_roots(all_zero).outcome);
  EXPECT_EQ(-1, nearest_roots(all_zero).degree);
}

// Roots that IEEE arithmetic rounds once: sqrt, and quotients of doubles.
TEST(NearestRoots, CorrectlyRoundedOperationsAgree) {
  // IEEE 754 requires square root and division to be correctly rounded, so these results can serve
  // as expected values without help from the reference.
  const double r2 = std::sqrt(2.0);
  // p lists the coefficients from a to d. Only the first `degree` entries of roots are compared,
  // and those left out of a row are zero.
  struct Case {
    std::array<double, 4> p;
    int degree;
    std::array<Complex, 3> roots;
  };
  const Case cases[] = {
      {{1, 0, -2, 0}, 3, {{{-r2, 0}, {0, 0}, {r2, 0}}}},
      {{0, 1, 0, -2}, 2, {{{-r2, 0}, {r2, 0}}}},
      {{0, 2, 0, 4}, 2, {{{0, r2}, {0, -r2}}}},
      {{0, 0, 3, -1}, 1, {{{1.0 / 3, 0}}}},
      {{0, 0, -3, -1}, 1, {{{-1.0 / 3, 0}}}},
      {{1, -3, 3, -1}, 3, {{{1, 0}, {1, 0}, {1, 0}}}},
      {{-2, 0, 0, 0}, 3, {{{0, 0}, {0, 0}, {0, 0}}}},
      {{1, 0, 1, 0}, 3, {{{0, 0}, {0, 1}, {0, -1}}}},
      {{1, 0, 0, -DBL_MAX}, 3, {{{std::cbrt(DBL_MAX), 0}}}},  // checked by the reference below
  };
  for (const Case& c : cases) {
    const NearestRoots found = nearest_roots(c.p[0], c.p[1], c.p[2], c.p[3]);
    ASSERT_EQ(c.degree, found.degree);
    const auto expected = testing::reference_nearest(c.p, kOracleSeconds);
    ASSERT_TRUE(expected);
    expect_as_reference(found, *expected, "table");
    // The DBL_MAX row is left to the reference: cbrt carries no guarantee of correct rounding, and
    // the row does not list the complex pair.
    if (c.p[3] != -DBL_MAX) {
      for (int i = 0; i < c.degree; ++i) {
        EXPECT_TRUE(same_bits(c.roots[static_cast<std::size_t>(i)],
                              found.roots[static_cast<std::size_t>(i)]))
            << i;
      }
    }
  }
  // The header's examples.
  const DecimalText hundredth[4] = {test::decimal_text("1"), test::decimal_text("0"),
                                    test::decimal_text("-0.01"), test::decimal_text("0")};
  // As text, -0.01 is exactly -1/100, so x^3 - 0.01 x has the exact roots -1/10, 0 and 1/10, which
  // round to the doubles nearest them. The double 0.01 is not 1/100, so passing doubles would pose
  // a slightly different cubic.
  const NearestRoots tenths = nearest_roots(hundredth);
  ASSERT_EQ(3, tenths.degree);
  EXPECT_TRUE(same_bits(Complex(-0.1, 0), tenths.roots[0]));
  EXPECT_TRUE(same_bits(Complex(0, 0), tenths.roots[1]));
  EXPECT_TRUE(same_bits(Complex(0.1, 0), tenths.roots[2]));
}

// The midpoint between a double and the next one up, and where it rounds:
// the even of the two (+infinity above DBL_MAX).
struct Midpoint {
  double low;
  double high;
  // Neighbouring doubles of one sign have consecutive bit patterns, so exactly one of the two ends
  // in a 0 bit, and ties go to that one. DBL_MAX ends in a 1 bit, so its midpoint rounds up to
  // infinity; 0.0 is even, so 2^-1075 rounds to 0.
  double even() const { return (test::bits_of(low) & 1) == 0 ? low : high; }
};

std::vector<Midpoint> midpoints() {
  // The values sit where rounding changes character: zero, the subnormals, the step to normal
  // numbers at DBL_MIN, the change of spacing at 2 and the top of the range. The literal
  // 9007199254740993.0 is itself halfway between doubles and is stored as 9007199254740992, where
  // the spacing becomes 2.
  const double lows[] = {0.0,
                         4.9406564584124654e-324,
                         1e-320,
                         std::nextafter(DBL_MIN, 0.0),
                         DBL_MIN,
                         1e-300,
                         1e-200,
                         0.1,
                         1.0,
                         1.5,
                         std::nextafter(2.0, 0.0),
                         3.0,
                         1e16,
                         9007199254740993.0,
                         1e200,
                         1e300,
                         std::nextafter(DBL_MAX, 0.0),
                         DBL_MAX};
  std::vector<Midpoint> out;
  for (const double low : lows) {
    // For DBL_MAX the next value up is infinity, which set_double reads as 2^1024.
    out.push_back({low, std::nextafter(low, kInf)});
  }
  return out;
}

// m (1 + delta) for delta = 0, +-2^-60, +-2^-100, and where it rounds.
struct Beside {
  // The offset is relative to m. Even 2^-60 is far less than the distance from a midpoint to
  // either neighbour, at least about 2^-54 of m, so the point stays between low and high and side
  // alone decides the rounding.
  int delta_exponent;  // 0 for delta = 0
  int side;            // -1, 0, +1
};
// The offset 2^-60 still fits the 64-bit significand of an x87 long double, while 2^-100 does not,
// so the second pair can only be told from a tie by exact arithmetic.
constexpr Beside kBeside[] = {{0, 0}, {60, 1}, {60, -1}, {100, 1}, {100, -1}};

void set_beside(fmpq_t out, const Midpoint& m, const Beside& b, bool negative) {
  Fmpq high, delta;
  // The average is taken in rationals because a midpoint needs one bit more than a double has. For
  // low = 1 it is 1 + 2^-53, and for DBL_MAX it is 2^1024 - 2^970.
  set_double(out, m.low);
  set_double(high.v, m.high);
  fmpq_add(out, out, high.v);
  fmpq_div_2exp(out, out, 1);
  if (b.side != 0) {
    fmpq_div_2exp(delta.v, out, static_cast<ulong>(b.delta_exponent));
    (b.side > 0 ? fmpq_add : fmpq_sub)(out, out, delta.v);
  }
  // Negating last makes side a matter of magnitude: +1 moves away from zero for both signs, which
  // is how expected_of reads it.
  if (negative) {
    fmpq_neg(out, out);
  }
}

double expected_of(const Midpoint& m, const Beside& b, bool negative) {
  // Rounding to nearest even treats both signs alike, so the choice is made on the magnitude and
  // then negated. A negative point that rounds to zero is therefore expected as -0.0.
  const double magnitude = b.side == 0 ? m.even() : b.side > 0 ? m.high : m.low;
  return negative ? -magnitude : magnitude;
}

// (x - m)(x^2 + 1): the real root on or beside a midpoint.
TEST(NearestRoots, RealRootsOnAndBesideMidpoints) {
  for (const Midpoint& m : midpoints()) {
    for (const Beside& b : kBeside) {
      for (const bool negative : {false, true}) {
        Fmpq root;
        set_beside(root.v, m, b, negative);
        // The product is x^3 - m x^2 + x - m. Its coefficients are dyadic, so typed_of can write
        // them exactly, whereas as doubles they would already have been rounded to one side of the
        // midpoint.
        QPoly p, q;
        fmpq_poly_set_coeff_si(q.v, 2, 1);
        fmpq_poly_set_coeff_si(q.v, 0, 1);
        fmpq_poly_set_coeff_si(p.v, 1, 1);
        Fmpq minus;
        fmpq_neg(minus.v, root.v);
        fmpq_poly_set_coeff_fmpq(p.v, 0, minus.v);
        fmpq_poly_mul(p.v, p.v, q.v);
        const Typed typed = typed_of(p.v);
        const double expected = expected_of(m, b, negative);
        ASSERT_EQ(3, typed.found.degree);
        EXPECT_TRUE(same_bits(Complex(expected, 0), typed.found.roots[0]))
            << std::hexfloat << m.low << " side " << b.side << " 2^-" << b.delta_exponent;
        // Only the midpoint above DBL_MAX can set this flag, at side 0, where the tie goes to
        // infinity, and at side +1. At side -1 the root rounds back to DBL_MAX.
        EXPECT_EQ(std::isinf(expected), typed.found.beyond_range[0]);
        // The pair +-i must stay exact however large or small the real root is, and its positive
        // imaginary part comes first.
        EXPECT_TRUE(same_bits(Complex(0, 1), typed.found.roots[1]));
        EXPECT_TRUE(same_bits(Complex(0, -1), typed.found.roots[2]));
        expect_as_reference(typed);
      }
    }
  }
}

// (x - 1)((x - m)^2 + 1) and (x - 1)(x^2 + m^2): the pair's real and
// imaginary parts on or beside a midpoint, where the caps hold m^2.
TEST(NearestRoots, PairPartsOnAndBesideMidpoints) {
  for (const Midpoint& m : midpoints()) {
    // The square of m enters the constant term, and 1e200 squared is already 1e400. The filter
    // keeps the table's values from 0.1 to 1e16 and also drops 0, for which the imaginary pair
    // would shrink to a double root.
    if (m.low < 1e-190 || m.high > 1e190) {
      continue;
    }
    for (const Beside& b : kBeside) {
      for (const bool negative : {false, true}) {
        Fmpq part, two;
        set_beside(part.v, m, b, negative);
        const double expected = expected_of(m, b, negative);
        QPoly linear, real_pair, imaginary_pair;
        fmpq_poly_set_coeff_si(linear.v, 1, 1);
        fmpq_poly_set_coeff_si(linear.v, 0, -1);
        // (x - m)^2 + 1 = x^2 - 2m x + m^2 + 1
        Fmpq c1, c0;
        fmpq_mul_2exp(c1.v, part.v, 1);
        fmpq_neg(c1.v, c1.v);
        // c0 is m^2 at this point and must go into imaginary_pair before 1 is added to it for
        // real_pair.
        fmpq_mul(c0.v, part.v, part.v);
        fmpq_poly_set_coeff_si(imaginary_pair.v, 2, 1);
        fmpq_poly_set_coeff_fmpq(imaginary_pair.v, 0, c0.v);
        // Despite its name, this value is 1: a fresh fmpq is 0/1 and only its numerator is set.
        fmpz_one(fmpq_numref(two.v));
        fmpq_add(c0.v, c0.v, two.v);
        fmpq_poly_set_coeff_si(real_pair.v, 2, 1);
        fmpq_poly_set_coeff_fmpq(real_pair.v, 1, c1.v);
        fmpq_poly_set_coeff_fmpq(real_pair.v, 0, c0.v);
        fmpq_poly_mul(real_pair.v, real_pair.v, linear.v);
        fmpq_poly_mul(imaginary_pair.v, imaginary_pair.v, linear.v);
        const Typed by_real = typed_of(real_pair.v);
        ASSERT_EQ(3, by_real.found.degree);
        EXPECT_TRUE(same_bits(Complex(1, 0), by_real.found.roots[0]));
        // Both members share the real part and must round it the same way, while the imaginary
        // parts stay exactly 1 and -1.
        EXPECT_TRUE(same_bits(Complex(expected, 1), by_real.found.roots[1]))
            << std::hexfloat << m.low << " side " << b.side;
        EXPECT_TRUE(same_bits(Complex(expected, -1), by_real.found.roots[2]));
        expect_as_reference(by_real);
        if (negative) {
          continue;  // the same m^2
        }
        const Typed by_imaginary = typed_of(imaginary_pair.v);
        ASSERT_EQ(3, by_imaginary.found.degree);
        EXPECT_TRUE(same_bits(Complex(1, 0), by_imaginary.found.roots[0]));
        EXPECT_TRUE(same_bits(Complex(0, expected), by_imaginary.found.roots[1]))
            << std::hexfloat << m.low << " side " << b.side;
        EXPECT_TRUE(same_bits(Complex(0, -expected), by_imaginary.found.roots[2]));
        expect_as_reference(by_imaginary);
      }
    }
  }
}

// The midpoints among the subnormals are roots of doubles too:
// 2^1000 (x - k 2^-1075)(x^2 + 1) for odd k below 2^53.
TEST(NearestRoots, SubnormalMidpointsOfDoubles) {
  // The factor 2^1000 lifts the coefficients into the range where doubles hold them exactly:
  // 2^1000 k 2^-1075 = k 2^-75, and k has at most 53 bits. The polynomial is then a x^3 + d x^2 +
  // a x + d with d = -k 2^-75.
  const double a = std::ldexp(1.0, 1000);
  for (const double k : {1.0, 3.0, 5.0, 1e15 + 1, 9007199254740991.0, 9007199254740989.0}) {
    const double d = -std::ldexp(k, -75);
    const NearestRoots found = nearest_roots(a, d, a, d);
    // With k odd, k - 1 is even and low is exactly (k - 1)/2 units of 2^-1074. For k = 3, low is 1
    // unit and high is 2, so the tie goes to high; for k = 1 it goes to 0. For k = 2^53 - 1, low
    // is the largest subnormal and high is DBL_MIN.
    const double low = std::ldexp(k - 1, -1075);
    const Midpoint m{low, std::nextafter(low, kInf)};
    ASSERT_EQ(3, found.degree);
    EXPECT_TRUE(same_bits(Complex(m.even(), 0), found.roots[0])) << k;
    EXPECT_TRUE(same_bits(Complex(0, 1), found.roots[1]));
    const auto expected = testing::reference_nearest({a, d, a, d}, kOracleSeconds);
    ASSERT_TRUE(expected);
    expect_as_reference(found, *expected, "subnormal midpoint");
  }
}

// The texts of an integer polynomial's coefficients times 10^-300, a first.
std::array<std::string, 4> scaled_texts(const fmpz_poly_t p) {
  // Multiplying all four coefficients by the same power of ten leaves the roots alone. It brings
  // R^2, about 10^618 for R = 10^309, down to about 10^318.
  std::array<std::string, 4> out;
  for (slong i = 0; i < 4; ++i) {
    Fmpz c;
    fmpz_poly_get_coeff_fmpz(c.v, p, 3 - i);
    char* text = fmpz_get_str(nullptr, 10, c.v);
    out[static_cast<std::size_t>(i)] = std::string(text) + "e-300";
    flint_free(text);
  }
  return out;
}

Typed typed_of(const std::array<std::string, 4>& texts) {
  const DecimalText decimal[4] = {test::decimal_text(texts[0]), test::decimal_text(texts[1]),
                                  test::decimal_text(texts[2]), test::decimal_text(texts[3])};
  return {texts, nearest_roots(decimal)};
}

// Roots and pair parts beyond DBL_MAX, of both signs, typed: 10^-300 times
// (x - R)(x^2 + 1), (x - 1)(x^2 + R^2) and (x - 1)((x - R)^2 + 1), so that
// R^2 stays within the caps; the midpoints above cover DBL_MAX itself.
TEST(NearestRoots, BeyondTheLargestDouble) {
  for (const char* r : {"1e309", "-3e309", "17976931348623159e292", "-17976931348623157e292"}) {
    // R is built as an exact integer, digits times 10^exponent, with the sign applied last. The
    // exponent is cast to an unsigned type, so the strings in this list must have exponents of
    // zero or more.
    const testing::Decimal decimal = testing::parse_decimal(r);
    Fmpz big, power;
    fmpz_set_str(big.v, decimal.digits.c_str(), 10);
    fmpz_set_ui(power.v, 10);
    fmpz_pow_ui(power.v, power.v, static_cast<ulong>(decimal.exponent));
    fmpz_mul(big.v, big.v, power.v);
    if (decimal.negative) {
      fmpz_neg(big.v, big.v);
    }
    Poly linear, one, real_root, imaginary, real_part;
    fmpz_poly_set_coeff_si(linear.v, 1, 1);
    // power is reused as scratch from here on: first -R, then R^2, then the constant term R^2 + 1.
    // Each value is copied into its polynomial before the next one overwrites it.
    fmpz_neg(power.v, big.v);
    fmpz_poly_set_coeff_fmpz(linear.v, 0, power.v);  // x - R
    fmpz_poly_set_coeff_si(one.v, 1, 1);
    fmpz_poly_set_coeff_si(one.v, 0, -1);  // x - 1
    fmpz_poly_set_coeff_si(real_root.v, 2, 1);
    fmpz_poly_set_coeff_si(real_root.v, 0, 1);
    fmpz_poly_mul(real_root.v, real_root.v, linear.v);
    fmpz_poly_set_coeff_si(imaginary.v, 2, 1);
    fmpz_mul(power.v, big.v, big.v);
    fmpz_poly_set_coeff_fmpz(imaginary.v, 0, power.v);
    fmpz_poly_mul(imaginary.v, imaginary.v, one.v);
    fmpz_poly_mul(real_part.v, linear.v, linear.v);
    fmpz_poly_get_coeff_fmpz(power.v, real_part.v, 0);
    fmpz_add_ui(power.v, power.v, 1);
    fmpz_poly_set_coeff_fmpz(real_part.v, 0, power.v);
    fmpz_poly_mul(real_part.v, real_part.v, one.v);
    const bool below = r[0] == '-';
    const double beyond = below ? -kInf : kInf;
    // The two long values straddle the overflow threshold, about 1.79769313486231581e308. The one
    // ending in 157 lies below it and rounds to DBL_MAX in magnitude without a flag; the one
    // ending in 159 lies above it and becomes infinity.
    const bool at_max = std::string(r).find("17976931348623157") != std::string::npos;
    const double far = at_max ? (below ? -DBL_MAX : DBL_MAX) : beyond;
    const Typed root = typed_of(scaled_texts(real_root.v));
    EXPECT_TRUE(same_bits(Complex(far, 0), root.found.roots[0])) << r;
    EXPECT_EQ(!at_max, root.found.beyond_range[0]) << r;
    EXPECT_FALSE(root.found.beyond_range[1] || root.found.beyond_range[2]) << r;
    expect_as_reference(root);
    const Typed pair = typed_of(scaled_texts(imaginary.v));
    // The polynomial holds only R^2, so the sign of R is lost and the pair is +-|R| i for both
    // signs.
    EXPECT_TRUE(same_bits(Complex(0, std::fabs(far)), pair.found.roots[1])) << r;
    EXPECT_TRUE(same_bits(Complex(0, -std::fabs(far)), pair.found.roots[2])) << r;
    EXPECT_EQ(!at_max, pair.found.beyond_range[1] && pair.found.beyond_range[2]) << r;
    EXPECT_FALSE(pair.found.beyond_range[0]) << r;
    expect_as_reference(pair);
    const Typed by_real = typed_of(scaled_texts(real_part.v));
    // The parts round separately: an infinite real part must leave the imaginary parts at exactly
    // 1 and -1.
    EXPECT_TRUE(same_bits(Complex(far, 1), by_real.found.roots[1])) << r;
    EXPECT_TRUE(same_bits(Complex(far, -1), by_real.found.roots[2])) << r;
    expect_as_reference(by_real);
  }
  // x - DBL_MAX of doubles is no overflow.
  const NearestRoots top = nearest_roots(0, 0, 1, -DBL_MAX);
  // DBL_MAX itself is a double, so reaching the top of the range must not set the flag.
  EXPECT_TRUE(same_bits(Complex(DBL_MAX, 0), top.roots[0]));
  EXPECT_FALSE(top.beyond_range[0]);
}

// Where the guess is poor or missing, the search still ends on the nearest double.
class Misguided final : public Quantity {
 public:
  // Compares exactly through the wrapped rational but reports whatever guess it was given. The two
  // need not agree, so a correct result from nearest_double has to come from compare and not from
  // the guess.
  Misguided(Rational value, long double guess)
      : value_(std::move(value)), guess_(test::as_guess(guess)) {}
  int compare(const Rational& x) const override { return value_.compare(x); }
  Guess guess() const override { return guess_; }

 private:
  RationalQuantity value_;
  Guess guess_;
};

TEST(NearestRoots, AnyGuessGivesTheNearestDouble) {
  const char* const values[][2] = {
      {"1", "3"}, {"-7", "10"}, {"3", "1"}, {"1", "1"}, {"123456789012345678901234567890", "7"},
  };
  // The guesses cover no number at all, zero, the wrong sign, sizes far outside the range of
  // double, and one close to 1/3, which is wrong for the other values.
  const long double guesses[] = {std::numeric_limits<long double>::quiet_NaN(),
                                 0.0L,
                                 -1.0L,
                                 1e4000L,
                                 1e-4000L,
                                 std::numeric_limits<long double>::infinity(),
                                 1e300L,
                                 4.9e-324L,
                                 0.3333333333333333L};
  for (const auto& v : values) {
    // At 310 and 400 all five values overflow, and at -400 they all round to zero. At -330 only
    // the last one, about 1.8e28 before scaling, survives, as about 1.8e-302.
    for (const int scale : {0, 400, -400, 310, -330}) {
      // The fraction is built twice, as integers for the code under test and as digit strings for
      // the reference. Appending |scale| zeros to a string matches the multiplication by
      // 10^|scale|, on the numerator for a positive scale and on the denominator for a negative
      // one.
      Integer num(v[0]);
      Integer den(v[1]);
      std::string num_text = v[0];
      std::string den_text = v[1];
      const Integer power =
          boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::abs(scale)));
      (scale >= 0 ? num : den) *= power;
      (scale >= 0 ? num_text : den_text) +=
          std::string(static_cast<std::size_t>(std::abs(scale)), '0');
      const double expected = testing::nearest_of_rational(num_text.c_str(), den_text.c_str());
      for (const long double guess : guesses) {
        const Misguided value({num, den}, guess);
        EXPECT_TRUE(same_bits(expected, nearest_double(value)))
            << v[0] << "/" << v[1] << " 10^" << scale << " from " << static_cast<double>(guess);
      }
    }
  }
}

// x + b / a for doubles rounds as IEEE division does, subnormals and overflow
// included; x^2 - c as IEEE square roots.
TEST(NearestRoots, SeededQuotientsAndSquareRoots) {
  std::mt19937_64 random(2468);
  std::uniform_real_distribution<double> significand(1, 2);
  // The exponents span the doubles from the least subnormal to the top binade. The significand is
  // at least 1, so any() does not return zero, which keeps the linear equation at degree 1.
  std::uniform_int_distribution<int> exponent(-1074, 1023);
  std::uniform_int_distribution<int> coin(0, 1);
  const auto any = [&] {
    return (coin(random) == 0 ? -1 : 1) * std::ldexp(significand(random), exponent(random));
  };
  for (int i = 0; i < 3000; ++i) {
    const double a = any();
    const double b = any();
    const NearestRoots linear = nearest_roots(0, 0, a, b);
    ASSERT_EQ(1, linear.degree);
    // A single division rounds once, so it is the nearest double to the exact root. The exponents
    // of a and b are drawn independently, so quotients also overflow and underflow, and those
    // cases go through the same checks.
    const double quotient = -b / a;
    EXPECT_TRUE(same_bits(Complex(quotient, 0), linear.roots[0])) << std::hexfloat << a << " " << b;
    EXPECT_EQ(std::isinf(quotient), linear.beyond_range[0]);
    const double c = std::fabs(any());
    // A square root halves the exponent, so it neither overflows nor underflows, even for a
    // subnormal c. That is why no range flag is checked here.
    const double root = std::sqrt(c);
    const NearestRoots real = nearest_roots(0, 1, 0, -c);
    EXPECT_TRUE(same_bits(Complex(-root, 0), real.roots[0])) << std::hexfloat << c;
    EXPECT_TRUE(same_bits(Complex(root, 0), real.roots[1])) << std::hexfloat << c;
    const NearestRoots pair = nearest_roots(0, 1, 0, c);
    EXPECT_TRUE(same_bits(Complex(0, root), pair.roots[0])) << std::hexfloat << c;
    EXPECT_TRUE(same_bits(Complex(0, -root), pair.roots[1])) << std::hexfloat << c;
  }
}

// p(-x) has the negated roots: rounding is symmetric, so the doubles are the
// negated doubles, the real ones in reverse order and the pair's positive
// imaginary part still first.
TEST(NearestRoots, SeededReflection) {
  for (const test::Coefficients& c : test::study_cubics(test::StudySet::kHostile, 500, 97)) {
    const NearestRoots found = nearest_roots(c[0], c[1], c[2], c[3]);
    const NearestRoots reflected = nearest_roots(-c[0], c[1], -c[2], c[3]);
    ASSERT_EQ(3, found.degree);
    // Three real roots carry +0.0 as imaginary part. A pair's negative part may be so small that
    // it rounds to -0.0, so the sign bit is tested as well as the value.
    const bool pair = found.roots[2].imag() != 0 || std::signbit(found.roots[2].imag());
    const int reals = pair ? 1 : 3;
    for (int i = 0; i < reals; ++i) {
      // With three real roots, index i is matched with 2 - i, because negation reverses ascending
      // order. With a pair there is one real root, and index 0 is matched with itself.
      EXPECT_TRUE(same_bits(-found.roots[static_cast<std::size_t>(reals - 1 - i)].real(),
                            reflected.roots[static_cast<std::size_t>(i)].real()));
    }
    if (pair) {
      // Negating u + iv gives -u - iv, whose partner -u + iv has the positive imaginary part and
      // so takes the same slot. Only the real part changes sign.
      EXPECT_TRUE(
          same_bits(Complex(-found.roots[1].real(), found.roots[1].imag()), reflected.roots[1]));
      EXPECT_TRUE(
          same_bits(Complex(-found.roots[2].real(), found.roots[2].imag()), reflected.roots[2]));
    }
  }
}

// Subnormal roots: x^3 + b x^2 + c x + d with d subnormal, the root near
// -d / c; and as typed, below the least subnormal too.
TEST(NearestRoots, SubnormalRoots) {
  std::mt19937_64 random(1357);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_real_distribution<double> significand(1, 2);
  std::uniform_int_distribution<int> small(-20, 20);
  std::uniform_int_distribution<long> tiny(1, 1L << 52);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int i = 0; i < 200; ++i) {
    // d is a whole number of units of the least subnormal, from 1 to 2^52, so the product is
    // exact. c lies between 2^-20 and 2^21 in size, which moves the root -d/c up or down from d
    // and often below the normal range.
    const std::array<double, 4> p = {
        1, unit(random),
        (coin(random) == 0 ? -1 : 1) * std::ldexp(significand(random), small(random)),
        (coin(random) == 0 ? -1 : 1) * 4.9406564584124654e-324 * static_cast<double>(tiny(random))};
    const NearestRoots found = nearest_roots(p[0], p[1], p[2], p[3]);
    const auto expected = testing::reference_nearest(p, kOracleSeconds);
    ASSERT_TRUE(expected);
    expect_as_reference(found, *expected, "subnormal");
  }
  // The first two straddle 2^-1075, half the least subnormal, so one rounds to 0 and the next to
  // the least subnormal. The last two lie either side of the midpoint between the largest
  // subnormal and DBL_MIN.
  const char* const ds[] = {"2.4703282292062327e-324",
                            "2.4703282292062328e-324",
                            "-2.4703282292062328e-324",
                            "1e-330",
                            "-1e-400",
                            "7.4e-323",
                            "2.2250738585072011e-308",
                            "-2.2250738585072012e-308"};
  for (const char* d : ds) {
    // The equation is -x + d = 0, so the root is the typed number itself, with its own sign.
    const char* const c[4] = {"0", "0", "-1", d};
    const DecimalText texts[4] = {test::decimal_text(c[0]), test::decimal_text(c[1]),
                                  test::decimal_text(c[2]), test::decimal_text(c[3])};
    std::array<testing::Decimal, 4> decimals;
    for (std::size_t i = 0; i < 4; ++i) {
      decimals[i] = testing::parse_decimal(c[i]);
    }
    const auto expected = testing::reference_nearest(decimals, kOracleSeconds);
    ASSERT_TRUE(expected);
    expect_as_reference(nearest_roots(texts), *expected, d);
  }
}

// A real root and a pair clustered 2^-200 of their size about -b/(3a),
// (x - r)((x - r)^2 + v^2) with r = 3 2^-100 and v = 5 2^-300 (and three real
// roots r, r +- v): the long double coefficients keep nothing of the spread,
// so the guesses come from the depressed form, near enough that no part is
// bisected for.
TEST(NearestRoots, ClusteredRootsHaveNearGuesses) {
  const double r = std::ldexp(3.0, -100);
  const double v = std::ldexp(5.0, -300);
  for (const bool pair : {true, false}) {
    Fmpq root, spread;
    set_double(root.v, r);
    set_double(spread.v, v);
    fmpq_mul(spread.v, spread.v, spread.v);
    // Subtracting v^2 in place of adding it turns the pair r +- iv into the two real roots r - v
    // and r + v.
    if (!pair) {
      fmpq_neg(spread.v, spread.v);
    }
    QPoly linear, quadratic;
    Fmpq minus, twice;
    fmpq_neg(minus.v, root.v);
    fmpq_poly_set_coeff_si(linear.v, 1, 1);
    fmpq_poly_set_coeff_fmpq(linear.v, 0, minus.v);
    fmpq_poly_mul(quadratic.v, linear.v, linear.v);
    // twice receives the constant term r^2 and becomes r^2 +- v^2. The linear term -2r is already
    // right from squaring.
    fmpq_poly_get_coeff_fmpq(twice.v, quadratic.v, 0);
    fmpq_add(twice.v, twice.v, spread.v);
    fmpq_poly_set_coeff_fmpq(quadratic.v, 0, twice.v);  // (x - r)^2 +- v^2
    fmpq_poly_mul(quadratic.v, quadratic.v, linear.v);
    const Typed typed = typed_of(quadratic.v);
    // v is far below half the spacing of doubles at r, so r - v and r + v both round to r. The
    // three distinct real roots must therefore come back as three equal doubles, while the pair
    // still shows v in its imaginary parts.
    const std::array<Complex, 3> expected =
        pair ? std::array<Complex, 3>{{{r, 0}, {r, v}, {r, -v}}}
             : std::array<Complex, 3>{{{r - v == r ? r : r - v, 0}, {r, 0}, {r + v, 0}}};
    ASSERT_EQ(3, typed.found.degree);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(same_bits(expected[i], typed.found.roots[i])) << pair << " x" << i;
    }
    expect_as_reference(typed);
    const DecimalText texts[4] = {
        test::decimal_text(typed.texts[0]), test::decimal_text(typed.texts[1]),
        test::decimal_text(typed.texts[2]), test::decimal_text(typed.texts[3])};
    // nearest_roots returns only doubles, so the guesses have to be read from the exact roots,
    // solved again here from the same texts.
    const Roots found = exact_roots(typed_polynomial(texts).coefficients);
    ASSERT_EQ(3U, found.roots.size());
    for (const Root& part : found.roots) {
      for (const Quantity* q : {part.real.get(), part.imag.get()}) {
        // A part without a quantity is null and has no guess to check.
        if (q != nullptr) {
          const double value = std::fabs(nearest_double(*q));
          // The bound is relative, a few units in the last place of a double, and it is measured
          // against the exact search and not against the formula for r and v. Signs are dropped on
          // both sides, so this checks only magnitude.
          EXPECT_LT(std::fabs(std::fabs(static_cast<double>(q->guess_for(17))) - value),
                    value * 1e-15)
              << pair;
        }
      }
    }
  }
}

class NearestOnStudySets : public ::testing::TestWithParam<test::StudySet> {};

TEST_P(NearestOnStudySets, EveryPartAsTheReference) {
  const test::StudySet set = GetParam();
  const std::size_t count = set == test::StudySet::kHostile ? 100 : 300;
  int compared = 0;
  int skipped = 0;
  for (const test::Coefficients& c :
       test::study_cubics(set, count, 3000 + static_cast<unsigned>(set))) {
    const auto expected = testing::reference_nearest(c, kOracleSeconds);
    // Running out of time says nothing about the code under test, so the cubic is only counted,
    // and the check after the loop limits how many may go that way.
    if (!expected) {
      ++skipped;
      continue;
    }
    ++compared;
    char what[160];
    // %a prints each coefficient exactly in hexadecimal, so a failing cubic can be entered again
    // bit for bit. Four of them take at most 96 characters, and snprintf cuts a longer line
    // instead of overrunning the buffer.
    std::snprintf(what, sizeof what, "%s: %a %a %a %a", test::study_set_name(set), c[0], c[1], c[2],
                  c[3]);
    expect_as_reference(nearest_roots(c[0], c[1], c[2], c[3]), *expected, what);
  }
  std::printf("%s: %d compared, %d skipped after %.1f s\n", test::study_set_name(set), compared,
              skipped, kOracleSeconds);
  // Without this limit the test could pass having compared almost nothing. Out of 300 cubics, 30
  // skipped still pass (300 <= 300) and 31 fail (310 > 300).
  EXPECT_LE(skipped * 10, compared + skipped) << "more than a tenth skipped";
}

// The set's name becomes part of the test's name, so study_set_name has to give distinct names of
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(StudySets, NearestOnStudySets, ::testing::ValuesIn(test::kStudySets),
                         [](const auto& set) { return test::study_set_name(set.param); });

}  // namespace
}  // namespace cubic::exact
