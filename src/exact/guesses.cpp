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

// Newton steps from x for as long as they shrink |P(x)|: the closed formulas
// lose digits where roots cluster or where their terms cancel. None once P is
// at its rounding's floor, where P and P' are rounding alone and a step can
// land anywhere that the terms are smaller (a x (x - u)^2 + d: from u to the
// root near -d / (a u^2)).
Guess polished(const Guesses& g, Guess x) {
  const Guess kFloor = Guess{8} * std::numeric_limits<Guess>::epsilon();
  Guess best = fabs(value_at(g, x));
  for (int step = 0; step < kNewtonSteps && best != 0; ++step) {
    const Guess slope = slope_at(g, x);
    if (slope == 0 || !isfinite(slope) || relative_residual(g, x) <= kFloor) {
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

ExactWork& exact_work() {
  static ExactWork work;
  return work;
}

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

// Newton's method on P / P' closes in on a root of any multiplicity as it does
// on a simple one, squaring its error each step, so a few steps give x87's
// 64 bits. The steps end once a change is below the guess type's precision
// or no smaller than the last.
constexpr int kExactNewtonSteps = 24;

// The change of Newton's method on P / P' at x = m 2^e, (P / P') / (1 - P P'' / P'^2),
// from P, P' and P'' evaluated exactly: near a cluster of roots P' in long
// double is all rounding, and plain Newton closes in on a near-triple root by
// only a third a step. NaN at a critical point.
Guess exact_change_at(const std::vector<Integer>& c, long long m, int e) {
  count_work(&ExactWork::evaluations);
  // x = num / 2^shift; Horner's scheme on the polynomial times 2^(shift n)
  // gives h0 = P 2^(shift n), h1 = P' 2^(shift (n-1)), h2 = P''/2 2^(shift (n-2)).
  const unsigned shift = e < 0 ? static_cast<unsigned>(-e) : 0;
  Integer num = m;
  if (e > 0) {
    num <<= static_cast<unsigned>(e);
  }
  Integer h0 = c[0];
  Integer h1 = 0;
  Integer h2 = 0;
  for (std::size_t i = 1; i < c.size(); ++i) {
    h2 = h2 * num + h1;
    h1 = h1 * num + h0;
    Integer term = c[i];
    term <<= static_cast<unsigned>(shift * i);
    h0 = h0 * num + term;
  }
  if (h1 == 0) {
    return std::numeric_limits<Guess>::quiet_NaN();
  }
  const Guess ratio = approximate(h0, h1);  // P / P' times 2^shift
  const Guess denominator = 1 - 2 * ratio * approximate(h2, h1);
  const Guess newton = ldexp(ratio, -static_cast<int>(shift));
  return isfinite(denominator) && denominator != 0 ? newton / denominator : newton;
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
  // Where p rounds to nothing (a near-triple root) m is 0 and so is each cosine's term.
  const Guess cosine = 3 * t.q / (t.p * m);
  const Guess angle =
      isfinite(cosine) ? acos(std::clamp(cosine, Guess{-1}, Guess{1})) / 3 : Guess{0};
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

namespace {

// The pair of the depressed cubic y^3 + 3 p3 y + q3 in y = 3ax + b is
// -y_r/2 +- iw with w^2 = 3 y_r^2/4 + 3 p3, and v = w / (3a). Where p3 > 0
// the cubic is increasing, y_r is well-conditioned and the sum has nothing to
// cancel, also where the three roots lie closer than Guess tells apart.
// Where p3 < 0, w^2 = 3 (|y_r| - 2 sqrt(-p3)) (|y_r| + 2 sqrt(-p3)) / 4, and the
// first factor comes from w0 = 4 p3^3 + q3^2 > 0 without a difference.
// The values in units of 2^k, a's top bit, to stay in range.
Guess depressed_pair_imaginary(const Integer& a, const Integer& p3, const Integer& p3_cubed,
                               const Integer& w0) {
  const auto k = static_cast<unsigned>(msb(abs(a)));
  const Guess a_scaled = approximate(a, Integer(1) << k);
  const Guess p = approximate(p3, Integer(1) << (2 * k));
  const Guess q = sqrt(approximate(w0 - 4 * p3_cubed, Integer(1) << (6 * k)));  // |q3|
  if (p < 0) {
    const Guess root_p = sqrt(-p);
    const Guess power = -p * root_p;                                   // |p|^(3/2)
    const Guess s = sqrt(approximate(w0, Integer(1) << (6 * k)) / 4);  // sqrt(w0) / 2
    // Cardano's cube root t, t^3 = |q3|/2 + s, and t - sqrt|p| without a difference.
    const Guess cube = q / 2 + s;
    const Guess t = cbrt(cube);
    const Guess excess = (s * s / (q / 2 + power) + s) / (t * t + t * root_p - p);
    const Guess below = excess * excess / t;     // |y_r| - 2 sqrt|p|
    const Guess above = t - p / t + 2 * root_p;  // |y_r| + 2 sqrt|p|
    return sqrt(3 * below * above / 4) / (3 * a_scaled);
  }
  const Guess root_p = sqrt(p);
  const Guess ratio = q / (2 * p * root_p);
  // |y_r|: where p^3 dominates, 2 sqrt(p) sinh(asinh(ratio) / 3); where q3^2
  // does, Cardano's t - p/t, whose terms then differ by more than half.
  Guess y = 2 * root_p * sinh(asinh(ratio) / 3);
  if (!(ratio <= 1)) {
    const Guess t = cbrt(q / 2 + sqrt(q * q / 4 + p * p * p));
    y = t - p / t;
  }
  return sqrt(y * y * 3 / 4 + 3 * p) / (3 * a_scaled);
}

}  // namespace

// The imaginary part v of the pair from the least root of W (see
// PairImaginaryPart): with s = p3 sigma and delta = (4 p3^3 + q3^2) / p3^3,
// -1728 sigma^3 + 864 sigma^2 - 108 sigma + delta = 0 near delta / 108, far
// from its other roots near 1/4. Where v is tiny beside the real root, this
// keeps the digits that the products of the roots cancel. Where W's root is
// not near zero, from the depressed cubic.
Guess pair_imaginary_guess(const Integer& a, const Integer& p3, const Integer& p3_cubed,
                           const Integer& w0) {
  const Guess kNearZero = Guess{1} / 1024;
  if (p3.sign() == 0) {
    return std::numeric_limits<Guess>::quiet_NaN();
  }
  const Guess delta = approximate(w0, p3_cubed);
  Guess sigma = delta / 108;
  if (!(fabs(sigma) < kNearZero)) {
    return depressed_pair_imaginary(a, p3, p3_cubed, w0);
  }
  for (int step = 0; step < 3; ++step) {  // Newton: the error squares each step
    const Guess value = ((-1728 * sigma + 864) * sigma - 108) * sigma + delta;
    const Guess slope = (-5184 * sigma + 1728) * sigma - 108;
    sigma -= value / slope;
  }
  return sqrt(sigma * approximate(p3, a * a));
}

namespace {

// num / (den 2^e) for any e.
Guess approximate_scaled(const Integer& num, const Integer& den, long e) {
  if (e >= 0) {
    return approximate(num, den << static_cast<unsigned>(e));
  }
  return approximate(num << static_cast<unsigned>(-e), den);
}

// The digits that a sum keeps of terms `terms` in size where it is `result`.
int kept_digits(Guess terms, Guess result) {
  const Guess ratio = terms / fabs(result);
  if (!(ratio < std::numeric_limits<Guess>::infinity())) {
    return 0;
  }
  const Guess lost = ceil(log10(std::max(ratio, Guess{1})));
  return std::max(
      0, kGuessDigits - 2 - static_cast<int>(std::min(lost, static_cast<Guess>(kGuessDigits))));
}

}  // namespace

namespace {

// t^3 + p t + q, the depressed form in t = 2^k tau, with p / 4^k and q / 8^k
// at most about 1 and one of them about 1; x = t + shift.
struct Depressed {
  long k = 0;
  Guess p = 0, q = 0, shift = 0;
};

Depressed depressed_of(const Integer& a, const Integer& b, const Integer& p3, const Integer& q3) {
  const Integer p_den = 3 * a * a;
  const Integer q_den = 27 * a * a * a;
  const auto log2_of = [](const Integer& x) { return static_cast<long>(msb(abs(x))); };
  Depressed out;
  out.k = std::numeric_limits<long>::min();
  if (p3.sign() != 0) {
    out.k = (log2_of(p3) - log2_of(p_den)) / 2 + 1;
  }
  if (q3.sign() != 0) {
    out.k = std::max(out.k, (log2_of(q3) - log2_of(q_den)) / 3 + 1);
  }
  out.p = approximate_scaled(p3, p_den, 2 * out.k);
  out.q = approximate_scaled(q3, q_den, 3 * out.k);
  out.shift = approximate(-b, 3 * a);
  return out;
}

}  // namespace

DepressedGuesses depressed_guesses(const Integer& a, const Integer& b, const Integer& p3,
                                   const Integer& q3) {
  if (p3.sign() == 0 && q3.sign() == 0) {
    return {};
  }
  const Depressed e = depressed_of(a, b, p3, q3);
  const Guess p = e.p;
  const Guess q = e.q;
  // Cardano's formula with the larger cube root, then Newton.
  const Guess h = sqrt(std::max(q * q / 4 + p * p * p / 27, Guess{0}));
  const Guess w = cbrt(q > 0 ? -q / 2 - h : -q / 2 + h);
  Guess tau = w != 0 ? w - p / (3 * w) : Guess{0};
  for (int step = 0; step < 3; ++step) {
    const Guess slope = 3 * tau * tau + p;
    if (slope == 0) {
      break;
    }
    tau -= ((tau * tau + p) * tau + q) / slope;
  }
  // v^2 = p + 3 t^2 / 4, as the pair's products give.
  const Guess v_squared = p + 3 * tau * tau / 4;
  const Guess t = ldexp(tau, static_cast<int>(e.k));
  DepressedGuesses out;
  out.r = e.shift + t;
  out.u = e.shift - t / 2;
  out.v = ldexp(sqrt(std::max(v_squared, Guess{0})), static_cast<int>(e.k));
  out.r_digits = kept_digits(fabs(e.shift) + fabs(t), out.r);
  out.u_digits = kept_digits(fabs(e.shift) + fabs(t) / 2, out.u);
  out.v_digits = kept_digits(fabs(p) + 3 * tau * tau / 4, v_squared);
  if (!isfinite(out.r) || !isfinite(out.u) || !isfinite(out.v)) {
    return {};
  }
  return out;
}

std::array<Guess, 3> depressed_three_real_guesses(const Integer& a, const Integer& b,
                                                  const Integer& p3, const Integer& q3,
                                                  std::array<int, 3>& digits) {
  digits = {};
  std::array<Guess, 3> x{};
  if (p3.sign() >= 0) {  // three distinct real roots have p < 0
    return x;
  }
  const Depressed e = depressed_of(a, b, p3, q3);
  const Guess pi = kPi<Guess>();
  const Guess m = 2 * sqrt(-e.p / 3);
  const Guess angle = acos(std::clamp(3 * e.q / (e.p * m), Guess{-1}, Guess{1})) / 3;
  for (int k = 0; k < 3; ++k) {  // k = 2 gives the least
    const Guess t = ldexp(m * cos(angle - 2 * pi * k / 3), static_cast<int>(e.k));
    x[static_cast<std::size_t>(2 - k)] = e.shift + t;
  }
  std::sort(x.begin(), x.end());
  for (std::size_t i = 0; i < 3; ++i) {
    const Guess t = x[i] - e.shift;
    digits[i] = isfinite(x[i]) ? kept_digits(fabs(e.shift) + fabs(t), x[i]) : 0;
  }
  return x;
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
  static_cast<void>(g);
  Guess last_change = std::numeric_limits<Guess>::infinity();
  for (int step = 0; step < kExactNewtonSteps; ++step) {
    if (!isfinite(x) || x == 0) {
      return x;
    }
    int e = 0;
    const Guess fraction = frexp(x, &e);  // x = fraction 2^e, |fraction| in [1/2, 1)
    // x's top bits as an integer m, at most 62 so that m fits a long long.
    constexpr int kMantissaBits = std::min(kGuessBits, 62);
    const auto m = static_cast<long long>(ldexp(fraction, kMantissaBits));
    const Guess at = ldexp(static_cast<Guess>(m), e - kMantissaBits);
    const Guess change = exact_change_at(c, m, e - kMantissaBits);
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
