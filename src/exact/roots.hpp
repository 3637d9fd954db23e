// The roots of a*x^3 + b*x^2 + c*x + d = 0 with the coefficients taken as
// exact rationals, each part an exactly known Quantity.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "exact/exact.hpp"
#include "exact/quantity.hpp"

namespace cubic::exact {

// One root. A part left null is exactly zero.
struct Root {
  std::shared_ptr<const Quantity> real;
  std::shared_ptr<const Quantity> imag;
  bool conjugate = false;  // the imaginary part is -imag
};

struct Roots {
  Outcome outcome = Outcome::kAnswered;  // or kEveryNumberIsARoot
  // Each root as often as its multiplicity: the real ones ascending, then a
  // complex pair, the one with the positive imaginary part first.
  std::vector<Root> roots;
};

// a, b, c, d as integers: the coefficients times one common positive factor.
using Polynomial = std::array<Integer, 4>;

Roots exact_roots(const Polynomial& given);

// Precondition: every value finite. The doubles times one power of two, as
// integers: 0.5, 3, 0.25, 0 -> 2, 12, 1, 0.
Polynomial integers_of(const std::array<double, 4>& values);

}  // namespace cubic::exact
