#include "number_text.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include "binary64.hpp"
#include "compiler.hpp"

namespace cubic {
namespace {

using binary64::kExponentBias;
using binary64::kExponentMask;
using binary64::kHiddenBit;
using binary64::kMantissaBits;
using binary64::kMantissaMask;
using binary64::kQuietBit;
using binary64::kSignMask;

// What invalid arithmetic (0/0, inf - inf) yields on x86: sign and quiet bit only.
constexpr std::uint64_t kDefaultNan = kSignMask | kExponentMask | kQuietBit;

// Every value is rounded first to this many significant digits, then from
// those to the printed ones.
constexpr int kFirstRoundingDigits = kMaxSignificantDigits;
// The exponent form starts at 10^digits and below 10^-4.
constexpr int kFixedExponentMin = -4;
constexpr int kMinExponentDigits = 3;

char* append(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

// Precondition: bits encode an infinity or a NaN.
// inf -> 1.#INF, default NaN -> -1.#IND, other quiet NaNs -> 1.#QNAN.
char* write_nonfinite(char* out, std::uint64_t bits) {
  assert((bits & kExponentMask) == kExponentMask);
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

// A value rounded to 17 significant digits, the first of the two roundings,
// with the decimal exponent of its first digit; the leading `written` digits
// are spelled out: 0.1 -> "10000000000000001", 17, -1.
struct FirstRounding {
  char digit[kFirstRoundingDigits];
  int written;
  int exponent;
};

// The 17 digits as an integer: "10000000000000001" -> 10000000000000001.
std::uint64_t digits_value(const FirstRounding& rounded) {
  std::uint64_t value = 0;
  for (const char digit : rounded.digit) {
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  return value;
}

// Whether magnitude lies exactly halfway above the 17 digits D, at
// (10 D + 5) 10^t with t = exponent - 17. A double m 2^q (m odd) is that only
// if q = t and m = (10 D + 5) 5^t, so t < 0, as 10 D + 5 > 2^53 > m:
// 2^-25 = 2.98023223876953125e-8 lies halfway above 2.9802322387695312e-8.
bool is_halfway_above(double magnitude, const FirstRounding& rounded) {
  const int biased = binary64::biased_exponent(magnitude);
  const std::uint64_t significand =
      (binary64::bits_of(magnitude) & kMantissaMask) | (biased != 0 ? kHiddenBit : 0);
  const int zeros = count_trailing_zeros(significand);  // nonzero, as magnitude > 0
  const int power_of_two = (biased != 0 ? biased : 1) - kExponentBias - kMantissaBits + zeros;
  if (power_of_two != rounded.exponent - kFirstRoundingDigits || power_of_two >= 0) {
    return false;
  }
  // m 5^s, at most 10^18 < 2^60 before each step, so that it never overflows.
  const std::uint64_t halfway = 10 * digits_value(rounded) + 5;
  std::uint64_t product = significand >> zeros;
  for (int fives = -power_of_two; fives > 0 && product <= halfway; --fives) {
    product *= 5;
  }
  return product == halfway;
}

// Room for "d.dddddddddddddddde+XXX" with a decimal point of a few bytes.
constexpr std::size_t kScientificTextSize = kFirstRoundingDigits + 16;

#if CUBIC_HAVE_FLOAT_CHARCONV
// Precondition: magnitude finite, positive. 17 digits correctly rounded,
// ties to even: "d.dddddddddddddddde+XX".
const char* write_scientific(char* out, char* end, double magnitude) {
  assert(std::isfinite(magnitude) && magnitude > 0);
  const std::to_chars_result result =
      std::to_chars(out, end, magnitude, std::chars_format::scientific, kFirstRoundingDigits - 1);
  assert(result.ec == std::errc{});
  return result.ptr;
}
#else
// Precondition: magnitude finite, positive. Where the library has no to_chars
// for doubles, printf gives the same digits: glibc and musl round correctly,
// ties to even. Its decimal point is the locale's, which read_scientific skips.
const char* write_scientific(char* out, char* end, double magnitude) {
  assert(std::isfinite(magnitude) && magnitude > 0);
  const int length = std::snprintf(out, static_cast<std::size_t>(end - out), "%.*e",
                                   kFirstRoundingDigits - 1, magnitude);
  assert(length > 0 && length < end - out);
  return out + length;
}
#endif

// "1.2345678901234567e-08", whatever its decimal point -> "12345678901234567", -8:
// the first digit, and the 16 before the "e".
FirstRounding read_scientific(const char* text, const char* end) {
  const char* e = end;
  while (e > text && *--e != 'e') {
  }
  assert(*e == 'e' && e - text >= kFirstRoundingDigits + 1);
  FirstRounding out{};
  out.written = kFirstRoundingDigits;
  out.digit[0] = text[0];
  std::memcpy(out.digit + 1, e - (kFirstRoundingDigits - 1), kFirstRoundingDigits - 1);
  for (const char* c = e + 2; c < end; ++c) {
    out.exponent = out.exponent * 10 + (*c - '0');
  }
  out.exponent = e[1] == '-' ? -out.exponent : out.exponent;
  return out;
}

// Precondition: magnitude finite, positive. The library's conversion, which
// handles every double but takes a few hundred instructions; an exact tie,
// which it rounds to even, goes up instead.
FirstRounding first_rounding_by_library(double magnitude) {
  assert(std::isfinite(magnitude) && magnitude > 0);
  char text[kScientificTextSize];
  FirstRounding out = read_scientific(text, write_scientific(text, text + sizeof text, magnitude));
  if (is_halfway_above(magnitude, out)) {
    // The 17th digit of a tie is 2 or 7 (m 5^s ends in 25 or 75), so no carry.
    char& last = out.digit[kFirstRoundingDigits - 1];
    assert(last == '2' || last == '7');
    ++last;
  }
  return out;
}

// 128-bit integers hold m 10^k exactly.
using Wide = Uint128;

constexpr std::uint64_t kTenTo16 = 10'000'000'000'000'000;
constexpr std::uint64_t kTenTo17 = 10 * kTenTo16;
// The integer path scales by 10^k for k up to this, so that m 10^k < 2^128.
constexpr int kMaxScale = 22;
// It takes the values from 2^-19, where k reaches 22, to 2^52, from where a
// double has no fraction left to shift out.
constexpr int kIntegerPathMinExponent = -19;
constexpr int kIntegerPathEndExponent = kMantissaBits;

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
constexpr int kHighDigits = kFirstRoundingDigits - 9;  // 8

// Precondition: value < 10^17. Spells out its 17 digits, leading zeros
// included, or only the first 8 when `needed` <= 8 (six printed digits and
// the one that rounds them), and says how many it wrote.
int write_seventeen_digits(std::uint64_t value, char* out, int needed) {
  assert(value < kTenTo17);
  write_digits(static_cast<std::uint32_t>(value / kTenTo9), out, kHighDigits);
  if (needed <= kHighDigits) {
    return kHighDigits;
  }
  write_digits(static_cast<std::uint32_t>(value % kTenTo9), out + kHighDigits, 9);
  return kFirstRoundingDigits;
}

// Precondition: the value m 2^e is in [2^-19, 2^52), m with its hidden bit.
// The first rounding by integer arithmetic: with 10^k chosen so that
// m 10^k 2^e has 17 or 18 digits before its point, the 18th digit, or the
// fraction past the 17th, rounds the 17th half up.
FirstRounding first_rounding_by_integers(std::uint64_t mantissa, int binary_exponent, int needed) {
  const int top_bit = binary_exponent + kMantissaBits;
  assert(mantissa >> kMantissaBits == 1 && top_bit >= kIntegerPathMinExponent &&
         top_bit < kIntegerPathEndExponent);
  // The value lies in [10^estimate, 10^(estimate + 2)).
  const int estimate = binary64::floor_log10_pow2(top_bit);
  const int k = kFirstRoundingDigits - 1 - estimate;
  assert(k >= 0 && k <= kMaxScale);
  const Wide scaled = Wide{mantissa} * kPowersOfTen.value[k];
  const int shift = -binary_exponent;  // 1 to 71 over the range
  assert(shift > 0 && shift < 128);
  std::uint64_t whole = static_cast<std::uint64_t>(scaled >> shift);
  FirstRounding out{};
  out.exponent = kFirstRoundingDigits - 1 - k;
  bool round_up = false;
  if (whole >= kTenTo17) {  // 18 digits: the last one rounds
    round_up = whole % 10 >= 5;
    whole /= 10;
    ++out.exponent;
  } else {
    const Wide fraction = scaled & ((Wide{1} << shift) - 1);
    round_up = fraction >= (Wide{1} << (shift - 1));
  }
  if (round_up && ++whole == kTenTo17) {
    whole = kTenTo16;
    ++out.exponent;
  }
  out.written = write_seventeen_digits(whole, out.digit, needed);
  return out;
}

// Precondition: magnitude finite, positive; 1 <= needed <= 17. At least the
// first `needed` digits are written.
FirstRounding first_rounding(double magnitude, int needed) {
  assert(std::isfinite(magnitude) && magnitude > 0 && needed >= 1 &&
         needed <= kFirstRoundingDigits);
  // Most of the numbers that come this way lie here.
  const int biased = binary64::biased_exponent(magnitude);
  const int top_bit = biased - kExponentBias;
  if (top_bit >= kIntegerPathMinExponent && top_bit < kIntegerPathEndExponent) {
    const std::uint64_t mantissa = (binary64::bits_of(magnitude) & kMantissaMask) | kHiddenBit;
    return first_rounding_by_integers(mantissa, top_bit - kMantissaBits, needed);
  }
  return first_rounding_by_library(magnitude);
}

// Precondition: magnitude finite, positive; 1 <= count <= 17.
// Rounds to 17 significant digits, then those half up to count, so a tie at
// the next digit goes away from zero: 1.015625 -> 1.01563, 999999.5 -> 1e+006.
DecimalDigits round_to_digits(double magnitude, int count) {
  assert(std::isfinite(magnitude) && magnitude > 0 && count >= 1 && count <= kFirstRoundingDigits);
  const int needed = std::min(count + 1, kFirstRoundingDigits);
  const FirstRounding first = first_rounding(magnitude, needed);
  assert(first.written >= needed);
  DecimalDigits out{};
  out.count = count;
  std::memcpy(out.digit, first.digit, static_cast<std::size_t>(count));
  out.exponent = first.exponent;
  if (count < kFirstRoundingDigits && first.digit[count] >= '5') {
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

// 10^k as a 64-bit significand, truncated, times a power of two, for every k
// that the direct rounding below scales a double by.
constexpr int kMinPower = -310;
constexpr int kMaxPower = 342;

struct PowerOfTen {
  std::uint64_t significand;  // top bit set
  int binary_exponent;
};

// Built by multiplying and dividing by ten in 125 bits, truncating at each
// step, so that every significand is below the true one by less than 2^-62
// of it.
struct PowerTable {
  PowerOfTen power[kMaxPower - kMinPower + 1];
  constexpr PowerTable() : power() {
    constexpr int kWorkingBits = 125;
    constexpr int kDroppedBits = kWorkingBits - 64;
    constexpr Wide kLow = Wide{1} << (kWorkingBits - 1);
    Wide up = kLow;
    int up_exponent = 1 - kWorkingBits;
    Wide down = kLow;
    int down_exponent = 1 - kWorkingBits;
    for (int k = 0; k <= kMaxPower || -k >= kMinPower; ++k) {
      if (k <= kMaxPower) {
        power[k - kMinPower] = {static_cast<std::uint64_t>(up >> kDroppedBits),
                                up_exponent + kDroppedBits};
      }
      if (-k >= kMinPower) {
        power[-k - kMinPower] = {static_cast<std::uint64_t>(down >> kDroppedBits),
                                 down_exponent + kDroppedBits};
      }
      up *= 5;  // times ten: five and one more in the exponent
      ++up_exponent;
      while (up >= (kLow << 1)) {
        up >>= 1;
        ++up_exponent;
      }
      int shift = 0;  // over ten: the quotient by five of down 2^shift
      while ((down << shift) < 5 * kLow) {
        ++shift;
      }
      down = (down << shift) / 5;
      down_exponent -= shift + 1;
    }
  }
  const PowerOfTen& at(int k) const {
    assert(k >= kMinPower && k <= kMaxPower);
    return power[k - kMinPower];
  }
};
constexpr PowerTable kPowerTable;

// Where the fraction of y = x 10^k starts rounding y up, in units of 2^-64,
// for each digit count N: at N digits the 17 digits first round x half up at
// a unit u = 10^(17 - N) of y's last place, and then those half up, so y goes
// up from y's fraction 1/2 - 1/(2u) on; at 17 digits from 1/2.
struct RoundUpFractions {
  std::uint64_t from[kMaxSignificantDigits + 1];
  constexpr RoundUpFractions() : from() {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    for (int digits = 1; digits <= kMaxSignificantDigits; ++digits) {
      const int places = kMaxSignificantDigits - digits;
      from[digits] = places == 0
                         ? kHalf
                         : kHalf - static_cast<std::uint64_t>(kHalf / kPowersOfTen.value[places]);
    }
  }
};
constexpr RoundUpFractions kRoundUpFractions;

// A value's `digits` significant digits as an integer, value 10^(exponent - digits + 1).
struct RoundedInteger {
  std::uint64_t value;
  int exponent;
  bool certain;  // false where the 64-bit powers leave the rounding in doubt
};

// Precondition: magnitude finite, positive; 1 <= digits <= 17.
// The two roundings at once: with y = magnitude 10^k in [10^(N-1), 10^N),
// from one product of its 53-bit mantissa with a 64-bit power of ten, the
// digits are floor(y), plus one where y's fraction reaches the point above;
// certain unless the fraction lies within the product's error of that point.
RoundedInteger round_by_one_product(double magnitude, int digits) {
  assert(std::isfinite(magnitude) && magnitude > 0 && digits >= 1 &&
         digits <= kMaxSignificantDigits);
  const int biased = binary64::biased_exponent(magnitude);
  std::uint64_t mantissa = binary64::bits_of(magnitude) & kMantissaMask;
  int binary_exponent = 0;  // magnitude = mantissa 2^binary_exponent, mantissa in [2^52, 2^53)
  if (biased != 0) {
    mantissa |= kHiddenBit;
    binary_exponent = biased - kExponentBias - kMantissaBits;
  } else {
    const int shift = count_leading_zeros(mantissa) - (63 - kMantissaBits);
    mantissa <<= shift;
    binary_exponent = 1 - kExponentBias - kMantissaBits - shift;
  }
  // magnitude lies in [10^exponent, 10^(exponent + 2)).
  int exponent = binary64::floor_log10_pow2(binary_exponent + kMantissaBits);
  const std::uint64_t end = static_cast<std::uint64_t>(kPowersOfTen.value[digits]);
  Wide product = 0;
  int shift = 0;  // y = product 2^-shift
  std::uint64_t whole = 0;
  for (;;) {
    const PowerOfTen& power = kPowerTable.at(digits - 1 - exponent);
    product = Wide{mantissa} * power.significand;
    shift = -(binary_exponent + power.binary_exponent);
    assert(shift > 64 - 10 && shift < 128);
    whole = static_cast<std::uint64_t>(product >> shift);
    if (whole < end) {
      break;
    }
    ++exponent;  // once at most
  }
  const auto fraction = static_cast<std::uint64_t>((product << (128 - shift)) >> 64);
  const std::uint64_t from = kRoundUpFractions.from[digits];
  // The powers' error, below 2^-62 of y, and a unit each for the truncated
  // fraction and threshold.
  const std::uint64_t margin = 8 * (whole + 1) + 8;
  const std::uint64_t distance = fraction >= from ? fraction - from : from - fraction;
  RoundedInteger out{whole + (fraction >= from ? 1 : 0), exponent, distance >= margin};
  if (out.value == end) {  // 999999.7 -> 1000000 -> 100000, one place up
    out.value /= 10;
    ++out.exponent;
  }
  return out;
}

// Writes the last `count` digits of value (value < 10^count, count <= 17).
void write_long_digits(std::uint64_t value, char* out, int count) {
  constexpr std::uint64_t kTenTo8 = 100'000'000;
  if (count <= 9) {
    write_digits(static_cast<std::uint32_t>(value), out, count);
    return;
  }
  write_digits(static_cast<std::uint32_t>(value / kTenTo8), out, count - 8);
  write_digits(static_cast<std::uint32_t>(value % kTenTo8), out + count - 8, 8);
}

// Room for every layout of up to 17 digits, and for the fixed-size copies
// that lay them out: a digit copy reads and writes 17 bytes whatever the count.
constexpr std::size_t kLayoutDigits = 2 * std::size_t{kMaxSignificantDigits};
constexpr std::size_t kLayoutText = 64;
constexpr int kMaxShortExponent = 999;

void put_digits(char* out, const char* digit) { std::memcpy(out, digit, kMaxSignificantDigits); }

// Fixed form for 10^-4 <= |x| < 10^digits: with six digits 1.23457e5 ->
// 123457 and 1.23457e-4 -> 0.000123457, but 1e6 -> 1e+006.
bool use_fixed(int exponent, int digits) {
  return exponent >= kFixedExponentMin && exponent < digits;
}

// Lays out d0.d1d2... 10^exponent, its `significant` digits without the zeros
// after the last nonzero one, at text (kLayoutText bytes) as printed with
// `digits` digits: 123.457, 0.0015, 100000, 1.5e+006, 4.94066e-324, 1e+631.
// `digit` holds kLayoutDigits bytes. Returns the length.
std::size_t lay_out(char* text, const char* digit, int significant, int exponent, int digits) {
  char* out = text;
  if (use_fixed(exponent, digits)) {
    if (exponent < 0) {  // 0.000ddd
      *out++ = '0';
      *out++ = '.';
      for (int i = -1; i > exponent; --i) {
        *out++ = '0';
      }
      put_digits(out, digit);
      return static_cast<std::size_t>(out - text + significant);
    }
    const int integer_digits = exponent + 1;  // ddd.ddd, or ddd000
    put_digits(out, digit);
    if (significant <= integer_digits) {
      std::memset(out + significant, '0', kMaxSignificantDigits);
      return static_cast<std::size_t>(integer_digits);
    }
    out += integer_digits;
    *out++ = '.';
    put_digits(out, digit + integer_digits);
    return static_cast<std::size_t>(out - text + significant - integer_digits);
  }
  *out++ = digit[0];  // d.ddde+XXX
  if (significant > 1) {
    *out++ = '.';
    put_digits(out, digit + 1);
    out += significant - 1;
  }
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude <= kMaxShortExponent) {
    out[0] = static_cast<char>('0' + magnitude / 100);
    write_digits(static_cast<std::uint32_t>(magnitude % 100), out + 1, 2);
    return static_cast<std::size_t>(out + kMinExponentDigits - text);
  }
  return static_cast<std::size_t>(std::to_chars(out, text + kLayoutText, magnitude).ptr - text);
}

// The two roundings at once where the product is certain; otherwise the 17
// digits first and those to `digits`.
char* write_positive(char* out, double magnitude, int digits) {
  const RoundedInteger rounded = round_by_one_product(magnitude, digits);
  if (!rounded.certain) {
    return write_decimal_digits(out, round_to_digits(magnitude, digits), digits);
  }
  char digit[kLayoutDigits] = {};
  if (digits == kDefaultDigits) {  // the usual count, unrolled
    write_digits(static_cast<std::uint32_t>(rounded.value), digit, kDefaultDigits);
  } else {
    write_long_digits(rounded.value, digit, digits);
  }
  int significant = digits;
  while (digit[significant - 1] == '0') {  // 1.50000 -> 1.5; the first digit is not 0
    --significant;
  }
  char text[kLayoutText] = {};
  const std::size_t length = lay_out(text, digit, significant, rounded.exponent, digits);
  assert(length <= kMaxNumberText - 1);
  // One copy of the whole room, which the caller provides.
  std::memcpy(out, text, kMaxNumberText - 1);
  return out + length;
}

}  // namespace

namespace {

// Special values first: an infinity or NaN by its bits, then the sign and
// zero; write_digits writes the positive magnitude's digits.
template <typename WriteDigits>
char* write_number_with(char* out, double value, WriteDigits&& write_digits) {
  const std::uint64_t bits = binary64::bits_of(value);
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
  return write_digits(out, magnitude);
}

}  // namespace

char* write_number_text(char* out, double value, int digits) {
  return write_number_with(out, value, [digits](char* at, double magnitude) {
    return write_positive(at, magnitude, digits);
  });
}

char* write_number_text_seventeen_first(char* out, double value, int digits) {
  return write_number_with(out, value, [digits](char* at, double magnitude) {
    return write_decimal_digits(at, round_to_digits(magnitude, digits), digits);
  });
}

char* write_decimal_digits(char* out, const DecimalDigits& rounded, int digits) {
  assert(rounded.count == digits && digits >= 1 && digits <= kMaxSignificantDigits &&
         rounded.digit[0] >= '1' && rounded.digit[0] <= '9');
  int significant = digits;
  while (rounded.digit[significant - 1] == '0') {
    --significant;
  }
  char digit[kLayoutDigits] = {};
  std::memcpy(digit, rounded.digit, static_cast<std::size_t>(significant));
  char text[kLayoutText];
  const std::size_t length = lay_out(text, digit, significant, rounded.exponent, digits);
  std::memcpy(out, text, length);
  return out + length;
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
