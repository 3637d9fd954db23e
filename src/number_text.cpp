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

// The significant digits d0 d1 ... of a value d0.d1d2... * 10^exponent.
struct Digits {
  char digit[kMaxSignificantDigits];
  int count;
  int exponent;
};

// "d.dddddddddddddddde+XXX": 17 digits, a point, "e", a sign, three digits.
constexpr std::size_t kExactTextSize = kExactDigits + 6;

// Precondition: magnitude finite, positive; 1 <= count <= 17.
// Rounds to 17 significant digits, then those half up to count, so a tie at
// the next digit goes away from zero: 1.015625 -> 1.01563, 999999.5 -> 1e+006.
Digits round_to_digits(double magnitude, int count) {
  assert(std::isfinite(magnitude) && magnitude > 0 && count >= 1 && count <= kExactDigits);
  char exact[kExactTextSize];
  const std::to_chars_result result = std::to_chars(
      exact, exact + sizeof exact, magnitude, std::chars_format::scientific, kExactDigits - 1);
  assert(result.ec == std::errc{});
  Digits out{};
  out.count = count;
  out.digit[0] = exact[0];
  std::memcpy(out.digit + 1, exact + 2, static_cast<std::size_t>(count - 1));
  const char* exponent_text = exact + 2 + (kExactDigits - 1) + 1;  // past "e"
  const bool negative_exponent = *exponent_text == '-';
  int exponent = 0;
  const std::from_chars_result parsed = std::from_chars(exponent_text + 1, result.ptr, exponent);
  assert(parsed.ec == std::errc{} && parsed.ptr == result.ptr);
  static_cast<void>(parsed);
  out.exponent = negative_exponent ? -exponent : exponent;

  if (count < kExactDigits && exact[2 + count - 1] >= '5') {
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
char* write_fixed(char* out, const Digits& digits) {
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
char* write_exponent_form(char* out, const Digits& digits) {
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
  const Digits rounded = round_to_digits(magnitude, digits);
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
