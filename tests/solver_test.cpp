#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "solver.hpp"
#include "support/bits.hpp"
#include "support/plain_formula.hpp"

namespace cubic {
namespace {

using Complex = std::complex<double>;
using test::same_bits;

RootTriple solve(double a, double b, double c, double d) {
  RootTriple roots{};
  solve_roots(a, b, c, d, roots);
  return roots;
}

constexpr double kHalfSqrt3 = 0.8660254037844386;
constexpr double kEps = std::numeric_limits<double>::epsilon();

// The rounding error of evaluating a x^3 + b x^2 + c x + d at x by Horner's
// rule is at most eps (4|a x^3| + 3|b x^2| + 2|c x| + |d|) to first order.
double residual_bound(const std::array<double, 4>& p, Complex x) {
  const double m = std::abs(x);
  return kEps * (4 * std::fabs(p[0]) * m * m * m + 3 * std::fabs(p[1]) * m * m +
                 2 * std::fabs(p[2]) * m + std::fabs(p[3]));
}

Complex residual(const std::array<double, 4>& p, Complex x) {
  return ((p[0] * x + p[1]) * x + p[2]) * x + p[3];
}

::testing::AssertionResult same_roots(const RootTriple& expected, const RootTriple& actual) {
  for (const auto& [x, y] : {std::pair{expected.x0, actual.x0}, std::pair{expected.x1, actual.x1},
                             std::pair{expected.x2, actual.x2}}) {
    if (!test::same_bits(x, y)) {
      return test::same_bits(x, y);
    }
  }
  return ::testing::AssertionSuccess();
}

struct ExactCase {
  std::array<double, 4> coefficients;
  Complex x0, x1, x2;
};

TEST(SolveRoots, ExactValuesAndSignedZeros) {
  const std::vector<ExactCase> cases = {
      // u^3 = (1, +0), v^3 = (+0, -0): u = 1, v = 0.
      {{1, 0, 0, -1}, {1, 0.0}, {-0.5, kHalfSqrt3}, {-0.5, -kHalfSqrt3}},
      // A triple root: half_q = third_p = 0, shift = -1.
      {{1, -3, 3, -1}, {1, 0.0}, {1, 0.0}, {1, 0.0}},
      // The -0 is (-0) + (-0) from the two products with omega.
      {{1, 0, 0, 0}, {0.0, 0.0}, {-0.0, 0.0}, {0.0, 0.0}},
  };
  for (const ExactCase& row : cases) {
    const auto [a, b, c, d] = row.coefficients;
    const RootTriple roots = solve(a, b, c, d);
    EXPECT_TRUE(same_bits(row.x0, roots.x0)) << a << " " << b << " " << c << " " << d;
    EXPECT_TRUE(same_bits(row.x1, roots.x1)) << a << " " << b << " " << c << " " << d;
    EXPECT_TRUE(same_bits(row.x2, roots.x2)) << a << " " << b << " " << c << " " << d;
  }
}

TEST(SolveRoots, ThreeRealRootsCancelToPositiveZero) {
  // Conjugate radicands: the imaginary parts cancel to exactly +0.
  const RootTriple roots = solve(1, -6, 11, -6);
  const std::array<Complex, 3> found = {roots.x0, roots.x1, roots.x2};
  const std::array<double, 3> expected = {3, 1, 2};  // in the formula's order
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(same_bits(0.0, found[i].imag())) << i;
    // Within 4 units in the last place of the largest root, 3.
    EXPECT_NEAR(expected[i], found[i].real(), 4 * kEps * 3) << i;
  }
}

TEST(SolveRoots, OneRealRootIsPairedWithTheRealCubeRoot) {
  // u^3 = 2 + sqrt(5) > 0 > v^3 = 2 - sqrt(5): v must be the real cube root
  // for u + v to be a root. Its imaginary part stays that of v^3, -0.
  const RootTriple roots = solve(1, 0, 3, -4);
  // Each within 4 units in the last place of 1, the roots' magnitude here.
  EXPECT_NEAR(1, roots.x0.real(), 4 * kEps);
  EXPECT_TRUE(same_bits(0.0, roots.x0.imag()));
  EXPECT_NEAR(-0.5, roots.x1.real(), 4 * kEps);
  EXPECT_NEAR(std::sqrt(15.0) / 2, roots.x1.imag(), 4 * kEps);
  EXPECT_EQ(std::conj(roots.x1), roots.x2);

  // Residuals within the evaluation's own rounding bound (they are a tenth of it).
  const std::array<double, 4> p = {1, 2, 3, 4};
  const RootTriple other = solve(p[0], p[1], p[2], p[3]);
  for (const Complex x : {other.x0, other.x1, other.x2}) {
    EXPECT_LE(std::abs(residual(p, x)), residual_bound(p, x)) << x;
  }
}

TEST(SolveRoots, DegenerateCoefficientsGiveNotANumber) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::array<double, 4>> cases = {
      {0, 1, 2, 3}, {0, 0, 2, 3}, {0, 0, 0, 0}, {inf, 0, 0, 0}, {1, std::nan(""), 0, 0},
  };
  for (const auto& [a, b, c, d] : cases) {
    const RootTriple roots = solve(a, b, c, d);
    for (const Complex x : {roots.x0, roots.x1, roots.x2}) {
      EXPECT_TRUE(std::isnan(x.real()) && std::isnan(x.imag()))
          << a << " " << b << " " << c << " " << d << ": " << x;
    }
  }
}

TEST(PrincipalCubeRoot, ExactValues) {
  const std::vector<std::pair<Complex, Complex>> cases = {
      {{8, 0.0}, {2, 0.0}},
      {{64, 0.0}, {3.9999999999999996, 0.0}},  // pow with the double nearest 1/3
      // A negative real keeps the angle -pi / 3: 2 (cos(-pi/3), sin(-pi/3)), not -2.
      {{-8, -0.0}, {0x1.0000000000001p+0, -0x1.bb67ae8584caap+0}},
      {{-8, 0.0}, {0x1.0000000000001p+0, 0x1.bb67ae8584caap+0}},
      {{0.0, 0.0}, {0.0, 0.0}},
      {{-0.0, -0.0}, {0.0, -0.0}},  // atan2(-0, -0) = -pi
      // 3 (cos(pi/6), sin(pi/6)) = (2.598076211353316, 1.4999999999999998).
      {{0.0, 27}, {0x1.4c8dc2e42398p+1, 0x1.7ffffffffffffp+0}},
  };
  for (const auto& [z, expected] : cases) {
    EXPECT_TRUE(same_bits(expected, principal_cube_root(z))) << z;
  }
}

// Cubics built from known roots: distinct, at least 0.5 apart, of magnitude
// up to 10, either three real or one real and a conjugate pair. The closed
// formula is not backward stable: where its discriminant cancels, the square
// root passes on the square root of the precision. So each residual is held
// to the evaluation bound at half the precision, 1 / sqrt(eps) = 2^26 times it
// (the worst of this set is about 1.4e7 times).
TEST(SolveRoots, PropertyRecoversKnownRoots) {
  const double kFormulaFactor = 1 / std::sqrt(std::numeric_limits<double>::epsilon());
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> coordinate(-7, 7);
  std::uniform_real_distribution<double> scale(0.25, 8);
  int solved = 0;
  while (solved < 20000) {
    std::array<Complex, 3> truth;
    if (random() % 2 == 0) {
      truth = {Complex{coordinate(random)}, Complex{coordinate(random)},
               Complex{coordinate(random)}};
    } else {
      const Complex pair{coordinate(random), coordinate(random)};
      truth = {Complex{coordinate(random)}, pair, std::conj(pair)};
    }
    bool usable = true;
    for (std::size_t i = 0; i < 3; ++i) {
      usable = usable && std::abs(truth[i]) <= 10;
      for (std::size_t j = i + 1; j < 3; ++j) {
        usable = usable && std::abs(truth[i] - truth[j]) >= 0.5;
      }
    }
    if (!usable) {
      continue;
    }
    ++solved;
    // a (x - r0)(x - r1)(x - r2), whose coefficients are real.
    const double a = scale(random);
    const Complex sum = truth[0] + truth[1] + truth[2];
    const Complex pairs = truth[0] * truth[1] + truth[0] * truth[2] + truth[1] * truth[2];
    const Complex product = truth[0] * truth[1] * truth[2];
    const std::array<double, 4> p = {a, -a * sum.real(), a * pairs.real(), -a * product.real()};
    const RootTriple roots = solve(p[0], p[1], p[2], p[3]);
    for (const Complex x : {roots.x0, roots.x1, roots.x2}) {
      ASSERT_LE(std::abs(residual(p, x)), kFormulaFactor * residual_bound(p, x))
          << "roots " << truth[0] << truth[1] << truth[2] << " a=" << a << ", found " << x;
    }
  }
}

// Wherever the plain formula stays in range, the solver's fast paths and
// range handling must give its bits exactly, special values included.
TEST(SolveRoots, PropertyMatchesThePlainFormulaInRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> specials = {
      0.0, -0.0, 1, -1, 2, -3, 0.5, inf, -inf, std::nan(""), -std::nan(""), 5e-324, 1e-300, 1e300};
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> moderate(-10, 10);
  // 2^-400 to 2^400 reaches both edges of the cubes' range, 2^+-341.
  std::uniform_int_distribution<int> edge(-400, 400);
  const auto draw = [&]() {
    switch (random() % 5) {
      case 0:
        return specials[random() % specials.size()];
      case 1:
        return std::round(moderate(random));  // small integers hit the zero cases
      case 2:
        return test::from_bits(random());
      case 3:
        return std::ldexp(moderate(random), edge(random));
      default:
        return moderate(random);
    }
  };
  int in_range = 0;
  for (int i = 0; i < 200000; ++i) {
    const double a = draw(), b = draw(), c = draw(), d = draw();
    test::PlainFormula reference;
    const RootTriple expected = reference.roots(a, b, c, d);
    const bool rescalable =
        a != 0 && std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
    if (reference.left && rescalable) {
      continue;
    }
    ++in_range;
    const RootTriple actual = solve(a, b, c, d);
    ASSERT_TRUE(test::same_value(expected.x0, actual.x0)) << a << " " << b << " " << c << " " << d;
    ASSERT_TRUE(test::same_value(expected.x1, actual.x1)) << a << " " << b << " " << c << " " << d;
    ASSERT_TRUE(test::same_value(expected.x2, actual.x2)) << a << " " << b << " " << c << " " << d;
  }
  EXPECT_GT(in_range, 100000);
}

// The solver's fast path trusts coefficients within 2^+-kSafeExponent to keep
// the formula in range; the checked reference must agree on every such cubic.
TEST(SolveRoots, PropertySafeCoefficientsStayInRange) {
  std::mt19937_64 random(20261223);
  std::uniform_real_distribution<double> mantissa(1, 2);
  std::uniform_int_distribution<int> exponent(-kSafeExponent, kSafeExponent);
  // Small integers times a power of two give the exact cancellations that
  // make half_q, third_p or disc tiny.
  std::uniform_int_distribution<int> integer(1, 15);
  const auto draw = [&]() {
    const double magnitude = random() % 2 == 0
                                 ? std::ldexp(mantissa(random), exponent(random))
                                 : std::ldexp(integer(random), exponent(random) / 2 - 4);
    return random() % 8 == 0 ? 0.0 : random() % 2 == 0 ? magnitude : -magnitude;
  };
  for (int i = 0; i < 200000; ++i) {
    const double a = std::fabs(draw()) + std::ldexp(1.0, -kSafeExponent);
    const double b = draw(), c = draw(), d = draw();
    test::PlainFormula reference;
    const RootTriple expected = reference.roots(a, b, c, d);
    ASSERT_FALSE(reference.left) << a << " " << b << " " << c << " " << d;
    ASSERT_TRUE(same_roots(expected, solve(a, b, c, d))) << a << " " << b << " " << c << " " << d;
  }
}

// Out of range of the plain formula. The true roots, up to a power of two.
struct ScaleCase {
  std::array<double, 4> coefficients;
  std::array<Complex, 3> roots;
};

// The found roots, matched to the true ones, within 1e-12 of the largest.
::testing::AssertionResult near_roots(const std::array<Complex, 3>& truth, const RootTriple& found,
                                      double tolerance = 1e-12) {
  double largest = 0;
  for (const Complex r : truth) {
    largest = std::max(largest, std::abs(r));
  }
  std::array<Complex, 3> remaining = truth;
  std::size_t left = 3;
  for (const Complex x : {found.x0, found.x1, found.x2}) {
    if (std::isnan(x.real()) || std::isnan(x.imag())) {
      return ::testing::AssertionFailure() << "NaN root " << x;
    }
    const auto nearest =
        std::min_element(remaining.begin(), remaining.begin() + static_cast<std::ptrdiff_t>(left),
                         [x](Complex p, Complex q) { return std::abs(x - p) < std::abs(x - q); });
    if (!(std::abs(x - *nearest) <= tolerance * largest)) {
      return ::testing::AssertionFailure() << "found " << x << ", nearest true root " << *nearest;
    }
    std::swap(*nearest, remaining[--left]);
  }
  return ::testing::AssertionSuccess();
}

const Complex kOmega{-0.5, kHalfSqrt3};

TEST(SolveRoots, OutOfRangeEquations) {
  const double c160 = std::cbrt(1e160);
  const std::vector<ScaleCase> cases = {
      {{1e103, 1e103, 1e103, 1e103}, {Complex{-1}, Complex{0, 1}, Complex{0, -1}}},
      {{1e-110, 1e-110, 1e-110, 1e-110}, {Complex{-1}, Complex{0, 1}, Complex{0, -1}}},
      {{1, 0, 0, -1e160}, {Complex{c160}, c160 * kOmega, c160 * std::conj(kOmega)}},
      {{1, 0, 0, -1e-300}, {Complex{1e-100}, 1e-100 * kOmega, 1e-100 * std::conj(kOmega)}},
      {{1, 0, -1e200, 0}, {Complex{0}, Complex{1e100}, Complex{-1e100}}},
  };
  for (const ScaleCase& row : cases) {
    const auto [a, b, c, d] = row.coefficients;
    EXPECT_TRUE(near_roots(row.roots, solve(a, b, c, d))) << a << " " << b << " " << c << " " << d;
  }
}

// Roots at the edges of the range, from equations out of the plain formula's.
TEST(SolveRoots, RootsAtTheEdgesOfTheRange) {
  // x^3 - DBL_MAX x^2: the roots DBL_MAX, 0 and 0, the first not infinite.
  const double max = std::numeric_limits<double>::max();
  const RootTriple largest = solve(1, -max, 0, 0);
  EXPECT_TRUE(std::isfinite(largest.x0.real())) << largest.x0;
  EXPECT_TRUE(near_roots({Complex{max}, Complex{0}, Complex{0}}, largest));
  // x^3 + 5.8e-157: the real root -(5.8e-157)^(1/3), within 4 units in the last place.
  const RootTriple tiny = solve(1, 0, 0, 5.826828696250162e-157);
  EXPECT_NEAR(-8.3523897190381114e-053, tiny.x1.real(), 4 * kEps * 8.3523897190381114e-053);
}

// a x^3 - DBL_MAX x^2 has the roots DBL_MAX / a, 0 and 0. For a = 1 - k 2^-53
// the first is at or past the point halfway from DBL_MAX to 2^1024, and so an
// infinity, though the formula puts it within a few units of where it puts
// DBL_MAX for a = 1 (with b > 0 also with an imaginary part of its rounding);
// for a = 1 + k 2^-52 it is a double below DBL_MAX. Every scale 2^j of the
// equation gives the same bits.
TEST(SolveRoots, RealRootsJustBeyondTheLargestDouble) {
  const double max = std::numeric_limits<double>::max();
  struct Row {
    double a;
    bool infinite;
  };
  std::vector<Row> rows = {{1.0, false}, {0.9999999999999994, true}};
  for (int k = 1; k <= 8; ++k) {
    rows.push_back({1 - k * std::ldexp(1.0, -53), true});
    rows.push_back({1 + k * std::ldexp(1.0, -52), false});
  }
  for (const Row& row : rows) {
    for (const double sign : {1.0, -1.0}) {
      const RootTriple roots = solve(row.a, -sign * max, 0, 0);
      const Complex root = sign > 0 ? roots.x0 : roots.x1;
      EXPECT_EQ(row.infinite, std::isinf(root.real())) << row.a << " " << root;
      EXPECT_EQ(sign < 0, std::signbit(root.real())) << row.a << " " << root;
      EXPECT_LE(std::fabs(root.imag()), 8 * kEps * max) << row.a;  // the formula's rounding
      if (!row.infinite) {
        EXPECT_NEAR(max / row.a, sign * root.real(), 4 * kEps * max) << row.a;
      }
      for (const int j : {-1, -2, -100, -1000, -1020}) {
        ASSERT_TRUE(
            same_roots(roots, solve(std::ldexp(row.a, j), std::ldexp(-sign * max, j), 0, 0)))
            << row.a << " times 2^" << j;
      }
    }
  }
}

// The least subnormal is outside the safe window: 5e-324 x^3 + x^2 + 2x + 3
// goes the range decision's way, to the roots 2.24712e+307, -inf and
// -1.12356e+307 (-b/a is beyond the largest double).
TEST(SolveRoots, TheSmallestSubnormalLeadingCoefficientIsNotSafe) {
  const RootTriple roots = solve(5e-324, 1, 2, 3);
  EXPECT_TRUE(same_bits(Complex{2.2471164185778949e+307, 0}, roots.x0)) << roots.x0;
  EXPECT_TRUE(same_bits(Complex{-std::numeric_limits<double>::infinity(), 0}, roots.x1))
      << roots.x1;
}

TEST(SolveRoots, WidelySpreadRootsOutOfRangeHaveNoNaN) {
  // About -1e300 and -0.5 +- 0.866i: the large root is right; the small ones
  // are lost beside it, as for any spread this wide, but are numbers.
  const RootTriple roots = solve(1e-300, 1, 1, 1);
  for (const Complex x : {roots.x0, roots.x1, roots.x2}) {
    EXPECT_TRUE(std::isfinite(x.real()) && std::isfinite(x.imag())) << x;
  }
  EXPECT_NEAR(-1, roots.x1.real() / 1e300, 4 * kEps);
  // -b/a is beyond the largest double: that root is infinite.
  const RootTriple beyond = solve(5e-324, 1.7976931348623157e308, 0, 1);
  EXPECT_TRUE(std::isinf(beyond.x1.real()) && std::signbit(beyond.x1.real()));
}

// a p(x / 2^k) 2^3k for a monic p with small integer coefficients: its roots
// are those of p times 2^k. False unless every coefficient is an exact double.
bool scaled_family(const std::array<double, 4>& p, double a, int k, std::array<double, 4>& out) {
  bool exact = true;
  for (std::size_t n = 0; n < 4; ++n) {
    out[n] = std::ldexp(a * p[n], static_cast<int>(n) * k);
    exact = exact && (p[n] == 0 || std::isnormal(out[n]));
  }
  return exact;
}

// Families with known roots, scaled by 2^k over every k whose coefficients
// are exact doubles, with leading coefficients of 1, 2^-1000 and 2^1000.
TEST(SolveRoots, PropertyFamiliesAcrossTheExponentRange) {
  struct Family {
    std::array<double, 4> polynomial;
    std::array<Complex, 3> roots;
  };
  const std::vector<Family> families = {
      {{1, -6, 11, -6}, {Complex{1}, Complex{2}, Complex{3}}},
      {{1, 1, 1, 1}, {Complex{-1}, Complex{0, 1}, Complex{0, -1}}},
      {{1, 0, 0, -1}, {Complex{1}, kOmega, std::conj(kOmega)}},  // the cube roots of 2^3k
  };
  int checked = 0;
  for (const double a : {1.0, std::ldexp(1.0, -1000), std::ldexp(1.0, 1000)}) {
    for (const Family& family : families) {
      for (int k = -1100; k <= 1100; ++k) {
        std::array<double, 4> p{};
        if (!scaled_family(family.polynomial, a, k, p)) {
          continue;
        }
        std::array<Complex, 3> truth = family.roots;
        for (Complex& r : truth) {
          r = {std::ldexp(r.real(), k), std::ldexp(r.imag(), k)};
        }
        ++checked;
        ASSERT_TRUE(near_roots(truth, solve(p[0], p[1], p[2], p[3])))
            << "a=" << a << " k=" << k << " roots " << family.roots[1];
      }
    }
  }
  EXPECT_GT(checked, 3000);
}

// All four coefficients times 2^j, exactly where the results are normal.
std::array<double, 4> times_two_to(const std::array<double, 4>& p, int j) {
  std::array<double, 4> out{};
  for (std::size_t n = 0; n < 4; ++n) {
    out[n] = std::ldexp(p[n], j);
  }
  return out;
}

RootTriple solve(const std::array<double, 4>& p) { return solve(p[0], p[1], p[2], p[3]); }

// Equations that once printed other roots at another scale: a search for a
// balancing scale whose safety margins missed the scales in range, an exact
// subnormal product that raised no underflow flag, and a 17-digit root.
TEST(SolveRoots, UniformScalingChangesNoRootOfTheseEquations) {
  struct Row {
    std::array<double, 4> coefficients;
    int j;
  };
  const std::vector<Row> rows = {
      {{1e102, 5e58, -1e-60, -3e-308}, 1},
      {{5.9569075459626882e+127, 1.8554268380085721e-79, -4.2904985375816311e+156,
        3.6028797018963968e+17},
       -93},
      {{2.9466506600881049e+170, -5.2041704279304213e-018, -1.6138795324710065e+239,
        -2.0640485566541585e+219},
       -290},
  };
  for (const Row& row : rows) {
    EXPECT_TRUE(same_roots(solve(row.coefficients), solve(times_two_to(row.coefficients, row.j))))
        << row.coefficients[0] << " times 2^" << row.j;
  }
  // In range as typed: the plain formula's value.
  EXPECT_NEAR(8.71222e-59, solve(1e102, 5e58, -1e-60, -3e-308).x2.real(), 1e-64);
  // In range at neither typed scale, but from 2^-283 times the first up: the
  // formula's value there, within 4 units in the last place (2^62 here), and
  // 20 from the root 2.3402983764319656e+034.
  EXPECT_NEAR(2.3402983764319555e+034,
              solve(2.9466506600881049e+170, -5.2041704279304213e-018, -1.6138795324710065e+239,
                    -2.0640485566541585e+219)
                  .x0.real(),
              4 * std::ldexp(1.0, 62));
}

// Scaling all four coefficients by 2^j, for every j that keeps them normal,
// changes no bit of the roots. Tame cubics at every such j; then seeded
// equations whose exponents spread up to the whole range, so that many are
// in range at a few scales only, or at none, at random j.
TEST(SolveRoots, PropertyUniformScalingChangesNoRoot) {
  const std::vector<std::array<double, 4>> cubics = {{1, -6, 11, -6}, {1, 1, 1, 1}, {1, 0, 0, -1},
                                                     {1, 0, 3, -4},   {1, 2, 3, 4}, {3, 5, 7, 11}};
  for (const auto& p : cubics) {
    const RootTriple unscaled = solve(p);
    for (int j = -1020; j <= 1020; ++j) {
      ASSERT_TRUE(same_roots(unscaled, solve(times_two_to(p, j)))) << "j=" << j << " " << p[3];
    }
  }
  std::mt19937_64 random(20261224);
  const auto uniform = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // Mantissas of 1 to 53 bits: short ones give exact products, which may be
  // exactly subnormal.
  const auto mantissa = [&random, &uniform]() {
    const int bits = uniform(1, 53);
    const std::uint64_t top = std::uint64_t{1} << (bits - 1);
    return std::ldexp(static_cast<double>(top | (random() & (top - 1))), 1 - bits);
  };
  constexpr int kLowest = std::numeric_limits<double>::min_exponent - 1;   // 2^-1022
  constexpr int kHighest = std::numeric_limits<double>::max_exponent - 1;  // 2^1023
  // Exponents spread around a's; or, for a third, b's about 681 = 2045 / 3
  // from a's, so that 2b^3 and 54a^3 nearly span the exponent range and only
  // a few scales keep both normal.
  const auto exponent = [&](std::size_t n, int ea, bool narrow, int spread) {
    if (n == 0) {
      return ea;
    }
    if (n == 1 && narrow) {
      return ea + (ea < 0 ? 1 : -1) * (681 + uniform(-8, 3));
    }
    return std::clamp(ea + uniform(-spread, spread), kLowest, kHighest);
  };
  int scaled = 0;
  for (int i = 0; i < 40000; ++i) {
    const bool narrow = i % 3 == 0;
    const int ea = narrow ? (i % 2 == 0 ? -341 : 341) + uniform(-3, 3) : uniform(kLowest, kHighest);
    const int spread = narrow ? 300 : uniform(0, 1400);
    std::array<double, 4> p{};
    int low = kLowest - kHighest, high = kHighest - kLowest;  // of j
    for (std::size_t n = 0; n < 4; ++n) {
      const int e = exponent(n, ea, narrow, spread);
      const bool zero = n > 1 && uniform(0, 7) == 0;
      p[n] = zero ? 0.0 : std::ldexp(uniform(0, 1) == 0 ? mantissa() : -mantissa(), e);
      low = zero ? low : std::max(low, kLowest - e);
      high = zero ? high : std::min(high, kHighest - e);
    }
    const RootTriple unscaled = solve(p);
    for (int t = 0; t < 8; ++t, ++scaled) {
      const int j = uniform(low, high);
      ASSERT_TRUE(same_roots(unscaled, solve(times_two_to(p, j))))
          << p[0] << " " << p[1] << " " << p[2] << " " << p[3] << " times 2^" << j;
    }
  }
  EXPECT_EQ(320000, scaled);
}

}  // namespace
}  // namespace cubic
