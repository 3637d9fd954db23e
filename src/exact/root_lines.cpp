/*
 * Turns a cubic's exact roots into lines of text appended to the caller's string, starting from
 * four doubles or four typed decimals. Typed decimals are reduced to digits times a power of ten,
 * held to the caps and scaled by one common power of ten to integers, which leaves the roots
 * unchanged. Both ways then pass through exact_roots, and certified_text writes the parts of each
 * root. Any outcome but kRoots goes back to the caller without root lines.
 */
#include "exact/root_lines.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "report.hpp"

namespace cubic::exact {
namespace {

// The texts of the parts met so far: a complex pair shares both of its parts.
class PartTexts {
 public:
  PartTexts(int digits, Search search) : digits_(digits), search_(search) {}

  // The reference is to a member that a later call with another part overwrites, so it must be
  // used or copied before then.
  const std::string& text(const Quantity* part) {
    if (part == nullptr) {
      return zero_;
    }
    // Parts are matched by address, not value, and only the last one is kept, so sharing saves
    // work only between neighbouring roots. The quantities must outlive this object.
    if (part != last_) {
      last_ = part;
      last_text_ = certified_text(*part, digits_, search_);
    }
    return last_text_;
  }

 private:
  const int digits_;
  const Search search_;
  const std::string zero_ = "0";
  const Quantity* last_ = nullptr;
  std::string last_text_;
};

// Exponent digits count up to this, far past the caps, so that leading zeros
// still compensate ("0.001e3") and no text overflows an int.
constexpr std::int64_t kExponentSaturation = 1'000'000'000;

// "-12" -> -12, "" -> 0, "+0000000000012" -> 12.
std::int64_t exponent_of(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    text.remove_prefix(1);
  }
  std::int64_t value = 0;
  for (const char digit : text) {
    assert(digit >= '0' && digit <= '9');
    // Capping at every digit keeps the product near 10^10 at most, so a text of any length cannot
    // overflow.
    value = std::min<std::int64_t>(value * 10 + (digit - '0'), kExponentSaturation);
  }
  return negative ? -value : value;
}

// A decimal as digits * 10^power, the digits without leading or trailing
// zeros: "012.50", "-3" -> "125", -4. Empty digits for zero.
struct Decimal {
  std::string digits;
  std::int64_t power = 0;
};

// Precondition: the texts hold ASCII digits only, as the grammar consumes them.
Decimal decimal_of(const DecimalText& text) {
  Decimal out;
  out.digits.reserve(text.integer_digits.size() + text.fraction_digits.size());
  out.digits.append(text.integer_digits).append(text.fraction_digits);
  assert(std::all_of(out.digits.begin(), out.digits.end(),
                     [](char c) { return c >= '0' && c <= '9'; }));
  // "012.50" without an exponent starts as "01250" with power -2; dropping one trailing zero makes
  // it "125" with power -1, which is 12.5.
  out.power = exponent_of(text.exponent) - static_cast<std::int64_t>(text.fraction_digits.size());
  const std::size_t first = out.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    // A zero loses its exponent here, so "0e999999999" is plain zero and meets no cap.
    return {};
  }
  const std::size_t last = out.digits.find_last_not_of('0');
  // This needs the untrimmed length, so it comes before the digits are cut.
  out.power += static_cast<std::int64_t>(out.digits.size() - 1 - last);
  out.digits = out.digits.substr(first, last + 1 - first);
  return out;
}

// The caps in typed_polynomial bound k by 2 kMaxExponent + kMaxDigits - 1.
Integer power_of_ten(std::int64_t k) {
  assert(k >= 0);
  return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(k));
}

// The text of a coefficient in the equation line: its exact value rounded,
// "-0" for a negative zero as the default line shows it.
std::string coefficient_text(const TypedPolynomial& typed, std::size_t i, int digits) {
  if (typed.exact[i].num == 0) {
    return typed.negative_zero[i] ? "-0" : "0";
  }
  return certified_text(RationalQuantity(typed.exact[i]), digits);
}

}  // namespace

void append_found_roots(const Roots& found, int digits, Search search, std::string& out) {
  // Two caches, so that a pair's real and imaginary parts do not evict each other and real_text
  // stays valid while the imaginary text is made.
  PartTexts real(digits, search);
  PartTexts imaginary(digits, search);
  int index = 0;
  for (const Root& root : found.roots) {
    const std::string& real_text = real.text(root.real.get());
    const std::string imag_text = (root.conjugate ? "-" : "") + imaginary.text(root.imag.get());
    // The buffer is sized for the longest line, then cut to the end that write_root_line returns;
    // a change to the line's format must keep within this size.
    std::string line(kRootLineLiterals + 3 + real_text.size() + imag_text.size(), '\0');
    line.resize(static_cast<std::size_t>(
        write_root_line(line.data(), index++, real_text, imag_text) - line.data()));
    out += line;
  }
}

Outcome append_root_lines(double a, double b, double c, double d, int digits, std::string& out,
                          Search search) {
  assert(digits >= 1 && digits <= 17);
  const std::array<double, 4> given = {a, b, c, d};
  if (!std::all_of(given.begin(), given.end(), [](double v) { return std::isfinite(v); })) {
    return Outcome::kNotFinite;
  }
  const Roots found = exact_roots(integers_of(given));
  if (found.outcome == Outcome::kRoots) {
    append_found_roots(found, digits, search, out);
  }
  return found.outcome;
}

Outcome append_root_lines(double a, double b, double c, double d, int digits, std::string& out) {
  return append_root_lines(a, b, c, d, digits, out, Search::kFromGuess);
}

// The first pass parses, checks the caps and finds the least power; the second scales. No power of
// ten is computed until all four texts have passed. For 0.5, 3, 0 and 20 the least power is -1 and
// the integers are 5, 30, 0 and 200.
TypedPolynomial typed_polynomial(const DecimalText (&coefficients)[4]) {
  TypedPolynomial typed;
  Decimal decimals[4];
  std::int64_t least = 0;
  bool any = false;
  for (std::size_t i = 0; i < 4; ++i) {
    decimals[i] = decimal_of(coefficients[i]);
    const Decimal& value = decimals[i];
    typed.negative_zero[i] = value.digits.empty() && coefficients[i].negative;
    if (value.digits.empty()) {
      typed.exact[i] = {Integer(0), Integer(1)};
      continue;
    }
    if (value.digits.size() > static_cast<std::size_t>(kMaxDigits)) {
      typed.outcome = Outcome::kTooManyDigits;
      return typed;
    }
    // The cap applies to the leading digit's exponent, not the typed one: "125" with power -1
    // gives 1, as in 1.25e1.
    const std::int64_t exponent =
        value.power + static_cast<std::int64_t>(value.digits.size()) - 1;  // of d.ddd e
    if (exponent > kMaxExponent || exponent < -kMaxExponent) {
      typed.outcome = Outcome::kExponentTooLarge;
      return typed;
    }
    // The first nonzero coefficient sets the minimum, since starting from 0 would hide that all
    // powers are positive: 1e5 and 3e5 give 5.
    least = any ? std::min(least, value.power) : value.power;
    any = true;
  }
  // Each coefficient is its integer over 10^-least (or times 10^least).
  const Integer scale = power_of_ten(least < 0 ? -least : least);
  for (std::size_t i = 0; i < 4; ++i) {
    if (decimals[i].digits.empty()) {
      continue;
    }
    // The digits have no leading zero, which cpp_int would read as an octal prefix.
    Integer digits(decimals[i].digits.c_str());
    if (coefficients[i].negative) {
      digits = -digits;
    }
    // The exponent is never negative, as least is the minimum over the nonzero coefficients.
    typed.coefficients[i] = digits * power_of_ten(decimals[i].power - least);
    typed.exact[i] = least < 0 ? Rational{typed.coefficients[i], scale}
                               : Rational{typed.coefficients[i] * scale, Integer(1)};
  }
  return typed;
}

Outcome append_exact_report(const DecimalText (&coefficients)[4], int digits, std::string& out) {
  assert(digits >= 1 && digits <= 17);
  const TypedPolynomial typed = typed_polynomial(coefficients);
  if (typed.outcome != Outcome::kRoots) {
    return typed.outcome;
  }
  std::string texts[4];
  std::string_view views[4];
  std::size_t length = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    texts[i] = coefficient_text(typed, i, digits);
    // The views point into texts, which must stay unchanged until the equation line is written.
    views[i] = texts[i];
    length += texts[i].size();
  }
  std::string line(kEquationLiterals + length, '\0');
  line.resize(static_cast<std::size_t>(write_equation_line(line.data(), views) - line.data()));
  out += line;
  // The equation line is already in out by now, so it stays there even when no roots follow.
  const Roots found = exact_roots(typed.coefficients);
  if (found.outcome == Outcome::kRoots) {
    append_found_roots(found, digits, Search::kFromGuess, out);
  }
  return found.outcome;
}

}  // namespace cubic::exact
