// The roots of a*x^3 + b*x^2 + c*x + d = 0 with the coefficients taken as
// exact rationals, each part an exactly known Quantity.
#pragma once

#include <memory>
#include <vector>

#include "exact/quantity.hpp"

namespace cubic::exact {

// One root. A part left null is exactly zero.
struct Root {
  std::shared_ptr<const Quantity> real;
  std::shared_ptr<const Quantity> imag;
  bool conjugate = false;  // the imaginary part is -imag
};

enum class Outcome {
  kRoots,        // the polynomial's roots, as many as its degree
  kEveryNumber,  // all four coefficients are zero
  kNotFinite,    // a coefficient is infinite or NaN
};

struct Roots {
  Outcome outcome = Outcome::kRoots;
  // Each root as often as its multiplicity: the real ones ascending, then a
  // complex pair, the one with the positive imaginary part first.
  std::vector<Root> roots;
};

Roots exact_roots(double a, double b, double c, double d);

}  // namespace cubic::exact
