/*
 * Turns typed decimals or doubles into integer polynomials, has their roots found exactly, and
 * rounds each part to the digits asked for. For typed text, decimal_equation runs
 * typed_polynomial, which trims the digits, checks the caps and scales the four decimals to
 * integers by one power of ten; exact_roots and decimal_roots then do the rest. Doubles join at
 * exact_roots once they are known to be finite. Rejected input returns early with its outcome set,
 * before the search for roots.
 */
#include "exact/decimal_roots.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "reader.hpp"

namespace cubic::exact {
namespace {

// The parts met so far: a complex pair shares both of its parts, which are
// certified once.
class CertifiedParts {
 public:
  CertifiedParts(int digits, Search search) : digits_(digits), search_(search) {}

  // A null quantity stands for an exact zero. The reference may be to the single cached part,
  // which the next call can overwrite, so callers copy it.
  const DecimalPart& part(const Quantity* quantity) {
    if (quantity == nullptr) {
      return zero_;
    }
    // Compared by address, not by value, so a quantity must stay alive while the cache is in use.
    // Only the latest is remembered: sharing saves work when the roots that share are neighbours.
    if (quantity != last_) {
      last_ = quantity;
      last_part_ = certified_decimal(*quantity, digits_, search_);
    }
    return last_part_;
  }

 private:
  const int digits_;
  const Search search_;
  const DecimalPart zero_{};
  const Quantity* last_ = nullptr;
  DecimalPart last_part_{};
};

// Precondition: the texts hold ASCII digits only, as the grammar consumes them.
// "012.50", "-3" -> "125", -4.
FullDecimal decimal_of(const DecimalText& text) {
  FullDecimal out;
  out.negative = text.negative;
  out.digits.reserve(text.integer_digits.size() + text.fraction_digits.size());
  out.digits.append(text.integer_digits).append(text.fraction_digits);
  assert(std::all_of(out.digits.begin(), out.digits.end(),
                     [](char c) { return c >= '0' && c <= '9'; }));
  out.power =
      exponent_value(text.exponent) - static_cast<std::int64_t>(text.fraction_digits.size());
  const std::size_t first = out.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    // A zero drops its exponent but keeps its sign; empty digits are how the other functions
    // recognise it.
    return {text.negative, {}, 0};
  }
  const std::size_t last = out.digits.find_last_not_of('0');
  // Uses the untrimmed length, so it must come before the substr: "01250" loses one trailing zero,
  // and the power goes from -5 to -4.
  out.power += static_cast<std::int64_t>(out.digits.size() - 1 - last);
  out.digits = out.digits.substr(first, last + 1 - first);
  return out;
}

// The first 17 digits of 2^1024 - 2^970, the least value that reads as
// infinity; its digits go on, so a decimal of 17 digits or fewer is beyond
// it when its digits, padded with zeros, are larger.
constexpr char kOverflowThreshold[] = "17976931348623158";
constexpr int kOverflowExponent = 308;
static_assert(sizeof kOverflowThreshold == kMaxSignificantDigits + 1, "17 digits");

}  // namespace

bool DecimalPart::beyond_double_range() const {
  // Away from exponent 308 the exponent alone decides; at 308 the digits have to be compared.
  if (is_zero() || digits.exponent != kOverflowExponent) {
    return !is_zero() && digits.exponent > kOverflowExponent;
  }
  char padded[kMaxSignificantDigits];
  std::memset(padded, '0', sizeof padded);
  std::memcpy(padded, digits.digit, static_cast<std::size_t>(digits.count));
  // Strictly greater, because the threshold continues past its 17 digits: 1.7976931348623158e308
  // is still in range, while 1.8e308, padded to 18000000000000000, is beyond.
  return std::memcmp(padded, kOverflowThreshold, sizeof padded) > 0;
}

bool within_caps(const FullDecimal& value) {
  if (value.digits.empty()) {
    return true;
  }
  // Digits "125" with power -4 are 1.25e-2: -4 + 3 - 1 = -2.
  const std::int64_t exponent =
      value.power + static_cast<std::int64_t>(value.digits.size()) - 1;  // of d.ddd e
  return value.digits.size() <= static_cast<std::size_t>(kMaxDigits) && exponent <= kMaxExponent &&
         exponent >= -kMaxExponent;
}

DecimalRoots decimal_roots(const Roots& found, int digits, Search search) {
  assert(digits >= 1 && digits <= kMaxSignificantDigits);
  assert(found.roots.size() <= 3);
  DecimalRoots out;
  out.outcome = found.outcome;
  // Separate caches, since the loop alternates between real and imaginary parts and a single slot
  // would be replaced at every step.
  CertifiedParts real(digits, search);
  CertifiedParts imaginary(digits, search);
  for (const Root& root : found.roots) {
    DecimalRoot& values = out.roots[static_cast<std::size_t>(out.degree++)];
    values.real = real.part(root.real.get());
    values.imag = imaginary.part(root.imag.get());
    // Flips the sign on the copy, so the cached part keeps its own sign for the other root of the
    // pair.
    values.imag.negative = values.imag.negative != root.conjugate;
  }
  return out;
}

DecimalRoots decimal_roots(double a, double b, double c, double d, int digits, Search search) {
  const std::array<double, 4> given = {a, b, c, d};
  // Checked before integers_of, since an infinity or a NaN has no integer form.
  if (!std::all_of(given.begin(), given.end(), [](double v) { return std::isfinite(v); })) {
    DecimalRoots out;
    out.outcome = Outcome::kNotFinite;
    return out;
  }
  return decimal_roots(exact_roots(integers_of(given)), digits, search);
}

DecimalRoots decimal_roots(double a, double b, double c, double d, int digits) {
  return decimal_roots(a, b, c, d, digits, Search::kFromGuess);
}

TypedPolynomial typed_polynomial(const DecimalText (&coefficients)[4]) {
  TypedPolynomial typed;
  FullDecimal decimals[4];
  std::int64_t least = 0;
  bool any = false;
  for (std::size_t i = 0; i < 4; ++i) {
    decimals[i] = decimal_of(coefficients[i]);
    const FullDecimal& value = decimals[i];
    // An Integer zero has no sign, so the typed one is kept apart.
    typed.negative_zero[i] = value.digits.empty() && coefficients[i].negative;
    if (value.digits.empty()) {
      typed.exact[i] = {Integer(0), Integer(1)};
      continue;
    }
    // Checked before any power of ten is built, which bounds the size of the integers below. A
    // text over both caps reports its digit count.
    if (!within_caps(value)) {
      typed.outcome = value.digits.size() > static_cast<std::size_t>(kMaxDigits)
                          ? Outcome::kTooManyDigits
                          : Outcome::kExponentTooLarge;
      return typed;
    }
    // Zeros are left out, as their power of 0 says nothing about the scale. The least power may be
    // positive: 100 and 200 give 2, and the integers 1 and 2.
    least = any ? std::min(least, value.power) : value.power;
    any = true;
  }
  // Each coefficient is its integer over 10^-least (or times 10^least).
  const Integer scale = integer_power_of_ten(static_cast<unsigned>(least < 0 ? -least : least));
  for (std::size_t i = 0; i < 4; ++i) {
    if (decimals[i].digits.empty()) {
      continue;
    }
    // Boost reads a leading 0 as octal, so this relies on decimal_of having stripped leading
    // zeros.
    Integer digits(decimals[i].digits.c_str());
    if (coefficients[i].negative) {
      digits = -digits;
    }
    // For 1.5 and 20, least is -1: the integers are 15 and 2 * 10^2 = 200, and the exact values
    // 15/10 and 200/10. One common factor leaves the roots unchanged.
    typed.coefficients[i] =
        digits * integer_power_of_ten(static_cast<unsigned>(decimals[i].power - least));
    typed.exact[i] = least < 0 ? Rational{typed.coefficients[i], scale}
                               : Rational{typed.coefficients[i] * scale, Integer(1)};
  }
  return typed;
}

DecimalEquation decimal_equation(const DecimalText (&coefficients)[4], int digits) {
  assert(digits >= 1 && digits <= kMaxSignificantDigits);
  DecimalEquation out;
  const TypedPolynomial typed = typed_polynomial(coefficients);
  if (typed.outcome != Outcome::kAnswered) {
    out.roots.outcome = typed.outcome;
    return out;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // certified_decimal gives zero without a sign, so a zero coefficient is built here with the
    // typed one.
    out.coefficients[i] = typed.exact[i].num == 0
                              ? DecimalPart{typed.negative_zero[i], {}}
                              : certified_decimal(RationalQuantity(typed.exact[i]), digits);
  }
  out.roots = decimal_roots(exact_roots(typed.coefficients), digits, Search::kFromGuess);
  return out;
}

FullDecimal full_decimal(const DecimalText& text) { return decimal_of(text); }

FullDecimal full_decimal(double value) {
  assert(std::isfinite(value));
  FullDecimal out;
  out.negative = std::signbit(value);
  if (value == 0) {
    return out;
  }
  // |value| = m 2^e with m odd: m 5^-e 10^e for e < 0.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // The fraction is in [1/2, 1) and has at most 53 bits, so scaling by 2^53 gives a whole number
  // with nothing lost.
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  // Ends because the value is not zero; an odd mantissa keeps the power of 5 or 2 below as small
  // as possible.
  while (mantissa % 2 == 0) {
    mantissa /= 2;
    ++exponent;
  }
  Integer digits(mantissa);
  if (exponent >= 0) {
    digits <<= exponent;
  } else {
    // 0.375 is 3 * 2^-3, so the digits are 3 * 5^3 = 375 and the power is -3.
    digits *= boost::multiprecision::pow(Integer(5), static_cast<unsigned>(-exponent));
    out.power = exponent;
  }
  out.digits = digits.str();
  // Whole values can end in zeros: 10 becomes "1" with power 1.
  const std::size_t last = out.digits.find_last_not_of('0');
  out.power += static_cast<std::int64_t>(out.digits.size() - 1 - last);
  out.digits.resize(last + 1);
  return out;
}

}  // namespace cubic::exact
