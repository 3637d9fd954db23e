#include "exact/nearest.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <vector>

#include "binary64.hpp"
#include "exact/root_lines.hpp"
#include "exact/roots.hpp"

namespace cubic::exact {
namespace {

using Bits = std::int64_t;  // a non-negative double's bits, which order it as a number
constexpr auto kInfinityBits = static_cast<Bits>(binary64::kExponentMask);

// A long double guess holds more digits than a double needs; where it holds
// fewer than this, the quantity refines it first.
constexpr int kGuessDigitsWanted = 17;

// The midpoint between the double of these bits and the next one up, exactly:
// (2m + 1) 2^(e-1) for the double m 2^e, across a binade and from DBL_MAX to
// 2^1024 too.
Rational upper_midpoint(Bits bits) {
  assert(bits >= 0 && bits < kInfinityBits);
  const auto field = static_cast<std::uint64_t>(bits);
  const int biased = static_cast<int>(field >> binary64::kMantissaBits);
  const std::uint64_t fraction = field & binary64::kMantissaMask;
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

// The sign of value - the upper midpoint of `bits`; the midpoint above the
// largest double is beyond every value.
int side_of_midpoint(const Quantity& positive, Bits bits) {
  return bits >= kInfinityBits ? -1 : positive.compare(upper_midpoint(bits));
}

// Gallop steps double up to the whole range, which no sum with them leaves.
Bits doubled(Bits step) { return step >= kInfinityBits / 2 ? kInfinityBits : 2 * step; }

// Where the search starts: the guess rounded, or 1 where there is none.
Bits start_of(long double guess) {
  if (!(guess > 0)) {
    return static_cast<Bits>(binary64::bits_of(1.0));
  }
  return static_cast<Bits>(binary64::bits_of(static_cast<double>(guess)));
}

}  // namespace

// The answer is the least bits whose upper midpoint is at or above the value,
// a tie there going to the even one of the two. From the guess, galloping
// away from it and then bisecting: two comparisons where the guess is right.
std::uint64_t nearest_bits(const Quantity& positive) {
  const Bits start = start_of(positive.guess_for(kGuessDigitsWanted));
  Bits low = -1;  // the value lies above low's upper midpoint (-1: above 0)
  Bits high = kInfinityBits;
  int high_side = -1;
  const int side = side_of_midpoint(positive, start);
  if (side <= 0) {
    high = start;
    high_side = side;
    for (Bits step = 1; high > 0; step = doubled(step)) {
      const Bits probe = std::max<Bits>(start - step, 0);
      const int probe_side = side_of_midpoint(positive, probe);
      if (probe_side > 0) {
        low = probe;
        break;
      }
      high = probe;
      high_side = probe_side;
    }
  } else {
    low = start;
    for (Bits step = 1; low < kInfinityBits; step = doubled(step)) {
      const Bits probe = step >= kInfinityBits - start ? kInfinityBits : start + step;
      const int probe_side = side_of_midpoint(positive, probe);
      if (probe_side <= 0) {
        high = probe;
        high_side = probe_side;
        break;
      }
      low = probe;
    }
  }
  while (high - low > 1) {
    const Bits middle = low + (high - low) / 2;
    const int middle_side = side_of_midpoint(positive, middle);
    if (middle_side <= 0) {
      high = middle;
      high_side = middle_side;
    } else {
      low = middle;
    }
  }
  // A value on the midpoint goes to the even neighbour; above DBL_MAX that
  // is 2^1024, the infinity.
  const bool tie_up = high_side == 0 && (high & 1) != 0;
  return static_cast<std::uint64_t>(tie_up ? high + 1 : high);
}

namespace {

// |value| of a negative value.
class Negated final : public Quantity {
 public:
  explicit Negated(const Quantity& negative) : negative_(negative) {}
  int compare(const Rational& x) const override { return -negative_.compare({-x.num, x.den}); }
  long double guess() const override { return -negative_.guess(); }
  long double guess_for(int digits) const override { return -negative_.guess_for(digits); }

 private:
  const Quantity& negative_;
};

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
  if (found.outcome != Outcome::kRoots) {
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
  const int sign = value.compare({Integer(0), Integer(1)});
  if (sign == 0) {
    return 0.0;
  }
  if (sign > 0) {
    return binary64::from_bits(nearest_bits(value));
  }
  return -binary64::from_bits(nearest_bits(Negated(value)));
}

NearestRoots nearest_roots(double a, double b, double c, double d) {
  const std::array<double, 4> given = {a, b, c, d};
  if (!std::all_of(given.begin(), given.end(), [](double v) { return std::isfinite(v); })) {
    return without_roots(Outcome::kNotFinite);
  }
  return nearest_of(exact_roots(integers_of(given)));
}

NearestRoots nearest_roots(const DecimalText (&texts)[4]) {
  const TypedPolynomial typed = typed_polynomial(texts);
  if (typed.outcome != Outcome::kRoots) {
    return without_roots(typed.outcome);
  }
  return nearest_of(exact_roots(typed.coefficients));
}

}  // namespace cubic::exact
