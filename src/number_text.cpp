#include "number_text.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>

static_assert(std::numeric_limits<double>::is_iec559, "the formatter decodes IEEE 754 bits");

namespace cubic {
namespace {

constexpr int kMantissaBits = 52;
constexpr int kExponentBits = 11;
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
constexpr std::uint64_t kExponentMask = ((std::uint64_t{1} << kExponentBits) - 1) << kMantissaBits;
constexpr std::uint64_t kSignMask = std::uint64_t{1} << (kMantissaBits + kExponentBits);
// The top fraction bit tells a quiet NaN from a signalling one.
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << (kMantissaBits - 1);
// What invalid arithmetic (0/0, inf - inf) yields on x86: sign and quiet bit only.
constexpr std::uint64_t kDefaultNan = kSignMask | kExponentMask | kQuietBit;

// Rounded first to this many significant digits, then to the printed ones.
constexpr int kExactDigits = kMaxSignificantDigits;
// The exponent form starts at 10^digits and below 10^-4.
constexpr int kFixedExponentMin = -4;
constexpr int kMinExponentDigits = 3;

std::uint64_t bits_of(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

char* append(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

// Precondition: bits encode an infinity or a NaN.
// inf -> 1.#INF, default NaN -> -1.#IND, other quiet NaNs -> 1.#QNAN.
char* write_nonfinite(char* out, std::uint64_t bits) {
  if (bits == kDefaultNan) {
    return append(out, "-1.#IND");
  }
  if ((bits & kSignMask) != 0) {
    *out++ = '-';
  }
  const std::uint64_t fraction = bits & kMantissaMask;
  if (fraction == 0) {
    return append(out, "1.#INF");
  }
  return append(out, (fraction & kQuietBit) != 0 ? "1.#QNAN" : "1.#SNAN");
}

// The first 17 significant digits of a value, correctly rounded, and the
// decimal exponent of the first: 0.1 -> "10000000000000001", -1.
struct SeventeenDigits {
  char digit[kExactDigits];
  int exponent;
};

// "d.dddddddddddddddde+XXX": 17 digits, a point, "e", a sign, three digits.
constexpr std::size_t kExactTextSize = kExactDigits + 6;

// Precondition: magnitude finite, positive. The library's conversion, which
// handles every double but takes a few hundred instructions.
SeventeenDigits seventeen_digits_by_library(double magnitude) {
  char exact[kExactTextSize];
  const std::to_chars_result result = std::to_chars(
      exact, exact + sizeof exact, magnitude, std::chars_format::scientific, kExactDigits - 1);
  assert(result.ec == std::errc{});
  SeventeenDigits out{};
  out.digit[0] = exact[0];
  std::memcpy(out.digit + 1, exact + 2, kExactDigits - 1);
  const char* exponent_text = exact + 2 + (kExactDigits - 1) + 1;  // past "e"
  int exponent = 0;
  const std::from_chars_result parsed = std::from_chars(exponent_text + 1, result.ptr, exponent);
  assert(parsed.ec == std::errc{} && parsed.ptr == result.ptr);
  static_cast<void>(parsed);
  out.exponent = *exponent_text == '-' ? -exponent : exponent;
  return out;
}

// 128-bit integers hold m 10^k exactly (GCC and Clang on 64-bit targets).
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kTenTo16 = 10'000'000'000'000'000;
constexpr std::uint64_t kTenTo17 = 10 * kTenTo16;
// The exact path scales by 10^k for k up to this, so that m 10^k < 2^128.
constexpr int kMaxScale = 22;

// 10^0 to 10^22, all below 2^64 but the last four.
struct PowersOfTen {
  Wide value[kMaxScale + 1];
  constexpr PowersOfTen() : value() {
    Wide power = 1;
    for (int k = 0; k <= kMaxScale; ++k) {
      value[k] = power;
      power *= 10;
    }
  }
};
constexpr PowersOfTen kPowersOfTen;

// "00" to "99", for two digits at a time.
struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (std::size_t i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

// Writes the last `count` digits of value (value < 10^count), two at a time.
void write_digits(std::uint32_t value, char* out, int count) {
  for (int i = count - 2; i >= 0; i -= 2) {
    const std::size_t pair = value % 100;
    value /= 100;
    out[i] = kDigitPairs.text[2 * pair];
    out[i + 1] = kDigitPairs.text[2 * pair + 1];
  }
  if (count % 2 == 1) {
    out[0] = static_cast<char>('0' + value);
  }
}

constexpr std::uint64_t kTenTo9 = 1'000'000'000;
constexpr int kHighDigits = kExactDigits - 9;  // 8

// Precondition: value < 10^17. Its 17 digits, leading zeros included; only
// the first `needed` are written when needed <= 8, as six printed digits
// and the one that rounds them need.
void write_17_digits(std::uint64_t value, char* out, int needed) {
  write_digits(static_cast<std::uint32_t>(value / kTenTo9), out, kHighDigits);
  if (needed > kHighDigits) {
    write_digits(static_cast<std::uint32_t>(value % kTenTo9), out + kHighDigits, 9);
  }
}

// Precondition: the value m 2^e is in [2^-19, 2^52). The same digits
// as the library's, from exact integer arithmetic: with magnitude = m 2^e and
// 10^k chosen so that m 10^k 2^e has 17 or 18 digits before its point,
// round-half-even on the rest as the library does.
SeventeenDigits seventeen_digits_exactly(std::uint64_t mantissa, int binary_exponent, int needed) {
  // floor(log10(2^p)) = floor(p * 78913 / 2^18) for |p| < 1650; the value lies
  // in [10^estimate, 10^(estimate + 2)).
  const int top_bit = binary_exponent + kMantissaBits;
  const int estimate = (top_bit * 78913) >> 18;  // arithmetic shift: floors
  const int k = kExactDigits - 1 - estimate;
  assert(k >= 0 && k <= kMaxScale);
  const Wide scaled = Wide{mantissa} * kPowersOfTen.value[k];
  const int shift = -binary_exponent;  // 1 to 71 over the range
  assert(shift > 0 && shift < 128);
  std::uint64_t whole = static_cast<std::uint64_t>(scaled >> shift);
  const Wide fraction = scaled & ((Wide{1} << shift) - 1);
  const Wide half = Wide{1} << (shift - 1);
  // Below: "more than half", "exactly half", with the dropped digit first.
  bool above_half = false;
  bool exactly_half = false;
  int exponent = kExactDigits - 1 - k;
  if (whole >= kTenTo17) {  // 18 digits: drop the last
    const std::uint64_t dropped = whole % 10;
    whole /= 10;
    ++exponent;
    above_half = dropped > 5 || (dropped == 5 && fraction != 0);
    exactly_half = dropped == 5 && fraction == 0;
  } else {
    above_half = fraction > half;
    exactly_half = fraction == half;
  }
  if (above_half || (exactly_half && whole % 2 == 1)) {
    ++whole;
    if (whole == kTenTo17) {
      whole = kTenTo16;
      ++exponent;
    }
  }
  SeventeenDigits out;
  write_17_digits(whole, out.digit, needed);
  out.exponent = exponent;
  return out;
}

// Precondition: magnitude finite, positive. At least the first `needed`
// digits are set.
SeventeenDigits seventeen_digits(double magnitude, int needed) {
  // Most coefficients and roots lie here. From 2^-19 on, k <= 22; below 2^52,
  // the value has a fraction to shift out.
  if (magnitude >= 0x1p-19 && magnitude < 0x1p52) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const std::uint64_t mantissa = (bits & kMantissaMask) | (std::uint64_t{1} << kMantissaBits);
    const int biased = static_cast<int>((bits & kExponentMask) >> kMantissaBits);
    constexpr int kExponentBias = 1023;
    return seventeen_digits_exactly(mantissa, biased - kExponentBias - kMantissaBits, needed);
  }
  return seventeen_digits_by_library(magnitude);
}

// Precondition: magnitude finite, positive; 1 <= count <= 17.
// Rounds to 17 significant digits, then those half up to count, so a tie at
// the next digit goes away from zero: 1.015625 -> 1.01563, 999999.5 -> 1e+006.
DecimalDigits round_to_digits(double magnitude, int count) {
  assert(std::isfinite(magnitude) && magnitude > 0 && count >= 1 && count <= kExactDigits);
  const SeventeenDigits exact = seventeen_digits(magnitude, count + 1);
  DecimalDigits out{};
  out.count = count;
  std::memcpy(out.digit, exact.digit, static_cast<std::size_t>(count));
  out.exponent = exact.exponent;
  if (count < kExactDigits && exact.digit[count] >= '5') {
    int i = count - 1;
    while (i >= 0 && out.digit[i] == '9') {
      out.digit[i--] = '0';
    }
    if (i >= 0) {
      ++out.digit[i];
    } else {
      // 9.999995 -> 10.0000 -> 1.00000e+1
      out.digit[0] = '1';
      ++out.exponent;
    }
  }
  return out;
}

// Fixed form for 10^-4 <= |x| < 10^digits: with six digits 1.23457e5 ->
// 123457 and 1.23457e-4 -> 0.000123457, but 1e6 -> 1e+006.
bool use_fixed(int exponent, int digits) {
  return exponent >= kFixedExponentMin && exponent < digits;
}

// Drops zeros after the point, and the point if nothing follows it:
// 1.50000 -> 1.5, 1.00000 -> 1. Precondition: [begin, end) holds a point.
char* trim_fraction(const char* begin, char* end) {
  while (end > begin && end[-1] == '0') {
    --end;
  }
  if (end > begin && end[-1] == '.') {
    --end;
  }
  return end;
}

// 1.23457 * 10^2 -> 123.457; 1.5 * 10^-3 -> 0.0015.
char* write_fixed(char* out, const DecimalDigits& digits) {
  char* const start = out;
  if (digits.exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > digits.exponent; --i) {
      *out++ = '0';
    }
    std::memcpy(out, digits.digit, static_cast<std::size_t>(digits.count));
    return trim_fraction(start, out + digits.count);
  }
  const int integer_digits = digits.exponent + 1;
  std::memcpy(out, digits.digit, static_cast<std::size_t>(integer_digits));
  out += integer_digits;
  *out++ = '.';
  const int fraction_digits = digits.count - integer_digits;
  std::memcpy(out, digits.digit + integer_digits, static_cast<std::size_t>(fraction_digits));
  return trim_fraction(start, out + fraction_digits);
}

// 1.5 * 10^6 -> 1.5e+006; 1 * 10^-5 -> 1e-005; 4.94066 * 10^-324 -> 4.94066e-324.
char* write_exponent_form(char* out, const DecimalDigits& digits) {
  char* const start = out;
  *out++ = digits.digit[0];
  *out++ = '.';
  std::memcpy(out, digits.digit + 1, static_cast<std::size_t>(digits.count - 1));
  out = trim_fraction(start, out + digits.count - 1);
  *out++ = 'e';
  *out++ = digits.exponent < 0 ? '-' : '+';
  const int magnitude = digits.exponent < 0 ? -digits.exponent : digits.exponent;
  char exponent_digits[8];
  const char* const exponent_end =
      std::to_chars(exponent_digits, exponent_digits + sizeof exponent_digits, magnitude).ptr;
  for (auto length = exponent_end - exponent_digits; length < kMinExponentDigits; ++length) {
    *out++ = '0';
  }
  std::memcpy(out, exponent_digits, static_cast<std::size_t>(exponent_end - exponent_digits));
  return out + (exponent_end - exponent_digits);
}

}  // namespace

char* write_number_text(char* out, double value, int digits) {
  const std::uint64_t bits = bits_of(value);
  if ((bits & kExponentMask) == kExponentMask) {
    return write_nonfinite(out, bits);
  }
  if ((bits & kSignMask) != 0) {
    *out++ = '-';
  }
  const double magnitude = std::fabs(value);
  if (magnitude == 0) {
    *out++ = '0';
    return out;
  }
  return write_decimal_digits(out, round_to_digits(magnitude, digits), digits);
}

char* write_decimal_digits(char* out, const DecimalDigits& rounded, int digits) {
  return use_fixed(rounded.exponent, digits) ? write_fixed(out, rounded)
                                             : write_exponent_form(out, rounded);
}

char* write_complex_text(char* out, std::complex<double> z, int digits) {
  *out++ = '(';
  out = write_number_text(out, z.real(), digits);
  *out++ = ',';
  out = write_number_text(out, z.imag(), digits);
  *out++ = ')';
  return out;
}

std::string number_text(double value, int digits) {
  char text[kMaxNumberText];
  return std::string(text, write_number_text(text, value, digits));
}

std::string complex_text(std::complex<double> z, int digits) {
  char text[kMaxComplexText];
  return std::string(text, write_complex_text(text, z, digits));
}

}  // namespace cubic
