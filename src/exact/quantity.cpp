#include "exact/quantity.hpp"

#include <cassert>
#include <cmath>

#include "exact/guesses.hpp"

namespace cubic::exact {
RationalQuantity::RationalQuantity(Rational value) : value_(std::move(value)) {
  assert(value_.den.sign() > 0);
}

int RationalQuantity::compare(const Rational& x) const {
  const Integer difference = value_.num * x.den - x.num * value_.den;
  return difference.sign();
}

long double RationalQuantity::guess() const { return approximate(value_.num, value_.den); }

SquareRootQuantity::SquareRootQuantity(Rational square) : square_(std::move(square)) {
  assert(square_.num.sign() > 0 && square_.den.sign() > 0);
}

int SquareRootQuantity::compare(const Rational& x) const {
  if (x.num.sign() <= 0) {
    return 1;
  }
  const Integer difference = square_.num * x.den * x.den - x.num * x.num * square_.den;
  return difference.sign();
}

long double SquareRootQuantity::guess() const {
  return std::sqrt(approximate(square_.num, square_.den));
}

}  // namespace cubic::exact
