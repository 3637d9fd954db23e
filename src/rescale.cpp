#include "rescale.hpp"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "binary64.hpp"
#include "compiler.hpp"
#include "formula.hpp"

namespace cubic {
namespace {

using formula::Complex;
using formula::Depressed;
namespace b64 = binary64;

// The plain operations, also recording whether the evaluation left the range
// of doubles: a sum, product or quotient of finite values that is infinite,
// or a product or quotient of nonzero finite values that is zero or
// subnormal. Values, not exception flags, which not every target has.
struct CheckedArithmetic {
  bool left = false;

  double add(double x, double y) { return sum_checked(x, y, x + y); }
  double sub(double x, double y) { return sum_checked(x, y, x - y); }
  double mul(double x, double y) { return product_checked(x, y, x * y); }
  double div(double x, double y) { return product_checked(x, y, x / y); }

 private:
  // From the bits: this runs on every operation.
  static bool finite(double x) {
    return (b64::bits_of(x) & b64::kExponentMask) != b64::kExponentMask;
  }
  static bool nonzero_finite(double x) { return finite(x) && (b64::bits_of(x) << 1) != 0; }
  static bool normal(double x) {
    return static_cast<unsigned>(b64::biased_exponent(x) - 1) <
           static_cast<unsigned>(b64::kMaxNormalBiased);
  }

  // The result is tested first: the operands only where it is not normal
  // or not finite, which is rare.
  double sum_checked(double x, double y, double result) {
    if (!finite(result) && finite(x) && finite(y)) {
      left = true;
    }
    return result;
  }
  // A normal result is finite; 1e-200 * 1e-200 -> 0 has left the range.
  double product_checked(double x, double y, double result) {
    if (!normal(result) && nonzero_finite(x) && nonzero_finite(y)) {
      left = true;
    }
    return result;
  }
};

// CheckedArithmetic's checks for the coefficients as typed, one compare a
// product: where nothing leaves, the typed scale is in the window of scales
// and gives its bits. A product or quotient of magnitude DBL_MIN counts as
// leaving too, since a product below DBL_MIN may round up to it and then
// differs from the same product at a higher scale. Sums go unchecked: with
// every product finite, a sum that overflows makes half_q or third_p
// infinite, which left_range() tests.
struct TypedScaleArithmetic {
  bool left = false;

  static double add(double x, double y) { return x + y; }
  static double sub(double x, double y) { return x - y; }
  double mul(double x, double y) { return product_checked(x, y, x * y); }
  double div(double x, double y) { return product_checked(x, y, x / y); }

  bool left_range(const Depressed& depressed) const {
    return left || !finite(depressed.half_q) || !finite(depressed.third_p);
  }

 private:
  // DBL_MIN's bits: the biased exponent 1 and no stored fraction.
  static constexpr std::uint64_t kMinNormalBits = std::uint64_t{1} << b64::kMantissaBits;
  static bool finite(double x) {
    return (b64::bits_of(x) & b64::kExponentMask) != b64::kExponentMask;
  }
  // Above DBL_MIN and finite: magnitudes whose bits lie strictly between.
  static bool above_min_and_finite(double x) {
    const std::uint64_t magnitude = b64::bits_of(x) & ~b64::kSignMask;
    return magnitude - (kMinNormalBits + 1) < b64::kExponentMask - (kMinNormalBits + 1);
  }
  static bool nonzero_finite(double x) { return finite(x) && (b64::bits_of(x) << 1) != 0; }

  double product_checked(double x, double y, double result) {
    if (!above_min_and_finite(result) && nonzero_finite(x) && nonzero_finite(y)) {
      left = true;
    }
    return result;
  }
};

// x is +-0 or of magnitude in [2^-window, 2^(window + 1)): from the bits, as
// positive doubles order as their patterns do.
template <int Window>
bool zero_or_exponent_within(double x) {
  constexpr std::uint64_t kLow = std::uint64_t{b64::kExponentBias - Window} << b64::kMantissaBits;
  constexpr std::uint64_t kHigh = std::uint64_t{b64::kExponentBias + Window + 1}
                                  << b64::kMantissaBits;
  const std::uint64_t magnitude = b64::bits_of(x) & ~b64::kSignMask;
  return magnitude == 0 || magnitude - kLow < kHigh - kLow;
}

// Nonzero coefficients within 2^+-kTypedWindow keep every product of
// depress() between 2^-990 and 2^999 and every sum of them finite: there only
// the quotients need the checks.
constexpr int kTypedWindow = 330;
static_assert(3 * (kTypedWindow + 1) + 6 < b64::kMaxNormalExponent &&
                  -3 * kTypedWindow > b64::kMinNormalExponent,
              "the products of depress() on the window are normal");
struct QuotientCheckedArithmetic : TypedScaleArithmetic {
  static double mul(double x, double y) { return x * y; }
};

// Whether 54 a^3 or 2 b^3, formed whatever the other coefficients are, is sure
// to leave the range: a or a nonzero b of magnitude 2^342 or more overflows,
// and one below 2^-343 underflows.
bool cubes_sure_to_leave(const Cubic& cubic) {
  constexpr std::uint64_t kLow = std::uint64_t{b64::kExponentBias - 343} << b64::kMantissaBits;
  constexpr std::uint64_t kHigh = std::uint64_t{b64::kExponentBias + 342} << b64::kMantissaBits;
  const auto outside = [](double x) {
    return (b64::bits_of(x) & ~b64::kSignMask) - kLow >= kHigh - kLow;
  };
  return outside(cubic.a) || (cubic.b != 0 && outside(cubic.b));
}

// The depressed cubic of the coefficients as typed; false where a value of it
// leaves the range, or may differ from that at another scale.
bool depressed_as_typed(const Cubic& cubic, Depressed& depressed) {
  if (zero_or_exponent_within<kTypedWindow>(cubic.a) &&
      zero_or_exponent_within<kTypedWindow>(cubic.b) &&
      zero_or_exponent_within<kTypedWindow>(cubic.c) &&
      zero_or_exponent_within<kTypedWindow>(cubic.d)) {
    QuotientCheckedArithmetic checked;
    depressed = formula::depress(checked, cubic.a, cubic.b, cubic.c, cubic.d);
    return !checked.left_range(depressed);
  }
  if (cubes_sure_to_leave(cubic)) {
    return false;
  }
  TypedScaleArithmetic checked;
  depressed = formula::depress(checked, cubic.a, cubic.b, cubic.c, cubic.d);
  return !checked.left_range(depressed);
}

// The binary exponent of x, exact for subnormals: 0.75 -> -1, 2^-1074 -> -1074.
// From the bits rather than ilogb: mingw-w64's x87 ilogb changes the last bits
// of the x87 pow that follows it. Precondition: x is nonzero and finite.
int binary_exponent(double x) {
  assert(x != 0 && std::isfinite(x));
  const int biased = b64::biased_exponent(x);
  if (biased != 0) {
    return biased - b64::kExponentBias;
  }
  // A subnormal: its leading bit's position in the mantissa field.
  int top = b64::kMantissaBits - 1;
  while (((b64::bits_of(x) >> top) & 1) == 0) {
    --top;
  }
  return b64::kMinSubnormalExponent + top;
}

// The exponent of x's lowest set bit: 0.75 -> -2, 3 -> 0, 2^-1074 -> -1074.
// Precondition: x is nonzero and finite.
int lowest_bit_exponent(double x) {
  assert(x != 0 && std::isfinite(x));
  const int biased = b64::biased_exponent(x);
  const std::uint64_t significand =
      (b64::bits_of(x) & b64::kMantissaMask) | (biased != 0 ? b64::kHiddenBit : 0);
  const int unit =
      biased != 0 ? biased - b64::kExponentBias - b64::kMantissaBits : b64::kMinSubnormalExponent;
  return unit + count_trailing_zeros(significand);
}

// x 2^n, exactly where the result is normal: the exponent field moved by n.
// Elsewhere, and for zeros, subnormals and non-finite x, the library's ldexp.
double times_power_of_two(double x, int n) {
  const int biased = b64::biased_exponent(x);
  if (biased == 0 || biased > b64::kMaxNormalBiased || biased + n < 1 ||
      biased + n > b64::kMaxNormalBiased) {
    return std::ldexp(x, n);
  }
  // Adds n to the exponent field; the unsigned sum wraps as intended for n < 0.
  return b64::from_bits(b64::bits_of(x) + (static_cast<std::uint64_t>(static_cast<std::int64_t>(n))
                                           << b64::kMantissaBits));
}

Cubic scaled(const Cubic& cubic, int ea, int eb, int ec, int ed) {
  return {times_power_of_two(cubic.a, ea), times_power_of_two(cubic.b, eb),
          times_power_of_two(cubic.c, ec), times_power_of_two(cubic.d, ed)};
}

// Rounds n / divisor toward +infinity. Precondition: divisor > 0. -7 / 3 -> -2.
int ceil_div(int n, int divisor) {
  assert(divisor > 0);
  return n >= 0 ? (n + divisor - 1) / divisor : -(-n / divisor);
}
// Rounds n / divisor toward -infinity. Precondition: divisor > 0. -7 / 3 -> -3.
int floor_div(int n, int divisor) {
  assert(divisor > 0);
  return -ceil_div(-n, divisor);
}

// The scales 2^s, s in [low, high], at which the products of depress() stay
// normal. A coefficient x is m 2^e with 1 <= |m| < 2; the product of n of
// them, rounded step by step, is the same product of their m, rounded the
// same way, times 2^(e1 + ... + en), wherever it is normal: so the m alone
// tell each product's exponent at every scale exactly.
class ScaleWindow {
 public:
  // A coefficient x: x 2^s is exact, if subnormal, for s down to where its
  // lowest bit would leave 2^-1074, and finite up to where it reaches 2^1024.
  void keep_exact(double x) {
    if (x != 0) {
      low_ = std::max(low_, b64::kMinSubnormalExponent - lowest_bit_exponent(x));
      high_ = std::min(high_, b64::kMaxNormalExponent - binary_exponent(x));
    }
  }

  // A product m 2^exponent of Degree coefficients, m the product of their
  // mantissas (normal, as they lie in [1, 2)): m 2^(exponent + Degree s) is
  // normal for 2^-1022 <= it <= DBL_MAX. Only the least and the greatest
  // exponent of each degree bound s.
  template <int Degree>
  void keep_normal(double m, int exponent) {
    static_assert(Degree >= 1 && Degree <= kDegrees, "depress() forms products of 1 to 3");
    const int e = b64::biased_exponent(m) - b64::kExponentBias + exponent;
    least_[Degree - 1] = std::min(least_[Degree - 1], e);
    greatest_[Degree - 1] = std::max(greatest_[Degree - 1], e);
  }

  // Whether some s keeps all normal; lowest, the least such s.
  bool lowest(int& lowest) const {
    int low = low_;
    int high = high_;
    for (int degree = 1; degree <= kDegrees; ++degree) {
      if (least_[degree - 1] <= greatest_[degree - 1]) {
        low = std::max(low, ceil_div(b64::kMinNormalExponent - least_[degree - 1], degree));
        high = std::min(high, floor_div(b64::kMaxNormalExponent - greatest_[degree - 1], degree));
      }
    }
    lowest = low;
    return low <= high;
  }

 private:
  static constexpr int kDegrees = 3;
  static constexpr int kNone = INT_MAX / 4;  // beyond any sum of three exponents
  int low_ = -kNone;
  int high_ = kNone;
  int least_[kDegrees] = {kNone, kNone, kNone};
  int greatest_[kDegrees] = {-kNone, -kNone, -kNone};
};

// x as m 2^e with 1 <= |m| < 2. Precondition: x is nonzero and finite.
struct Split {
  double m;
  int e;
};

Split split(double x) {
  assert(x != 0 && std::isfinite(x));
  const int e = binary_exponent(x);
  return {times_power_of_two(x, -e), e};
}

// The lowest s at which the coefficients times 2^s are exact and every
// product of depress() on them is normal; false where no s is. Lowest,
// because the sums of depress() only grow with s: where one overflows at the
// lowest s, it does at every s. Products with a zero factor are exact zeros.
bool lowest_scale_in_range(const Cubic& cubic, int& lowest) {
  ScaleWindow w;
  for (const double x : {cubic.a, cubic.b, cubic.c, cubic.d}) {
    w.keep_exact(x);
  }
  const Split a = split(cubic.a);
  const double a27 = a.m * 27, a9 = a.m * 9, a54 = a.m * 54, a3 = a.m * 3;
  w.keep_normal<1>(a27, a.e);
  w.keep_normal<1>(a9, a.e);
  w.keep_normal<1>(a54, a.e);
  w.keep_normal<1>(a3, a.e);
  const double a27a = a27 * a.m, a54a = a54 * a.m;
  w.keep_normal<2>(a27a, 2 * a.e);
  w.keep_normal<2>(a54a, 2 * a.e);
  w.keep_normal<3>(a54a * a.m, 3 * a.e);  // 54 a^3
  w.keep_normal<2>(a9 * a.m, 2 * a.e);
  if (cubic.b != 0) {
    const Split b = split(cubic.b);
    const double b2 = b.m * 2, b2b = b2 * b.m, a9b = a9 * b.m;
    w.keep_normal<1>(b2, b.e);
    w.keep_normal<2>(b2b, 2 * b.e);
    w.keep_normal<3>(b2b * b.m, 3 * b.e);  // t1
    w.keep_normal<2>(b.m * b.m, 2 * b.e);
    w.keep_normal<2>(a9b, a.e + b.e);
    if (cubic.c != 0) {
      const Split c = split(cubic.c);
      w.keep_normal<3>(a9b * c.m, a.e + b.e + c.e);  // t3
    }
  }
  if (cubic.c != 0) {
    const Split c = split(cubic.c);
    w.keep_normal<2>(a3 * c.m, a.e + c.e);
  }
  if (cubic.d != 0) {
    const Split d = split(cubic.d);
    w.keep_normal<3>(a27a * d.m, 2 * a.e + d.e);  // t2
  }
  return w.lowest(lowest);
}

// A k with 2^k close to the largest root's magnitude, from the bound
// max(|b/a|, |c/a|^(1/2), |d/a|^(1/3)); only exponent differences count,
// so scaling all four coefficients by 2^j does not change it.
int root_scale_exponent(const Cubic& cubic) {
  const int ea = binary_exponent(cubic.a);
  int k = INT_MIN;
  if (cubic.b != 0) {
    k = std::max(k, binary_exponent(cubic.b) - ea);
  }
  if (cubic.c != 0) {
    k = std::max(k, ceil_div(binary_exponent(cubic.c) - ea, 2));
  }
  if (cubic.d != 0) {
    k = std::max(k, ceil_div(binary_exponent(cubic.d) - ea, 3));
  }
  return k == INT_MIN ? 0 : k;
}

// Parts of the formula's roots within this many units in the last place
// above the largest double are judged before they are printed as infinite.
constexpr int kOverflowSlackUlps = 4;

// Whether y 2^k overflows, but by at most kOverflowSlackUlps: the formula's
// own error is a few units in the last place, so a part that it puts just
// beyond the largest double may be one of the largest double (x^3 - DBL_MAX x^2
// has the root DBL_MAX, which the formula finds as 2 2^1023).
bool just_beyond_largest(double y, int k) {
  // The exponent first: it alone rules out nearly every part.
  if (y == 0 || !std::isfinite(y) || binary_exponent(y) + k != b64::kMaxNormalExponent + 1) {
    return false;
  }
  const double excess = std::fabs(times_power_of_two(y, -binary_exponent(y))) - 1;  // in [0, 1)
  constexpr double kSlack = kOverflowSlackUlps * std::numeric_limits<double>::epsilon() / 2;
  return excess <= kSlack;
}

// A part just beyond the largest double, of a root that is not nearly real,
// prints as the largest double: there is no real root to refine.
double scaled_back(double y, int k) {
  return just_beyond_largest(y, k) ? std::copysign(std::numeric_limits<double>::max(), y)
                                   : times_power_of_two(y, k);
}

// Error-free sums and products of doubles (the product by Veltkamp's split,
// which needs no fused multiply-add): x + y = hi + lo exactly.
struct TwoDoubles {
  double hi, lo;
};
TwoDoubles two_sum(double x, double y) {
  const double s = x + y;
  const double y_part = s - x;
  return {s, (x - (s - y_part)) + (y - y_part)};
}
TwoDoubles split_halves(double x) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double c = kSplitter * x;
  const double hi = c - (c - x);
  return {hi, x - hi};
}
TwoDoubles two_product(double x, double y) {
  const double p = x * y;
  const TwoDoubles xs = split_halves(x);
  const TwoDoubles ys = split_halves(y);
  return {p, xs.lo * ys.lo - (((p - xs.hi * ys.hi) - xs.lo * ys.hi) - xs.hi * ys.lo)};
}

// The cubic's value at y by Horner's rule with each step's rounding error
// carried along: as accurate as Horner's rule in twice the precision.
// Precondition: no step overflows (the coefficients and y are of magnitude
// about 1).
double compensated_value(const Cubic& cubic, double y) {
  double value = cubic.a;
  double error = 0;
  for (const double next : {cubic.b, cubic.c, cubic.d}) {
    const TwoDoubles product = two_product(value, y);
    const TwoDoubles sum = two_sum(product.hi, next);
    value = sum.hi;
    error = error * y + (product.lo + sum.lo);
  }
  return value + error;
}

// Relative to the root, the largest Newton step that is taken as refining it.
constexpr double kLargestNewtonStep =
    2 * kOverflowSlackUlps * std::numeric_limits<double>::epsilon();

// Whether the real root that the formula puts at y, with y 2^k just beyond the
// largest double, lies at or beyond the point halfway between DBL_MAX and
// 2^1024, from which it rounds to infinity. One Newton step decides: the root
// is y + delta, delta = -P(y) / P'(y) with P(y) compensated, against the gap
// from |y| to that point, exact as (DBL_MAX 2^-k - |y|) + 2^(970 - k). Where
// the step is not small (a multiple root), the formula's value stands, as the
// largest double.
bool real_root_beyond_largest(const Cubic& y_cubic, double y, int k) {
  const double max_scaled = times_power_of_two(std::numeric_limits<double>::max(), -k);
  const int half_unit_exponent =
      b64::kMaxNormalExponent - b64::kMantissaBits - 1 - k;  // half DBL_MAX's unit, 2^(970 - k)
  if (b64::biased_exponent(max_scaled) == 0 || half_unit_exponent < b64::kMinNormalExponent) {
    return false;
  }
  const double slope = (3 * y_cubic.a * y + 2 * y_cubic.b) * y + y_cubic.c;
  const double delta = -compensated_value(y_cubic, y) / slope;
  if (!std::isfinite(delta) || std::fabs(delta) > kLargestNewtonStep * std::fabs(y)) {
    return false;
  }
  const double gap = (max_scaled - std::fabs(y)) + std::ldexp(1.0, half_unit_exponent);
  const double outward = std::signbit(y) ? -delta : delta;  // the step away from zero
  return outward >= gap;
}

// Real, or with an imaginary part that is the formula's rounding beside the
// real part: -DBL_MAX / a for a just below 1 comes out as -2^1024 +- 2^968 i.
bool nearly_real(Complex z) {
  return std::fabs(z.imag()) <= kLargestNewtonStep * std::fabs(z.real());
}

// A real root, scaled back: just beyond the largest double, an infinity where
// the root itself rounds to one, else the largest double.
double real_root_scaled_back(const Cubic& y_cubic, double y, int k) {
  if (!just_beyond_largest(y, k)) {
    return times_power_of_two(y, k);
  }
  return real_root_beyond_largest(y_cubic, y, k)
             ? std::copysign(std::numeric_limits<double>::infinity(), y)
             : std::copysign(std::numeric_limits<double>::max(), y);
}

// With x = 2^k y and all divided by 2^(ea + 3k): the equation in y has
// 1 <= |a| < 2 and roots of magnitude about 1, so no product of the formula
// overflows, and what underflows is negligible beside the largest root.
RootTriple solve_substituted(const Cubic& cubic) {
  const int k = root_scale_exponent(cubic);
  const int ea = binary_exponent(cubic.a);
  const Cubic y = scaled(cubic, -ea, -ea - k, -ea - 2 * k, -ea - 3 * k);
  formula::PlainArithmetic plain;
  const RootTriple roots = formula::cardano(plain, formula::depress(plain, y.a, y.b, y.c, y.d));
  const auto back = [k, &y](Complex z) {
    if (nearly_real(z)) {
      return Complex{real_root_scaled_back(y, z.real(), k), scaled_back(z.imag(), k)};
    }
    return Complex{scaled_back(z.real(), k), scaled_back(z.imag(), k)};
  };
  return {back(roots.x0), back(roots.x1), back(roots.x2)};
}

// With half_q and third_p within 2^+-300, third_p^3 and half_q^2 stay within
// 2^+-903; disc is then zero or at least 2^-952 (an exact difference of such
// values), and no product of cardano() gets below 2^-960 or above 2^910.
constexpr int kDepressedWindow = 300;
static_assert(3 * (kDepressedWindow + 1) < b64::kMaxNormalExponent &&
                  3 * kDepressedWindow + 60 < -b64::kMinNormalExponent,
              "the cubes of the window and what cardano() derives from them stay normal");

bool depressed_in_safe_range(const Depressed& depressed) {
  return zero_or_exponent_within<kDepressedWindow>(depressed.half_q) &&
         zero_or_exponent_within<kDepressedWindow>(depressed.third_p);
}

// half_q^2 or third_p^3, formed as cardano() first forms them, leaves the
// range: then so does cardano(), and it need not be tried before the
// substitution. Three products instead of the whole formula under checks.
bool squares_leave_the_range(const Depressed& depressed) {
  CheckedArithmetic checked;
  checked.mul(checked.mul(depressed.third_p, depressed.third_p), depressed.third_p);
  checked.mul(depressed.half_q, depressed.half_q);
  return checked.left;
}

// cardano() on a depressed cubic that is in range, if it stays in range;
// else the substitution. Decided from half_q, third_p and shift alone, which
// scaling the coefficients by a power of two does not change.
RootTriple solve_depressed(const Cubic& cubic, const Depressed& depressed) {
  if (depressed_in_safe_range(depressed)) {
    formula::PlainArithmetic plain;
    return formula::cardano(plain, depressed);
  }
  if (!squares_leave_the_range(depressed)) {
    CheckedArithmetic checked;
    const RootTriple roots = formula::cardano(checked, depressed);
    if (!checked.left) {
      return roots;
    }
  }
  return solve_substituted(cubic);
}

}  // namespace

bool rescalable(const Cubic& cubic) {
  return cubic.a != 0 && std::isfinite(cubic.a) && std::isfinite(cubic.b) &&
         std::isfinite(cubic.c) && std::isfinite(cubic.d);
}

// At every scale at which the formula stays in range it gives the same bits,
// so the lowest such scale gives the bits of the coefficients as typed
// wherever those are in range, and depends on nothing but the equation.
RootTriple solve_rescaled(const Cubic& cubic) {
  assert(rescalable(cubic));
  // Most coefficients outside the safe window are in range as typed (1e-30):
  // there the formula's values, checked, decide without the window of scales.
  if (Depressed depressed{}; depressed_as_typed(cubic, depressed)) {
    return solve_depressed(cubic, depressed);
  }
  int s = 0;
  if (lowest_scale_in_range(cubic, s)) {
    const Cubic at_s = scaled(cubic, s, s, s, s);
    CheckedArithmetic checked;
    const Depressed depressed = formula::depress(checked, at_s.a, at_s.b, at_s.c, at_s.d);
    if (!checked.left) {
      return solve_depressed(cubic, depressed);
    }
  }
  return solve_substituted(cubic);
}

}  // namespace cubic
