#include "exact/roots.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace cubic::exact {
namespace {

// ---------------------------------------------------------------------------
// Guesses, in long double: its range holds every root of a cubic with double
// coefficients, and its precision is more than the closed formulas keep.

using Guesses = std::vector<long double>;  // g[0] x^n + ... + g[n]

long double value_at(const Guesses& g, long double x) {
  long double sum = g[0];
  for (std::size_t i = 1; i < g.size(); ++i) {
    sum = sum * x + g[i];
  }
  return sum;
}

long double slope_at(const Guesses& g, long double x) {
  const std::size_t degree = g.size() - 1;
  long double sum = static_cast<long double>(degree) * g[0];
  for (std::size_t i = 1; i < degree; ++i) {
    sum = sum * x + static_cast<long double>(degree - i) * g[i];
  }
  return sum;
}

constexpr int kNewtonSteps = 8;

// Newton steps from x for as long as they shrink |P(x)|: the closed formulas
// lose digits where roots cluster or where their terms cancel.
long double polished(const Guesses& g, long double x) {
  long double best = std::fabs(value_at(g, x));
  for (int step = 0; step < kNewtonSteps && best != 0; ++step) {
    const long double slope = slope_at(g, x);
    if (slope == 0 || !std::isfinite(slope)) {
      break;
    }
    const long double next = x - value_at(g, x) / slope;
    const long double size = std::fabs(value_at(g, next));
    if (!(size < best)) {
      break;
    }
    x = next;
    best = size;
  }
  return x;
}

// x = t - shift turns g into t^3 + p t + q.
struct Depressed {
  long double shift, p, q;
};

Depressed depressed(const Guesses& g) {
  const long double b = g[1] / g[0];
  const long double c = g[2] / g[0];
  const long double d = g[3] / g[0];
  const long double shift = b / 3;
  return {shift, c - b * shift, (2 * shift * shift - c) * shift + d};
}

// |P(x)| relative to its terms' sizes: near a real root only the rounding's.
long double relative_residual(const Guesses& g, long double x) {
  long double size = 0;
  long double power = 1;
  for (std::size_t i = g.size(); i-- > 0; power *= x) {
    size += std::fabs(g[i] * power);
  }
  return std::fabs(value_at(g, x)) / size;
}

// Of two guesses for one root, the one that is a root more nearly.
long double better(const Guesses& g, long double x, long double y) {
  return relative_residual(g, y) < relative_residual(g, x) ? y : x;
}

// The two roots beside a root r of the monic x^3 + B x^2 + C x + D, from
// their product -D/r and their sum -B - r or (C - product)/r, whichever
// cancels less: where r is far larger than they are, the formulas leave them
// no digits. x^3 - 1e6 x^2 + x - 1e-6 with r = 1e6 -> about 1e-6 and 1e-6...
std::array<long double, 2> beside(const Guesses& g, long double r) {
  const long double b = g[1] / g[0];
  const long double c = g[2] / g[0];
  const long double product = -(g[3] / g[0]) / r;
  const bool sum_is_better =
      std::fabs(b) + std::fabs(r) <= (std::fabs(c) + std::fabs(product)) / std::fabs(r);
  const long double sum = sum_is_better ? -b - r : (c - product) / r;
  const long double root = std::sqrt(std::max(sum * sum - 4 * product, 0.0L));
  const long double q = (sum + std::copysign(root, sum)) / 2;  // no cancellation
  if (q == 0) {
    return {0.0L, 0.0L};
  }
  return {polished(g, q), polished(g, product / q)};
}

// Beyond this ratio to the largest root, the trigonometric form computes a
// root as a difference of terms of the largest one's size.
constexpr long double kFarLarger = 256;

// Three real roots, ascending, by the trigonometric form; the two beside the
// largest from beside() where they are far smaller than it.
std::array<long double, 3> three_real_guesses(const Guesses& g) {
  const Depressed t = depressed(g);
  const long double pi = 3.141592653589793238462643383279502884L;
  const long double m = 2 * std::sqrt(std::max(-t.p / 3, 0.0L));
  const long double angle = std::acos(std::clamp(3 * t.q / (t.p * m), -1.0L, 1.0L)) / 3;
  std::array<long double, 3> x{};
  for (int k = 0; k < 3; ++k) {  // k = 2 gives the least
    x[static_cast<std::size_t>(2 - k)] =
        polished(g, m * std::cos(angle - 2 * pi * k / 3) - t.shift);
  }
  std::sort(x.begin(), x.end(),
            [](long double p, long double q) { return std::fabs(p) > std::fabs(q); });
  const std::array<long double, 2> small = beside(g, x[0]);
  if (std::fabs(x[0]) > kFarLarger * std::max(std::fabs(small[0]), std::fabs(small[1]))) {
    x[1] = small[0];
    x[2] = small[1];
  }
  std::sort(x.begin(), x.end());
  return x;
}

// The one real root, by Cardano's formula with the larger cube root; or,
// where it is tiny beside the pair, as -D / |z|^2 with |z|^2 = C + r (B + r).
long double one_real_guess(const Guesses& g) {
  const Depressed t = depressed(g);
  const long double h = std::sqrt(std::max(t.q * t.q / 4 + t.p * t.p * t.p / 27, 0.0L));
  const long double w = std::cbrt(t.q > 0 ? -t.q / 2 - h : -t.q / 2 + h);
  const long double root = polished(g, (w != 0 ? w - t.p / (3 * w) : 0.0L) - t.shift);
  const long double b = g[1] / g[0];
  const long double c = g[2] / g[0];
  const long double d = g[3] / g[0];
  long double small = c != 0 ? -d / c : 0.0L;
  for (int step = 0; step < kNewtonSteps && std::isfinite(small); ++step) {
    small = -d / (c + small * (b + small));
  }
  return std::isfinite(small) ? better(g, root, polished(g, small)) : root;
}

// The complex pair u +- iv beside the real root r, from the products of the
// roots: |z|^2 = -d/(a r), and the sum or the pairwise products for u,
// whichever cancels less.
std::pair<long double, long double> pair_guesses(const Guesses& g, long double r) {
  const long double b = g[1] / g[0];
  const long double c = g[2] / g[0];
  const long double d = g[3] / g[0];
  const long double modulus_squared = -d / r;
  const long double by_sum = (-b - r) / 2;                          // 2u + r = -b/a
  const long double by_products = (c - modulus_squared) / (2 * r);  // 2ur + |z|^2 = c/a
  const bool sum_is_better =
      (std::fabs(b) + std::fabs(r)) / 2 <= (std::fabs(c) + modulus_squared) / (2 * std::fabs(r));
  const long double u = sum_is_better ? by_sum : by_products;
  return {u, std::sqrt(std::max(modulus_squared - u * u, 0.0L))};
}

// The imaginary part v of the pair from the least root of W (see
// PairImaginaryPart): with s = p3 sigma and delta = (4 p3^3 + q3^2) / p3^3,
// -1728 sigma^3 + 864 sigma^2 - 108 sigma + delta = 0 near delta / 108, far
// from its other roots near 1/4. Where v is tiny beside the real root, this
// keeps the digits that the products of the roots cancel. NaN where W's
// root is not near zero.
long double pair_imaginary_guess(const Integer& a, const Integer& p3, const Integer& w0) {
  constexpr long double kNearZero = 1.0L / 1024;
  if (p3.sign() == 0) {
    return std::numeric_limits<long double>::quiet_NaN();
  }
  const long double delta = approximate(w0, p3 * p3 * p3);
  long double sigma = delta / 108;
  if (!(std::fabs(sigma) < kNearZero)) {
    return std::numeric_limits<long double>::quiet_NaN();
  }
  for (int step = 0; step < 3; ++step) {  // Newton: the error squares each step
    const long double value = ((-1728 * sigma + 864) * sigma - 108) * sigma + delta;
    const long double slope = (-5184 * sigma + 1728) * sigma - 108;
    sigma -= value / slope;
  }
  return std::sqrt(sigma * approximate(p3, a * a));
}

// ---------------------------------------------------------------------------
// Exact quantities.

// Takes an Integer, so that an arithmetic expression is evaluated first.
int sign_of(const Integer& value) { return value.sign(); }

// The sign of c[0] x^n + ... + c[n] at x = num / den: of the sum of
// c[i] num^(n-i) den^i, since den > 0.
int sign_at(const std::vector<Integer>& c, const Rational& x) {
  Integer sum = c[0];
  Integer den_power = 1;
  for (std::size_t i = 1; i < c.size(); ++i) {
    den_power *= x.den;
    sum = sum * x.num + c[i] * den_power;
  }
  return sign_of(sum);
}

// A polynomial with integer coefficients, c[0] > 0, split at its critical
// points into pieces on each of which it is strictly monotone.
struct Pieces {
  std::vector<Integer> c;
  int count = 1;     // 1: a cubic with one real root, treated as monotone;
                     // 2: a quadratic; 3: a cubic with three real roots
  Integer critical;  // for 3: b^2 - 3ac > 0, the critical points' discriminant

  // Precondition for 3: c[0] x^3 + c[1] x^2 + ..., with 3 a x + b = 0 midway
  // between the critical points and (3 a x + b)^2 = b^2 - 3 a c at them.
  int piece_of(const Rational& x) const {
    if (count == 2) {
      return sign_of(2 * c[0] * x.num + c[1] * x.den) <= 0 ? 0 : 1;
    }
    if (count == 3) {
      const Integer t = 3 * c[0] * x.num + c[1] * x.den;
      if (t * t < critical * x.den * x.den) {
        return 1;
      }
      return sign_of(t) <= 0 ? 0 : 2;
    }
    return 0;
  }

  bool increasing(int piece) const { return count == 2 ? piece == 1 : piece != 1; }
};

// The root of a polynomial on one of its monotone pieces.
class PieceRoot final : public Quantity {
 public:
  PieceRoot(std::shared_ptr<const Pieces> pieces, int piece, long double guess)
      : pieces_(std::move(pieces)), piece_(piece), guess_(guess) {}

  int compare(const Rational& x) const override {
    const int piece = pieces_->piece_of(x);
    if (piece != piece_) {
      return piece < piece_ ? 1 : -1;
    }
    // Below the root an increasing polynomial is negative.
    const int value = sign_at(pieces_->c, x);
    return pieces_->increasing(piece_) ? -value : value;
  }

  long double guess() const override { return guess_; }

 private:
  std::shared_ptr<const Pieces> pieces_;
  int piece_;
  long double guess_;
};

// The real part u of the complex pair beside the real root r of a cubic:
// u = -b/(2a) - r/2, so u > x exactly where r < -b/a - 2x.
class PairRealPart final : public Quantity {
 public:
  PairRealPart(std::shared_ptr<const PieceRoot> root, Integer a, Integer b, long double guess)
      : root_(std::move(root)), a_(std::move(a)), b_(std::move(b)), guess_(guess) {}

  int compare(const Rational& x) const override {
    return -root_->compare({-b_ * x.den - 2 * a_ * x.num, a_ * x.den});
  }

  long double guess() const override { return guess_; }

 private:
  std::shared_ptr<const PieceRoot> root_;
  Integer a_, b_;
  long double guess_;
};

// The imaginary part v > 0 of a cubic's complex pair. With p3 = 3ac - b^2 and
// q3 = 2b^3 - 9abc + 27a^2 d, the squared differences of the roots give
// W(s) = -1728 s^3 + 864 p3 s^2 - 108 p3^2 s + 4 p3^3 + q3^2, whose roots are
// -a^2 (ri - rj)^2 / 4. One is a^2 v^2; the other two are real only where
// q3 = 0 (the real root is u), so for q3 != 0, v > x exactly where W(a^2 x^2) > 0.
class PairImaginaryPart final : public Quantity {
 public:
  PairImaginaryPart(const Integer& a, const Integer& p3, const Integer& q3, long double guess)
      : a_squared_(a * a),
        square_term_(864 * p3),
        linear_term_(-108 * p3 * p3),
        constant_(4 * p3 * p3 * p3 + q3 * q3),
        guess_(guess) {}

  // W(a^2 n^2 / m^2) m^6 for x = n / m.
  int compare(const Rational& x) const override {
    if (sign_of(x.num) <= 0) {
      return 1;
    }
    const Integer s = a_squared_ * x.num * x.num;
    const Integer m2 = x.den * x.den;
    const Integer m4 = m2 * m2;
    const Integer w =
        ((-1728 * s + square_term_ * m2) * s + linear_term_ * m4) * s + constant_ * (m4 * m2);
    return sign_of(w);
  }

  long double guess() const override { return guess_; }

 private:
  Integer a_squared_, square_term_, linear_term_, constant_;
  long double guess_;
};

// ---------------------------------------------------------------------------
// The roots, by degree. c[0] > 0 and c[n] != 0 throughout: the zero roots are
// divided out first.

Root real_root(std::shared_ptr<const Quantity> value) { return {std::move(value), nullptr, false}; }

std::shared_ptr<const Quantity> rational(Integer num, Integer den) {
  return std::make_shared<RationalQuantity>(Rational{std::move(num), std::move(den)});
}

void linear_roots(const std::vector<Integer>& c, std::vector<Root>& out) {
  out.push_back(real_root(rational(-c[1], c[0])));
}

void quadratic_roots(const std::vector<Integer>& c, const Guesses& g, std::vector<Root>& out) {
  const Integer& a = c[0];
  const Integer& b = c[1];
  const Integer discriminant = b * b - 4 * a * c[2];
  if (discriminant.sign() == 0) {
    const auto twice = rational(-b, 2 * a);
    out.insert(out.end(), 2, real_root(twice));
    return;
  }
  if (discriminant.sign() < 0) {
    const auto u = rational(-b, 2 * a);
    const auto v = std::make_shared<SquareRootQuantity>(Rational{-discriminant, 4 * a * a});
    out.push_back({u, v, false});
    out.push_back({u, v, true});
    return;
  }
  // q = -(b + sign(b) sqrt(D)) / 2 has no cancellation; the roots are q/a and c/q.
  const long double d = g[1] * g[1] - 4 * g[0] * g[2];
  const long double q = -(g[1] + std::copysign(std::sqrt(std::max(d, 0.0L)), g[1])) / 2;
  long double low = polished(g, q / g[0]);
  long double high = polished(g, g[2] / q);
  if (low > high) {
    std::swap(low, high);
  }
  const auto pieces = std::make_shared<Pieces>(Pieces{c, 2, {}});
  out.push_back(real_root(std::make_shared<PieceRoot>(pieces, 0, low)));
  out.push_back(real_root(std::make_shared<PieceRoot>(pieces, 1, high)));
}

// Where the discriminant is zero the roots are rational: a triple one at
// -b/(3a), or a double one at (9ad - bc)/(2(b^2 - 3ac)) beside a simple one at
// (4abc - 9a^2 d - b^3)/(a(b^2 - 3ac)).
void repeated_cubic_roots(const std::vector<Integer>& c, const Integer& p3,
                          std::vector<Root>& out) {
  const Integer& a = c[0];
  const Integer& b = c[1];
  if (p3.sign() == 0) {
    out.insert(out.end(), 3, real_root(rational(-b, 3 * a)));
    return;
  }
  // Here 4 p3^3 = -q3^2, so b^2 - 3ac = -p3 > 0.
  Rational twice_value{9 * a * c[3] - b * c[2], -2 * p3};
  const auto once = rational(4 * a * b * c[2] - 9 * a * a * c[3] - b * b * b, -a * p3);
  const bool once_first = once->compare(twice_value) < 0;
  const Root twice = real_root(std::make_shared<RationalQuantity>(std::move(twice_value)));
  out.insert(out.end(), once_first ? 1 : 0, real_root(once));
  out.insert(out.end(), 2, twice);
  out.insert(out.end(), once_first ? 0 : 1, real_root(once));
}

void cubic_roots(const std::vector<Integer>& c, const Guesses& g, std::vector<Root>& out) {
  const Integer& a = c[0];
  const Integer& b = c[1];
  const Integer p3 = 3 * a * c[2] - b * b;
  const Integer q3 = 2 * b * b * b - 9 * a * b * c[2] + 27 * a * a * c[3];
  // 4 p3^3 + q3^2 = -27 a^2 times the discriminant.
  const Integer minus_discriminant = 4 * p3 * p3 * p3 + q3 * q3;
  if (minus_discriminant.sign() == 0) {
    repeated_cubic_roots(c, p3, out);
    return;
  }
  if (minus_discriminant.sign() < 0) {
    const auto pieces = std::make_shared<Pieces>(Pieces{c, 3, -p3});
    const std::array<long double, 3> guess = three_real_guesses(g);
    for (int piece = 0; piece < 3; ++piece) {
      out.push_back(real_root(
          std::make_shared<PieceRoot>(pieces, piece, guess[static_cast<std::size_t>(piece)])));
    }
    return;
  }
  const long double r = one_real_guess(g);
  const auto root = std::make_shared<PieceRoot>(std::make_shared<Pieces>(Pieces{c, 1, {}}), 0, r);
  const auto [u_guess, v_guess] = pair_guesses(g, r);
  const auto u = std::make_shared<PairRealPart>(root, a, b, u_guess);
  std::shared_ptr<const Quantity> v;
  if (q3.sign() == 0) {
    v = std::make_shared<SquareRootQuantity>(Rational{p3, 3 * a * a});  // t^3 + p t: v^2 = p
  } else {
    const long double from_w = pair_imaginary_guess(a, p3, minus_discriminant);
    v = std::make_shared<PairImaginaryPart>(a, p3, q3, std::isnan(from_w) ? v_guess : from_w);
  }
  out.push_back(real_root(root));
  out.push_back({u, v, false});
  out.push_back({u, v, true});
}

// The coefficients times one power of two, as integers: 0.5, 3, 0.25 -> 2, 12, 1.
std::vector<Integer> scaled_integers(const double* values, std::size_t count) {
  constexpr int kSignificandBits = 53;
  std::vector<std::int64_t> mantissa(count);
  std::vector<int> exponent(count);
  int least = 0;
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (values[i] == 0) {
      continue;
    }
    const double fraction = std::frexp(values[i], &exponent[i]);
    mantissa[i] = static_cast<std::int64_t>(std::ldexp(fraction, kSignificandBits));
    exponent[i] -= kSignificandBits;
    least = any ? std::min(least, exponent[i]) : exponent[i];
    any = true;
  }
  std::vector<Integer> scaled(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (mantissa[i] != 0) {
      scaled[i] = mantissa[i];
      scaled[i] <<= exponent[i] - least;
    }
  }
  return scaled;
}

// Real roots with a negative value come before the zero roots.
std::size_t negative_roots(const std::vector<Root>& roots) {
  std::size_t count = 0;
  const Rational zero{Integer(0), Integer(1)};
  while (count < roots.size() && roots[count].imag == nullptr &&
         roots[count].real->compare(zero) < 0) {
    ++count;
  }
  return count;
}

}  // namespace

Roots exact_roots(double a, double b, double c, double d) {
  const std::array<double, 4> given = {a, b, c, d};
  if (!std::all_of(given.begin(), given.end(), [](double v) { return std::isfinite(v); })) {
    return {Outcome::kNotFinite, {}};
  }
  std::size_t first = 0;
  while (first < given.size() && given[first] == 0) {
    ++first;
  }
  if (first == given.size()) {
    return {Outcome::kEveryNumber, {}};
  }
  std::size_t last = given.size() - 1;
  while (given[last] == 0) {
    --last;
  }
  const std::size_t zero_roots = given.size() - 1 - last;
  std::vector<Integer> integers = scaled_integers(given.data() + first, last - first + 1);
  Guesses guesses(given.begin() + static_cast<std::ptrdiff_t>(first),
                  given.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  if (integers[0].sign() < 0) {  // the same roots, with a positive leading coefficient
    for (std::size_t i = 0; i < integers.size(); ++i) {
      integers[i] = -integers[i];
      guesses[i] = -guesses[i];
    }
  }
  Roots result;
  switch (integers.size() - 1) {
    case 1:
      linear_roots(integers, result.roots);
      break;
    case 2:
      quadratic_roots(integers, guesses, result.roots);
      break;
    case 3:
      cubic_roots(integers, guesses, result.roots);
      break;
    default:
      break;  // a nonzero constant: no roots
  }
  const auto at = result.roots.begin() + static_cast<std::ptrdiff_t>(negative_roots(result.roots));
  result.roots.insert(at, zero_roots, Root{});
  return result;
}

}  // namespace cubic::exact
