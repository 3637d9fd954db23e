#include "solver.hpp"

#include <cmath>
#include <cstdint>

#include "binary64.hpp"
#include "formula.hpp"
#include "pinned_arithmetic.hpp"
#include "rescale.hpp"

namespace cubic {
namespace {

namespace b64 = binary64;

// Positive doubles order as their bit patterns do: these are the patterns of
// 2^-kSafeExponent and 2^(kSafeExponent + 1).
constexpr std::uint64_t kSafeLow = std::uint64_t{b64::kExponentBias - kSafeExponent}
                                   << b64::kMantissaBits;
constexpr std::uint64_t kSafeHigh = std::uint64_t{b64::kExponentBias + kSafeExponent + 1}
                                    << b64::kMantissaBits;

// x is +-0 or of magnitude in [2^-kSafeExponent, 2^(kSafeExponent + 1)).
// Integer compares of the bits, cheaper than floating-point classification.
bool zero_or_safe(double x) {
  const std::uint64_t magnitude = b64::bits_of(x) & ~b64::kSignMask;
  return magnitude == 0 || magnitude - kSafeLow < kSafeHigh - kSafeLow;
}

// With each coefficient within 2^+-W, W = kSafeExponent = 50: the products of
// depress() lie within 2^+-(3W + 9), half_q and third_p within 2^+-(6W + 61),
// and the smallest nonzero product of cardano(), sin(t) r, is above
// 2^-(14W + 182): all inside the normal range, 2^-1022 to 2^1024.
static_assert(14 * kSafeExponent + 182 < -b64::kMinNormalExponent &&
                  6 * kSafeExponent + 61 < b64::kMaxNormalExponent,
              "the safe window keeps the formula in range");
bool coefficients_in_safe_range(const Cubic& cubic) {
  return cubic.a != 0 && zero_or_safe(cubic.a) && zero_or_safe(cubic.b) && zero_or_safe(cubic.c) &&
         zero_or_safe(cubic.d);
}

// Outside the safe window. Where a = 0 or a coefficient is not finite the
// formula gives NaNs, and of two NaN operands the first is kept: the formula
// then runs with its operands in the order written. Else the range decision.
CUBIC_NOINLINE RootTriple solve_outside_safe_range(const Cubic& cubic) {
  if (rescalable(cubic)) {
    return solve_rescaled(cubic);
  }
  formula::PinnedArithmetic pinned;
  return formula::cardano(pinned, formula::depress(pinned, cubic.a, cubic.b, cubic.c, cubic.d));
}

}  // namespace

std::complex<double> principal_cube_root(std::complex<double> z) {
  formula::PlainArithmetic plain;
  return formula::principal_cube_root(plain, z);
}

void solve_roots(double a, double b, double c, double d, RootTriple& roots) {
  const Cubic cubic{a, b, c, d};
  if (coefficients_in_safe_range(cubic)) {
    formula::PlainArithmetic plain;
    roots = formula::cardano(plain, formula::depress(plain, a, b, c, d));
    return;
  }
  roots = solve_outside_safe_range(cubic);
}

}  // namespace cubic
