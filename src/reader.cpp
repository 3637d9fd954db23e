#include "reader.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <limits>
#include <system_error>

#include "binary64.hpp"
#include "compiler.hpp"

namespace cubic {
namespace {

// Correct rounding of a decimal depends on its first 768 significant digits
// and on whether any digit after them is nonzero; beyond kKeptDigits the
// rest is folded into one nonzero "sticky" digit.
constexpr std::size_t kKeptDigits = 800;
// Exponent digits accumulate up to this bound, far beyond the length of any
// text, so that leading zeros can still be compensated ("0.000001e6").
constexpr std::int64_t kExponentSaturation = 1'000'000'000'000'000;

// An exponent's value so far, with one more digit: 12, '3' -> 123; it stays
// at kExponentSaturation once there.
std::int64_t with_exponent_digit(std::int64_t value, std::uint32_t digit) {
  return value < kExponentSaturation
             ? std::min<std::int64_t>(value * 10 + (digit - '0'), kExponentSaturation)
             : value;
}
// Far outside the range of doubles (1e-324 to 1e308) yet short to write.
constexpr std::int64_t kDecimalExponentLimit = 100000;

// The code point a character of either kind of text stands for.
std::uint32_t code_of(char c) { return static_cast<unsigned char>(c); }
std::uint32_t code_of(wchar_t c) { return static_cast<std::uint32_t>(c); }

bool is_space(std::uint32_t c) {
  if (c < 0x100) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0;
  }
  return std::iswspace(static_cast<std::wint_t>(c)) != 0;
}

bool is_digit(std::uint32_t c) { return c >= '0' && c <= '9'; }

bool is_sign(std::uint32_t c) { return c == '+' || c == '-'; }

bool is_exponent_letter(std::uint32_t c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

template <class Char>
std::size_t skip_digits(std::basic_string_view<Char> text, std::size_t i) {
  while (i < text.size() && is_digit(code_of(text[i]))) {
    ++i;
  }
  return i;
}

template <class Char>
std::size_t skip_space(std::basic_string_view<Char> text) {
  std::size_t i = 0;
  while (i < text.size() && is_space(code_of(text[i]))) {
    ++i;
  }
  return i;
}

// "e-12" at i -> the span of "-12" and the value -12, saturated at
// +-kExponentSaturation; "e", "e+" or "ex" -> not an exponent.
template <class Char>
inline void scan_exponent(std::basic_string_view<Char> text, std::size_t i, NumberSpans& spans,
                          std::int64_t& exponent) {
  if (i >= text.size() || !is_exponent_letter(code_of(text[i]))) {
    return;
  }
  const std::size_t begin = ++i;
  const bool negative = i < text.size() && code_of(text[i]) == '-';
  i += i < text.size() && is_sign(code_of(text[i])) ? 1 : 0;
  if (i >= text.size() || !is_digit(code_of(text[i]))) {
    return;
  }
  std::int64_t value = 0;
  for (; i < text.size() && is_digit(code_of(text[i])); ++i) {
    value = with_exponent_digit(value, code_of(text[i]));
  }
  exponent = negative ? -value : value;
  spans.exponent_begin = begin;
  spans.exponent_end = spans.consumed = i;
}

// The scan, and the exponent's value for the conversion. Inline: the common
// short numbers cost the conversion little more than this.
template <class Char>
inline NumberSpans scan(std::basic_string_view<Char> text, wchar_t separator,
                        std::int64_t& exponent) {
  NumberSpans spans;
  std::size_t i = skip_space(text);
  if (i < text.size() && is_sign(code_of(text[i]))) {
    spans.negative = code_of(text[i]) == '-';
    ++i;
  }
  spans.integer_begin = i;
  spans.integer_end = i = skip_digits(text, i);
  spans.fraction_begin = spans.fraction_end = i;
  if (i < text.size() && code_of(text[i]) == code_of(separator)) {
    spans.fraction_begin = i + 1;
    spans.fraction_end = i = skip_digits(text, i + 1);
  }
  if (spans.integer_begin == spans.integer_end && spans.fraction_begin == spans.fraction_end) {
    return NumberSpans{};
  }
  spans.exponent_begin = spans.exponent_end = spans.consumed = i;
  scan_exponent(text, i, spans, exponent);
  return spans;
}

// The parts of a number that the conversion needs.
template <class Char>
struct Scanned {
  bool negative;
  std::basic_string_view<Char> integer_digits;
  std::basic_string_view<Char> fraction_digits;
  std::int64_t exponent;
};

// Digits, point, sticky digit, "e", sign and the digits of an exponent
// within +-kDecimalExponentLimit.
constexpr std::size_t kDecimalTextSize = kKeptDigits + 16;
static_assert(kDecimalExponentLimit < 1'000'000 &&
                  kKeptDigits + 1 + 1 + 1 + 1 + 6 + 1 <= kDecimalTextSize,
              "room for the digits and a clamped exponent");

// The significant digits of a number as "d.ddd...e<exponent>", for from_chars.
struct DecimalText {
  std::array<char, kDecimalTextSize> chars;  // written before it is read
  std::size_t length = 0;
  std::int64_t exponent = 0;  // of the first significant digit
};

// Drops leading zeros and keeps up to kKeptDigits digits: "0012.50e1" ->
// "1.250e2". Returns false when every digit is zero.
template <class Char>
bool normalise(const Scanned<Char>& number, DecimalText& out) {
  // The first significant digit stands for 10^(point - 1).
  std::int64_t point = static_cast<std::int64_t>(number.integer_digits.size());
  std::size_t kept = 0;
  bool sticky = false;
  for (const std::basic_string_view<Char> digits :
       {number.integer_digits, number.fraction_digits}) {
    for (const Char digit : digits) {
      if (kept == 0 && digit == Char{'0'}) {
        --point;
      } else if (kept == kKeptDigits) {
        sticky = sticky || digit != Char{'0'};
      } else {
        out.chars[out.length++] = static_cast<char>(digit);
        if (kept++ == 0) {
          out.chars[out.length++] = '.';
        }
      }
    }
  }
  if (kept == 0) {
    return false;
  }
  if (sticky) {
    out.chars[out.length++] = '1';
  }
  const std::int64_t exponent = point - 1 + number.exponent;
  out.exponent = std::clamp(exponent, -kDecimalExponentLimit, kDecimalExponentLimit);
  out.chars[out.length++] = 'e';
  char* const end = out.chars.data() + out.chars.size();
  const std::to_chars_result written =
      std::to_chars(out.chars.data() + out.length, end, out.exponent);
  assert(written.ec == std::errc{});
  out.length = static_cast<std::size_t>(written.ptr - out.chars.data());
  out.chars[out.length] = '\0';  // for strtod where from_chars lacks doubles
  return true;
}

// Precondition: text holds at least one nonzero digit, its first.
double convert_magnitude(const DecimalText& text) {
  assert(text.length > 0 && text.chars[0] >= '1' && text.chars[0] <= '9');
#if !CUBIC_HAVE_FLOAT_CHARCONV
  // The "C" locale's strtod, as in the web build, reads the same text and
  // gives +-HUGE_VAL (infinity) and the nearest subnormal or 0 outside the range.
  return std::strtod(text.chars.data(), nullptr);
#else
  double value = 0;
  const std::from_chars_result result = std::from_chars(
      text.chars.data(), text.chars.data() + text.length, value, std::chars_format::scientific);
  assert(result.ptr == text.chars.data() + text.length);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range leaves value untouched: saturate to inf, or flush to +0.
    return text.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
#endif
}

// Significant digits that an integer below 2^53 always holds exactly.
constexpr int kExactIntegerDigits = 15;
// The powers of ten that are exact doubles: 10^0 to 10^22.
constexpr int kExactPowerOfTen = 22;
constexpr double kPowersOfTen[kExactPowerOfTen + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common short number, w 10^q with w < 10^15 and |q| <= 22: w and 10^|q|
// are exact doubles, so one multiplication or division rounds it correctly
// ("-6.25" -> 625 / 10^2). False, with magnitude untouched, for any other.
template <class Char>
bool read_short_decimal(const Scanned<Char>& number, double& magnitude) {
  std::uint64_t w = 0;
  int significant = 0;
  for (const std::basic_string_view<Char> digits :
       {number.integer_digits, number.fraction_digits}) {
    for (const Char digit : digits) {
      if (w == 0 && digit == Char{'0'}) {
        continue;  // a leading zero
      }
      if (++significant > kExactIntegerDigits) {
        return false;
      }
      w = w * 10 + (code_of(digit) - '0');
    }
  }
  const std::int64_t q = number.exponent - static_cast<std::int64_t>(number.fraction_digits.size());
  if (w == 0 || q < -kExactPowerOfTen || q > kExactPowerOfTen) {
    return false;
  }
  const auto exact = static_cast<double>(w);
  magnitude = q >= 0 ? exact * kPowersOfTen[q] : exact / kPowersOfTen[-q];
  return true;
}

template <class Char>
NumberRead read(std::basic_string_view<Char> text, wchar_t separator) {
  std::int64_t exponent = 0;
  const NumberSpans spans = scan(text, separator, exponent);
  if (spans.consumed == 0) {
    return {0.0, 0};
  }
  const Char* const data = text.data();
  const Scanned<Char> number{
      spans.negative,
      {data + spans.integer_begin, spans.integer_end - spans.integer_begin},
      {data + spans.fraction_begin, spans.fraction_end - spans.fraction_begin},
      exponent};
  double magnitude = 0;
  if (read_short_decimal(number, magnitude)) {
    return {number.negative ? -magnitude : magnitude, spans.consumed};
  }
  DecimalText decimal;
  if (!normalise(number, decimal)) {
    return {number.negative ? -0.0 : 0.0, spans.consumed};  // "-0.00" keeps its sign
  }
  magnitude = convert_magnitude(decimal);
  // An underflow to zero drops the sign: -1e-400 reads as +0.
  const double value = number.negative && magnitude != 0 ? -magnitude : magnitude;
  return {value, spans.consumed};
}

// The general way, out of line so that the one pass keeps its registers.
CUBIC_NOINLINE NumberRead read_general(std::string_view text, wchar_t separator) {
  return read(text, separator);
}

// The digits a uint64_t holds whatever they are: 10^19 - 1 < 2^64.
constexpr int kAccumulatedDigits = 19;
// Integers up to 2^53 are exact doubles.
constexpr std::uint64_t kExactIntegerLimit = std::uint64_t{1} << 53;
using Wide = Uint128;

const char* skip_zeros(const char* p, const char* end) {
  while (p != end && *p == '0') {
    ++p;
  }
  return p;
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// Eight ASCII digits at once, the first in the lowest byte: whether all eight
// bytes are digits (no byte below '0' or above '9' sets a top bit), and their
// value, by pairs, then fours, then the eight.
bool eight_digits(std::uint64_t bytes) {
  return (((bytes + 0x4646464646464646) | (bytes - 0x3030303030303030)) & 0x8080808080808080) == 0;
}
std::uint64_t value_of_eight_digits(std::uint64_t bytes) {
  constexpr std::uint64_t kLowBytes = 0x000000FF000000FF;
  constexpr std::uint64_t kHundredAndMillion = 0x000F424000000064;  // 100 and 10^6
  constexpr std::uint64_t kOneAndTenThousand = 0x0000271000000001;  // 1 and 10^4
  bytes -= 0x3030303030303030;
  bytes = bytes * 10 + (bytes >> 8);
  return (((bytes & kLowBytes) * kHundredAndMillion) +
          (((bytes >> 16) & kLowBytes) * kOneAndTenThousand)) >>
         32;
}
#endif

// The ASCII digits from p on, appended to w (wrapping past 19 digits).
const char* accumulate_digits(const char* p, const char* end, std::uint64_t& w) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  for (std::uint64_t bytes = 0; end - p >= 8; p += 8) {
    std::memcpy(&bytes, p, sizeof bytes);
    if (!eight_digits(bytes)) {
      break;
    }
    w = w * 100'000'000 + value_of_eight_digits(bytes);
  }
#endif
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) {
      break;
    }
    w = w * 10 + digit;
  }
  return p;
}

// The powers of five that a uint64_t holds: 5^0 to 5^27.
constexpr int kCheckedPowerOfTen = 27;
struct PowersOfFive {
  std::uint64_t value[kCheckedPowerOfTen + 1];
};
constexpr PowersOfFive powers_of_five() {
  PowersOfFive powers{};
  std::uint64_t power = 1;
  for (int k = 0; k <= kCheckedPowerOfTen; ++k, power *= 5) {
    powers.value[k] = power;
  }
  return powers;
}
constexpr PowersOfFive kPowersOfFive = powers_of_five();

// Where w / 10^k lies against c = m 2^e, a positive normal double: inside c's
// rounding interval (0), below it (-1) or above it (+1), compared exactly as
// w 2^(1 - e - k) against (2m -+ 1) 5^k, all below 2^128. Ties, the lower
// edge of a binade and shifts too wide are left undecided (kUndecided).
constexpr int kUndecided = 2;
int side_of_quotient(double c, std::uint64_t w, int k) {
  namespace b64 = binary64;
  const int e = b64::biased_exponent(c) - b64::kExponentBias - b64::kMantissaBits;
  const std::uint64_t m = (b64::bits_of(c) & b64::kMantissaMask) | b64::kHiddenBit;
  const int shift = 1 - e - k;
  // w < 2^(64 - clz(w)), so w 2^shift stays below 2^128; (2m + 1) 5^27 < 2^117.
  if (m == b64::kHiddenBit || shift < 0 || shift > 64 + count_leading_zeros(w)) {
    return kUndecided;
  }
  const Wide x = static_cast<Wide>(w) << shift;
  const Wide five = kPowersOfFive.value[k];
  const Wide low = (2 * static_cast<Wide>(m) - 1) * five;
  const Wide high = (2 * static_cast<Wide>(m) + 1) * five;
  if (x <= low) {
    return x == low ? kUndecided : -1;
  }
  if (x >= high) {
    return x == high ? kUndecided : 1;
  }
  return 0;
}

// w / 10^k rounded to nearest, for 0 < w < 2^64 and 1 <= k <= 27: the
// quotient of the rounded w (by 10^22 first beyond it), or its neighbour on
// the side that the check names, checked exactly. False where neither is
// shown to be it.
bool divide_checked(std::uint64_t w, int k, double& magnitude) {
  const double rounded = static_cast<double>(w);
  const double c = k <= kExactPowerOfTen ? rounded / kPowersOfTen[k]
                                         : rounded / kPowersOfTen[kExactPowerOfTen] /
                                               kPowersOfTen[k - kExactPowerOfTen];
  const int side = side_of_quotient(c, w, k);
  if (side == 0) {
    magnitude = c;
    return true;
  }
  if (side == kUndecided) {
    return false;
  }
  // Positive doubles order as their bits: the neighbour is one unit away.
  const std::uint64_t bits = binary64::bits_of(c);
  const double neighbour = binary64::from_bits(side > 0 ? bits + 1 : bits - 1);
  if (side_of_quotient(neighbour, w, k) == 0) {
    magnitude = neighbour;
    return true;
  }
  return false;
}

// A plain ASCII field's number in one pass: the scan accumulates the
// significand as it goes, and the common numbers are one operation on it. What
// this pass does not settle (more than 19 significant digits, another
// separator or exponent letter, a value out of range) goes the general way,
// which gives the same double.
NumberRead read_ascii(std::string_view text, wchar_t separator) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin + skip_space(text);
  const bool negative = p != end && *p == '-';
  p += p != end && (*p == '-' || *p == '+') ? 1 : 0;
  const char* const digits_begin = p;
  std::uint64_t w = 0;
  const char* significant_begin = skip_zeros(p, end);
  p = accumulate_digits(significant_begin, end, w);
  std::size_t significant = static_cast<std::size_t>(p - significant_begin);
  std::size_t mantissa_digits = static_cast<std::size_t>(p - digits_begin);
  std::size_t fraction_digits = 0;
  if (p != end && code_of(*p) == code_of(separator)) {
    const char* const fraction_begin = ++p;
    significant_begin = w == 0 ? skip_zeros(p, end) : p;
    p = accumulate_digits(significant_begin, end, w);
    significant += static_cast<std::size_t>(p - significant_begin);
    fraction_digits = static_cast<std::size_t>(p - fraction_begin);
    mantissa_digits += fraction_digits;
  }
  if (mantissa_digits == 0) {
    return {0.0, 0};
  }
  NumberSpans spans;
  spans.consumed = static_cast<std::size_t>(p - begin);
  std::int64_t exponent = 0;
  scan_exponent(text, spans.consumed, spans, exponent);
  if (significant > kAccumulatedDigits) {
    return read_general(text, separator);
  }
  if (w == 0) {
    return {negative ? -0.0 : 0.0, spans.consumed};  // "-0.00" keeps its sign
  }
  const std::int64_t q = exponent - static_cast<std::int64_t>(fraction_digits);
  double magnitude = 0;
  if (w <= kExactIntegerLimit && q >= -kExactPowerOfTen && q <= kExactPowerOfTen) {
    const auto exact = static_cast<double>(w);
    magnitude = q >= 0 ? exact * kPowersOfTen[q] : exact / kPowersOfTen[-q];
    return {negative ? -magnitude : magnitude, spans.consumed};
  }
  if (q < 0 && q >= -kCheckedPowerOfTen && divide_checked(w, static_cast<int>(-q), magnitude)) {
    return {negative ? -magnitude : magnitude, spans.consumed};
  }
#if CUBIC_HAVE_FLOAT_CHARCONV
  // The text itself, where from_chars reads the same grammar.
  const bool plain_letter = spans.exponent_end == 0 || begin[spans.exponent_begin - 1] == 'e' ||
                            begin[spans.exponent_begin - 1] == 'E';
  if (separator == L'.' && plain_letter) {
    const char* const number_end = begin + spans.consumed;
    const std::from_chars_result result =
        std::from_chars(digits_begin, number_end, magnitude, std::chars_format::general);
    if (result.ec == std::errc{} && result.ptr == number_end) {
      return {negative ? -magnitude : magnitude, spans.consumed};
    }
  }
#endif
  return read_general(text, separator);
}

}  // namespace

NumberSpans scan_number(std::wstring_view text, wchar_t separator) {
  std::int64_t exponent = 0;
  return scan(text, separator, exponent);
}

NumberSpans scan_number(std::string_view text, wchar_t separator) {
  std::int64_t exponent = 0;
  return scan(text, separator, exponent);
}

std::size_t leading_space(std::wstring_view text) { return skip_space(text); }

double nearest_double(bool negative, const DecimalDigits& digits) {
  assert(digits.count >= 1 && digits.count <= kMaxSignificantDigits);
  DecimalText text;
  for (int i = 0; i < digits.count; ++i) {
    text.chars[text.length++] = digits.digit[i];
    if (i == 0) {
      text.chars[text.length++] = '.';
    }
  }
  text.exponent = digits.exponent;
  text.chars[text.length++] = 'e';
  const std::to_chars_result written = std::to_chars(
      text.chars.data() + text.length, text.chars.data() + text.chars.size(), text.exponent);
  assert(written.ec == std::errc{});
  text.length = static_cast<std::size_t>(written.ptr - text.chars.data());
  text.chars[text.length] = '\0';
  const double magnitude = convert_magnitude(text);
  return negative && magnitude != 0 ? -magnitude : magnitude;
}

std::int64_t exponent_value(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && is_sign(code_of(text.front()))) {
    text.remove_prefix(1);
  }
  std::int64_t value = 0;
  for (const char digit : text) {
    assert(is_digit(code_of(digit)));
    value = with_exponent_digit(value, code_of(digit));
  }
  return negative ? -value : value;
}

NumberRead read_number(std::wstring_view text, wchar_t separator) { return read(text, separator); }

NumberRead read_number(std::string_view text, wchar_t separator) {
  return read_ascii(text, separator);
}

}  // namespace cubic
