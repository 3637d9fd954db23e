#include "solver.hpp"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559, "the solver relies on IEEE 754 doubles");

namespace cubic {
namespace {

using Complex = std::complex<double>;

// The double nearest to 1/3 (0x3FD5555555555555). pow(x, kOneThird) is used
// rather than cbrt, so pow(64, kOneThird) is 3.9999999999999996.
constexpr double kOneThird = 0.3333333333333333;

// (p + q i)(r + s i) = (p r - q s, q r + p s), each operation rounded on its
// own and in this order. The library's operator* would instead "recover"
// infinities from NaN results, which changes what degenerate input prints.
Complex multiply(Complex left, Complex right) {
  const double p = left.real();
  const double q = left.imag();
  const double r = right.real();
  const double s = right.imag();
  return {p * r - q * s, q * r + p * s};
}

Complex negate_both_parts(Complex z) { return {-z.real(), -z.imag()}; }

// The two radicands are u^3 = -q/2 + sqrt(disc) and v^3 = -q/2 - sqrt(disc).
// When both are real with u^3 > 0 > v^3 (p > 0, one real root), the principal
// cube root of v^3 is not real and u * v != -p/3: the sum u + v would then not
// be a root. Only there v is taken as the real cube root instead.
bool needs_real_v(Complex u_cubed, Complex v_cubed) {
  // Exact comparisons: the imaginary parts are exactly +-0 in this case.
  return u_cubed.imag() == 0.0 && v_cubed.imag() == 0.0 && u_cubed.real() > 0.0 &&
         v_cubed.real() < 0.0;
}

Complex real_cube_root_of_negative(Complex z) {
  return {-std::pow(std::abs(z), kOneThird), z.imag()};
}

}  // namespace

Complex principal_cube_root(Complex z) {
  const double r = std::pow(std::abs(z), kOneThird);
  // Divided by 3.0, not multiplied by kOneThird: the angle keeps its rounding.
  const double t = std::atan2(z.imag(), z.real()) / 3.0;
  return {std::cos(t) * r, std::sin(t) * r};
}

void solve_roots(double a, double b, double c, double d, RootTriple& roots) {
  // Depressed cubic t^3 + p t + q = 0 through x = t - b / (3a).
  const double t1 = ((b * 2) * b) * b;
  const double t2 = ((a * 27) * a) * d;
  const double t3 = ((a * 9) * b) * c;
  const double half_q = ((t1 + t2) - t3) / (((a * 54) * a) * a);
  const double a3 = a * 3;
  const double third_p = (a3 * c - b * b) / ((a * 9) * a);

  const Complex half_q_complex{half_q, 0.0};
  const Complex disc =
      Complex{(third_p * third_p) * third_p, 0.0} + multiply(half_q_complex, half_q_complex);
  const Complex sq = std::sqrt(disc);
  const Complex shift{b / a3, 0.0};

  const Complex start = negate_both_parts(half_q_complex);
  const Complex u_cubed = start + sq;
  const Complex v_cubed = start - sq;
  const Complex u = principal_cube_root(u_cubed);
  const Complex v = needs_real_v(u_cubed, v_cubed) ? real_cube_root_of_negative(v_cubed)
                                                   : principal_cube_root(v_cubed);

  // The non-real cube roots of unity, (-1 +- i sqrt(3)) / 2.
  const double s3 = std::sqrt(3.0);
  const Complex j = multiply(Complex{0.0, 1.0}, Complex{s3, 0.0});
  const Complex omega1 = (Complex{-1.0, 0.0} + j) / Complex{2.0, 0.0};
  const Complex omega2 = (Complex{-1.0, 0.0} - j) / Complex{2.0, 0.0};

  roots.x0 = (u + v) - shift;
  roots.x1 = (multiply(u, omega1) + multiply(v, omega2)) - shift;
  roots.x2 = (multiply(u, omega2) + multiply(v, omega1)) - shift;
}

}  // namespace cubic
