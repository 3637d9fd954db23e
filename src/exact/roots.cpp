#include "exact/roots.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "exact/guesses.hpp"

namespace cubic::exact {
namespace {

// A real root nearer another than 10^-6 of its size gives the pair beside it
// fewer than 13 digits unless it is refined.
constexpr int kNearRootDigits = 6;

// The digits that a guess computed from terms of size `terms` loses where
// it is of size `result`: 1e6, 1 -> 6. All of them where result is 0.
int lost_digits(Guess terms, Guess result) {
  const Guess ratio = terms / result;
  if (!(ratio < std::numeric_limits<Guess>::infinity())) {
    return kGuessDigits;
  }
  return static_cast<int>(ceil(log10(std::max(ratio, Guess{1}))));
}

// The roots, by degree. c[0] > 0 and c[n] != 0 throughout: the zero roots are
// divided out first.

Root real_root(std::shared_ptr<const Quantity> value) { return {std::move(value), nullptr, false}; }

std::shared_ptr<const Quantity> rational_root(Integer num, Integer den) {
  return std::make_shared<RationalQuantity>(Rational{std::move(num), std::move(den)});
}

void linear_roots(const std::vector<Integer>& c, std::vector<Root>& out) {
  out.push_back(real_root(rational_root(-c[1], c[0])));
}

void quadratic_roots(const std::vector<Integer>& c, const Guesses& g, std::vector<Root>& out) {
  const Integer& a = c[0];
  const Integer& b = c[1];
  const Integer discriminant = b * b - 4 * a * c[2];
  if (discriminant.sign() == 0) {
    const auto twice = rational_root(-b, 2 * a);
    out.insert(out.end(), 2, real_root(twice));
    return;
  }
  if (discriminant.sign() < 0) {
    const auto u = rational_root(-b, 2 * a);
    const auto v = std::make_shared<SquareRootQuantity>(Rational{-discriminant, 4 * a * a});
    out.push_back({u, v, false});
    out.push_back({u, v, true});
    return;
  }
  const std::array<Guess, 2> guess = two_real_guesses(g);
  const auto pieces = std::make_shared<Pieces>(Pieces{c, 2, {}, g});
  out.push_back(real_root(std::make_shared<PieceRoot>(pieces, 0, guess[0])));
  out.push_back(real_root(std::make_shared<PieceRoot>(pieces, 1, guess[1])));
}

// Where the discriminant is zero the roots are rational: a triple one at
// -b/(3a), or a double one at (9ad - bc)/(2(b^2 - 3ac)) beside a simple one at
// (4abc - 9a^2 d - b^3)/(a(b^2 - 3ac)).
void repeated_cubic_roots(const std::vector<Integer>& c, const Integer& p3,
                          std::vector<Root>& out) {
  const Integer& a = c[0];
  const Integer& b = c[1];
  if (p3.sign() == 0) {
    out.insert(out.end(), 3, real_root(rational_root(-b, 3 * a)));
    return;
  }
  // Here 4 p3^3 = -q3^2, so b^2 - 3ac = -p3 > 0.
  Rational twice_value{9 * a * c[3] - b * c[2], -2 * p3};
  const auto once = rational_root(4 * a * b * c[2] - 9 * a * a * c[3] - b * b * b, -a * p3);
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
  const Integer p3_squared = p3 * p3;
  const Integer p3_cubed = p3_squared * p3;
  const Integer minus_discriminant = 4 * p3_cubed + q3 * q3;
  if (minus_discriminant.sign() == 0) {
    repeated_cubic_roots(c, p3, out);
    return;
  }
  if (minus_discriminant.sign() < 0) {
    const auto pieces = std::make_shared<Pieces>(Pieces{c, 3, -p3, g});
    std::array<Guess, 3> guess = three_real_guesses(g);
    std::array<int, 3> digits{};
    for (std::size_t i = 0; i < 3; ++i) {
      digits[i] = isnan(guess[i]) ? 0 : guess_digits(g, guess[i]);
    }
    if (*std::min_element(digits.begin(), digits.end()) < kGuessDigits - kNearRootDigits) {
      // Clustered roots: the depressed form's guesses where they hold more.
      std::array<int, 3> depressed_digits{};
      const std::array<Guess, 3> depressed =
          depressed_three_real_guesses(a, b, p3, q3, depressed_digits);
      for (std::size_t i = 0; i < 3; ++i) {
        if (depressed_digits[i] > digits[i]) {
          guess[i] = depressed[i];
        }
      }
    }
    for (int piece = 0; piece < 3; ++piece) {
      out.push_back(real_root(
          std::make_shared<PieceRoot>(pieces, piece, guess[static_cast<std::size_t>(piece)])));
    }
    return;
  }
  // The pair's guesses come from r: refined where it is ill-conditioned,
  // from the depressed form's guesses where the roots cluster and those hold more.
  Guess r = one_real_guess(g);
  int r_digits = guess_digits(g, r);
  DepressedGuesses depressed;
  if (r_digits < kGuessDigits - kNearRootDigits) {
    depressed = depressed_guesses(a, b, p3, q3);
    r = refined_guess(c, g, depressed.r_digits > r_digits ? depressed.r : r);
    r_digits = kGuessDigits;
  }
  const auto root =
      std::make_shared<PieceRoot>(std::make_shared<Pieces>(Pieces{c, 1, {}, g}), 0, r);
  auto [u_guess, v_guess] = pair_guesses(g, r);
  int u_digits = r_digits - lost_digits(fabs(r), 2 * fabs(u_guess));
  if (depressed.u_digits > u_digits) {
    u_guess = depressed.u;
    u_digits = depressed.u_digits;
  }
  const auto u = std::make_shared<PairRealPart>(root, a, b, u_guess, u_digits);
  std::shared_ptr<const Quantity> v;
  if (q3.sign() == 0) {
    v = std::make_shared<SquareRootQuantity>(Rational{p3, 3 * a * a});  // t^3 + p t: v^2 = p
  } else {
    const Guess from_w = pair_imaginary_guess(a, p3, p3_cubed, minus_discriminant);
    const bool by_w = !isnan(from_w);
    const Guess modulus_squared = u_guess * u_guess + v_guess * v_guess;
    int v_digits = by_w ? kGuessDigits : r_digits - lost_digits(modulus_squared, v_guess * v_guess);
    Guess v_start = by_w ? from_w : v_guess;
    if (depressed.v_digits > v_digits) {  // the products of clustered roots cancel
      v_start = depressed.v;
      v_digits = depressed.v_digits;
    }
    v = std::make_shared<PairImaginaryPart>(a, p3, p3_squared, p3_cubed, minus_discriminant,
                                            v_start, v_digits);
  }
  out.push_back(real_root(root));
  out.push_back({u, v, false});
  out.push_back({u, v, true});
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

Roots exact_roots(const Polynomial& given) {
  std::size_t first = 0;
  while (first < given.size() && given[first] == 0) {
    ++first;
  }
  if (first == given.size()) {
    return {Outcome::kEveryNumberIsARoot, {}};
  }
  std::size_t last = given.size() - 1;
  while (given[last] == 0) {
    --last;
  }
  const std::size_t zero_roots = given.size() - 1 - last;
  std::vector<Integer> integers(given.begin() + static_cast<std::ptrdiff_t>(first),
                                given.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  if (integers[0].sign() < 0) {  // the same roots, with a positive leading coefficient
    for (Integer& value : integers) {
      value = -value;
    }
  }
  const Guesses guesses = guesses_of(integers);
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

Polynomial integers_of(const std::array<double, 4>& values) {
  constexpr std::size_t count = 4;
  constexpr int kSignificandBits = 53;
  assert(std::all_of(values.begin(), values.end(), [](double v) { return isfinite(v); }));
  std::array<std::int64_t, count> mantissa{};
  std::array<int, count> exponent{};
  int least = 0;
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (values[i] == 0) {
      continue;
    }
    const double fraction = frexp(values[i], &exponent[i]);
    mantissa[i] = static_cast<std::int64_t>(ldexp(fraction, kSignificandBits));
    exponent[i] -= kSignificandBits;
    least = any ? std::min(least, exponent[i]) : exponent[i];
    any = true;
  }
  Polynomial scaled;
  for (std::size_t i = 0; i < count; ++i) {
    if (mantissa[i] != 0) {
      scaled[i] = mantissa[i];
      scaled[i] <<= exponent[i] - least;
    }
  }
  return scaled;
}

}  // namespace cubic::exact
