// Writes COUNT seeded lines of coefficients for tests/against_release, one
// equation a line, of every kind a script or a careless user passes: typical
// numbers, raw bit patterns, extreme and out-of-range scales, degenerate
// equations, 17-digit ties, texts that --strict rejects, invisible characters,
// and lines with too few or too many fields.
// Usage: against_release_lines COUNT [SEED] > lines
// The same COUNT and SEED give the same bytes on every platform: only the
// generator's raw 64-bit output is used, never a distribution of the library.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

std::mt19937_64 random_bits;

// A whole number in [0, n); the modulo bias is below 2^-50 for the n used here.
std::uint64_t below(std::uint64_t n) { return random_bits() % n; }

// A double in [low, high): 53 random bits scaled.
double uniform(double low, double high) {
  const double unit = static_cast<double>(random_bits() >> 11) * 0x1p-53;
  return low + unit * (high - low);
}

template <std::size_t N>
const char* pick(const char* const (&texts)[N]) {
  return texts[below(N)];
}

// printf's %.*g and %.*f with the library's shortest-free conversion, which is
// exact and several times faster: (3.25, general, 2) -> "3.2".
std::string format(double value, std::chars_format style, int precision) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, style, precision).ptr;
  return std::string(text, end);
}

// A mantissa text and a decimal exponent: (1.5, 7) -> "1.5e7" or "1.5d7".
std::string with_exponent(double mantissa, int precision, char letter, int exponent) {
  return format(mantissa, std::chars_format::general, precision) + letter +
         std::to_string(exponent);
}

// Any finite double by its bits: every exponent, subnormals and both zeros.
std::string bit_pattern() {
  constexpr std::uint64_t kExponentField = 0x7FFULL << 52;
  std::uint64_t bits = random_bits();
  while ((bits & kExponentField) == kExponentField) bits = random_bits();
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return format(value, std::chars_format::general, 17);
}

// A double whose exact decimal expansion has 18 significant digits ending in 5,
// n * 2^-m with n odd, written as n * 5^m / 10^m when that has 18 digits:
// 5712751181578035 * 2^-2 -> 1428187795394508.75.
std::string tie() {
  const unsigned scale = 2 + static_cast<unsigned>(below(24));  // m in [2, 25]
  std::uint64_t five_power = 1;
  for (unsigned i = 0; i < scale; ++i) five_power *= 5;
  constexpr std::uint64_t kLow = 100000000000000000ULL;  // 10^17
  constexpr std::uint64_t kMaxExact = (1ULL << 53) - 1;
  const std::uint64_t low = (kLow + five_power - 1) / five_power;
  const std::uint64_t high = std::min((10 * kLow - 1) / five_power, kMaxExact);
  const std::uint64_t odd = (low + below(high - low + 1)) | 1;
  std::string digits = std::to_string(odd * five_power);
  if (digits.size() != 18) return "1.78919219970703125";  // the rounding of | 1 went past
  while (digits.size() <= scale) digits.insert(0, "0");
  digits.insert(digits.size() - scale, ".");
  return below(2) ? digits : "-" + digits;
}

// More digits than a double holds, so that a decimal is not a double.
std::string long_decimal() {
  std::string text = below(2) ? "-" : "";
  text += std::to_string(below(1000));
  text += '.';
  const auto length = 18 + below(20);
  for (std::uint64_t i = 0; i < length; ++i) text += static_cast<char>('0' + below(10));
  return text;
}

// Numbers as scripts pass them, nearly all of a magnitude in [2^-50, 2^50], the
// range where no intermediate of the formula can overflow or underflow.
std::string typical() {
  switch (below(6)) {
    case 0:
      return std::to_string(static_cast<int>(below(41)) - 20);
    case 1:
      return format(uniform(-100, 100), std::chars_format::fixed, 3);
    case 2: {
      const char letter = below(4) ? 'e' : 'd';
      const double value = uniform(-100, 100);
      const std::uint64_t spread = below(8) ? 12 : 30;
      const int exponent = static_cast<int>(below(2 * spread + 1)) - static_cast<int>(spread);
      return with_exponent(value, 6, letter, exponent);
    }
    case 3:
      return format(uniform(-10, 10), std::chars_format::general, 17);
    case 4: {
      const double value = uniform(-1, 1);
      const double scale = static_cast<double>(1ULL << below(below(8) ? 49 : 60));
      return format(value * scale, std::chars_format::general, 17);
    }
    default:
      return long_decimal();
  }
}

// Beyond the plain evaluation's range, near and past the ends of the doubles.
std::string extreme() {
  static const char* const kEdges[] = {"1e300",
                                       "-1e300",
                                       "1e-300",
                                       "-1e-300",
                                       "1e400",
                                       "-1e400",
                                       "1e-400",
                                       "5e-324",
                                       "-5e-324",
                                       "2.5e-324",
                                       "1e-310",
                                       "2.2250738585072014e-308",
                                       "1.7976931348623157e308",
                                       "-1.7976931348623157e308",
                                       "1.8e308",
                                       "1e154",
                                       "1e-154",
                                       "1e999",
                                       "-1e-999"};
  if (below(3) == 0) return pick(kEdges);
  const double value = uniform(-10, 10);
  return with_exponent(value, 4, 'e', static_cast<int>(below(681)) - 340);
}

std::string degenerate_zero() {
  static const char* const kZeros[] = {"0", "-0", "0.0", "-0.000", "0e5", "+0", "-0e-7"};
  return pick(kZeros);
}

std::string infinity() {
  static const char* const kInfinities[] = {"1e400", "-1e400", "1e999", "-2e308"};
  return pick(kInfinities);
}

// Texts that are not numbers as a whole; without --strict each reads as its prefix.
std::string reject() {
  static const char* const kRejects[] = {
      "abc", "x",     "inf",  "nan", "-inf", "2x",    "1e",    "1e+",      "+",      "-",
      ".",   "1.2.3", "0x1A", "1,5", "e5",   "--1",   "1+5",   "3d",       "1.5e2.", "12abc",
      "٣",   "１",    "1e-",  "+-2", ".e1",  "1_000", "0b101", "Infinity", "NaN",    "1e5x"};
  return pick(kRejects);
}

// Controls and format characters, inside or around a number.
std::string invisible() {
  static const char* const kMarks[] = {"\xe2\x80\x8b", "\xef\xbb\xbf", "\xe2\x80\xae",
                                       "\xe2\x81\xa6", "\xe2\x80\xa8", "\x01",
                                       "\x1b[31m",     "\xc2\xad",     "\x7f"};
  const std::string number = std::to_string(below(10));
  const std::string mark = pick(kMarks);
  switch (below(3)) {
    case 0:
      return mark + number;
    case 1:
      return number + mark;
    default:
      return number + mark + number;
  }
}

std::string field_of_kind(unsigned kind) {
  switch (kind) {
    case 0:
      return typical();
    case 1:
      return bit_pattern();
    case 2:
      return below(2) ? extreme() : typical();
    case 3:
      return below(2) ? tie() : typical();
    default:
      return typical();
  }
}

const char* gap() {
  static const char* const kGaps[] = {" ", " ", " ", " ", " ", " ", "  ", "\t", " \t "};
  return pick(kGaps);
}

// Four fields of one kind: 0 typical, 1 bit patterns, 2 extreme, 3 ties.
std::string equation(unsigned kind) {
  std::string line;
  for (int i = 0; i < 4; ++i) {
    if (i) line += gap();
    line += field_of_kind(kind);
  }
  return line;
}

// a = 0, all zero, or an infinity among typical numbers.
std::string degenerate() {
  std::string fields[4] = {typical(), typical(), typical(), typical()};
  switch (below(4)) {
    case 0:
      fields[0] = degenerate_zero();
      break;
    case 1:
      for (auto& field : fields) field = degenerate_zero();
      break;
    case 2: {
      fields[0] = degenerate_zero();
      const auto position = 1 + below(3);
      fields[position] = infinity();
      break;
    }
    default: {
      const auto position = below(4);
      fields[position] = infinity();
      break;
    }
  }
  return fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3];
}

// One field replaced by a reject or an invisible character.
std::string rejected(bool invisible_mark) {
  std::string fields[4] = {typical(), typical(), typical(), typical()};
  const auto position = below(4);
  fields[position] = invisible_mark ? invisible() : reject();
  return fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3];
}

// 0 to 3 fields, blank lines, or 5 and 6 fields (the extra ones are ignored).
std::string wrong_count() {
  static const std::uint64_t kCounts[] = {0, 1, 2, 3, 3, 5, 6};
  const auto count = kCounts[below(7)];
  std::string line = count == 0 && below(2) ? " \t " : "";
  for (std::uint64_t i = 0; i < count; ++i) line += (i ? " " : "") + typical();
  return line;
}

// Leading and trailing white space, sometimes.
std::string padded(std::string line) {
  if (below(20) == 0) line = " " + line;
  if (below(20) == 0) line += below(2) ? " " : "\t";
  return line;
}

std::string line_of_corpus() {
  const auto roll = below(100);
  if (roll < 50) return padded(equation(0));
  if (roll < 58) return padded(equation(1));
  if (roll < 68) return padded(equation(2));
  if (roll < 74) return padded(equation(3));
  if (roll < 83) return padded(degenerate());
  if (roll < 91) return rejected(false);
  if (roll < 94) return rejected(true);
  return wrong_count();
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
  random_bits.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261222);
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  for (long line = 0; line < count; ++line) {
    const std::string text = line_of_corpus() + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
