#include "hostile_decimals.hpp"

#include <flint/fmpz.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <random>

#include "flint_values.hpp"

namespace cubic::test {
namespace {

// Digits written in the plain forms ("0.000125", "12500") at most; further
// out the text takes an exponent.
constexpr long kMostPlainZeros = 40;

using Random = std::mt19937_64;

int uniform(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// n random digits, the first (and for ends, the last) not zero: "40917".
std::string random_digits(Random& random, int n, bool nonzero_ends) {
  assert(n >= 1);
  std::string digits;
  for (int i = 0; i < n; ++i) {
    const bool end = i == 0 || (nonzero_ends && i == n - 1);
    digits += static_cast<char>('0' + uniform(random, end ? 1 : 0, 9));
  }
  return digits;
}

// A count from 1 to most, log-uniform, so that short and long are both common.
int log_uniform_count(Random& random, int most) {
  const double e = std::uniform_real_distribution<double>(0, std::log10(most))(random);
  return std::clamp(static_cast<int>(std::lround(std::pow(10.0, e))), 1, most);
}

char exponent_letter(Random& random) { return "eEdD"[uniform(random, 0, 3)]; }

// sign d.ddd x 10^x with an explicit exponent: ("-", "12345", 400) -> "-1.2345e+400".
std::string scientific(Random& random, const std::string& sign, const std::string& digits, long x) {
  std::string text = sign + digits.substr(0, 1);
  if (digits.size() > 1) {
    text += "." + digits.substr(1);
  }
  const std::string exponent_sign = x < 0 ? "-" : (uniform(random, 0, 1) == 0 ? "+" : "");
  return text + exponent_letter(random) + exponent_sign + std::to_string(x < 0 ? -x : x);
}

// |n| 10^-scale in a plain form: (125, 4) -> "0.0125", (125, -2) -> "12500".
std::string plain(const std::string& sign, const std::string& digits, long scale) {
  const auto length = static_cast<long>(digits.size());
  if (scale <= 0) {
    return sign + digits + std::string(static_cast<std::size_t>(-scale), '0');
  }
  if (scale >= length) {
    return sign + "0." + std::string(static_cast<std::size_t>(scale - length), '0') + digits;
  }
  const auto point = static_cast<std::size_t>(length - scale);
  return sign + digits.substr(0, point) + "." + digits.substr(point);
}

// n 10^-scale in one of the grammar's forms, chosen at random where
// assorted: "0.0125", "+125e-4", "00125E-4"; else always "1.25D-2", whose
// written exponent is the value's.
std::string decimal_text(Random& random, const fmpz_t n, long scale, bool assorted) {
  if (fmpz_is_zero(n)) {
    return std::string(uniform(random, 0, 1) == 0 ? "" : "+") + "0";
  }
  char* raw = fmpz_get_str(nullptr, 10, n);
  std::string digits = raw[0] == '-' ? raw + 1 : raw;
  flint_free(raw);
  const bool negative = fmpz_sgn(n) < 0;
  const std::string sign = negative ? "-" : (uniform(random, 0, 3) == 0 ? "+" : "");
  const auto length = static_cast<long>(digits.size());
  switch (assorted ? uniform(random, 0, 3) : 3) {
    case 0:
      if (scale >= -kMostPlainZeros && scale - length <= kMostPlainZeros) {
        return plain(sign, digits, scale);
      }
      break;
    case 1:
      return sign + digits + exponent_letter(random) + std::to_string(-scale);
    case 2:
      return sign + std::string(static_cast<std::size_t>(uniform(random, 1, 3)), '0') + digits +
             exponent_letter(random) + std::to_string(-scale);
    default:
      break;
  }
  return scientific(random, sign, digits, length - 1 - scale);
}

std::string sign_of(Random& random) { return uniform(random, 0, 1) == 0 ? "-" : ""; }

CoefficientTexts at_caps(Random& random, const DecimalCaps& caps) {
  CoefficientTexts texts;
  for (std::string& text : texts) {
    const int choice = uniform(random, 0, 2);
    const long x = choice == 0 ? caps.exponent
                               : (choice == 1 ? -caps.exponent
                                              : uniform(random, -caps.exponent, caps.exponent));
    text = scientific(random, sign_of(random), random_digits(random, caps.digits, true), x);
  }
  return texts;
}

// Exponents drawn from bands: anywhere within the caps, or (for the ends of
// the double range) beyond 1e+300, below 1e-300, and the subnormal band.
long band_exponent(Random& random, HostileDecimals set, const DecimalCaps& caps) {
  if (set == HostileDecimals::kSpreadExponents) {
    return uniform(random, -caps.exponent, caps.exponent);
  }
  const int low = std::min(300, caps.exponent);
  switch (uniform(random, 0, 3)) {
    case 0:
      return uniform(random, low, caps.exponent);
    case 1:
      return -uniform(random, low, caps.exponent);
    case 2:
      return -uniform(random, std::min(307, caps.exponent), std::min(330, caps.exponent));
    default:
      return uniform(random, std::min(305, caps.exponent), std::min(310, caps.exponent));
  }
}

CoefficientTexts banded(Random& random, HostileDecimals set, const DecimalCaps& caps) {
  CoefficientTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0 && uniform(random, 0, 7) == 0) {
      texts[i] = "0";
      continue;
    }
    const bool short_text = set == HostileDecimals::kDoubleRangeEnds && uniform(random, 0, 3) > 0;
    const int n = short_text ? uniform(random, 1, std::min(20, caps.digits))
                             : log_uniform_count(random, caps.digits);
    texts[i] = scientific(random, sign_of(random), random_digits(random, n, false),
                          band_exponent(random, set, caps));
  }
  return texts;
}

// Elementary symmetric functions of three integers: e1, e2, e3.
void symmetric(const fmpz_t r0, const fmpz_t r1, const fmpz_t r2, fmpz_t e1, fmpz_t e2, fmpz_t e3) {
  fmpz_add(e1, r0, r1);
  fmpz_add(e1, e1, r2);
  fmpz_mul(e2, r0, r1);
  fmpz_addmul(e2, r0, r2);
  fmpz_addmul(e2, r1, r2);
  fmpz_mul(e3, r0, r1);
  fmpz_mul(e3, e3, r2);
}

// A x^3 - A e1 x^2 + A e2 x - A e3 with the roots at scale k and A at scale ka.
CoefficientTexts expanded(Random& random, const fmpz_t a, long ka, const fmpz_t e1, const fmpz_t e2,
                          const fmpz_t e3, long k, bool assorted) {
  Fmpz b, c, d;
  fmpz_mul(b.v, a, e1);
  fmpz_neg(b.v, b.v);
  fmpz_mul(c.v, a, e2);
  fmpz_mul(d.v, a, e3);
  fmpz_neg(d.v, d.v);
  return {decimal_text(random, a, ka, assorted), decimal_text(random, b.v, ka + k, assorted),
          decimal_text(random, c.v, ka + 2 * k, assorted),
          decimal_text(random, d.v, ka + 3 * k, assorted)};
}

void set_random(Random& random, fmpz_t out, int digits) {
  fmpz_set_str(out, random_digits(random, digits, false).c_str(), 10);
  if (uniform(random, 0, 1) == 0) {
    fmpz_neg(out, out);
  }
}

// Roots r, r + j 10^-k and r + i 10^-k (or r and the pair r + j 10^-k +- i
// 10^-k), with r of up to a third of the digits cap, scaled so that the
// coefficients stay within the exponent cap.
CoefficientTexts near_multiple(Random& random, const DecimalCaps& caps) {
  const int digits = uniform(random, 1, std::max(1, (caps.digits - 8) / 3));
  const int reach = std::max(0, (caps.exponent - 10) / 3);
  const long k = digits - 1 - uniform(random, -reach, reach);
  Fmpz a, r0, r1, r2, e1, e2, e3;
  fmpz_set_si(a.v, uniform(random, 1, 9) * (uniform(random, 0, 1) == 0 ? -1 : 1));
  set_random(random, r0.v, digits);
  fmpz_add_ui(r1.v, r0.v, static_cast<ulong>(uniform(random, 0, 9)));
  if (uniform(random, 0, 2) == 0) {  // (x - r0)(x^2 - 2 u x + u^2 + v^2), u = r1, v small
    Fmpz v2;
    fmpz_set_si(v2.v, uniform(random, 1, 9));
    fmpz_mul(v2.v, v2.v, v2.v);
    fmpz_mul_ui(e1.v, r1.v, 2);
    fmpz_add(e1.v, e1.v, r0.v);
    fmpz_mul(e3.v, r1.v, r1.v);
    fmpz_add(e3.v, e3.v, v2.v);  // u^2 + v^2
    fmpz_mul_ui(e2.v, r1.v, 2);
    fmpz_mul(e2.v, e2.v, r0.v);
    fmpz_add(e2.v, e2.v, e3.v);
    fmpz_mul(e3.v, e3.v, r0.v);
  } else {
    fmpz_sub_ui(r2.v, r0.v, static_cast<ulong>(uniform(random, 0, 9)));
    symmetric(r0.v, r1.v, r2.v, e1.v, e2.v, e3.v);
  }
  return expanded(random, a.v, 0, e1.v, e2.v, e3.v, k, false);
}

std::string exact_text(const fmpz_t n, long scale) {
  char* raw = fmpz_get_str(nullptr, 10, n);
  std::string text = std::string(raw) + "e" + std::to_string(-scale);
  flint_free(raw);
  return text;
}

// One root of up to root_digits digits with up to k after the point, as an
// integer at the common scale k; now and then zero, or `other` or a unit
// from it.
void decimal_root(Random& random, fmpz_t out, const fmpz_t other, int root_digits, long k) {
  const int pick = uniform(random, 0, 9);
  if (pick == 0) {
    fmpz_zero(out);
    return;
  }
  if (pick <= 2) {
    fmpz_add_si(out, other, pick - 1);  // a double root, or one a unit away
    return;
  }
  set_random(random, out, uniform(random, 1, root_digits));
  Fmpz power;
  fmpz_set_ui(power.v, 10);
  fmpz_pow_ui(power.v, power.v, static_cast<ulong>(uniform(random, 0, static_cast<int>(k))));
  fmpz_mul(out, out, power.v);
}

DecimalRootCubic decimal_root_cubic(Random& random, int root_digits, int scale) {
  const long k = uniform(random, 0, scale);
  const long ka = uniform(random, 0, 2);
  Fmpz a, r[3], e1, e2, e3;
  set_random(random, a.v, uniform(random, 1, 3));
  for (int i = 0; i < 3; ++i) {
    decimal_root(random, r[i].v, r[i > 0 ? i - 1 : 0].v, root_digits, k);
  }
  DecimalRootCubic out;
  if (uniform(random, 0, 2) > 0 || fmpz_is_zero(r[2].v)) {  // three real roots
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 1}}) {
      if (fmpz_cmp(r[i].v, r[j].v) > 0) {
        fmpz_swap(r[i].v, r[j].v);
      }
    }
    symmetric(r[0].v, r[1].v, r[2].v, e1.v, e2.v, e3.v);
    for (int i = 0; i < 3; ++i) {
      out.roots[static_cast<std::size_t>(i)] = {exact_text(r[i].v, k), "0"};
    }
  } else {  // r0 and u +- v i with u = r1, v = |r2| > 0
    fmpz_abs(r[2].v, r[2].v);
    Fmpz norm;
    fmpz_mul(norm.v, r[1].v, r[1].v);
    fmpz_addmul(norm.v, r[2].v, r[2].v);
    fmpz_mul_ui(e1.v, r[1].v, 2);
    fmpz_add(e1.v, e1.v, r[0].v);
    fmpz_mul_ui(e2.v, r[1].v, 2);
    fmpz_mul(e2.v, e2.v, r[0].v);
    fmpz_add(e2.v, e2.v, norm.v);
    fmpz_mul(e3.v, norm.v, r[0].v);
    Fmpz minus;
    fmpz_neg(minus.v, r[2].v);
    out.roots = {{{exact_text(r[0].v, k), "0"},
                  {exact_text(r[1].v, k), exact_text(r[2].v, k)},
                  {exact_text(r[1].v, k), exact_text(minus.v, k)}}};
  }
  out.coefficients = expanded(random, a.v, ka, e1.v, e2.v, e3.v, k, true);
  return out;
}

}  // namespace

const char* hostile_decimals_name(HostileDecimals set) {
  switch (set) {
    case HostileDecimals::kAtCaps:
      return "at_caps";
    case HostileDecimals::kSpreadExponents:
      return "spread_exponents";
    case HostileDecimals::kNearMultiple:
      return "near_multiple";
    case HostileDecimals::kDoubleRangeEnds:
      return "double_range_ends";
  }
  return "";
}

std::vector<CoefficientTexts> hostile_decimal_cubics(HostileDecimals set, std::size_t count,
                                                     unsigned seed, DecimalCaps caps) {
  Random random(seed);
  std::vector<CoefficientTexts> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    switch (set) {
      case HostileDecimals::kAtCaps:
        out.push_back(at_caps(random, caps));
        break;
      case HostileDecimals::kNearMultiple:
        out.push_back(near_multiple(random, caps));
        break;
      default:
        out.push_back(banded(random, set, caps));
        break;
    }
  }
  return out;
}

std::vector<DecimalRootCubic> decimal_root_cubics(std::size_t count, unsigned seed, int root_digits,
                                                  int scale) {
  Random random(seed);
  std::vector<DecimalRootCubic> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(decimal_root_cubic(random, root_digits, scale));
  }
  return out;
}

}  // namespace cubic::test
