#include "decimal_oracle.hpp"

#include <arb.h>
#include <arf.h>
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "flint_values.hpp"
#include "reference_layout.hpp"

namespace cubic::testing {
namespace {

// A typed exponent beyond this is clamped: no test text comes near it.
constexpr long kExponentClamp = 1000000000000L;

using test::Ball;
using test::Fmpq;
using test::Fmpz;
using test::Poly;

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// The blanks a coefficient may start with, ASCII only: " \t+7" -> "+7".
bool is_blank(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// The exponent at text[i], if a letter, a sign and a digit are there; i moves
// past it. "e-12" -> -12; "e+" -> 0 with i unchanged.
long exponent_part(std::string_view text, std::size_t& i) {
  if (i >= text.size() || std::string_view("eEdD").find(text[i]) == std::string_view::npos) {
    return 0;
  }
  std::size_t j = i + 1;
  const bool negative = j < text.size() && text[j] == '-';
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
    ++j;
  }
  if (j >= text.size() || !is_digit(text[j])) {
    return 0;
  }
  long value = 0;
  for (; j < text.size() && is_digit(text[j]); ++j) {
    value = std::min(kExponentClamp, value * 10 + (text[j] - '0'));
  }
  i = j;
  return negative ? -value : value;
}

// Leading zeros dropped, trailing ones moved into the exponent: {"0150", 0}
// -> {"15", 1}; all zeros -> "".
void normalise(Decimal& value) {
  const std::size_t first = value.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    value.digits.clear();
    value.exponent = 0;
    return;
  }
  const std::size_t last = value.digits.find_last_not_of('0');
  value.exponent += static_cast<long>(value.digits.size() - 1 - last);
  value.digits = value.digits.substr(first, last + 1 - first);
}

// A part rounded to `digits` digits: sign * mantissa * 10^(exponent - digits + 1),
// with 10^(digits-1) <= mantissa < 10^digits; zero has sign 0.
struct Rounded {
  int sign = 0;
  std::string mantissa;
  long exponent = 0;
  bool operator==(const Rounded& o) const {
    return sign == o.sign && mantissa == o.mantissa && exponent == o.exponent;
  }
};

void set_ten_power(fmpz_t out, long k) {
  fmpz_set_ui(out, 10);
  fmpz_pow_ui(out, out, static_cast<ulong>(k < 0 ? -k : k));
}

// The sign of p/q - 10^k for p, q > 0.
int compare_power(const fmpz_t p, const fmpz_t q, long k) {
  Fmpz power, left, right;
  set_ten_power(power.v, k);
  fmpz_mul(k >= 0 ? right.v : left.v, k >= 0 ? q : p, power.v);
  fmpz_set(k >= 0 ? left.v : right.v, k >= 0 ? p : q);
  return fmpz_cmp(left.v, right.v);
}

// Round-half-away of x = p/q to `digits` digits, by integer arithmetic:
// m = floor(|x| 10^s + 1/2) with s = digits - 1 - floor(log10 |x|).
Rounded round_rational(const fmpq_t x, int digits) {
  Rounded out;
  out.sign = fmpq_sgn(x);
  if (out.sign == 0) {
    return out;
  }
  Fmpz p, q, power, num, den;
  fmpz_abs(p.v, fmpq_numref(x));
  fmpz_set(q.v, fmpq_denref(x));
  long e =
      static_cast<long>(fmpz_sizeinbase(p.v, 10)) - static_cast<long>(fmpz_sizeinbase(q.v, 10));
  while (compare_power(p.v, q.v, e) < 0) {
    --e;
  }
  while (compare_power(p.v, q.v, e + 1) >= 0) {
    ++e;
  }
  const long s = digits - 1 - e;
  set_ten_power(power.v, s);
  fmpz_mul_ui(num.v, p.v, 2);
  fmpz_mul_ui(den.v, q.v, 2);
  if (s >= 0) {  // (2 p 10^s + q) / (2 q)
    fmpz_mul(num.v, num.v, power.v);
    fmpz_add(num.v, num.v, q.v);
  } else {  // (2 p + q 10^-s) / (2 q 10^-s)
    fmpz_mul(den.v, den.v, power.v);
    fmpz_addmul(num.v, q.v, power.v);
  }
  fmpz_fdiv_q(num.v, num.v, den.v);
  char* text = fmpz_get_str(nullptr, 10, num.v);
  out.mantissa = text;
  flint_free(text);
  out.exponent = e;
  if (static_cast<int>(out.mantissa.size()) > digits) {  // 999999.5 -> 1000000
    out.mantissa.pop_back();
    ++out.exponent;
  }
  return out;
}

std::string text_of(const Rounded& r) {
  return r.sign == 0 ? "0" : test::reference_layout(r.sign < 0, r.mantissa, r.exponent);
}

// The rounding of the value in ball x, if both ends of the ball round alike.
bool round_ball(const arb_t x, int digits, Rounded& out) {
  if (!arb_is_finite(x)) {
    return false;
  }
  arf_t lower, upper;
  arf_init(lower);
  arf_init(upper);
  arb_get_lbound_arf(lower, x, ARF_PREC_EXACT);
  arb_get_ubound_arf(upper, x, ARF_PREC_EXACT);
  Fmpq low, high;
  arf_get_fmpq(low.v, lower);
  arf_get_fmpq(high.v, upper);
  arf_clear(lower);
  arf_clear(upper);
  const Rounded a = round_rational(low.v, digits);
  out = a;
  return a == round_rational(high.v, digits);
}

// Orders rounded values; two values in one cell print alike in either order.
bool less(const Rounded& x, const Rounded& y) {
  if (x.sign != y.sign) {
    return x.sign < y.sign;
  }
  if (x.sign == 0) {
    return false;
  }
  const bool magnitude_less =
      x.exponent != y.exponent ? x.exponent < y.exponent : x.mantissa < y.mantissa;
  const bool magnitude_equal = x.exponent == y.exponent && x.mantissa == y.mantissa;
  return x.sign > 0 ? magnitude_less : !magnitude_less && !magnitude_equal;
}

struct OracleRoot {
  std::string real, imag;
  Rounded order;  // the real part, for sorting the real roots
  bool real_root = true;
};

using Clock = std::chrono::steady_clock;
using Found = std::vector<OracleRoot>;

// The root -f0/f1 of a linear factor, exactly.
Found linear_root(const fmpz_poly_struct* factor, int digits) {
  Fmpq root;
  fmpz_neg(fmpq_numref(root.v), factor->coeffs + 0);
  fmpz_set(fmpq_denref(root.v), factor->coeffs + 1);
  fmpq_canonicalise(root.v);
  const Rounded value = round_rational(root.v, digits);
  return {{text_of(value), "0", value, true}};
}

// A real root from its ball, if the ball decides its rounding.
bool add_real(const arb_t x, int digits, Found& found) {
  Rounded re;
  if (!round_ball(x, digits, re)) {
    return false;
  }
  found.push_back({text_of(re), "0", re, true});
  return true;
}

// The pair re +- im i, im > 0.
void add_pair(const Rounded& re, const Rounded& up, Found& found) {
  Rounded down = up;
  down.sign = -down.sign;
  found.push_back({text_of(re), text_of(up), re, false});
  found.push_back({text_of(re), text_of(down), re, false});
}

// The pair re +- im i from a ball im > 0, if the ball decides it.
bool add_pair(const Rounded& re, const arb_t im, int digits, Found& found) {
  Rounded up;
  if (arb_contains_zero(im) || !round_ball(im, digits, up)) {
    return false;
  }
  add_pair(re, up, found);
  return true;
}

// c0 + c1 x + c2 x^2, irreducible. For D = c1^2 - 4 c0 c2 > 0 the roots are
// q / c2 and c0 / q with q = -(c1 + sgn(c1) sqrt D) / 2, free of cancellation;
// else -c1 / (2 c2) +- sqrt(-D) / (2 |c2|) i, the real part exact (a tie
// too), and the imaginary part too where -D is a square.
bool quadratic_roots(const fmpz* c, int digits, slong prec, Found& found) {
  Fmpz disc, twice;
  fmpz_mul(disc.v, c + 1, c + 1);
  fmpz_mul(twice.v, c + 0, c + 2);
  fmpz_submul_ui(disc.v, twice.v, 4);
  Ball root, q, x;
  if (fmpz_sgn(disc.v) > 0) {
    arb_sqrt_fmpz(root.v, disc.v, prec);
    arb_set_fmpz(q.v, c + 1);
    if (fmpz_sgn(c + 1) >= 0) {
      arb_add(q.v, q.v, root.v, prec);
    } else {
      arb_sub(q.v, q.v, root.v, prec);
    }
    arb_mul_2exp_si(q.v, q.v, -1);
    arb_neg(q.v, q.v);
    arb_div_fmpz(x.v, q.v, c + 2, prec);
    const bool first = add_real(x.v, digits, found);
    arb_set_fmpz(x.v, c + 0);
    arb_div(x.v, x.v, q.v, prec);
    return first && add_real(x.v, digits, found);
  }
  Fmpq re;
  fmpz_neg(fmpq_numref(re.v), c + 1);
  fmpz_mul_ui(fmpq_denref(re.v), c + 2, 2);
  fmpq_canonicalise(re.v);
  fmpz_neg(disc.v, disc.v);
  fmpz_mul_ui(twice.v, c + 2, 2);
  fmpz_abs(twice.v, twice.v);
  if (fmpz_is_square(disc.v)) {
    Fmpq im;
    fmpz_sqrt(fmpq_numref(im.v), disc.v);
    fmpz_set(fmpq_denref(im.v), twice.v);
    fmpq_canonicalise(im.v);
    add_pair(round_rational(re.v, digits), round_rational(im.v, digits), found);
    return true;
  }
  arb_sqrt_fmpz(root.v, disc.v, prec);
  arb_div_fmpz(x.v, root.v, twice.v, prec);
  return add_pair(round_rational(re.v, digits), x.v, digits, found);
}

// c0 + c1 x + c2 x^2 + c3 x^3 as t^3 + p t + s with x = t - shift:
// p = (3 c3 c1 - c2^2) / (3 c3^2), s = (2 c2^3 - 9 c3 c2 c1 + 27 c3^2 c0) / (27 c3^3),
// shift = c2 / (3 c3); and h = s^2 / 4 + p^3 / 27, of the sign opposite to
// the discriminant's.
struct Depressed {
  Fmpq p, s, shift, h;
};

void depress(const fmpz* c, Depressed& out) {
  Fmpz num, den, t;
  fmpz_mul(num.v, c + 3, c + 1);
  fmpz_mul_ui(num.v, num.v, 3);
  fmpz_submul(num.v, c + 2, c + 2);
  fmpz_mul(den.v, c + 3, c + 3);
  fmpz_mul_ui(den.v, den.v, 3);
  fmpq_set_fmpz_frac(out.p.v, num.v, den.v);
  fmpz_mul(num.v, c + 2, c + 2);
  fmpz_mul(num.v, num.v, c + 2);
  fmpz_mul_ui(num.v, num.v, 2);
  fmpz_mul(t.v, c + 3, c + 2);
  fmpz_mul(t.v, t.v, c + 1);
  fmpz_submul_ui(num.v, t.v, 9);
  fmpz_mul(t.v, c + 3, c + 3);
  fmpz_mul(t.v, t.v, c + 0);
  fmpz_addmul_ui(num.v, t.v, 27);
  fmpz_mul(den.v, c + 3, c + 3);
  fmpz_mul(den.v, den.v, c + 3);
  fmpz_mul_ui(den.v, den.v, 27);
  fmpq_set_fmpz_frac(out.s.v, num.v, den.v);
  fmpz_mul_ui(den.v, c + 3, 3);
  fmpq_set_fmpz_frac(out.shift.v, c + 2, den.v);
  Fmpq cube;
  fmpq_mul(out.h.v, out.s.v, out.s.v);
  fmpq_div_2exp(out.h.v, out.h.v, 2);
  fmpq_mul(cube.v, out.p.v, out.p.v);
  fmpq_mul(cube.v, cube.v, out.p.v);
  fmpz_set_ui(t.v, 27);
  fmpq_div_fmpz(cube.v, cube.v, t.v);
  fmpq_add(out.h.v, out.h.v, cube.v);
}

// One real root and a pair (h > 0), by Cardano's formula in its stable form:
// w = cbrt(-s/2 - sgn(s) sqrt h) is far from zero, the other cube root is
// -p / (3w), and x = w - p/(3w) - shift, -(w - p/(3w))/2 - shift
// +- (sqrt 3 / 2)(w + p/(3w)) i.
bool one_real_root(const Depressed& e, int digits, slong prec, Found& found) {
  Ball w, other, t, x, shift;
  arb_set_fmpq(w.v, e.h.v, prec);
  arb_sqrt(w.v, w.v, prec);
  arb_set_fmpq(t.v, e.s.v, prec);
  arb_abs(t.v, t.v);
  arb_mul_2exp_si(t.v, t.v, -1);
  arb_add(w.v, w.v, t.v, prec);  // |s|/2 + sqrt h
  arb_root_ui(w.v, w.v, 3, prec);
  if (fmpq_sgn(e.s.v) >= 0) {
    arb_neg(w.v, w.v);
  }
  arb_set_fmpq(other.v, e.p.v, prec);
  arb_div(other.v, other.v, w.v, prec);
  arb_div_ui(other.v, other.v, 3, prec);  // p / (3w)
  arb_set_fmpq(shift.v, e.shift.v, prec);
  arb_sub(t.v, w.v, other.v, prec);
  arb_sub(x.v, t.v, shift.v, prec);
  if (!add_real(x.v, digits, found)) {
    return false;
  }
  arb_mul_2exp_si(t.v, t.v, -1);
  arb_neg(t.v, t.v);
  arb_sub(x.v, t.v, shift.v, prec);
  Rounded re;
  if (!round_ball(x.v, digits, re)) {
    return false;
  }
  arb_add(t.v, w.v, other.v, prec);
  arb_sqrt_ui(x.v, 3, prec);
  arb_mul(t.v, t.v, x.v, prec);
  arb_mul_2exp_si(t.v, t.v, -1);
  arb_abs(t.v, t.v);
  return add_pair(re, t.v, digits, found);
}
// Three real roots (h < 0), by the trigonometric form: with m = 2 sqrt(-p/3)
// and phi = acos((3s / (2p)) sqrt(-3/p)) / 3, x_k = m cos(phi - 2 pi k / 3) -
// shift; the cosine's argument is -sgn(s) sqrt(-27 s^2 / (4 p^3)).
bool three_real_roots(const Depressed& e, int digits, slong prec, Found& found) {
  Fmpq square;
  fmpq_mul(square.v, e.s.v, e.s.v);
  fmpq_div(square.v, square.v, e.p.v);
  fmpq_div(square.v, square.v, e.p.v);
  fmpq_div(square.v, square.v, e.p.v);
  fmpq_mul_si(square.v, square.v, -27);
  fmpq_div_2exp(square.v, square.v, 2);
  Ball m, phi, angle, x, shift;
  arb_set_fmpq(phi.v, square.v, prec);
  arb_sqrt(phi.v, phi.v, prec);
  if (fmpq_sgn(e.s.v) > 0) {
    arb_neg(phi.v, phi.v);
  }
  arb_acos(phi.v, phi.v, prec);
  arb_const_pi(angle.v, prec);
  arb_div(phi.v, phi.v, angle.v, prec);
  arb_div_ui(phi.v, phi.v, 3, prec);  // phi / pi
  arb_set_fmpq(m.v, e.p.v, prec);
  arb_div_si(m.v, m.v, -3, prec);
  arb_sqrt(m.v, m.v, prec);
  arb_mul_2exp_si(m.v, m.v, 1);
  arb_set_fmpq(shift.v, e.shift.v, prec);
  for (ulong k = 0; k < 3; ++k) {
    arb_set_ui(angle.v, 2 * k);
    arb_div_ui(angle.v, angle.v, 3, prec);
    arb_sub(angle.v, phi.v, angle.v, prec);
    arb_cos_pi(x.v, angle.v, prec);
    arb_mul(x.v, x.v, m.v, prec);
    arb_sub(x.v, x.v, shift.v, prec);
    if (!add_real(x.v, digits, found)) {
      return false;
    }
  }
  return true;
}

// An irreducible factor's roots, the precision doubled until each part lies
// in one decimal cell; false once past the deadline. Irrational parts are
// never on a cell's end, so the doubling ends.
bool factor_roots(const fmpz_poly_struct* factor, int digits, Clock::time_point deadline,
                  Found& found) {
  const slong degree = fmpz_poly_degree(factor);
  assert(degree >= 1 && degree <= 3);
  if (degree == 1) {
    found = linear_root(factor, digits);
    return true;
  }
  Depressed depressed;
  if (degree == 3) {
    depress(factor->coeffs, depressed);
  }
  for (slong prec = 128; Clock::now() <= deadline; prec *= 2) {
    found.clear();
    bool done = false;
    if (degree == 2) {
      done = quadratic_roots(factor->coeffs, digits, prec, found);
    } else if (fmpq_sgn(depressed.h.v) > 0) {
      done = one_real_root(depressed, digits, prec, found);
    } else {
      done = three_real_roots(depressed, digits, prec, found);
    }
    if (done) {
      return true;
    }
  }
  return false;
}

// The integer polynomial with the coefficients' ratios: each decimal times one
// power of ten. Index 0 is the constant term.
void integer_polynomial(const std::array<Decimal, 4>& coefficients, fmpz_poly_t poly) {
  long least = 0;
  bool any = false;
  for (const Decimal& c : coefficients) {
    if (!c.digits.empty()) {
      least = any ? std::min(least, c.exponent) : c.exponent;
      any = true;
    }
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const Decimal& c = coefficients[3 - i];
    if (c.digits.empty()) {
      continue;
    }
    Fmpz value, power;
    fmpz_set_str(value.v, c.digits.c_str(), 10);
    set_ten_power(power.v, c.exponent - least);
    fmpz_mul(value.v, value.v, power.v);
    if (c.negative) {
      fmpz_neg(value.v, value.v);
    }
    fmpz_poly_set_coeff_fmpz(poly, static_cast<slong>(i), value.v);
  }
}

// The root lines, the real roots ascending, then the pair with its positive
// imaginary part first; nullopt once past the deadline.
std::optional<std::string> lines_in_process(const std::array<Decimal, 4>& coefficients, int digits,
                                            Clock::time_point deadline) {
  Poly poly;
  integer_polynomial(coefficients, poly.v);
  Found roots;
  if (fmpz_poly_degree(poly.v) > 0) {
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, poly.v);
    bool in_time = true;
    for (slong f = 0; f < factors->num && in_time; ++f) {
      Found found;
      in_time = factor_roots(factors->p + f, digits, deadline, found);
      for (slong m = 0; m < factors->exp[f]; ++m) {
        roots.insert(roots.end(), found.begin(), found.end());
      }
    }
    fmpz_poly_factor_clear(factors);
    if (!in_time) {
      return std::nullopt;
    }
  }
  std::stable_sort(roots.begin(), roots.end(), [](const OracleRoot& x, const OracleRoot& y) {
    return x.real_root != y.real_root ? x.real_root : x.real_root && less(x.order, y.order);
  });
  std::string lines;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    lines += "x" + std::to_string(i) + "=(" + roots[i].real + "," + roots[i].imag + ")\n";
  }
  return lines;
}

void write_all(int fd, const std::string& message) {
  const char* data = message.data();
  for (std::size_t left = message.size(); left > 0;) {
    const ssize_t written = write(fd, data, left);
    if (written <= 0) {
      return;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace

Decimal parse_decimal(std::string_view text, char separator) {
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) {
    ++i;
  }
  Decimal value;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    value.negative = text[i++] == '-';
  }
  bool separator_seen = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      value.digits += text[i];
      value.exponent -= separator_seen ? 1 : 0;
    } else if (text[i] == separator && !separator_seen) {
      separator_seen = true;
    } else {
      break;
    }
  }
  if (value.digits.empty()) {  // "-", ".", "abc": no number, +0
    return {};
  }
  value.exponent += exponent_part(text, i);
  normalise(value);
  return value;
}

// value = m 2^e with an integer m; for e < 0 that is m 5^-e 10^e.
Decimal exact_decimal(double value) {
  assert(std::isfinite(value));
  Decimal out;
  out.negative = std::signbit(value);
  if (value == 0) {
    return out;
  }
  int e = 0;
  const double fraction = std::frexp(std::fabs(value), &e);
  e -= std::numeric_limits<double>::digits;
  Fmpz m, power;
  fmpz_set_d(m.v, std::ldexp(fraction, std::numeric_limits<double>::digits));
  fmpz_set_ui(power.v, e >= 0 ? 2 : 5);
  fmpz_pow_ui(power.v, power.v, static_cast<ulong>(e >= 0 ? e : -e));
  fmpz_mul(m.v, m.v, power.v);
  char* text = fmpz_get_str(nullptr, 10, m.v);
  out.digits = text;
  flint_free(text);
  out.exponent = e >= 0 ? 0 : e;
  normalise(out);
  return out;
}

// On the digit string itself: the digit after the kept ones decides, as any
// digits after it only add to a remainder of at least one half.
std::string rounded_text(const Decimal& value, int digits) {
  if (value.digits.empty()) {
    return value.negative ? "-0" : "0";
  }
  const auto kept = static_cast<std::size_t>(digits);
  long exponent = value.exponent + static_cast<long>(value.digits.size()) - 1;
  std::string mantissa = value.digits.substr(0, kept);
  mantissa.resize(kept, '0');
  if (value.digits.size() > kept && value.digits[kept] >= '5') {
    std::size_t i = kept;
    while (i > 0 && mantissa[i - 1] == '9') {
      mantissa[--i] = '0';
    }
    if (i == 0) {  // 9.99996 -> 10.0000
      mantissa = "1" + mantissa.substr(0, kept - 1);
      ++exponent;
    } else {
      ++mantissa[i - 1];
    }
  }
  return test::reference_layout(value.negative, mantissa, exponent);
}

// One call of the root finder can take minutes, so the work runs in a child
// process that an alarm ends.
std::optional<std::string> reference_root_lines(const std::array<Decimal, 4>& coefficients,
                                                int digits, double seconds) {
  int channel[2];
  if (pipe(channel) != 0) {
    return std::nullopt;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    alarm(static_cast<unsigned>(std::ceil(seconds)));
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(seconds));
    const auto lines = lines_in_process(coefficients, digits, deadline);
    write_all(channel[1], lines ? "R" + *lines : "");  // nothing when timed out
    _exit(0);
  }
  close(channel[1]);
  std::string message;
  char block[4096];
  for (ssize_t got = 0; (got = read(channel[0], block, sizeof block)) > 0;) {
    message.append(block, static_cast<std::size_t>(got));
  }
  close(channel[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || message.empty()) {
    return std::nullopt;
  }
  return message.substr(1);
}

std::optional<ExpectedReport> reference_report(const std::array<std::string, 4>& texts, int digits,
                                               double seconds, char separator) {
  std::array<Decimal, 4> coefficients;
  ExpectedReport report;
  const char* const powers[] = {"x^3+", "x^2+", "x+", "=0\n"};
  bool all_zero = true;
  for (std::size_t i = 0; i < 4; ++i) {
    coefficients[i] = parse_decimal(texts[i], separator);
    all_zero = all_zero && coefficients[i].digits.empty();
    report.out += rounded_text(coefficients[i], digits) + powers[i];
  }
  if (all_zero) {
    report.err = "cubic: every number is a root\n";
    report.status = 3;
    return report;
  }
  const auto lines = reference_root_lines(coefficients, digits, seconds);
  if (!lines) {
    return std::nullopt;
  }
  report.out += *lines;
  return report;
}

}  // namespace cubic::testing
