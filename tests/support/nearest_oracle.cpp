/*
 * Rounds the roots of a polynomial of degree at most three correctly to doubles. The decimal
 * coefficients are scaled by one power of ten to integers, the integer polynomial is factored, and
 * each irreducible factor gives its roots as exact fractions or as balls narrowed by doubling the
 * precision. Both kinds end in the same exact rounding of a fraction. Real roots and a complex
 * pair are gathered apart and joined at the end, under one deadline for all factors.
 */
#include "nearest_oracle.hpp"

#include <acb.h>
#include <arb.h>
#include <arb_fmpz_poly.h>
#include <arf.h>
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "flint_values.hpp"

namespace cubic::testing {
namespace {

using test::Ball;
using test::Fmpq;
using test::Fmpz;
using test::Poly;
using Clock = std::chrono::steady_clock;

constexpr slong kFirstPrecision = 64;
// Doubling from 64 gives at most eleven passes, the last at 65536 bits. A part still undecided
// then is reported just like one that ran out of time.
constexpr slong kLastPrecision = 1 << 16;

// The double nearest to x: with 2^e <= |x| < 2^(e+1), the integer nearest to
// |x| / 2^s for s = max(e - 52, -1074), ties to even, times 2^s.
double nearest_of(const fmpq_t x) {
  const int sign = fmpq_sgn(x);
  if (sign == 0) {
    return 0.0;
  }
  Fmpz p, q, left, right;
  fmpz_abs(p.v, fmpq_numref(x));
  fmpz_set(q.v, fmpq_denref(x));
  // The difference of the bit lengths is the wanted exponent or one above it. For 1/3 it is 1 - 2
  // = -1, and as 1/3 < 2^-1 the first loop lowers e to -2.
  slong e = static_cast<slong>(fmpz_bits(p.v)) - static_cast<slong>(fmpz_bits(q.v));
  const auto below_power = [&](slong k) {  // |x| < 2^k
    fmpz_set(left.v, p.v);
    fmpz_set(right.v, q.v);
    fmpz_mul_2exp(k >= 0 ? right.v : left.v, k >= 0 ? right.v : left.v,
                  static_cast<ulong>(k >= 0 ? k : -k));
    return fmpz_cmp(left.v, right.v) < 0;
  };
  while (below_power(e)) {
    --e;
  }
  while (!below_power(e + 1)) {
    ++e;
  }
  double magnitude = HUGE_VAL;
  if (e < 1024) {
    // The last place is never finer than 2^-1074, the smallest subnormal. For 1/3, e = -2 gives s
    // = -54 and n = floor(2^54 / 3) = 6004799503160661 with rest 1; twice 1 is below 3, so n
    // stays.
    const slong s = std::max<slong>(e - 52, -1074);
    fmpz_set(left.v, p.v);
    fmpz_set(right.v, q.v);
    fmpz_mul_2exp(s >= 0 ? right.v : left.v, s >= 0 ? right.v : left.v,
                  static_cast<ulong>(s >= 0 ? s : -s));
    Fmpz n, rest;
    fmpz_fdiv_qr(n.v, rest.v, left.v, right.v);
    fmpz_mul_2exp(rest.v, rest.v, 1);
    const int half = fmpz_cmp(rest.v, right.v);
    if (half > 0 || (half == 0 && fmpz_is_odd(n.v))) {
      fmpz_add_ui(n.v, n.v, 1);
    }
    // n is at most 2^53, which a double holds exactly. Where rounding up reaches 2^53 at e = 1023,
    // ldexp turns 2^53 2^971 into infinity.
    magnitude = std::ldexp(static_cast<double>(fmpz_get_ui(n.v)), static_cast<int>(s));
  }
  return sign < 0 ? -magnitude : magnitude;
}

// Comparing bit patterns tells -0 from 0, which == would not, so a ball reaching to both sides of
// zero stays undecided.
std::uint64_t bits(double x) {
  std::uint64_t out = 0;
  std::memcpy(&out, &x, sizeof out);
  return out;
}

// The double of a ball, if both of its ends round to it.
bool nearest_of_ball(const arb_t x, double& out) {
  if (!arb_is_finite(x)) {
    return false;
  }
  arf_t end;
  arf_init(end);
  Fmpq low, high;
  arb_get_lbound_arf(end, x, ARF_PREC_EXACT);
  arf_get_fmpq(low.v, end);
  arb_get_ubound_arf(end, x, ARF_PREC_EXACT);
  arf_get_fmpq(high.v, end);
  arf_clear(end);
  // Rounding is monotone, so if both ends give one double, so does every number between them. out
  // is written even when the result is false.
  out = nearest_of(low.v);
  return bits(out) == bits(nearest_of(high.v));
}

struct Part {
  bool rational = false;
  Fmpq value;  // where rational
};

// The parts of the roots of an irreducible factor known to be rational: a
// root of a linear one, and of a quadratic with complex roots the real part
// -c1 / (2 c2), and the imaginary part sqrt(-D) / (2 |c2|) where -D is a square.
void rational_parts(const fmpz_poly_struct* f, std::vector<Part>& re, std::vector<Part>& im) {
  const slong degree = fmpz_poly_degree(f);
  re = std::vector<Part>(static_cast<std::size_t>(degree));
  im = std::vector<Part>(static_cast<std::size_t>(degree));
  const fmpz* c = f->coeffs;
  if (degree == 1) {
    re[0].rational = true;
    fmpz_neg(fmpq_numref(re[0].value.v), c + 0);
    fmpz_set(fmpq_denref(re[0].value.v), c + 1);
    fmpq_canonicalise(re[0].value.v);
    return;
  }
  if (degree != 2) {
    return;
  }
  Fmpz disc, product;
  fmpz_mul(disc.v, c + 1, c + 1);
  fmpz_mul(product.v, c + 0, c + 2);
  fmpz_submul_ui(disc.v, product.v, 4);
  if (fmpz_sgn(disc.v) >= 0) {
    return;
  }
  // For x^2 + 2x + 5, D = -16 gives the real part -2/2 = -1 and the imaginary parts 4/2 = 2 and
  // -2. For x^2 + x + 1, D = -3 is no square, so only the real part -1/2 is rational.
  for (std::size_t k = 0; k < 2; ++k) {
    re[k].rational = true;
    fmpz_neg(fmpq_numref(re[k].value.v), c + 1);
    fmpz_mul_ui(fmpq_denref(re[k].value.v), c + 2, 2);
    fmpq_canonicalise(re[k].value.v);
  }
  fmpz_neg(disc.v, disc.v);
  if (fmpz_is_square(disc.v)) {
    for (std::size_t k = 0; k < 2; ++k) {
      im[k].rational = true;
      fmpz_sqrt(fmpq_numref(im[k].value.v), disc.v);
      fmpz_mul_ui(fmpq_denref(im[k].value.v), c + 2, 2);
      fmpz_abs(fmpq_denref(im[k].value.v), fmpq_denref(im[k].value.v));
      if (k == 1) {
        fmpq_neg(im[k].value.v, im[k].value.v);
      }
      fmpq_canonicalise(im[k].value.v);
    }
  }
}

// real keeps a root's kind apart from its value, because a nonzero imaginary part can itself round
// to zero.
struct Found {
  std::complex<double> value;
  bool real = true;
};

// The roots of an irreducible quadratic c0 + c1 x + c2 x^2 at `prec` bits,
// where not rational: for D = c1^2 - 4 c0 c2 > 0, q / c2 and c0 / q with
// q = -(c1 + sgn(c1) sqrt D) / 2, free of cancellation; else the imaginary
// part sqrt(-D) / (2 |c2|), its negative second.
void quadratic_balls(const fmpz* c, slong prec, Ball (&re)[2], Ball (&im)[2]) {
  Fmpz disc, product;
  fmpz_mul(disc.v, c + 1, c + 1);
  fmpz_mul(product.v, c + 0, c + 2);
  fmpz_submul_ui(disc.v, product.v, 4);
  Ball root;
  if (fmpz_sgn(disc.v) > 0) {
    Ball q;
    arb_sqrt_fmpz(root.v, disc.v, prec);
    // With c1 = 0 the sum is taken, so q is not zero: x^2 - 2 has D = 8, q = -sqrt 2, and the
    // roots q / 1 = -sqrt 2 and -2 / q = sqrt 2.
    arb_set_fmpz(q.v, c + 1);
    (fmpz_sgn(c + 1) >= 0 ? arb_add : arb_sub)(q.v, q.v, root.v, prec);
    arb_mul_2exp_si(q.v, q.v, -1);
    arb_neg(q.v, q.v);
    arb_div_fmpz(re[0].v, q.v, c + 2, prec);
    arb_set_fmpz(re[1].v, c + 0);
    arb_div(re[1].v, re[1].v, q.v, prec);
    arb_zero(im[0].v);
    arb_zero(im[1].v);
    return;
  }
  fmpz_neg(disc.v, disc.v);
  fmpz_mul_ui(product.v, c + 2, 2);
  fmpz_abs(product.v, product.v);
  arb_sqrt_fmpz(root.v, disc.v, prec);
  arb_div_fmpz(im[0].v, root.v, product.v, prec);
  arb_neg(im[1].v, im[0].v);
}

// The roots of an irreducible factor: for a cubic Arb's isolating balls (the
// real roots with exactly zero imaginary parts, then the pair, the upper root
// first), for a quadratic the closed forms, the rational parts exactly.
bool factor_roots(const fmpz_poly_struct* f, Clock::time_point deadline, std::vector<Found>& out) {
  std::vector<Part> re, im;
  rational_parts(f, re, im);
  const slong degree = fmpz_poly_degree(f);
  acb_ptr roots = _acb_vec_init(degree);
  bool done = false;
  // The deadline is looked at only before each pass, so a running pass may overrun it.
  for (slong prec = kFirstPrecision; !done && prec <= kLastPrecision && Clock::now() <= deadline;
       prec *= 2) {
    out.clear();
    Ball quadratic_re[2], quadratic_im[2];
    if (degree == 3) {
      arb_fmpz_poly_complex_roots(roots, f, 0, prec);
    } else if (degree == 2) {
      quadratic_balls(f->coeffs, prec, quadratic_re, quadratic_im);
    }
    done = true;
    for (slong k = 0; k < degree && done; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const arb_struct* re_ball = degree == 3 ? acb_realref(roots + k) : quadratic_re[i].v;
      const arb_struct* im_ball = degree == 3 ? acb_imagref(roots + k) : quadratic_im[i].v;
      double x = 0;
      double y = 0;
      // Only an exactly zero ball makes a root real, not a small one; a linear factor is real by
      // its degree.
      const bool real = !im[i].rational && (degree == 1 || arb_is_zero(im_ball));
      // Rational parts bypass the balls because one may lie exactly midway between two doubles,
      // where the ends of a ball around it could round apart at every precision. The parts left to
      // balls are irrational and so never on a midpoint.
      done = re[i].rational ? (x = nearest_of(re[i].value.v), true) : nearest_of_ball(re_ball, x);
      if (im[i].rational) {
        y = nearest_of(im[i].value.v);
      } else if (!real) {
        done = done && nearest_of_ball(im_ball, y);
      }
      out.push_back({{x, y}, real});
    }
    done = done || (degree == 1);
  }
  _acb_vec_clear(roots, degree);
  return done;
}

// Needs least <= value.exponent, as the difference is cast to unsigned. With least = -1, digits 3
// and exponent 0 become 30.
void set_decimal(fmpz_t out, const Decimal& value, long least) {
  Fmpz power;
  fmpz_set_str(out, value.digits.c_str(), 10);
  fmpz_set_ui(power.v, 10);
  fmpz_pow_ui(power.v, power.v, static_cast<ulong>(value.exponent - least));
  fmpz_mul(out, out, power.v);
  if (value.negative) {
    fmpz_neg(out, out);
  }
}

}  // namespace

std::optional<NearestAnswer> reference_nearest(const std::array<Decimal, 4>& coefficients,
                                               double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(seconds));
  // Empty digits stand for zero and take no part in the minimum. Scaling all coefficients by
  // 10^-least leaves the roots unchanged: 0.5 x + 3 becomes 5 x + 30, root -6.
  long least = 0;
  bool any = false;
  for (const Decimal& c : coefficients) {
    if (!c.digits.empty()) {
      least = any ? std::min(least, c.exponent) : c.exponent;
      any = true;
    }
  }
  NearestAnswer answer;
  if (!any) {
    return answer;
  }
  Poly poly;
  for (std::size_t i = 0; i < 4; ++i) {
    // The array starts with the x^3 coefficient while the polynomial is indexed by power, hence 3
    // - i. A skipped leading coefficient lowers the degree.
    if (!coefficients[3 - i].digits.empty()) {
      Fmpz value;
      set_decimal(value.v, coefficients[3 - i], least);
      fmpz_poly_set_coeff_fmpz(poly.v, static_cast<slong>(i), value.v);
    }
  }
  answer.degree = static_cast<int>(fmpz_poly_degree(poly.v));
  std::vector<std::complex<double>> real, pair;
  if (answer.degree > 0) {
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, poly.v);
    bool in_time = true;
    for (slong f = 0; f < factors->num && in_time; ++f) {
      std::vector<Found> found;
      in_time = factor_roots(factors->p + f, deadline, found);
      // A repeated factor gives its roots once per multiplicity: (x - 1)^2 (x + 2) yields 1, 1 and
      // -2.
      for (slong m = 0; m < factors->exp[f]; ++m) {
        for (const Found& z : found) {
          (z.real ? real : pair).push_back(z.value);
        }
      }
    }
    fmpz_poly_factor_clear(factors);
    if (!in_time) {
      return std::nullopt;
    }
  }
  // Ascending, a negative root rounded to -0 before a zero root.
  std::sort(real.begin(), real.end(), [](const auto& x, const auto& y) {
    return x.real() != y.real() ? x.real() < y.real()
                                : std::signbit(x.real()) && !std::signbit(y.real());
  });
  real.insert(real.end(), pair.begin(), pair.end());
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Slots from the degree on keep NaN in both parts, so a missing root cannot pass for a zero one.
  answer.roots.fill({kNaN, kNaN});
  std::copy(real.begin(), real.end(), answer.roots.begin());
  return answer;
}

std::optional<NearestAnswer> reference_nearest(const std::array<double, 4>& coefficients,
                                               double seconds) {
  std::array<Decimal, 4> decimals;
  for (std::size_t i = 0; i < 4; ++i) {
    decimals[i] = exact_decimal(coefficients[i]);
  }
  return reference_nearest(decimals, seconds);
}

double nearest_of_rational(const char* num, const char* den) {
  Fmpq x;
  fmpz_set_str(fmpq_numref(x.v), num, 10);
  fmpz_set_str(fmpq_denref(x.v), den, 10);
  if (fmpz_sgn(fmpq_denref(x.v)) < 0) {
    fmpz_neg(fmpq_numref(x.v), fmpq_numref(x.v));
    fmpz_neg(fmpq_denref(x.v), fmpq_denref(x.v));
  }
  fmpq_canonicalise(x.v);
  return nearest_of(x.v);
}

}  // namespace cubic::testing
