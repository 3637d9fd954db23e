#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include "bits.hpp"
#include "solver.hpp"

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
    EXPECT_NEAR(expected[i], found[i].real(), 1e-14) << i;
  }
}

TEST(SolveRoots, OneRealRootIsPairedWithTheRealCubeRoot) {
  // u^3 = 2 + sqrt(5) > 0 > v^3 = 2 - sqrt(5): v must be the real cube root
  // for u + v to be a root. Its imaginary part stays that of v^3, -0.
  const RootTriple roots = solve(1, 0, 3, -4);
  EXPECT_NEAR(1, roots.x0.real(), 1e-15);
  EXPECT_TRUE(same_bits(0.0, roots.x0.imag()));
  EXPECT_NEAR(-0.5, roots.x1.real(), 1e-15);
  EXPECT_NEAR(std::sqrt(15.0) / 2, roots.x1.imag(), 1e-15);
  EXPECT_EQ(std::conj(roots.x1), roots.x2);

  const RootTriple other = solve(1, 2, 3, 4);
  for (const Complex x : {other.x0, other.x1, other.x2}) {
    const Complex residual = ((x + 2.0) * x + 3.0) * x + 4.0;
    EXPECT_LT(std::abs(residual), 1e-13) << x;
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
  const double pi = std::acos(-1.0);
  const std::vector<std::pair<Complex, Complex>> cases = {
      {{8, 0.0}, {2, 0.0}},
      {{64, 0.0}, {3.9999999999999996, 0.0}},  // pow with the double nearest 1/3
      // A negative real keeps the angle -pi / 3: not -2.
      {{-8, -0.0}, {2 * std::cos(-pi / 3), 2 * std::sin(-pi / 3)}},
      {{-8, 0.0}, {2 * std::cos(pi / 3), 2 * std::sin(pi / 3)}},
      {{0.0, 0.0}, {0.0, 0.0}},
      {{-0.0, -0.0}, {0.0, -0.0}},  // atan2(-0, -0) = -pi
      {{0.0, 27}, {3 * std::cos(pi / 6), 3 * std::sin(pi / 6)}},
  };
  for (const auto& [z, expected] : cases) {
    EXPECT_TRUE(same_bits(expected, principal_cube_root(z))) << z;
  }
  EXPECT_TRUE(
      same_bits(Complex{1.0000000000000002, -1.7320508075688772}, principal_cube_root({-8, -0.0})));
}

// Cubics built from known roots: distinct, at least 0.5 apart, of magnitude
// up to 10, either three real or one real and a conjugate pair.
TEST(SolveRoots, PropertyRecoversKnownRoots) {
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
    const RootTriple roots = solve(a, -a * sum.real(), a * pairs.real(), -a * product.real());
    for (const Complex x : {roots.x0, roots.x1, roots.x2}) {
      double nearest = INFINITY;
      for (const Complex r : truth) {
        nearest = std::min(nearest, std::abs(x - r));
      }
      ASSERT_LE(nearest, 1e-6 * std::max(std::abs(x), 1.0))
          << "roots " << truth[0] << truth[1] << truth[2] << " a=" << a << ", found " << x;
    }
  }
}

// The formulas with plain library calls and no shortcuts: the solver's fast
// paths must give the same bits for every input, special values included.
Complex reference_cube_root(Complex z) {
  const double r = std::pow(std::abs(z), 0.3333333333333333);
  const double t = std::atan2(z.imag(), z.real()) / 3.0;
  return {std::cos(t) * r, std::sin(t) * r};
}

Complex times(Complex x, Complex y) {
  return {x.real() * y.real() - x.imag() * y.imag(), x.imag() * y.real() + x.real() * y.imag()};
}

RootTriple reference_roots(double a, double b, double c, double d) {
  const double half_q =
      ((((b * 2) * b) * b + ((a * 27) * a) * d) - ((a * 9) * b) * c) / (((a * 54) * a) * a);
  const double third_p = ((a * 3) * c - b * b) / ((a * 9) * a);
  const Complex disc = Complex{(third_p * third_p) * third_p, 0.0} +
                       times(Complex{half_q, 0.0}, Complex{half_q, 0.0});
  const Complex sq = std::sqrt(disc);
  const Complex start{-half_q, -0.0};
  const Complex u_cubed = start + sq;
  const Complex v_cubed = start - sq;
  const Complex u = reference_cube_root(u_cubed);
  const bool real_v =
      u_cubed.imag() == 0 && v_cubed.imag() == 0 && u_cubed.real() > 0 && v_cubed.real() < 0;
  const Complex v = real_v
                        ? Complex{-std::pow(std::abs(v_cubed), 0.3333333333333333), v_cubed.imag()}
                        : reference_cube_root(v_cubed);
  const Complex shift{b / (a * 3), 0.0};
  const Complex omega1{-0.5, kHalfSqrt3};
  const Complex omega2{-0.5, -kHalfSqrt3};
  return {(u + v) - shift, (times(u, omega1) + times(v, omega2)) - shift,
          (times(u, omega2) + times(v, omega1)) - shift};
}

TEST(SolveRoots, PropertyMatchesThePlainFormula) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> specials = {
      0.0, -0.0, 1, -1, 2, -3, 0.5, inf, -inf, std::nan(""), -std::nan(""), 5e-324, 1e-300, 1e300};
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> moderate(-10, 10);
  const auto draw = [&]() {
    switch (random() % 4) {
      case 0:
        return specials[random() % specials.size()];
      case 1:
        return std::round(moderate(random));  // small integers hit the zero cases
      case 2:
        return test::from_bits(random());
      default:
        return moderate(random);
    }
  };
  for (int i = 0; i < 200000; ++i) {
    const double a = draw(), b = draw(), c = draw(), d = draw();
    const RootTriple expected = reference_roots(a, b, c, d);
    const RootTriple actual = solve(a, b, c, d);
    ASSERT_TRUE(test::same_value(expected.x0, actual.x0)) << a << " " << b << " " << c << " " << d;
    ASSERT_TRUE(test::same_value(expected.x1, actual.x1)) << a << " " << b << " " << c << " " << d;
    ASSERT_TRUE(test::same_value(expected.x2, actual.x2)) << a << " " << b << " " << c << " " << d;
  }
}

}  // namespace
}  // namespace cubic
