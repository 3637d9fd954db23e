#include "exact/nearest.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "binary64.hpp"
#include "exact/decimal_roots.hpp"
#include "exact/roots.hpp"

namespace cubic::exact {
namespace {

// The doubles in order, one position each: +x at the position of its bits,
// -x at minus that, and zero at 0 for both zeros.
using Position = std::int64_t;
constexpr auto kInfinity = static_cast<Position>(binary64::kExponentMask);

// A guess holds more digits than a double needs; where it holds
// fewer than this, the quantity refines it first.
constexpr int kGuessDigitsWanted = 17;

// The midpoint between the double with these bits and the next one up,
// exactly: (2m + 1) 2^(e-1) for the double m 2^e, across a binade and from
// DBL_MAX to 2^1024 too.
Rational upper_midpoint(std::uint64_t bits) {
  assert(bits < binary64::kExponentMask);
  const int biased = static_cast<int>(bits >> binary64::kMantissaBits);
  const std::uint64_t fraction = bits & binary64::kMantissaMask;
  const std::uint64_t m = biased == 0 ? fraction : fraction | binary64::kHiddenBit;
  const int e = std::max(biased, 1) - binary64::kExponentBias - binary64::kMantissaBits - 1;
  Rational r{Integer(2 * m + 1), Integer(1)};
  if (e >= 0) {
    r.num <<= e;
  } else {
    r.den <<= -e;
  }
  return r;
}

// The sign of value - the midpoint between the doubles at `at` and `at` + 1;
// above +infinity the midpoint is beyond every value.
int side_of_midpoint(const Quantity& value, Position at) {
  if (at >= kInfinity) {
    return -1;
  }
  if (at >= 0) {
    return value.compare(upper_midpoint(static_cast<std::uint64_t>(at)));
  }
  Rational midpoint = upper_midpoint(static_cast<std::uint64_t>(-at - 1));
  midpoint.num = -midpoint.num;
  return value.compare(midpoint);
}

// Gallop steps double up to the whole half range, so that no sum leaves it.
Position doubled(Position step) { return step >= kInfinity / 2 ? kInfinity : 2 * step; }

// A guess this many steps of the gallop away, 2^32 doubles, is a poor one:
// bisecting the rest of the range from there costs little more than going on.
constexpr int kGallopSteps = 32;

// The position of the double nearest to the value: the least one whose upper
// midpoint is at or above it, a tie there going to the even one of the two.
// From the guess, galloping away from it and then bisecting: two comparisons
// where the guess is right, the sign included; without a guess, 64.
Position nearest_position(const Quantity& value) {
  const Guess guess = value.guess_for(kGuessDigitsWanted);
  Position low = -kInfinity - 1;  // the value lies above low's upper midpoint
  Position high = kInfinity;      // and at or below high's
  int high_side = -1;
  if (!isnan(guess)) {
    const double rounded = static_cast<double>(guess);
    const auto bits = static_cast<Position>(binary64::bits_of(fabs(rounded)));
    const Position start = rounded < 0 ? -bits : bits;
    const int side = side_of_midpoint(value, start);
    Position step = 1;
    if (side <= 0) {
      high = start;
      high_side = side;
      for (int steps = 0; steps < kGallopSteps && high > -kInfinity;
           ++steps, step = doubled(step)) {
        const Position probe = high < -kInfinity + step ? -kInfinity : high - step;
        const int probe_side = side_of_midpoint(value, probe);
        if (probe_side > 0) {
          low = probe;
          break;
        }
        high = probe;
        high_side = probe_side;
      }
    } else {
      low = start;
      for (int steps = 0; steps < kGallopSteps && low < kInfinity; ++steps, step = doubled(step)) {
        const Position probe = low > kInfinity - step ? kInfinity : low + step;
        const int probe_side = side_of_midpoint(value, probe);
        if (probe_side <= 0) {
          high = probe;
          high_side = probe_side;
          break;
        }
        low = probe;
      }
    }
  }
  // From end to end the range is wider than a Position holds.
  const auto width = [&] {
    return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  };
  while (width() > 1) {
    const Position middle = low + static_cast<Position>(width() / 2);
    const int middle_side = side_of_midpoint(value, middle);
    if (middle_side <= 0) {
      high = middle;
      high_side = middle_side;
    } else {
      low = middle;
    }
  }
  // Of two neighbours the even one has the even position; above DBL_MAX it
  // is 2^1024, the infinity.
  return high_side == 0 && high % 2 != 0 ? high + 1 : high;
}

// The parts met so far: a pair shares its parts, a multiple root its value.
class Rounder {
 public:
  double part(const Quantity* value) {
    if (value == nullptr) {
      return 0.0;
    }
    if (value != last_) {
      last_ = value;
      last_double_ = nearest_double(*value);
    }
    return last_double_;
  }

 private:
  const Quantity* last_ = nullptr;
  double last_double_ = 0;
};

NearestRoots nearest_of(const Roots& found) {
  NearestRoots out;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  out.roots.fill({kNaN, kNaN});
  out.outcome = found.outcome;
  if (found.outcome != Outcome::kAnswered) {
    out.degree = -1;
    return out;
  }
  assert(found.roots.size() <= out.roots.size());
  out.degree = static_cast<int>(found.roots.size());
  Rounder real;
  Rounder imaginary;
  for (std::size_t i = 0; i < found.roots.size(); ++i) {
    const Root& root = found.roots[i];
    const double re = real.part(root.real.get());
    const double im = imaginary.part(root.imag.get());
    out.roots[i] = {re, root.conjugate ? -im : im};
    out.beyond_range[i] = std::isinf(re) || std::isinf(im);
  }
  return out;
}

NearestRoots without_roots(Outcome outcome) {
  NearestRoots out;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  out.roots.fill({kNaN, kNaN});
  out.outcome = outcome;
  out.degree = -1;
  return out;
}

}  // namespace

double nearest_double(const Quantity& value) {
  const Position at = nearest_position(value);
  if (at == 0) {  // the sign of a value that rounds to zero, +0 for zero itself
    return value.compare({Integer(0), Integer(1)}) < 0 ? -0.0 : 0.0;
  }
  const double magnitude = binary64::from_bits(static_cast<std::uint64_t>(at < 0 ? -at : at));
  return at < 0 ? -magnitude : magnitude;
}

NearestRoots nearest_roots(double a, double b, double c, double d) {
  const std::array<double, 4> given = {a, b, c, d};
  if (!std::all_of(given.begin(), given.end(), [](double v) { return isfinite(v); })) {
    return without_roots(Outcome::kNotFinite);
  }
  return nearest_of(exact_roots(integers_of(given)));
}

NearestRoots nearest_roots(const DecimalText (&texts)[4]) {
  const TypedPolynomial typed = typed_polynomial(texts);
  if (typed.outcome != Outcome::kAnswered) {
    return without_roots(typed.outcome);
  }
  return nearest_of(exact_roots(typed.coefficients));
}

}  // namespace cubic::exact
