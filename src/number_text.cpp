#include "number_text.hpp"

#include <algorithm>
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

// Rounded first to this many significant digits, then to kPrintedDigits.
constexpr int kExactDigits = 17;
constexpr int kPrintedDigits = 6;
// The exponent form starts at 10^6 and below 10^-4.
constexpr int kFixedExponentMin = -4;
constexpr int kFixedExponentMax = kPrintedDigits - 1;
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

// Six significant digits d0 d1 ... d5 of a value d0.d1d2d3d4d5 * 10^exponent.
struct Digits {
  char digit[kPrintedDigits];
  int exponent;
};

// Precondition: magnitude finite, positive.
// Rounds to 17 significant digits, then those half up to six, so a tie at the
// seventh digit goes away from zero: 1.015625 -> 1.01563, 999999.5 -> 1e+006.
Digits round_to_printed_digits(double magnitude) {
  // "d.dddddddddddddddde+XXX" at most.
  char exact[32];
  const std::to_chars_result result = std::to_chars(
      exact, exact + sizeof exact, magnitude, std::chars_format::scientific, kExactDigits - 1);
  Digits out{};
  out.digit[0] = exact[0];
  std::memcpy(out.digit + 1, exact + 2, kPrintedDigits - 1);
  const char* exponent_text = exact + 2 + (kExactDigits - 1) + 1;  // past "e"
  const bool negative_exponent = *exponent_text == '-';
  int exponent = 0;
  std::from_chars(exponent_text + 1, result.ptr, exponent);
  out.exponent = negative_exponent ? -exponent : exponent;

  if (exact[2 + kPrintedDigits - 1] >= '5') {
    int i = kPrintedDigits - 1;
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

// Fixed form for 10^-4 <= |x| < 10^6: 1.23457e5 -> 123457, 1.23457e-4 -> 0.000123457.
bool use_fixed(int exponent) {
  return exponent >= kFixedExponentMin && exponent <= kFixedExponentMax;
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
    std::memcpy(out, digits.digit, kPrintedDigits);
    return trim_fraction(start, out + kPrintedDigits);
  }
  const int integer_digits = digits.exponent + 1;
  std::memcpy(out, digits.digit, static_cast<std::size_t>(integer_digits));
  out += integer_digits;
  *out++ = '.';
  const int fraction_digits = kPrintedDigits - integer_digits;
  std::memcpy(out, digits.digit + integer_digits, static_cast<std::size_t>(fraction_digits));
  return trim_fraction(start, out + fraction_digits);
}

// 1.5 * 10^6 -> 1.5e+006; 1 * 10^-5 -> 1e-005; 4.94066 * 10^-324 -> 4.94066e-324.
char* write_exponent_form(char* out, const Digits& digits) {
  char* const start = out;
  *out++ = digits.digit[0];
  *out++ = '.';
  std::memcpy(out, digits.digit + 1, kPrintedDigits - 1);
  out = trim_fraction(start, out + kPrintedDigits - 1);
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

char* write_number_text(char* out, double value) {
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
  const Digits digits = round_to_printed_digits(magnitude);
  return use_fixed(digits.exponent) ? write_fixed(out, digits) : write_exponent_form(out, digits);
}

char* write_complex_text(char* out, std::complex<double> z) {
  *out++ = '(';
  out = write_number_text(out, z.real());
  *out++ = ',';
  out = write_number_text(out, z.imag());
  *out++ = ')';
  return out;
}

std::string number_text(double value) {
  char text[kMaxNumberText];
  return std::string(text, write_number_text(text, value));
}

std::string complex_text(std::complex<double> z) {
  char text[kMaxComplexText];
  return std::string(text, write_complex_text(text, z));
}

}  // namespace cubic
