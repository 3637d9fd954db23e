#include "exact_oracle.hpp"

#include <acb.h>
#include <arb.h>
#include <arb_fmpz_poly.h>
#include <arf.h>
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace cubic::testing {
namespace {

// RAII for the few FLINT types used.
struct Fmpz {
  fmpz_t v;
  Fmpz() { fmpz_init(v); }
  ~Fmpz() { fmpz_clear(v); }
  Fmpz(const Fmpz&) = delete;
  Fmpz& operator=(const Fmpz&) = delete;
};
struct Fmpq {
  fmpq_t v;
  Fmpq() { fmpq_init(v); }
  ~Fmpq() { fmpq_clear(v); }
  Fmpq(const Fmpq&) = delete;
  Fmpq& operator=(const Fmpq&) = delete;
};

// A part rounded to `digits` digits: sign * mantissa * 10^(exponent - digits + 1),
// with 10^(digits-1) <= mantissa < 10^digits; zero has mantissa 0.
struct Rounded {
  int sign = 0;
  std::string mantissa;  // decimal digits
  long exponent = 0;
  bool operator==(const Rounded& o) const {
    return sign == o.sign && mantissa == o.mantissa && exponent == o.exponent;
  }
};

// Round-half-away of |x| = p / q to `digits` digits, by integer arithmetic.
Rounded round_rational(const fmpq_t x, int digits) {
  Rounded out;
  out.sign = fmpq_sgn(x);
  if (out.sign == 0) {
    return out;
  }
  Fmpz p, q, scaled, ten_power, twice;
  fmpz_abs(p.v, fmpq_numref(x));
  fmpz_set(q.v, fmpq_denref(x));
  // e = floor(log10(p/q)), from the digit counts and then exact checks.
  long e =
      static_cast<long>(fmpz_sizeinbase(p.v, 10)) - static_cast<long>(fmpz_sizeinbase(q.v, 10));
  auto compare_power = [&](long k) {  // sign of p/q - 10^k
    Fmpz left, right;
    fmpz_set_ui(ten_power.v, 10);
    fmpz_pow_ui(ten_power.v, ten_power.v, static_cast<unsigned long>(k < 0 ? -k : k));
    if (k >= 0) {
      fmpz_mul(right.v, q.v, ten_power.v);
      fmpz_set(left.v, p.v);
    } else {
      fmpz_mul(left.v, p.v, ten_power.v);
      fmpz_set(right.v, q.v);
    }
    return fmpz_cmp(left.v, right.v);
  };
  while (compare_power(e) < 0) {
    --e;
  }
  while (compare_power(e + 1) >= 0) {
    ++e;
  }
  // m = floor(p/q * 10^s + 1/2) with s = digits - 1 - e: for s >= 0 it is
  // floor((2 p 10^s + q) / (2 q)), else floor((2 p + q 10^-s) / (2 q 10^-s)).
  const long s = digits - 1 - e;
  fmpz_set_ui(ten_power.v, 10);
  fmpz_pow_ui(ten_power.v, ten_power.v, static_cast<unsigned long>(s < 0 ? -s : s));
  Fmpz num, den;
  fmpz_mul_ui(num.v, p.v, 2);
  fmpz_mul_ui(den.v, q.v, 2);
  if (s >= 0) {
    fmpz_mul(num.v, num.v, ten_power.v);
    fmpz_add(num.v, num.v, q.v);
  } else {
    fmpz_mul(twice.v, q.v, ten_power.v);
    fmpz_add(num.v, num.v, twice.v);
    fmpz_mul(den.v, den.v, ten_power.v);
  }
  fmpz_fdiv_q(scaled.v, num.v, den.v);
  char* text = fmpz_get_str(nullptr, 10, scaled.v);
  out.mantissa = text;
  flint_free(text);
  out.exponent = e;
  if (static_cast<int>(out.mantissa.size()) > digits) {  // 999999.5 -> 1000000
    out.mantissa.pop_back();
    ++out.exponent;
  }
  return out;
}

// Written out independently of the program: fixed from 10^-4 to 10^digits,
// trailing zeros dropped, else d.ddde+XXX with at least three exponent digits.
std::string text_of(const Rounded& r, int digits) {
  if (r.sign == 0) {
    return "0";
  }
  std::string out = r.sign < 0 ? "-" : "";
  std::string m = r.mantissa;
  if (r.exponent >= -4 && r.exponent < digits) {
    std::string body;
    if (r.exponent < 0) {
      body = "0." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + m;
    } else {
      const auto integer = static_cast<std::size_t>(r.exponent + 1);
      body = m.substr(0, integer) + "." + m.substr(integer);
    }
    while (body.back() == '0') {
      body.pop_back();
    }
    if (body.back() == '.') {
      body.pop_back();
    }
    return out + body;
  }
  std::string fraction = m.substr(1);
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  out += m.substr(0, 1);
  if (!fraction.empty()) {
    out += "." + fraction;
  }
  std::string exponent = std::to_string(r.exponent < 0 ? -r.exponent : r.exponent);
  while (exponent.size() < 3) {
    exponent = "0" + exponent;
  }
  return out + "e" + (r.exponent < 0 ? "-" : "+") + exponent;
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
  const Rounded b = round_rational(high.v, digits);
  out = a;
  return a == b;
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

// In the process itself, stopping between refinements once past the deadline.
std::optional<OracleAnswer> roots_in_process(double a, double b, double c, double d, int digits,
                                             Clock::time_point deadline) {
  const double given[] = {d, c, b, a};  // FLINT counts from the constant
  // The doubles times one power of two, as integers.
  int least = 0;
  bool any = false;
  for (const double v : given) {
    if (v != 0) {
      int e = 0;
      std::frexp(v, &e);
      least = any ? std::min(least, e - 53) : e - 53;
      any = true;
    }
  }
  OracleAnswer answer;
  if (!any) {
    answer.every_number = true;
    return answer;
  }
  fmpz_poly_t poly;
  fmpz_poly_init(poly);
  for (int i = 0; i < 4; ++i) {
    if (given[i] == 0) {
      continue;
    }
    int e = 0;
    const double fraction = std::frexp(given[i], &e);
    Fmpz coefficient;
    fmpz_set_si(coefficient.v, static_cast<slong>(std::ldexp(fraction, 53)));
    fmpz_mul_2exp(coefficient.v, coefficient.v, static_cast<ulong>(e - 53 - least));
    fmpz_poly_set_coeff_fmpz(poly, i, coefficient.v);
  }
  std::vector<OracleRoot> roots;
  bool timed_out = false;
  if (fmpz_poly_degree(poly) > 0) {
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, poly);
    for (slong f = 0; f < factors->num && !timed_out; ++f) {
      const fmpz_poly_struct* factor = factors->p + f;
      const slong degree = fmpz_poly_degree(factor);
      std::vector<OracleRoot> found;
      if (degree == 1) {
        Fmpq root;
        fmpz_neg(fmpq_numref(root.v), factor->coeffs + 0);
        fmpz_set(fmpq_denref(root.v), factor->coeffs + 1);
        fmpq_canonicalise(root.v);
        const Rounded value = round_rational(root.v, digits);
        found.push_back({text_of(value, digits), "0", value, true});
      } else {
        acb_ptr z = _acb_vec_init(degree);
        for (slong prec = 64;; prec *= 2) {
          if (Clock::now() > deadline) {
            timed_out = true;
            break;
          }
          arb_fmpz_poly_complex_roots(z, factor, 0, prec);
          found.clear();
          bool decided = true;
          for (slong k = 0; k < degree && decided; ++k) {
            Rounded re, im;
            decided = round_ball(acb_realref(z + k), digits, re);
            const bool real = arb_is_zero(acb_imagref(z + k));
            if (decided && !real) {
              decided = round_ball(acb_imagref(z + k), digits, im);
            }
            if (decided) {
              found.push_back({text_of(re, digits), real ? "0" : text_of(im, digits), re, real});
            }
          }
          if (decided) {
            break;
          }
          // A quadratic factor's complex pair has the rational real part
          // -f1/(2 f2), which may be a tie no ball decides; and its imaginary
          // part is rational where 4 f0 f2 - f1^2 is a square.
          if (degree == 2 && !arb_is_zero(acb_imagref(z))) {
            Fmpq u, v2;
            fmpz_neg(fmpq_numref(u.v), factor->coeffs + 1);
            fmpz_mul_ui(fmpq_denref(u.v), factor->coeffs + 2, 2);
            fmpq_canonicalise(u.v);
            Fmpz disc, t, root;
            fmpz_mul(disc.v, factor->coeffs + 0, factor->coeffs + 2);
            fmpz_mul_ui(disc.v, disc.v, 4);
            fmpz_mul(t.v, factor->coeffs + 1, factor->coeffs + 1);
            fmpz_sub(disc.v, disc.v, t.v);
            Rounded re = round_rational(u.v, digits), im;
            bool im_decided = round_ball(acb_imagref(z), digits, im);
            if (!im_decided && fmpz_is_square(disc.v)) {
              fmpz_sqrt(root.v, disc.v);
              fmpz_set(fmpq_numref(v2.v), root.v);
              fmpz_mul_ui(fmpq_denref(v2.v), factor->coeffs + 2, 2);
              fmpq_canonicalise(v2.v);
              im = round_rational(v2.v, digits);
              im_decided = true;
            }
            if (im_decided) {
              Rounded minus = im;
              minus.sign = -minus.sign;
              found = {{text_of(re, digits), text_of(im, digits), re, false},
                       {text_of(re, digits), text_of(minus, digits), re, false}};
              break;
            }
          }
        }
        _acb_vec_clear(z, degree);
      }
      for (slong m = 0; m < factors->exp[f]; ++m) {
        roots.insert(roots.end(), found.begin(), found.end());
      }
    }
    fmpz_poly_factor_clear(factors);
  }
  fmpz_poly_clear(poly);
  if (timed_out) {
    return std::nullopt;
  }
  // The real roots ascending, then the pair, its positive imaginary part first.
  std::stable_sort(roots.begin(), roots.end(), [](const OracleRoot& x, const OracleRoot& y) {
    if (x.real_root != y.real_root) {
      return x.real_root;
    }
    return x.real_root && less(x.order, y.order);
  });
  for (std::size_t i = 0; i < roots.size(); ++i) {
    answer.root_lines +=
        "x" + std::to_string(i) + "=(" + roots[i].real + "," + roots[i].imag + ")\n";
  }
  return answer;
}

}  // namespace

// One call of the root finder can take minutes, so the work runs in a child
// process that an alarm ends.
std::optional<OracleAnswer> oracle_roots(double a, double b, double c, double d, int digits,
                                         double seconds) {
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
    const auto answer = roots_in_process(a, b, c, d, digits, deadline);
    // "E" for every number, "R" and the lines for roots; nothing when timed out.
    std::string message;
    if (answer) {
      message = answer->every_number ? "E" : "R" + answer->root_lines;
    }
    const char* data = message.data();
    for (std::size_t left = message.size(); left > 0;) {
      const ssize_t written = write(channel[1], data, left);
      if (written <= 0) {
        break;
      }
      data += written;
      left -= static_cast<std::size_t>(written);
    }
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
  waitpid(child, &status, 0);
  if (child < 0 || !WIFEXITED(status) || message.empty()) {
    return std::nullopt;
  }
  OracleAnswer answer;
  answer.every_number = message[0] == 'E';
  answer.root_lines = message.substr(1);
  return answer;
}

}  // namespace cubic::testing
