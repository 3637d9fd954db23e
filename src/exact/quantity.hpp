// A real number that exact mode prints: known exactly through comparisons
// with rationals, and roughly through a floating-point guess.
#pragma once

#include <string>

#include "exact/integer.hpp"

namespace cubic::exact {

// Near num / den (den != 0), also where either lies beyond the range of long
// double; zero for num = 0.
long double approximate(const Integer& num, const Integer& den);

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
  virtual long double guess() const = 0;
};

// An exact rational, num / den.
class RationalQuantity final : public Quantity {
 public:
  explicit RationalQuantity(Rational value);
  int compare(const Rational& x) const override;
  long double guess() const override;

 private:
  Rational value_;
};

// The positive square root of num / den, for num, den > 0.
class SquareRootQuantity final : public Quantity {
 public:
  explicit SquareRootQuantity(Rational square);
  int compare(const Rational& x) const override;
  long double guess() const override;

 private:
  Rational square_;
};

}  // namespace cubic::exact
