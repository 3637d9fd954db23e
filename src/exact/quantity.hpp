// The real numbers that exact mode prints, each known exactly through
// comparisons with rationals and roughly through a floating-point guess:
// rationals, square roots and the parts of a polynomial's roots.
#pragma once

#include <cassert>
#include <memory>
#include <utility>
#include <vector>

#include "exact/guesses.hpp"
#include "exact/integer.hpp"

namespace cubic::exact {

class Quantity {
 public:
  Quantity() = default;
  Quantity(const Quantity&) = delete;
  Quantity& operator=(const Quantity&) = delete;
  virtual ~Quantity() = default;

  // The sign of value - x: -1, 0 or +1. Exact.
  virtual int compare(const Rational& x) const = 0;
  // Near the value, to start the search for its digits; NaN, zero or an
  // infinity when there is nothing better. Its accuracy affects only speed.
  virtual Guess guess() const = 0;
  // A guess near enough for `digits` significant digits where a better one
  // than guess() can be had at a cost, only when it is asked for.
  virtual Guess guess_for(int digits) const {
    static_cast<void>(digits);
    return guess();
  }
};

// The root of a rational: num / den itself for kDegree 1, the positive square
// root of num / den for kDegree 2. Precondition: den > 0, and num > 0 for a
// square root. RationalRoot<2>({2, 1}) is sqrt 2.
template <int kDegree>
class RationalRoot final : public Quantity {
  static_assert(kDegree == 1 || kDegree == 2, "a rational or its square root");

 public:
  explicit RationalRoot(Rational power);
  int compare(const Rational& x) const override;
  Guess guess() const override;

 private:
  Rational power_;  // the value to the power kDegree
};

using RationalQuantity = RationalRoot<1>;
using SquareRootQuantity = RationalRoot<2>;

// The kinds of the roots of a polynomial with integer coefficients.

// Takes an Integer, so that an arithmetic expression is evaluated first.
inline int sign_of(const Integer& value) { return value.sign(); }

// k where den = 2^k, else -1: the midpoints between doubles have such
// denominators, and multiplying by their powers is a shift.
inline long power_of_two_exponent(const Integer& den) {
  const auto top = msb(den);
  return lsb(den) == top ? static_cast<long>(top) : -1;
}

// The sign of c[0] x^n + ... + c[n] at x = num / den: of the sum of
// c[i] num^(n-i) den^i, since den > 0.
inline int sign_at(const std::vector<Integer>& c, const Rational& x) {
  Integer sum = c[0];
  const long shift = power_of_two_exponent(x.den);
  if (shift >= 0) {
    for (std::size_t i = 1; i < c.size(); ++i) {
      sum = sum * x.num + (c[i] << static_cast<unsigned>(shift * static_cast<long>(i)));
    }
    return sign_of(sum);
  }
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
  Guesses g;         // c as guesses

  // Precondition for 3: c[0] x^3 + c[1] x^2 + ..., with 3 a x + b = 0 midway
  // between the critical points and (3 a x + b)^2 = b^2 - 3 a c at them.
  int piece_of(const Rational& x) const {
    assert(count != 3 || (c.size() == 4 && critical.sign() > 0));
    const long shift = power_of_two_exponent(x.den);
    const auto times_den = [&](const Integer& v) {
      return shift >= 0 ? Integer(v << static_cast<unsigned>(shift)) : Integer(v * x.den);
    };
    if (count == 2) {
      return sign_of(2 * c[0] * x.num + times_den(c[1])) <= 0 ? 0 : 1;
    }
    if (count == 3) {
      const Integer t = 3 * c[0] * x.num + times_den(c[1]);
      if (t * t < times_den(times_den(critical))) {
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
  PieceRoot(std::shared_ptr<const Pieces> pieces, int piece, Guess guess)
      : pieces_(std::move(pieces)),
        piece_(piece),
        guess_(guess),
        guess_digits_(guess_digits(pieces_->g, guess)) {}

  int compare(const Rational& x) const override {
    const int piece = pieces_->piece_of(x);
    if (piece != piece_) {
      return piece < piece_ ? 1 : -1;
    }
    // Below the root an increasing polynomial is negative.
    const int value = sign_at(pieces_->c, x);
    return pieces_->increasing(piece_) ? -value : value;
  }

  Guess guess() const override { return guess_; }

  // Two digits to spare leave the search one cell to look at.
  Guess guess_for(int digits) const override {
    return digits + 2 <= guess_digits_ ? guess_ : refined();
  }

  // The guess after Newton steps with the exact value of the polynomial.
  Guess refined() const { return refined_guess(pieces_->c, pieces_->g, guess_); }
  const Guesses& guesses() const { return pieces_->g; }

 private:
  std::shared_ptr<const Pieces> pieces_;
  int piece_;
  Guess guess_;
  int guess_digits_;
};

// The real part u of the complex pair beside the real root r of a cubic:
// u = -b/(2a) - r/2, so u > x exactly where r < -b/a - 2x.
class PairRealPart final : public Quantity {
 public:
  // guess_digits: about how many significant digits of u the guess holds.
  PairRealPart(std::shared_ptr<const PieceRoot> root, Integer a, Integer b, Guess guess,
               int guess_digits)
      : root_(std::move(root)),
        a_(std::move(a)),
        b_(std::move(b)),
        guess_(guess),
        guess_digits_(guess_digits) {}

  int compare(const Rational& x) const override {
    return -root_->compare({-b_ * x.den - 2 * a_ * x.num, a_ * x.den});
  }

  Guess guess() const override { return guess_; }

  // u follows r, so a refined r gives u the digits that r's guess lacked.
  Guess guess_for(int digits) const override {
    return digits <= guess_digits_ ? guess_
                                   : pair_guesses(root_->guesses(), root_->refined()).first;
  }

 private:
  std::shared_ptr<const PieceRoot> root_;
  Integer a_, b_;
  Guess guess_;
  int guess_digits_;
};

// The imaginary part v > 0 of a cubic's complex pair. With p3 = 3ac - b^2 and
// q3 = 2b^3 - 9abc + 27a^2 d, the squared differences of the roots give
// W(s) = -1728 s^3 + 864 p3 s^2 - 108 p3^2 s + 4 p3^3 + q3^2, whose roots are
// -a^2 (ri - rj)^2 / 4. One is a^2 v^2; the other two are real only where
// q3 = 0 (the real root is u), so for q3 != 0, v > x exactly where W(a^2 x^2) > 0.
class PairImaginaryPart final : public Quantity {
 public:
  // w0 = 4 p3^3 + q3^2, with p3, its square and its cube; guess_digits: about
  // how many significant digits of v the guess holds.
  PairImaginaryPart(const Integer& a, const Integer& p3, const Integer& p3_squared,
                    Integer p3_cubed, Integer w0, Guess guess, int guess_digits)
      : a_squared_(a * a),
        p3_(p3),
        p3_cubed_(std::move(p3_cubed)),
        square_term_(864 * p3),
        linear_term_(-108 * p3_squared),
        constant_(std::move(w0)),
        guess_(guess),
        guess_digits_(guess_digits) {}

  // W(a^2 n^2 / m^2) m^6 for x = n / m.
  int compare(const Rational& x) const override {
    if (sign_of(x.num) <= 0) {
      return 1;
    }
    const Integer s = a_squared_ * x.num * x.num;
    const long shift = power_of_two_exponent(x.den);
    if (shift >= 0) {
      const auto k = static_cast<unsigned>(shift);
      const Integer w =
          ((-1728 * s + (square_term_ << (2 * k))) * s + (linear_term_ << (4 * k))) * s +
          (constant_ << (6 * k));
      return sign_of(w);
    }
    const Integer m2 = x.den * x.den;
    const Integer m4 = m2 * m2;
    const Integer w =
        ((-1728 * s + square_term_ * m2) * s + linear_term_ * m4) * s + constant_ * (m4 * m2);
    return sign_of(w);
  }

  Guess guess() const override { return guess_; }

  // Where the products of the roots cancel v's digits, Newton on W restores them.
  Guess guess_for(int digits) const override {
    return digits <= guess_digits_
               ? guess_
               : refined_pair_imaginary_guess(a_squared_, p3_, p3_cubed_, constant_, guess_);
  }

 private:
  Integer a_squared_, p3_, p3_cubed_, square_term_, linear_term_, constant_;
  Guess guess_;
  int guess_digits_;
};

}  // namespace cubic::exact
