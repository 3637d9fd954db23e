// The formula's roots as values, below the solver and its range repair.
#pragma once

#include <complex>

namespace cubic {

// The three roots, in the order the closed formula produces them.
struct RootTriple {
  std::complex<double> x0;
  std::complex<double> x1;
  std::complex<double> x2;
};

}  // namespace cubic
