#include "exact/guesses.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace cubic::exact {
namespace {

// |value| = mantissa * 2^exponent, with the top kGuessBits bits of value,
// taken 64 at a time or fewer.
Guess top_bits(const Integer& value, long& exponent) {
  constexpr auto kBits = static_cast<unsigned>(kGuessBits);
  const Integer magnitude = abs(value);
  const unsigned top = static_cast<unsigned>(msb(magnitude));
  const unsigned shift = top >= kBits ? top - kBits + 1 : 0;
  exponent = static_cast<long>(shift);
  const Integer kept = magnitude >> shift;
  if constexpr (kBits <= 64) {
    return static_cast<Guess>(static_cast<unsigned long long>(kept));
  } else {
    constexpr unsigned kLow = kBits - 64;
    const Integer low_mask = (Integer(1) << kLow) - 1;
    const auto high = static_cast<Guess>(static_cast<unsigned long long>(kept >> kLow));
    const auto low = static_cast<Guess>(static_cast<unsigned long long>(kept & low_mask));
    return ldexp(high, static_cast<int>(kLow)) + low;
  }
}

Guess value_at(const Guesses& g, Guess x) {
  Guess sum = g[0];
  for (std::size_t i = 1; i < g.size(); ++i) {
    sum = sum * x + g[i];
  }
  return sum;
}

Guess slope_at(const Guesses& g, Guess x) {
  const std::size_t degree = g.size() - 1;
  Guess sum = static_cast<Guess>(degree) * g[0];
  for (std::size_t i = 1; i < degree; ++i) {
    sum = sum * x + static_cast<Guess>(degree - i) * g[i];
  }
  return sum;
}

constexpr int kNewtonSteps = 8;

// Newton steps from x for as long as they shrink |P(x)|: the closed formulas
// lose digits where roots cluster or where their terms cancel.
Guess polished(const Guesses& g, Guess x) {
  Guess best = fabs(value_at(g, x));
  for (int step = 0; step < kNewtonSteps && best != 0; ++step) {
    const Guess slope = slope_at(g, x);
    if (slope == 0 || !isfinite(slope)) {
      break;
    }
    const Guess next = x - value_at(g, x) / slope;
    const Guess size = fabs(value_at(g, next));
    if (!(size < best)) {
      break;
    }
    x = next;
    best = size;
  }
  return x;
}

// x = t - shift turns g into t^3 + p t + q (the solver's depressed cubic
// writes t^3 + 3pt + 2q).
struct GuessedDepressed {
  Guess shift, p, q;
};

GuessedDepressed depressed(const Guesses& g) {
  const Guess b = g[1] / g[0];
  const Guess c = g[2] / g[0];
  const Guess d = g[3] / g[0];
  const Guess shift = b / 3;
  return {shift, c - b * shift, (2 * shift * shift - c) * shift + d};
}

// The sum of |g[i] x^(n-i)|, the size of the terms of P(x): 1, -3, 2 at 2 -> 12.
Guess terms_size(const Guesses& g, Guess x) {
  Guess size = 0;
  Guess power = 1;
  for (std::size_t i = g.size(); i-- > 0; power *= x) {
    size += fabs(g[i] * power);
  }
  return size;
}

// |P(x)| relative to its terms' sizes: near a real root only the rounding's.
Guess relative_residual(const Guesses& g, Guess x) {
  return fabs(value_at(g, x)) / terms_size(g, x);
}

// Of two guesses for one root, the one that is a root more nearly.
Guess better(const Guesses& g, Guess x, Guess y) {
  return relative_residual(g, y) < relative_residual(g, x) ? y : x;
}

// The two roots beside a root r of the monic x^3 + B x^2 + C x + D, from
// their product -D/r and their sum -B - r or (C - product)/r, whichever
// cancels less: where r is far larger than they are, the closed formulas
// leave them few digits. Roots 1e6, 2e-3, 1e-9 with r = 1e6 -> 2e-3, 1e-9.
std::array<Guess, 2> beside(const Guesses& g, Guess r) {
  const Guess b = g[1] / g[0];
  const Guess c = g[2] / g[0];
  const Guess product = -(g[3] / g[0]) / r;
  const bool sum_is_better = fabs(b) + fabs(r) <= (fabs(c) + fabs(product)) / fabs(r);
  const Guess sum = sum_is_better ? -b - r : (c - product) / r;
  const Guess root = sqrt(std::max(sum * sum - 4 * product, Guess{0}));
  const Guess q = (sum + copysign(root, sum)) / 2;  // no cancellation
  if (q == 0) {
    return {Guess{0}, Guess{0}};
  }
  return {polished(g, q), polished(g, product / q)};
}

// Beyond this ratio to the largest root, the trigonometric form computes a
// root as a difference of terms of the largest one's size.
constexpr int kFarLarger = 256;

// pi in the guess type: the long double literal, or double-double's two parts.
template <typename T>
T kPi() {
  return static_cast<T>(3.141592653589793238462643383279502884L);
}
template <>
[[maybe_unused]] DoubleDouble kPi<DoubleDouble>() {
  return DoubleDouble(3.141592653589793) + DoubleDouble(1.2246467991473532e-16);
}

}  // namespace

Guess approximate(const Integer& num, const Integer& den) {
  assert(den != 0);
  if (num == 0) {
    return Guess{0};
  }
  long num_exponent = 0;
  long den_exponent = 0;
  const Guess ratio = top_bits(num, num_exponent) / top_bits(den, den_exponent);
  const Guess magnitude = ldexp(ratio, static_cast<int>(num_exponent - den_exponent));
  return (num.sign() < 0) != (den.sign() < 0) ? -magnitude : magnitude;
}

Guesses guesses_of(const std::vector<Integer>& c) {
  assert(!c.empty() && c[0] != 0);
  // Each coefficient over the leading one's power of two: within range
  // wherever the integers' ratios are.
  const Integer scale = Integer(1) << static_cast<unsigned>(msb(abs(c[0])));
  Guesses g;
  for (const Integer& value : c) {
    g.push_back(approximate(value, scale));
  }
  return g;
}

// Newton's error squares relative to the roots' distance, so a guess good to
// 1/40 of it needs four steps for x87's 64 bits; farther out than a
// near-triple root's spread it shrinks only by a third a step. The steps end
// once a change is below the guess type's precision or no smaller than the last.
constexpr int kExactNewtonSteps = 24;

// P(x) exactly for x = m 2^e, over the power of two that g divides c by, as
// a Guess: sum c[i] m^(n-i) 2^(e(n-i)), scaled to an integer first.
Guess exact_value_at(const std::vector<Integer>& c, long long m, int e) {
  const std::size_t n = c.size() - 1;
  const long shift = e < 0 ? -static_cast<long>(e) : 0;  // the sum times 2^(shift n)
  Integer sum = 0;
  Integer power = 1;  // m^(n-i)
  for (std::size_t i = n + 1; i-- > 0; power *= m) {
    Integer term = c[i] * power;
    const long exponent =
        static_cast<long>(e) * static_cast<long>(n - i) + shift * static_cast<long>(n);
    term <<= static_cast<unsigned>(exponent);
    sum += term;
  }
  const long over = static_cast<long>(msb(abs(c[0]))) + shift * static_cast<long>(n);
  return approximate(sum, Integer(1) << static_cast<unsigned>(over));
}

// The two real roots of a quadratic, ascending: q = -(b + sign(b) sqrt(D)) / 2
// has no cancellation, and the roots are q/a and c/q.
std::array<Guess, 2> two_real_guesses(const Guesses& g) {
  assert(g.size() == 3);
  const Guess d = g[1] * g[1] - 4 * g[0] * g[2];
  const Guess q = -(g[1] + copysign(sqrt(std::max(d, Guess{0})), g[1])) / 2;
  const Guess low = polished(g, q / g[0]);
  const Guess high = polished(g, g[2] / q);
  return {std::min(low, high), std::max(low, high)};
}

// Three real roots, ascending, by the trigonometric form; the two beside the
// largest from beside() where they are far smaller than it.
std::array<Guess, 3> three_real_guesses(const Guesses& g) {
  assert(g.size() == 4);
  const GuessedDepressed t = depressed(g);
  const Guess pi = kPi<Guess>();
  const Guess m = 2 * sqrt(std::max(-t.p / 3, Guess{0}));
  const Guess angle = acos(std::clamp(3 * t.q / (t.p * m), Guess{-1}, Guess{1})) / 3;
  std::array<Guess, 3> x{};
  for (int k = 0; k < 3; ++k) {  // k = 2 gives the least
    x[static_cast<std::size_t>(2 - k)] = polished(g, m * cos(angle - 2 * pi * k / 3) - t.shift);
  }
  std::sort(x.begin(), x.end(), [](Guess p, Guess q) { return fabs(p) > fabs(q); });
  const std::array<Guess, 2> small = beside(g, x[0]);
  if (fabs(x[0]) > kFarLarger * std::max(fabs(small[0]), fabs(small[1]))) {
    x[1] = small[0];
    x[2] = small[1];
  }
  std::sort(x.begin(), x.end());
  return x;
}

// The one real root, by Cardano's formula with the larger cube root; or,
// where it is tiny beside the pair, as -D / |z|^2 with |z|^2 = C + r (B + r).
Guess one_real_guess(const Guesses& g) {
  assert(g.size() == 4);
  const GuessedDepressed t = depressed(g);
  const Guess h = sqrt(std::max(t.q * t.q / 4 + t.p * t.p * t.p / 27, Guess{0}));
  const Guess w = cbrt(t.q > 0 ? -t.q / 2 - h : -t.q / 2 + h);
  const Guess root = polished(g, (w != 0 ? w - t.p / (3 * w) : Guess{0}) - t.shift);
  const Guess b = g[1] / g[0];
  const Guess c = g[2] / g[0];
  const Guess d = g[3] / g[0];
  Guess small = c != 0 ? -d / c : Guess{0};
  for (int step = 0; step < kNewtonSteps && isfinite(small); ++step) {
    small = -d / (c + small * (b + small));
  }
  return isfinite(small) ? better(g, root, polished(g, small)) : root;
}

// The complex pair u +- iv beside the real root r, from the products of the
// roots: |z|^2 = -d/(a r), and the sum or the pairwise products for u,
// whichever cancels less.
std::pair<Guess, Guess> pair_guesses(const Guesses& g, Guess r) {
  const Guess b = g[1] / g[0];
  const Guess c = g[2] / g[0];
  const Guess d = g[3] / g[0];
  const Guess modulus_squared = -d / r;
  const Guess by_sum = (-b - r) / 2;                          // 2u + r = -b/a
  const Guess by_products = (c - modulus_squared) / (2 * r);  // 2ur + |z|^2 = c/a
  const bool sum_is_better = (fabs(b) + fabs(r)) / 2 <= (fabs(c) + modulus_squared) / (2 * fabs(r));
  const Guess u = sum_is_better ? by_sum : by_products;
  return {u, sqrt(std::max(modulus_squared - u * u, Guess{0}))};
}

// The imaginary part v of the pair from the least root of W (see
// PairImaginaryPart): with s = p3 sigma and delta = (4 p3^3 + q3^2) / p3^3,
// -1728 sigma^3 + 864 sigma^2 - 108 sigma + delta = 0 near delta / 108, far
// from its other roots near 1/4. Where v is tiny beside the real root, this
// keeps the digits that the products of the roots cancel. NaN where W's
// root is not near zero.
Guess pair_imaginary_guess(const Integer& a, const Integer& p3, const Integer& p3_cubed,
                           const Integer& w0) {
  const Guess kNearZero = Guess{1} / 1024;
  if (p3.sign() == 0) {
    return std::numeric_limits<Guess>::quiet_NaN();
  }
  const Guess delta = approximate(w0, p3_cubed);
  Guess sigma = delta / 108;
  if (!(fabs(sigma) < kNearZero)) {
    return std::numeric_limits<Guess>::quiet_NaN();
  }
  for (int step = 0; step < 3; ++step) {  // Newton: the error squares each step
    const Guess value = ((-1728 * sigma + 864) * sigma - 108) * sigma + delta;
    const Guess slope = (-5184 * sigma + 1728) * sigma - 108;
    sigma -= value / slope;
  }
  return sqrt(sigma * approximate(p3, a * a));
}

Guess refined_pair_imaginary_guess(const Integer& a_squared, const Integer& p3,
                                   const Integer& p3_cubed, const Integer& w0, Guess v) {
  if (p3.sign() == 0 || !isfinite(v) || v <= 0) {
    return v;
  }
  const Guess scale = approximate(p3, a_squared);  // v^2 / sigma
  const Guess sigma = v * v / scale;
  if (!isfinite(sigma) || sigma == 0) {
    return v;
  }
  const std::vector<Integer> w{-1728 * p3_cubed, 864 * p3_cubed, -108 * p3_cubed, w0};
  const Guess refined = refined_guess(w, guesses_of(w), sigma);
  const Guess square = refined * scale;
  return isfinite(square) && square > 0 ? sqrt(square) : v;
}

int guess_digits(const Guesses& g, Guess x) {
  const Guess condition = terms_size(g, x) / fabs(x * slope_at(g, x));
  if (!(condition < std::numeric_limits<Guess>::infinity())) {
    return 0;
  }
  const Guess lost = ceil(log10(std::max(condition, Guess{1})));
  return std::max(
      0, kGuessDigits - static_cast<int>(std::min(lost, static_cast<Guess>(kGuessDigits))));
}

Guess refined_guess(const std::vector<Integer>& c, const Guesses& g, Guess x) {
  assert(c.size() == g.size() && c[0] != 0);
  Guess last_change = std::numeric_limits<Guess>::infinity();
  for (int step = 0; step < kExactNewtonSteps; ++step) {
    const Guess slope = slope_at(g, x);
    if (!isfinite(x) || x == 0 || slope == 0) {
      return x;
    }
    int e = 0;
    const Guess fraction = frexp(x, &e);  // x = fraction 2^e, |fraction| in [1/2, 1)
    // x's top bits as an integer m, at most 62 so that m fits a long long.
    constexpr int kMantissaBits = std::min(kGuessBits, 62);
    const auto m = static_cast<long long>(ldexp(fraction, kMantissaBits));
    const Guess at = ldexp(static_cast<Guess>(m), e - kMantissaBits);
    const Guess change = exact_value_at(c, m, e - kMantissaBits) / slope;
    if (!(fabs(change) < last_change)) {
      return x;  // no longer closing in: at the rounding's floor, or astray
    }
    last_change = fabs(change);
    x = at - change;
    if (fabs(change) <= ldexp(fabs(x), -kMantissaBits)) {
      break;  // as near as the guess type holds
    }
  }
  return x;
}

}  // namespace cubic::exact
