// The formula as written, for tests and the differential corpus: plain
// library calls, no shortcuts, and every operation checked for leaving the
// range of doubles. Independent of the solver's own code.
#pragma once

#include <cmath>
#include <complex>

#include "solver.hpp"

namespace cubic::test {

constexpr double kPlainHalfSqrt3 = 0.8660254037844386;

// The formula with plain library calls and no shortcuts, each operation
// checked: `left` records whether the evaluation left the range of doubles
// (a sum, product or quotient of finite values that is infinite, or a product
// or quotient of nonzero finite values that is zero or subnormal).
class PlainFormula {
 public:
  using Complex = std::complex<double>;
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
    const Complex omega1{-0.5, kPlainHalfSqrt3};
    const Complex omega2{-0.5, -kPlainHalfSqrt3};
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

}  // namespace cubic::test
