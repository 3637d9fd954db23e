// Cardano's formula, written once for every way its operations are carried
// out. `Arithmetic` supplies add, sub, mul and div on doubles: plain IEEE
// operations for the common case, operations whose operand order is pinned
// where NaNs arise, or operations that also record leaving the range.
#pragma once

#include <cassert>
#include <cmath>
#include <complex>
#include <type_traits>

#include "compiler.hpp"
#include "roots.hpp"

namespace cubic::formula {

using Complex = std::complex<double>;

// Each operation rounded on its own, as the compiler emits it.
struct PlainArithmetic {
  static double add(double x, double y) { return x + y; }
  static double sub(double x, double y) { return x - y; }
  static double mul(double x, double y) { return x * y; }
  static double div(double x, double y) { return x / y; }
};

// The double nearest to 1/3 (0x3FD5555555555555). pow(x, kOneThird) is used
// rather than cbrt, so pow(64, kOneThird) is 3.9999999999999996.
constexpr double kOneThird = 0.3333333333333333;

// The math functions the formula calls, as the library gives them, unless an
// arithmetic names others as its `Math`.
struct LibraryMath {
  static Complex sqrt(Complex z) { return std::sqrt(z); }
  static double modulus(Complex z) { return std::abs(z); }
  static double atan2(double y, double x) { return std::atan2(y, x); }
  static double cube_root_power(double x) { return std::pow(x, kOneThird); }
  static double cos(double x) { return std::cos(x); }
  static double sin(double x) { return std::sin(x); }
};
template <typename Arithmetic, typename = void>
struct MathOf {
  using type = LibraryMath;
};
template <typename Arithmetic>
struct MathOf<Arithmetic, std::void_t<typename Arithmetic::Math>> {
  using type = typename Arithmetic::Math;
};
template <typename Arithmetic>
using MathFor = typename MathOf<Arithmetic>::type;

// Part by part: (1, 2) + (3, -4) -> (4, -2).
template <typename Arithmetic>
CUBIC_ALWAYS_INLINE inline Complex add(Arithmetic& op, Complex x, Complex y) {
  return {op.add(x.real(), y.real()), op.add(x.imag(), y.imag())};
}

template <typename Arithmetic>
CUBIC_ALWAYS_INLINE inline Complex sub(Arithmetic& op, Complex x, Complex y) {
  return {op.sub(x.real(), y.real()), op.sub(x.imag(), y.imag())};
}

// (p + q i)(r + s i) = (p r - q s, q r + p s), each operation rounded on its
// own and in this order. The library's operator* would instead "recover"
// infinities from NaN results, which changes what degenerate input prints.
template <typename Arithmetic>
CUBIC_ALWAYS_INLINE inline Complex multiply(Arithmetic& op, Complex left, Complex right) {
  const double p = left.real();
  const double q = left.imag();
  const double r = right.real();
  const double s = right.imag();
  return {op.sub(op.mul(p, r), op.mul(q, s)), op.add(op.mul(q, r), op.mul(p, s))};
}

inline Complex negate_both_parts(Complex z) { return {-z.real(), -z.imag()}; }

// The fast paths below skip a library call where C's Annex F and G fix its
// result exactly, so they give the same bits as the call. The always_inline
// helpers are used on several paths; out of line, as the compiler would then
// leave them, they cost the common path 5 ns a call.

// sqrt(x +- 0i) is (sqrt(x), +-0) for x > 0 and (+0, +-sqrt(-x)) for x < 0.
template <typename Math>
CUBIC_ALWAYS_INLINE inline Complex principal_square_root(Complex z) {
  const double x = z.real();
  if (z.imag() != 0 || std::isnan(x)) {
    return Math::sqrt(z);
  }
  if (x == 0) {
    return {0.0, z.imag()};  // +0 even for x = -0
  }
  return x > 0 ? Complex{std::sqrt(x), z.imag()}
               : Complex{0.0, std::copysign(std::sqrt(-x), z.imag())};
}

// hypot(x, +-0) is exactly |x|.
template <typename Math>
double modulus(Complex z) {
  return z.imag() == 0 && !std::isnan(z.real()) ? std::fabs(z.real()) : Math::modulus(z);
}

// The cube root with the angle arg(z) / 3, from pow and atan2.
template <typename Arithmetic>
Complex principal_cube_root(Arithmetic& op, Complex z) {
  using Math = MathFor<Arithmetic>;
  const double r = Math::cube_root_power(modulus<Math>(z));
  // On the non-negative real axis atan2 is +-0 and so is t = atan2 / 3, whose
  // cosine is exactly 1 and whose sine is t itself.
  if (z.imag() == 0 && z.real() >= 0 && !std::signbit(z.real())) {
    return {r, op.mul(z.imag(), r)};
  }
  // Divided by 3.0, not multiplied by kOneThird: the angle keeps its rounding.
  const double t = op.div(Math::atan2(z.imag(), z.real()), 3.0);
  return {op.mul(Math::cos(t), r), op.mul(Math::sin(t), r)};
}

// The pairing repair. When both radicands are real with u^3 > 0 > v^3 (one
// real root), the principal cube root of v^3 is not real, u * v != -p/3 and
// u + v would not be a root; v must then be the real cube root of v^3.
inline bool needs_real_v(Complex u_cubed, Complex v_cubed) {
  // Exact comparisons: the imaginary parts are exactly +-0 in this case.
  return u_cubed.imag() == 0.0 && v_cubed.imag() == 0.0 && u_cubed.real() > 0.0 &&
         v_cubed.real() < 0.0;
}

// Precondition: z.real() < 0 and z.imag() is +-0. Keeps z's zero imaginary part.
template <typename Math>
CUBIC_ALWAYS_INLINE inline Complex real_cube_root(Complex z) {
  assert(z.real() < 0 && z.imag() == 0);
  return {-Math::cube_root_power(modulus<Math>(z)), z.imag()};
}

// The depressed cubic t^3 + 3 third_p t + 2 half_q = 0, reached by x = t - shift.
struct Depressed {
  double half_q;
  double third_p;
  double shift;
};

// half_q = (2b^3 - 9abc + 27a^2 d) / (54a^3), third_p = (3ac - b^2) / (9a^2),
// shift = b / (3a). Every product is of degree 1 to 3 in the coefficients and
// each result a ratio of two of the same degree: scaling all four by 2^j
// changes no bit of the result, unless a product leaves the range of doubles.
template <typename Arithmetic>
Depressed depress(Arithmetic& op, double a, double b, double c, double d) {
  const double t1 = op.mul(op.mul(op.mul(b, 2), b), b);
  const double t2 = op.mul(op.mul(op.mul(a, 27), a), d);
  const double t3 = op.mul(op.mul(op.mul(a, 9), b), c);
  const double half_q = op.div(op.sub(op.add(t1, t2), t3), op.mul(op.mul(op.mul(a, 54), a), a));
  const double a3 = op.mul(a, 3);
  const double third_p = op.div(op.sub(op.mul(a3, c), op.mul(b, b)), op.mul(op.mul(a, 9), a));
  return {half_q, third_p, op.div(b, a3)};
}

// u, from the radicand u^3, and v, chosen to pair with it.
template <typename Arithmetic>
void cube_roots(Arithmetic& op, Complex u_cubed, Complex v_cubed, Complex sq, Complex& u,
                Complex& v) {
  u = principal_cube_root(op, u_cubed);
  if (needs_real_v(u_cubed, v_cubed)) {
    v = real_cube_root<MathFor<Arithmetic>>(
        v_cubed);  // the pairing repair: a different value, on purpose
  } else if (sq.real() == 0) {
    // A chosen result: sq on the imaginary axis makes the radicands conjugate
    // (up to the sign of a zero real part, which atan2 maps to the conjugate
    // angle too), and taking v = conj(u) makes three real roots cancel to
    // imaginary parts of exactly +0 whatever the math library's last bits.
    v = std::conj(u);
  } else {
    v = principal_cube_root(op, v_cubed);
  }
}

// Cardano's formula on the depressed cubic, with the cube roots paired:
// disc = third_p^3 + half_q^2, u^3 = -half_q + sqrt(disc), v^3 = -half_q - sqrt(disc),
// x0 = u + v - shift, x1 = u omega1 + v omega2 - shift, x2 = u omega2 + v omega1 - shift.
template <typename Arithmetic>
RootTriple cardano(Arithmetic& op, const Depressed& depressed) {
  const Complex half_q{depressed.half_q, 0.0};
  const double third_p = depressed.third_p;
  const Complex disc = add(op, Complex{op.mul(op.mul(third_p, third_p), third_p), 0.0},
                           multiply(op, half_q, half_q));
  const Complex sq = principal_square_root<MathFor<Arithmetic>>(disc);
  const Complex shift{depressed.shift, 0.0};

  const Complex start = negate_both_parts(half_q);
  Complex u;
  Complex v;
  cube_roots(op, add(op, start, sq), sub(op, start, sq), sq, u, v);

  // The non-real cube roots of unity, (-1 +- i sqrt(3)) / 2.
  const double s3 = std::sqrt(3.0);
  const Complex j = multiply(op, Complex{0.0, 1.0}, Complex{s3, 0.0});
  const Complex omega1 = (Complex{-1.0, 0.0} + j) / Complex{2.0, 0.0};
  const Complex omega2 = (Complex{-1.0, 0.0} - j) / Complex{2.0, 0.0};

  return {sub(op, add(op, u, v), shift),
          sub(op, add(op, multiply(op, u, omega1), multiply(op, v, omega2)), shift),
          sub(op, add(op, multiply(op, u, omega2), multiply(op, v, omega1)), shift)};
}

}  // namespace cubic::formula
