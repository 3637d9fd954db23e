#include "reader.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cwctype>
#include <limits>
#include <system_error>

namespace cubic {
namespace {

// Correct rounding of a decimal depends on its first 768 significant digits
// and on whether any digit after them is nonzero; beyond kKeptDigits the
// rest is folded into one nonzero "sticky" digit.
constexpr std::size_t kKeptDigits = 800;
// Exponent digits accumulate up to this bound, far beyond the length of any
// text, so that leading zeros can still be compensated ("0.000001e6").
constexpr std::int64_t kExponentSaturation = 1'000'000'000'000'000;
// Far outside the range of doubles (1e-324 to 1e308) yet short to write.
constexpr std::int64_t kDecimalExponentLimit = 100000;

bool is_space(wchar_t c) {
  if (c < 0x100) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0;
  }
  return std::iswspace(static_cast<std::wint_t>(c)) != 0;
}

bool is_digit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool is_exponent_letter(wchar_t c) { return c == L'e' || c == L'E' || c == L'd' || c == L'D'; }

std::size_t skip_digits(std::wstring_view text, std::size_t i) {
  while (i < text.size() && is_digit(text[i])) {
    ++i;
  }
  return i;
}

// Where the parts of a recognised number lie in the text.
struct NumberSpans {
  bool negative = false;
  std::wstring_view integer_digits;
  std::wstring_view fraction_digits;
  std::int64_t exponent = 0;  // saturated at +-kExponentSaturation
  std::size_t end = 0;        // 0 when there is no number
};

// "e-12" at i -> -12, end past it; "e", "e+" or "ex" -> not an exponent.
bool scan_exponent(std::wstring_view text, std::size_t i, NumberSpans& spans) {
  if (i >= text.size() || !is_exponent_letter(text[i])) {
    return false;
  }
  ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
    negative = text[i] == L'-';
    ++i;
  }
  if (i >= text.size() || !is_digit(text[i])) {
    return false;
  }
  std::int64_t exponent = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    if (exponent < kExponentSaturation) {
      exponent = exponent * 10 + (text[i] - L'0');
    }
  }
  exponent = exponent < kExponentSaturation ? exponent : kExponentSaturation;
  spans.exponent = negative ? -exponent : exponent;
  spans.end = i;
  return true;
}

NumberSpans scan_number(std::wstring_view text, wchar_t separator) {
  NumberSpans spans;
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) {
    ++i;
  }
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
    spans.negative = text[i] == L'-';
    ++i;
  }
  const std::size_t integer_end = skip_digits(text, i);
  spans.integer_digits = text.substr(i, integer_end - i);
  i = integer_end;
  if (i < text.size() && text[i] == separator) {
    const std::size_t fraction_end = skip_digits(text, i + 1);
    spans.fraction_digits = text.substr(i + 1, fraction_end - i - 1);
    i = fraction_end;
  }
  if (spans.integer_digits.empty() && spans.fraction_digits.empty()) {
    return NumberSpans{};
  }
  spans.end = i;
  scan_exponent(text, i, spans);
  return spans;
}

// Digits, point, sticky digit, "e", sign and the digits of an exponent
// within +-kDecimalExponentLimit.
constexpr std::size_t kDecimalTextSize = kKeptDigits + 16;
static_assert(kDecimalExponentLimit < 1'000'000 &&
                  kKeptDigits + 1 + 1 + 1 + 1 + 6 <= kDecimalTextSize,
              "room for the digits and a clamped exponent");

// The significant digits of a number as "d.ddd...e<exponent>", for from_chars.
struct DecimalText {
  std::array<char, kDecimalTextSize> chars;  // written before it is read
  std::size_t length = 0;
  std::int64_t exponent = 0;  // of the first significant digit
};

// Drops leading zeros and keeps up to kKeptDigits digits: "0012.50e1" ->
// "1.250e2". Returns false when every digit is zero.
bool normalise(const NumberSpans& spans, DecimalText& out) {
  // The first significant digit stands for 10^(point - 1).
  std::int64_t point = static_cast<std::int64_t>(spans.integer_digits.size());
  std::size_t kept = 0;
  bool sticky = false;
  for (const std::wstring_view digits : {spans.integer_digits, spans.fraction_digits}) {
    for (const wchar_t digit : digits) {
      if (kept == 0 && digit == L'0') {
        --point;
      } else if (kept == kKeptDigits) {
        sticky = sticky || digit != L'0';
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
  const std::int64_t exponent = point - 1 + spans.exponent;
  out.exponent = std::clamp(exponent, -kDecimalExponentLimit, kDecimalExponentLimit);
  out.chars[out.length++] = 'e';
  char* const end = out.chars.data() + out.chars.size();
  const std::to_chars_result written =
      std::to_chars(out.chars.data() + out.length, end, out.exponent);
  assert(written.ec == std::errc{});
  out.length = static_cast<std::size_t>(written.ptr - out.chars.data());
  return true;
}

// Precondition: text holds at least one nonzero digit.
double convert_magnitude(const DecimalText& text) {
  double value = 0;
  const std::from_chars_result result = std::from_chars(
      text.chars.data(), text.chars.data() + text.length, value, std::chars_format::scientific);
  assert(result.ptr == text.chars.data() + text.length);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range leaves value untouched: saturate to inf, or flush to +0.
    return text.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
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
bool read_short_decimal(const NumberSpans& spans, double& magnitude) {
  std::uint64_t w = 0;
  int significant = 0;
  for (const std::wstring_view digits : {spans.integer_digits, spans.fraction_digits}) {
    for (const wchar_t digit : digits) {
      if (w == 0 && digit == L'0') {
        continue;  // a leading zero
      }
      if (++significant > kExactIntegerDigits) {
        return false;
      }
      w = w * 10 + static_cast<std::uint64_t>(digit - L'0');
    }
  }
  const std::int64_t q = spans.exponent - static_cast<std::int64_t>(spans.fraction_digits.size());
  if (w == 0 || q < -kExactPowerOfTen || q > kExactPowerOfTen) {
    return false;
  }
  const auto exact = static_cast<double>(w);
  magnitude = q >= 0 ? exact * kPowersOfTen[q] : exact / kPowersOfTen[-q];
  return true;
}

}  // namespace

NumberRead read_number(std::wstring_view text, wchar_t separator) {
  const NumberSpans spans = scan_number(text, separator);
  if (spans.end == 0) {
    return {0.0, 0};
  }
  double magnitude = 0;
  if (read_short_decimal(spans, magnitude)) {
    return {spans.negative ? -magnitude : magnitude, spans.end};
  }
  DecimalText decimal;
  if (!normalise(spans, decimal)) {
    return {spans.negative ? -0.0 : 0.0, spans.end};  // "-0.00" keeps its sign
  }
  magnitude = convert_magnitude(decimal);
  // An underflow to zero drops the sign: -1e-400 reads as +0.
  const double value = spans.negative && magnitude != 0 ? -magnitude : magnitude;
  return {value, spans.end};
}

}  // namespace cubic
