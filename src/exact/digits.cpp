#include "exact/digits.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "number_text.hpp"

namespace cubic::exact {
namespace {

// Cells tried from the guess before the search bisects instead.
constexpr int kGuessedCells = 3;
// Every nonzero value exact mode prints lies in (2^-16000, 2^16000): roots
// of the cubic within 2^2200 of 1, the complex pair's parts within 2^9000.
// long double reaches 2^16383.
constexpr int kBoundExponent = 16000;

// |value| of a negative value.
class Magnitude final : public Quantity {
 public:
  explicit Magnitude(const Quantity& negative) : negative_(negative) {}
  int compare(const Rational& x) const override { return -negative_.compare({-x.num, x.den}); }
  long double guess() const override { return -negative_.guess(); }

 private:
  const Quantity& negative_;
};

std::uint64_t power_of_ten(int k) {
  std::uint64_t power = 1;
  for (int i = 0; i < k; ++i) {
    power *= 10;
  }
  return power;
}

Integer big_power_of_ten(int k) {
  return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(k));
}

// The values that round to mantissa * 10^(exponent - digits + 1), with
// 10^(digits-1) <= mantissa < 10^digits: 123457 with exponent 2 is 123.457,
// the cell [123.4565, 123.4575).
struct Cell {
  int exponent;
  std::uint64_t mantissa;
};

// half_units / 2 * 10^scale as a rational: 2469131, -4 -> 246.9131 / 2.
Rational half_units(std::uint64_t units, int scale) {
  Rational r{Integer(units), Integer(2)};
  if (scale >= 0) {
    r.num *= big_power_of_ten(scale);
  } else {
    r.den *= big_power_of_ten(-scale);
  }
  return r;
}

// 123457e-3 -> 123.4575: the first value that rounds to the next cell.
Rational upper_end(const Cell& cell, int digits) {
  return half_units(2 * cell.mantissa + 1, cell.exponent - digits + 1);
}

// 123457e-3 -> 123.4565, but 100000e-3 -> 99.99995: below a power of ten the
// digits are a tenth as wide.
Rational lower_end(const Cell& cell, int digits) {
  const int scale = cell.exponent - digits + 1;
  if (cell.mantissa == power_of_ten(digits - 1)) {
    return half_units(20 * cell.mantissa - 1, scale - 1);
  }
  return half_units(2 * cell.mantissa - 1, scale);
}

Cell next(Cell cell, int digits) {
  if (++cell.mantissa == power_of_ten(digits)) {  // 999999 -> 100000, one exponent up
    cell.mantissa = power_of_ten(digits - 1);
    ++cell.exponent;
  }
  return cell;
}

Cell previous(Cell cell, int digits) {
  if (cell.mantissa-- == power_of_ten(digits - 1)) {  // 100000 -> 999999, one down
    cell.mantissa = power_of_ten(digits) - 1;
    --cell.exponent;
  }
  return cell;
}

// Precondition: guess finite, positive. The cell the guess rounds to, near
// enough: the search corrects a cell off by one either way.
Cell cell_of(long double guess, int digits) {
  int exponent = static_cast<int>(std::floor(std::log10(guess)));
  const long double scaled = guess / std::pow(10.0L, exponent - digits + 1);
  const long double low = static_cast<long double>(power_of_ten(digits - 1));
  if (!(scaled >= low)) {
    return {exponent, power_of_ten(digits - 1)};
  }
  const auto mantissa = static_cast<std::uint64_t>(std::llround(scaled));
  if (mantissa >= power_of_ten(digits)) {
    return {exponent + 1, power_of_ten(digits - 1)};
  }
  return {exponent, mantissa};
}

Rational power_of_two(int exponent) {
  if (exponent >= 0) {
    return {Integer(1) << exponent, Integer(1)};
  }
  return {Integer(1), Integer(1) << -exponent};
}

bool usable(long double guess) { return std::isfinite(guess) && guess > 0; }

// Precondition: value > 0. A guess within 2^-bits of the value, by exact
// bisection: first of the binary exponent, then of the digits.
long double bisected_guess(const Quantity& value, long double start, int bits) {
  int low = -kBoundExponent;  // 2^low < value < 2^high
  int high = kBoundExponent;
  if (usable(start)) {
    const int exponent = std::ilogb(start);
    low = high = std::clamp(exponent, -kBoundExponent, kBoundExponent);
    for (int widen = 1; low > -kBoundExponent && value.compare(power_of_two(low)) <= 0;
         widen *= 2) {
      low = std::max(exponent - widen, -kBoundExponent);
    }
    for (int widen = 1; high < kBoundExponent && value.compare(power_of_two(high)) >= 0;
         widen *= 2) {
      high = std::min(exponent + widen, kBoundExponent);
    }
  }
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    const int side = value.compare(power_of_two(middle));
    if (side == 0) {
      return std::ldexp(1.0L, middle);
    }
    (side > 0 ? low : high) = middle;
  }
  // value in (2^low, 2^(low+1)) = (lo, hi) * 2^scale.
  const int scale = low - bits;
  Integer lo = Integer(1) << bits;
  Integer hi = lo * 2;
  const Integer den = Integer(1) << (scale < 0 ? -scale : 0);
  const int num_shift = scale > 0 ? scale : 0;
  while (hi - lo > 1) {
    const Integer middle = (lo + hi) >> 1;
    const int side = value.compare({middle << num_shift, den});
    if (side == 0) {
      lo = hi = middle;
      break;
    }
    (side > 0 ? lo : hi) = middle;
  }
  return std::ldexp(static_cast<long double>(lo.convert_to<long double>()) / std::ldexp(1.0L, bits),
                    low);
}

// Precondition: value > 0. The cell the value rounds to, ties going up.
Cell certified_cell(const Quantity& value, int digits, Search search) {
  const long double start = search == Search::kFromGuess ? value.guess() : 0.0L;
  // A cell is 10^-digits of its values wide; 4 bits more leave one cell to test.
  const int bits = (digits * 10 + 2) / 3 + 4;
  long double guess = usable(start) ? start : bisected_guess(value, start, bits);
  Cell cell = cell_of(guess, digits);
  for (int tried = 0;; ++tried) {
    if (tried == kGuessedCells && search == Search::kFromGuess) {
      cell = cell_of(bisected_guess(value, guess, bits), digits);
    }
    if (value.compare(lower_end(cell, digits)) < 0) {
      cell = previous(cell, digits);
    } else if (value.compare(upper_end(cell, digits)) >= 0) {
      cell = next(cell, digits);  // an exact tie lands here: away from zero
    } else {
      return cell;
    }
  }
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

std::string certified_text(const Quantity& value, int digits, Search search) {
  assert(digits >= 1 && digits <= kMaxSignificantDigits);
  const int sign = value.compare({Integer(0), Integer(1)});
  if (sign == 0) {
    return "0";
  }
  const Magnitude negated(value);
  const Quantity& magnitude = sign > 0 ? value : negated;
  // A sign, the digits, a point and an exponent of up to 9 characters.
  char text[1 + kMaxSignificantDigits + 1 + 9];
  char* out = text;
  if (sign < 0) {
    *out++ = '-';
  }
  out = write_decimal_digits(out, digits_of(certified_cell(magnitude, digits, search), digits),
                             digits);
  return std::string(text, out);
}

}  // namespace cubic::exact
