#include "exact/digits.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "binary64.hpp"
#include "exact/exact.hpp"
#include "exact/guesses.hpp"

namespace cubic::exact {
namespace {

// Cells tried from the guess before the search bisects instead.
constexpr int kGuessedCells = 3;
// Every nonzero value exact mode prints lies in (2^-20000, 2^20000). Within
// the caps the coefficients are integers below 10^1800 < 2^5980, so the roots
// lie within 2^5981 of 1, and the pair's parts, roots of integer polynomials
// of height below 2^18000 (u's from P(-b/a - 2u), v^2's from W), beyond
// 2^-18000. Doubles' integers are below 2^2150.
constexpr int kBoundExponent = 20000;
static_assert(kMaxDigits <= 1000 && kMaxExponent <= 400, "the bound holds within these caps");

// |value| of a negative value.
class Magnitude final : public Quantity {
 public:
  explicit Magnitude(const Quantity& negative) : negative_(negative) {}
  int compare(const Rational& x) const override { return -negative_.compare({-x.num, x.den}); }
  Guess guess() const override { return -negative_.guess(); }
  Guess guess_for(int digits) const override { return -negative_.guess_for(digits); }

 private:
  const Quantity& negative_;
};

// 10^k for k <= 19, within one machine word.
std::uint64_t word_power_of_ten(int k) {
  std::uint64_t power = 1;
  for (int i = 0; i < k; ++i) {
    power *= 10;
  }
  return power;
}

// The values that round to mantissa * 10^(exponent - digits + 1), with
// 10^(digits-1) <= mantissa < 10^digits: 123457 with exponent 2 is 123.457,
// the cell [123.4565, 123.4575).
struct Cell {
  int exponent;
  std::uint64_t mantissa;
};

// r * 10^scale: 3/2, -2 -> 3/200.
Rational times_power_of_ten(Rational r, int scale) {
  if (scale >= 0) {
    r.num *= integer_power_of_ten(static_cast<unsigned>(scale));
  } else {
    r.den *= integer_power_of_ten(static_cast<unsigned>(-scale));
  }
  return r;
}

// half_units / 2 * 10^scale as a rational: 2469131, -4 -> 246.9131 / 2.
Rational half_units(std::uint64_t units, int scale) {
  return times_power_of_ten({Integer(units), Integer(2)}, scale);
}

// 123457e-3 -> 123.4575: the first value that rounds to the next cell.
Rational upper_end(const Cell& cell, int digits) {
  return half_units(2 * cell.mantissa + 1, cell.exponent - digits + 1);
}

// 123457e-3 -> 123.4565, but 100000e-3 -> 99.99995: below a power of ten the
// digits are a tenth as wide.
Rational lower_end(const Cell& cell, int digits) {
  const int scale = cell.exponent - digits + 1;
  if (cell.mantissa == word_power_of_ten(digits - 1)) {
    return half_units(20 * cell.mantissa - 1, scale - 1);
  }
  return half_units(2 * cell.mantissa - 1, scale);
}

Cell next(Cell cell, int digits) {
  if (++cell.mantissa == word_power_of_ten(digits)) {  // 999999 -> 100000, one exponent up
    cell.mantissa = word_power_of_ten(digits - 1);
    ++cell.exponent;
  }
  return cell;
}

Cell previous(Cell cell, int digits) {
  if (cell.mantissa-- == word_power_of_ten(digits - 1)) {  // 100000 -> 999999, one down
    cell.mantissa = word_power_of_ten(digits) - 1;
    --cell.exponent;
  }
  return cell;
}

// floor(log10(2^e)) for |e| <= kWideLog10Limit: the shared formula within its
// domain, and beyond it 1292913986 / 2^32, log10(2) to within 2^-34, which is
// exact for every such e (checked exhaustively). 2^16000 -> 4816.
constexpr int kWideLog10Limit = 70000;
static_assert(kBoundExponent + 64 < kWideLog10Limit, "every cell exponent the search meets");
int floor_log10_pow2_wide(int e) {
  assert(e >= -kWideLog10Limit && e <= kWideLog10Limit);
  if (e >= -binary64::kFloorLog10Pow2Limit && e <= binary64::kFloorLog10Pow2Limit) {
    return binary64::floor_log10_pow2(e);
  }
  return static_cast<int>((static_cast<std::int64_t>(e) * 1292913986) >> 32);
}

// The largest power of ten that the guess type holds exactly, 10^n with
// 5^n < 2^kGuessBits: 27 for x87's 64 bits (5^27 < 2^64), 22 for double's.
constexpr int exact_power_limit() {
  int n = 0;
  std::uint64_t next = 5;  // 5^(n + 1); 5^27 is the last below 2^64
  while (n < 27 && (kGuessBits >= 64 || next < (std::uint64_t{1} << kGuessBits))) {
    ++n;
    next *= 5;
  }
  return n;
}
constexpr int kExactLongPower = exact_power_limit();
static_assert(kGuessBits != 64 || kExactLongPower == 27, "5^27 < 2^64 <= 5^28");

// x * 10^k by exact powers of ten, each step rounded once: no log10l or powl,
// whose range or precision is the double's on some platforms. Moving towards
// the result, no step overflows unless the result does. 3e40L, -38 -> 300.
Guess times_power_of_ten(Guess x, int k) {
  // 10^n for n <= kExactLongPower, from two integer powers below 2^64.
  const auto exact_power = [](int n) {
    return static_cast<Guess>(word_power_of_ten(n / 2)) *
           static_cast<Guess>(word_power_of_ten(n - n / 2));
  };
  const Guess step = exact_power(kExactLongPower);
  for (; k > kExactLongPower; k -= kExactLongPower) {
    x *= step;
  }
  for (; k < -kExactLongPower; k += kExactLongPower) {
    x /= step;
  }
  return k < 0 ? x / exact_power(-k) : x * exact_power(k);
}

// A guess the search can start from: finite, positive and inside the bounds
// that the bisection searches.
bool usable(Guess guess) {
  return isfinite(guess) && guess > 0 && std::abs(ilogb(guess)) <= kBoundExponent;
}

// Precondition: usable(guess). The cell the guess rounds to, near enough:
// the search corrects a cell off by one either way. The decimal exponent
// comes from the binary one, so a wrong guess gives a wrong cell, never a
// runaway exponent.
Cell guessed_cell(Guess guess, int digits) {
  assert(usable(guess));
  int exponent = floor_log10_pow2_wide(ilogb(guess));  // floor(log10 guess) or one less
  const Guess low = static_cast<Guess>(word_power_of_ten(digits - 1));
  const Guess high = static_cast<Guess>(word_power_of_ten(digits));
  Guess scaled = times_power_of_ten(guess, digits - 1 - exponent);
  if (isfinite(scaled) && scaled >= high - Guess{0.5}) {
    scaled /= 10;
    ++exponent;
  }
  if (!(scaled >= low) || !isfinite(scaled)) {  // a guess type with less range
    return {exponent, word_power_of_ten(digits - 1)};
  }
  const auto mantissa = static_cast<std::uint64_t>(llround(scaled));
  if (mantissa >= word_power_of_ten(digits)) {
    return {exponent + 1, word_power_of_ten(digits - 1)};
  }
  return {exponent, mantissa};
}

// mantissa * 2^exponent, exactly.
struct Dyadic {
  Integer mantissa;
  int exponent;
};

Rational rational(const Dyadic& x) {
  Rational r{x.mantissa, Integer(1)};
  if (x.exponent >= 0) {
    r.num <<= x.exponent;
  } else {
    r.den <<= -x.exponent;
  }
  return r;
}

Rational power_of_two(int exponent) { return rational({Integer(1), exponent}); }

// value.compare(x), counted as a bisection step.
int bisection_side(const Quantity& value, const Rational& x) {
  count_work(&ExactWork::bisections);
  return value.compare(x);
}

// Precondition: value > 0. A dyadic within 2^-bits of the value, by exact
// bisection: first of the binary exponent, then of the digits. No floating
// point: where the guess type has less range (under an emulator), this still works.
Dyadic bisected(const Quantity& value, Guess start, int bits) {
  assert(value.compare({Integer(0), Integer(1)}) > 0);
  int low = -kBoundExponent;  // 2^low < value < 2^high
  int high = kBoundExponent;
  if (usable(start)) {
    const int exponent = std::clamp(ilogb(start), -kBoundExponent, kBoundExponent);
    low = high = exponent;
    for (int widen = 1; low > -kBoundExponent && bisection_side(value, power_of_two(low)) <= 0;
         widen *= 2) {
      low = std::max(exponent - widen, -kBoundExponent);
    }
    for (int widen = 1; high < kBoundExponent && bisection_side(value, power_of_two(high)) >= 0;
         widen *= 2) {
      high = std::min(exponent + widen, kBoundExponent);
    }
  }
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    const int side = bisection_side(value, power_of_two(middle));
    if (side == 0) {
      return {Integer(1), middle};
    }
    (side > 0 ? low : high) = middle;
  }
  // value in (2^low, 2^(low+1)) = (lo, hi) * 2^(low - bits).
  Dyadic lo{Integer(1) << bits, low - bits};
  Integer hi = lo.mantissa * 2;
  while (hi - lo.mantissa > 1) {
    Dyadic middle{(lo.mantissa + hi) >> 1, lo.exponent};
    const int side = bisection_side(value, rational(middle));
    if (side == 0) {
      return middle;
    }
    if (side > 0) {
      lo = std::move(middle);
    } else {
      hi = std::move(middle.mantissa);
    }
  }
  return lo;
}

// round(x / 10^scale), a half rounding up: (2 num + den) / (2 den).
Integer rounded_units(const Dyadic& x, int scale) {
  const Rational r = times_power_of_ten(rational(x), -scale);
  return (2 * r.num + r.den) / (2 * r.den);
}

// Precondition: x > 0. The cell x rounds to, exactly: floor(log10 x) is
// within one of the estimate from the binary exponent, and the corrections
// below go one way only.
Cell exact_cell(const Dyadic& x, int digits) {
  assert(x.mantissa.sign() > 0);
  const int top = static_cast<int>(msb(x.mantissa)) + x.exponent;  // 2^top <= x
  int exponent = floor_log10_pow2_wide(top);
  const Integer least(word_power_of_ten(digits - 1));
  const Integer limit(word_power_of_ten(digits));
  Integer units = rounded_units(x, exponent - digits + 1);
  while (units >= limit) {
    units = rounded_units(x, ++exponent - digits + 1);
  }
  while (units < least) {
    units = rounded_units(x, --exponent - digits + 1);
  }
  return {exponent, units.convert_to<std::uint64_t>()};
}

// -1 if the value lies below the cell, +1 above it, 0 inside.
int side_of_cell(const Quantity& value, const Cell& cell, int digits) {
  count_work(&ExactWork::cell_tests);
  if (value.compare(lower_end(cell, digits)) < 0) {
    return -1;
  }
  count_work(&ExactWork::cell_tests);
  // An exact tie at the upper end belongs above: away from zero.
  return value.compare(upper_end(cell, digits)) >= 0 ? 1 : 0;
}

// Precondition: value > 0. The cell the value rounds to, ties going up.
Cell certified_cell(const Quantity& value, int digits, Search search) {
  assert(value.compare({Integer(0), Integer(1)}) > 0);
  const Guess start = search == Search::kFromGuess ? value.guess_for(digits) : Guess{0};
  if (usable(start)) {
    Cell cell = guessed_cell(start, digits);
    for (int tried = 0; tried < kGuessedCells; ++tried) {
      const int side = side_of_cell(value, cell, digits);
      if (side == 0) {
        return cell;
      }
      cell = side < 0 ? previous(cell, digits) : next(cell, digits);
    }
  }
  // A cell is 10^-digits of its values wide; 4 bits more leave at most the
  // neighbouring cell to try. The steps only ever go one way, so they end.
  const int bits = (digits * 10 + 2) / 3 + 4;
  Cell cell = exact_cell(bisected(value, start, bits), digits);
  for (int side = 0; (side = side_of_cell(value, cell, digits)) != 0;) {
    cell = side < 0 ? previous(cell, digits) : next(cell, digits);
  }
  return cell;
}

// 123457, 2 -> "123457", 6, 2.
DecimalDigits digits_of(const Cell& cell, int digits) {
  DecimalDigits out{};
  out.count = digits;
  out.exponent = cell.exponent;
  std::uint64_t mantissa = cell.mantissa;
  for (int i = digits - 1; i >= 0; --i) {
    out.digit[i] = static_cast<char>('0' + mantissa % 10);
    mantissa /= 10;
  }
  return out;
}

}  // namespace

DecimalPart certified_decimal(const Quantity& value, int digits, Search search) {
  assert(digits >= 1 && digits <= kMaxSignificantDigits);
  const int sign = value.compare({Integer(0), Integer(1)});
  if (sign == 0) {
    return {};
  }
  const Magnitude negated(value);
  const Quantity& magnitude = sign > 0 ? value : negated;
  return {sign < 0, digits_of(certified_cell(magnitude, digits, search), digits)};
}

}  // namespace cubic::exact
