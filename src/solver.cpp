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

// The fast paths below take the exact special cases of C's Annex F and G, so
// they give the same bits as the library calls they skip.

// sqrt(x +- 0i) is (sqrt(x), +-0) for x > 0 and (+0, +-sqrt(-x)) for x < 0.
Complex principal_square_root(Complex z) {
  const double x = z.real();
  if (z.imag() != 0 || std::isnan(x)) {
    return std::sqrt(z);
  }
  if (x == 0) {
    return {0.0, z.imag()};  // +0 even for x = -0
  }
  return x > 0 ? Complex{std::sqrt(x), z.imag()}
               : Complex{0.0, std::copysign(std::sqrt(-x), z.imag())};
}

// hypot(x, +-0) is exactly |x|.
double modulus(Complex z) {
  return z.imag() == 0 && !std::isnan(z.real()) ? std::fabs(z.real()) : std::abs(z);
}

// v = principal_cube_root(v_cubed), with two shortcuts that give the same value.
Complex cube_root_for_v(Complex u_cubed, Complex v_cubed, Complex sq, Complex u) {
  if (needs_real_v(u_cubed, v_cubed)) {
    // The real cube root of v^3 < 0, keeping v^3's zero imaginary part.
    return {-std::pow(modulus(v_cubed), kOneThird), v_cubed.imag()};
  }
  if (sq.real() == 0) {
    // sq on the imaginary axis makes the radicands conjugates, up to the sign
    // of a zero real part, which atan2 maps to the conjugate angle too. With
    // atan2 and sine odd and cosine even, v is conj(u); taken so, the three
    // real roots cancel to imaginary parts of exactly +0 on any math library.
    return {u.real(), -u.imag()};
  }
  return principal_cube_root(v_cubed);
}

}  // namespace

Complex principal_cube_root(Complex z) {
  const double r = std::pow(modulus(z), kOneThird);
  // On the non-negative real axis atan2 is +-0 and so is t = atan2 / 3, whose
  // cosine is exactly 1 and whose sine is t itself.
  if (z.imag() == 0 && z.real() >= 0 && !std::signbit(z.real())) {
    return {r, z.imag() * r};
  }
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
  const Complex sq = principal_square_root(disc);
  const Complex shift{b / a3, 0.0};

  const Complex start = negate_both_parts(half_q_complex);
  const Complex u_cubed = start + sq;
  const Complex v_cubed = start - sq;
  const Complex u = principal_cube_root(u_cubed);
  const Complex v = cube_root_for_v(u_cubed, v_cubed, sq, u);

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
