#include "exact/quantity.hpp"

#include <cassert>
#include <cmath>

#include "exact/guesses.hpp"

namespace cubic::exact {

template <int kDegree>
RationalRoot<kDegree>::RationalRoot(Rational power) : power_(std::move(power)) {
  assert(power_.den.sign() > 0 && (kDegree == 1 || power_.num.sign() > 0));
}

// The sign of num / den - x^k, as that of num den_x^k - num_x^k den; a square
// root is above every x <= 0.
template <int kDegree>
int RationalRoot<kDegree>::compare(const Rational& x) const {
  if constexpr (kDegree == 2) {
    if (x.num.sign() <= 0) {
      return 1;
    }
    const Integer difference = power_.num * x.den * x.den - x.num * x.num * power_.den;
    return difference.sign();
  }
  const Integer difference = power_.num * x.den - x.num * power_.den;
  return difference.sign();
}

template <int kDegree>
Guess RationalRoot<kDegree>::guess() const {
  const Guess power = approximate(power_.num, power_.den);
  return kDegree == 2 ? sqrt(power) : power;
}

template class RationalRoot<1>;
template class RationalRoot<2>;

}  // namespace cubic::exact
