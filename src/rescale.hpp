// The range decision: where the plain formula on the coefficients as typed
// would leave the range of doubles, the same formula on exactly rescaled
// coefficients.
#pragma once

#include "roots.hpp"

namespace cubic {

// The four coefficients; a is the coefficient of x^3.
struct Cubic {
  double a, b, c, d;
};

// a != 0 and every coefficient finite: what exact rescaling needs.
bool rescalable(const Cubic& cubic);

// The roots by the formula at the lowest scale 2^s at which it stays in range,
// so that scaling all four coefficients by a power of two changes no bit;
// where no such scale exists, by the substitution x = 2^k y. Precondition:
// rescalable(cubic).
RootTriple solve_rescaled(const Cubic& cubic);

}  // namespace cubic
