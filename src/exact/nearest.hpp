// Exact roots as doubles: each part of each root the double nearest to it.
#pragma once

#include <array>
#include <complex>

#include "exact/exact.hpp"

namespace cubic::exact {

// degree roots come first (real ones ascending, then a complex pair with the
// positive imaginary part first); degree -1 where every number is a root.
struct NearestRoots {
  Outcome outcome = Outcome::kRoots;
  int degree = 0;
  std::array<std::complex<double>, 3> roots;
  std::array<bool, 3> beyond_range{};
};

NearestRoots nearest_roots(double a, double b, double c, double d);
NearestRoots nearest_roots(const DecimalText (&texts)[4]);

}  // namespace cubic::exact
