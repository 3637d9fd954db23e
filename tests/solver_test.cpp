#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include "solver.hpp"
#include "support/bits.hpp"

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

// The formula with plain library calls and no shortcuts, each operation
// checked: `left` records whether the evaluation left the range of doubles
// (a sum, product or quotient of finite values that is infinite, or a product
// or quotient of nonzero finite values that is zero or subnormal).
class Reference {
 public:
  bool left = false;

  RootTriple roots(double a, double b, double c, double d) {
    const double t1 = mul(mul(mul(b, 2), b), b);
    const double t2 = mul(mul(mul(a, 27), a), d);
    const double t3 = mul(mul(mul(a, 9), b), c);
    const double half_q = div(sub(add(t1, t2), t3), mul(mul(mul(a, 54), a), a));
    const double third_p = div(sub(mul(mul(a, 3), c), mul(b, b)), mul(mul(a, 9), a));
    const Complex disc = add(Complex{mul(mul(third_p, third_p), third_p), 0.0},
                             times(Complex{half_q, 0.0}, Complex{half_q, 0.0}));
    const Complex sq = std::sqrt(disc);
    const Complex start{-half_q, -0.0};
    const Complex u_cubed = add(start, sq);
    const Complex v_cubed = sub(start, sq);
    const Complex u = cube_root(u_cubed);
    const bool real_v =
        u_cubed.imag() == 0 && v_cubed.imag() == 0 && u_cubed.real() > 0 && v_cubed.real() < 0;
    const Complex v =
        real_v ? Complex{-std::pow(std::abs(v_cubed), 0.3333333333333333), v_cubed.imag()}
               : cube_root(v_cubed);
    const Complex shift{div(b, mul(a, 3)), 0.0};
    const Complex omega1{-0.5, kHalfSqrt3};
    const Complex omega2{-0.5, -kHalfSqrt3};
    return {sub(add(u, v), shift), sub(add(times(u, omega1), times(v, omega2)), shift),
            sub(add(times(u, omega2), times(v, omega1)), shift)};
  }

 private:
  static bool finite(double x) { return std::isfinite(x); }

  double sum_checked(double x, double y, double result) {
    left = left || (finite(x) && finite(y) && !finite(result));
    return result;
  }
  double product_checked(double x, double y, double result) {
    const bool nonzero_finite = finite(x) && finite(y) && x != 0 && y != 0;
    left = left || (nonzero_finite && (!finite(result) || !std::isnormal(result)));
    return result;
  }
  double add(double x, double y) { return sum_checked(x, y, x + y); }
  double sub(double x, double y) { return sum_checked(x, y, x - y); }
  double mul(double x, double y) { return product_checked(x, y, x * y); }
  double div(double x, double y) { return product_checked(x, y, x / y); }
  Complex add(Complex x, Complex y) { return {add(x.real(), y.real()), add(x.imag(), y.imag())}; }
  Complex sub(Complex x, Complex y) { return {sub(x.real(), y.real()), sub(x.imag(), y.imag())}; }
  Complex times(Complex x, Complex y) {
    return {sub(mul(x.real(), y.real()), mul(x.imag(), y.imag())),
            add(mul(x.imag(), y.real()), mul(x.real(), y.imag()))};
  }
  Complex cube_root(Complex z) {
    const double r = std::pow(std::abs(z), 0.3333333333333333);
    const double t = div(std::atan2(z.imag(), z.real()), 3.0);
    return {mul(std::cos(t), r), mul(std::sin(t), r)};
  }
};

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
    Reference reference;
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
    Reference reference;
    reference.roots(a, b, c, d);
    ASSERT_FALSE(reference.left) << a << " " << b << " " << c << " " << d;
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

// Scaling all four coefficients by 2^j never changes the printed roots.
TEST(SolveRoots, PropertyUniformScalingChangesNoRoot) {
  const std::vector<std::array<double, 4>> cubics = {
      {1, -6, 11, -6}, {1, 1, 1, 1}, {1, 0, 0, -1}, {1, 0, 3, -4}, {1, 2, 3, 4}};
  for (const auto& p : cubics) {
    const RootTriple unscaled = solve(p[0], p[1], p[2], p[3]);
    for (int j = -1060; j <= 1010; ++j) {
      const RootTriple roots =
          solve(std::ldexp(p[0], j), std::ldexp(p[1], j), std::ldexp(p[2], j), std::ldexp(p[3], j));
      ASSERT_TRUE(test::same_bits(unscaled.x0, roots.x0)) << "j=" << j << " " << p[1];
      ASSERT_TRUE(test::same_bits(unscaled.x1, roots.x1)) << "j=" << j << " " << p[1];
      ASSERT_TRUE(test::same_bits(unscaled.x2, roots.x2)) << "j=" << j << " " << p[1];
    }
  }
}

}  // namespace
}  // namespace cubic
