#include "exact/quantity.hpp"

#include <cmath>

namespace cubic::exact {
namespace {

// long double's 64 significant bits.
constexpr unsigned kGuessBits = 64;

// |value| = mantissa * 2^exponent, with the top 64 bits of value.
long double top_bits(const Integer& value, long& exponent) {
  const Integer magnitude = abs(value);
  const unsigned top = static_cast<unsigned>(msb(magnitude));
  const unsigned shift = top >= kGuessBits ? top - kGuessBits + 1 : 0;
  exponent = static_cast<long>(shift);
  return static_cast<long double>(static_cast<unsigned long long>(magnitude >> shift));
}

}  // namespace

// Near num / den, also where either lies beyond the range of long double.
long double approximate(const Integer& num, const Integer& den) {
  if (num == 0) {
    return 0.0L;
  }
  long num_exponent = 0;
  long den_exponent = 0;
  const long double ratio = top_bits(num, num_exponent) / top_bits(den, den_exponent);
  const long double magnitude = std::ldexp(ratio, static_cast<int>(num_exponent - den_exponent));
  return (num.sign() < 0) != (den.sign() < 0) ? -magnitude : magnitude;
}

RationalQuantity::RationalQuantity(Rational value) : value_(std::move(value)) {}

int RationalQuantity::compare(const Rational& x) const {
  const Integer difference = value_.num * x.den - x.num * value_.den;
  return difference.sign();
}

long double RationalQuantity::guess() const { return approximate(value_.num, value_.den); }

SquareRootQuantity::SquareRootQuantity(Rational square) : square_(std::move(square)) {}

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
