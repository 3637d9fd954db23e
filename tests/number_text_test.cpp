#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "number_text.hpp"
#include "support/bits.hpp"
#include "support/number_oracle.hpp"

namespace cubic {
namespace {

using test::from_bits;

struct TextCase {
  double value;
  const char* text;
};

void expect_texts(const std::vector<TextCase>& cases, int digits = kDefaultDigits) {
  for (const TextCase& row : cases) {
    EXPECT_EQ(row.text, number_text(row.value, digits))
        << "value " << std::hexfloat << row.value << " (0x" << std::hex << test::bits_of(row.value)
        << ")";
  }
}

TEST(NumberText, FixedForm) {
  expect_texts({
      {1, "1"},
      {-6, "-6"},
      {0.5, "0.5"},
      {1.0 / 3, "0.333333"},
      {2.0 / 3, "0.666667"},
      {std::sqrt(3.0) / 2, "0.866025"},
      {123456, "123456"},
      {999999, "999999"},
      {-123.456789, "-123.457"},
      {0.0001, "0.0001"},
      {0.000123456789, "0.000123457"},
      {1e5, "100000"},
  });
}

TEST(NumberText, ExponentForm) {
  expect_texts({
      {1e6, "1e+006"},
      {1234565, "1.23457e+006"},
      {0.00001, "1e-005"},
      {0.000099999, "9.9999e-005"},
      {-1.5e-7, "-1.5e-007"},
      {std::ldexp(1.0, -52), "2.22045e-016"},
      {1e100, "1e+100"},
      {from_bits(0x2B2BFF36583A53B9), "1e-100"},  // rounds up to a power of ten
      {DBL_MAX, "1.79769e+308"},
      {DBL_MIN, "2.22507e-308"},
      {from_bits(1), "4.94066e-324"},  // smallest subnormal
      {-from_bits(0x000FFFFFFFFFFFFF), "-2.22507e-308"},
  });
}

TEST(NumberText, TiesRoundAwayFromZero) {
  // Exact binary fractions with a 5 in the seventh significant digit.
  expect_texts({
      {1.015625, "1.01563"},
      {-1.015625, "-1.01563"},
      {0.001953125, "0.00195313"},
      {-0.001953125, "-0.00195313"},
      {123456.5, "123457"},
      {1234565, "1.23457e+006"},
  });
}

TEST(NumberText, SeventeenDigitsFirst) {
  // Just below a seventh-digit tie, but equal to it at 17 digits: the second
  // rounding then sees a tie and goes up.
  expect_texts({
      {from_bits(0x3FF00044284DFCE3), "1.00007"},     // 1.00006499999999998...
      {from_bits(0x3F50625331556288), "0.00100001"},  // 0.00100000499999999999...
      // Below the tie at 17 digits too: stays down.
      {from_bits(0x3FF3C0C73ABC946F), "1.23456"},  // 1.2345649999999997
  });
}

// An exact tie at the 18th digit rounds the 17th up. The 17th digit of such
// a tie is 2 or 7, and only on the 2 does this differ from ties to even.
TEST(NumberText, SeventeenDigitTiesRoundHalfUp) {
  expect_texts(
      {
          {from_bits(0x3FFCA08800000000), "1.7891921997070313"},  // 1.78919219970703125
          {from_bits(0x4304A79D6E7CEB29), "726724267449701.13"},  // 726724267449701.125
          {from_bits(0x430C6BF526340002), "1000000000000000.3"},  // 1000000000000000.25
          {from_bits(0x40618AFE40000000), "140.34353637695313"},  // 140.343536376953125
          {-from_bits(0x40618AFE40000000), "-140.34353637695313"},
          // 9.00000762939453125: 18 digits before the point once scaled.
          {from_bits(0x4022000100000000), "9.0000076293945313"},
          // Below 2^-19, where the library's digits are used: 2^-25, 9 * 2^-24.
          {from_bits(0x3E60000000000000), "2.9802322387695313e-008"},
          {-from_bits(0x3E60000000000000), "-2.9802322387695313e-008"},
          {from_bits(0x3EA2000000000000), "5.3644180297851563e-007"},
          // A 7 goes up under either rule: 9.00002288818359375, 3 * 2^-25.
          {from_bits(0x4022000300000000), "9.0000228881835938"},
          {from_bits(0x3E78000000000000), "8.9406967163085938e-008"},
      },
      kMaxSignificantDigits);
}

TEST(NumberText, CarryIntoTheNextDecade) {
  expect_texts({
      {from_bits(0x4023FFFF583A53B9), "10"},       // 9.9999950000000002
      {from_bits(0x4023FFFF583A53B8), "9.99999"},  // 9.9999949999999984
      {999999.5, "1e+006"},                        // carry into the exponent form
      {from_bits(0x412E847EFFFFFFFF), "999999"},   // just below 999999.5
      {from_bits(0x3F1A36E20F35445E), "0.0001"},   // 9.999995e-5: into the fixed form
      {from_bits(0x3F1A36E20F35445D), "9.99999e-005"},
      {99999.95, "99999.9"},  // stored below the tie
  });
  // The nearest doubles to 1e-14 and 1e98 lie below them, 9.9999999999999999882e-15
  // and 9.9999999999999999769e+97, and round up to them at 17 digits.
  expect_texts(
      {{from_bits(0x3D06849B86A12B9B), "1e-014"}, {from_bits(0x5447688BB5394C25), "1e+098"}},
      kMaxSignificantDigits);
}

// Exact bit patterns on both sides of where the text changes, at the digit
// counts where they do: ties of the two roundings beyond the range of the
// integers, carries into the next decade and into the other form, the
// switches at 10^-5 and 10^N, subnormals and the largest double. The sign
// only adds a "-".
TEST(NumberText, TiesCarriesAndSwitchesByBitPattern) {
  struct Case {
    std::uint64_t bits;
    int digits;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0x166E3D6D5271E6BF, 6, "1.23457e-200"},  // 1.2345649999999999...e-200, 1.234565 at 17
      {0x166E3D6D5271E6BE, 6, "1.23456e-200"},  // 1.2345649999999998e-200
      {0x7E3D7EE436465F8D, 6, "1.23457e+300"},  // 1.234565e+300 at 17
      {0x2B617F7CBC1014D3, 6, "1e-099"},        // 9.9999950000000008e-100
      {0x2B617F7CBC1014D2, 6, "9.99999e-100"},  // 9.9999949999999987e-100
      {0x0000B8156C60C8C8, 6, "1e-309"},        // 9.9999950000000017e-310, subnormal
      {0x0000B8156C60C8C7, 6, "9.99999e-310"},  // 9.9999949999999523e-310
      {0x000016B9F157365A, 6, "1.23457e-310"},  // 1.2345650000000003e-310
      {0x000016B9F1573659, 6, "1.23456e-310"},  // 1.2345649999999509e-310
      {0x408F3C0000000000, 3, "1e+003"},        // 999.5
      {0x408F3BFFFFFFFFFF, 3, "999"},           // 999.49999999999989
      {0x4023000000000000, 1, "1e+001"},        // 9.5
      {0x4022FFFFFFFFFFFF, 1, "9"},             // 9.4999999999999982
      {0x3F18E757928E0C9E, 1, "0.0001"},        // 0.000095: up into the fixed form
      {0x3F18E755DAC00F00, 1, "9e-005"},        // 0.0000949999
      {0x3F164840E1719F80, 1, "9e-005"},        // 8.5e-5
      {0x3F0A36E2EB1C432C, 1, "5e-005"},        // 4.9999999999999996e-5
      {0x3F1A36E2EB1C432C, 17, "9.9999999999999991e-005"},
      {0x3F1A36E2EB1C432D, 17, "0.0001"},
      {0x4376345785D89FFF, 17, "99999999999999984"},  // the last integer below 10^17
      {0x4376345785D8A000, 17, "1e+017"},
      {0x4341C37937E08000, 17, "10000000000000000"},
      {0x4341C37937E07FFF, 16, "9999999999999998"},
      {0x416312CF60000000, 6, "1e+007"},  // 9999995
      {0x44B52D02C7E14AF6, 6, "1e+023"},  // 9.99999999999999916e+22
      {0x44B52D02C7E14AF6, 17, "9.9999999999999992e+022"},
      {0x0000000000000001, 1, "5e-324"},
      {0x0000000000000001, 17, "4.9406564584124654e-324"},
      {0x0000000000000002, 3, "9.88e-324"},
      {0x00000000000013C4, 2, "2.5e-320"},
      {0x000FFFFFFFFFFFFF, 17, "2.2250738585072009e-308"},  // the largest subnormal
      {0x0010000000000000, 17, "2.2250738585072014e-308"},
      {0x7FEFFFFFFFFFFFFF, 1, "2e+308"},
      {0x7FEFFFFFFFFFFFFF, 16, "1.797693134862316e+308"},
      {0x0000000000000000, 17, "0"},
  };
  for (const Case& row : cases) {
    const double value = from_bits(row.bits);
    EXPECT_EQ(row.text, number_text(value, row.digits)) << std::hex << row.bits;
    EXPECT_EQ(std::string("-") + row.text, number_text(-value, row.digits)) << std::hex << row.bits;
    EXPECT_EQ(test::reference_text(value, row.digits), row.text) << std::hex << row.bits;
  }
}

TEST(NumberText, Zeros) {
  expect_texts({
      {0.0, "0"},
      {-0.0, "-0"},
  });
}

TEST(NumberText, SpecialValuesByBitPattern) {
  const std::vector<std::pair<std::uint64_t, const char*>> cases = {
      {0x7FF0000000000000, "1.#INF"},   {0xFFF0000000000000, "-1.#INF"},
      {0xFFF8000000000000, "-1.#IND"},  // what 0/0 and inf - inf give on x86
      {0x7FF8000000000000, "1.#QNAN"},  // the same with the sign bit clear
      {0xFFF8000000000001, "-1.#QNAN"}, {0x7FFFFFFFFFFFFFFF, "1.#QNAN"},
      {0x7FF0000000000001, "1.#SNAN"},  {0xFFF4000000000000, "-1.#SNAN"},
  };
  for (const auto& [bits, text] : cases) {
    EXPECT_EQ(text, number_text(from_bits(bits))) << std::hex << bits;
  }
}

TEST(ComplexText, JoinsBothParts) {
  EXPECT_EQ("(-0,0)", complex_text({-0.0, 0.0}));
  EXPECT_EQ("(1,-0)", complex_text({1.0, -0.0}));
  EXPECT_EQ("(-0.5,0.866025)", complex_text({-0.5, std::sqrt(3.0) / 2}));
  EXPECT_EQ("(-1.#IND,1.#INF)",
            complex_text({from_bits(0xFFF8000000000000), from_bits(0x7FF0000000000000)}));
  EXPECT_EQ("(-1.23457e-308,-1.23457e-308)", complex_text({-1.23457e-308, -1.23457e-308}));
}

// Random bit patterns: exactly the reference's text, of the format's shape,
// within its bound, and read back within half a unit of the sixth digit.
TEST(NumberText, PropertyRandomBitPatterns) {
  const std::regex number(test::number_pattern());
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = random();
    const double value = from_bits(bits);
    const std::string text = number_text(value);
    ASSERT_LE(text.size(), kMaxNumberText);
    ASSERT_TRUE(std::regex_match(text, number)) << text;
    if (!std::isfinite(value)) {
      ASSERT_EQ(test::special_text(bits), text);
      continue;
    }
    ASSERT_EQ(test::reference_text(value), text) << std::hex << bits;
    if (value != 0) {
      ASSERT_TRUE(test::reads_back_within_half_a_unit(text, value)) << text;
    }
  }
}

// The tie and carry values above, at every number of digits.
TEST(NumberText, EveryDigitCountOverTiesAndCarries) {
  const std::vector<double> values = {1.015625,
                                      -1.015625,
                                      0.001953125,
                                      123456.5,
                                      1234565,
                                      999999.5,
                                      99999.95,
                                      9.9999950000000002,
                                      from_bits(0x3FF00044284DFCE3),
                                      from_bits(0x4023FFFF583A53B8),
                                      from_bits(0x3F1A36E20F35445E),
                                      from_bits(0x2B2BFF36583A53B9),
                                      0.5,
                                      1.0 / 3,
                                      1e6,
                                      1e-5,
                                      5e-324,
                                      DBL_MAX,
                                      -0.0};
  for (int digits = 1; digits <= kMaxSignificantDigits; ++digits) {
    for (const double value : values) {
      const std::string text = number_text(value, digits);
      EXPECT_EQ(test::reference_text(value, digits), text) << digits << " digits of " << value;
      EXPECT_LE(text.size(), kMaxNumberText);
    }
  }
  // Six digits are the default format exactly.
  for (const double value : values) {
    EXPECT_EQ(number_text(value), number_text(value, kDefaultDigits));
  }
  EXPECT_EQ("1.2599210498948732", number_text(1.2599210498948732, 17));
  EXPECT_EQ("1e+001", number_text(9.5, 1));        // the exponent form from 10^N on
  EXPECT_EQ("1.23e+003", number_text(1234.5, 3));  // 1234.5 -> 1.23e+003
  EXPECT_EQ("-1.7976931348623157e+308", number_text(-DBL_MAX, 17));  // the longest text
  EXPECT_EQ(kMaxNumberText, number_text(-DBL_MIN * 0.9999999999999998, 17).size());
}

// Where most numbers of a report lie, from 2^-19 to 2^52, the digits come
// from 128-bit integer arithmetic instead of the library.
TEST(NumberText, PropertyIntegerDigitsMatchTheReference) {
  std::mt19937_64 random(20261224);
  std::uniform_int_distribution<int> exponent(-24, 56);
  for (int i = 0; i < 100000; ++i) {
    const double value =
        std::ldexp(1 + static_cast<double>(random() >> 12) * 0x1p-52, exponent(random));
    const int digits = 1 + static_cast<int>(random() % kMaxSignificantDigits);
    ASSERT_EQ(test::reference_text(value, digits), number_text(value, digits))
        << std::hexfloat << value << " " << digits;
  }
  // The ends of that range, and halfway cases of the 17-digit rounding.
  for (const double value :
       {0x1p-19, std::nextafter(0x1p-19, 0.0), 0x1p52, std::nextafter(0x1p52, 0.0), 1e-6,
        9007199254740991.0, 0.5, 2.5, 1.0000000000000002, 4503599627370495.5}) {
    for (int digits = 1; digits <= kMaxSignificantDigits; ++digits) {
      EXPECT_EQ(test::reference_text(value, digits), number_text(value, digits))
          << std::hexfloat << value;
    }
  }
}

// Random bit patterns at every digit count, against the reference: the
// library's digits (below 2^-19 and from 2^52 on) and printf's where the
// library has none, which a second build of this suite checks.
TEST(NumberText, PropertyEveryDigitCountOverRandomBitPatterns) {
  std::mt19937_64 random(20261226);
  for (int i = 0; i < 20000; ++i) {
    const double value = from_bits(random());
    if (!std::isfinite(value) || value == 0) {
      continue;
    }
    const test::ExactDecimal exact = test::exact_decimal(value);
    for (int digits = 1; digits <= kMaxSignificantDigits; ++digits) {
      ASSERT_EQ(test::reference_text(exact, std::signbit(value), digits),
                number_text(value, digits))
          << std::hexfloat << value << " " << digits;
    }
  }
}

// Every text reads back within half a unit of its last digit, to a double
// with the same text, and at 17 digits to the very double. At 16 the first
// rounding can carry a read-back up: 6626036.714171018 reads back as
// 6626036.71417101845..., which is ...0185 at 17 digits and ...019 at 16.
TEST(NumberText, PropertyTextReadsBackToItsDigits) {
  std::mt19937_64 random(20261223);
  for (int i = 0; i < 100000; ++i) {
    const double value = from_bits(random());
    if (!std::isfinite(value)) {
      continue;
    }
    const std::string all = number_text(value, kMaxSignificantDigits);
    ASSERT_TRUE(test::same_bits(value, std::strtod(all.c_str(), nullptr))) << all;
    const int digits = 1 + static_cast<int>(random() % kMaxSignificantDigits);
    const std::string text = number_text(value, digits);
    const double read = std::strtod(text.c_str(), nullptr);
    if (value == 0 || !std::isfinite(read)) {  // or rounded up past DBL_MAX, as 2e+308
      continue;
    }
    ASSERT_TRUE(test::reads_back_within_half_a_unit(text, value, digits)) << text;
    if (digits != kMaxSignificantDigits - 1) {
      ASSERT_EQ(text, number_text(read, digits)) << std::hexfloat << value << " " << digits;
    }
  }
  EXPECT_EQ("6626036.714171019", number_text(std::strtod("6626036.714171018", nullptr), 16));
}

// An exact tie (10 r + 5) 10^t with `digits` + 1 digits, held exactly by a
// double: as T 10^-s = m 2^-s where T = m 5^s, or as (T 5^t) 2^t.
struct Tie {
  double value;
  std::uint64_t halfway;  // T, ending in 5
  int scale;              // t
};

Tie random_tie(std::mt19937_64& random, int digits) {
  constexpr std::uint64_t kMantissaEnd = binary64::kHiddenBit << 1;  // 2^53
  std::uint64_t low = 1;  // 10^digits <= T < 10^(digits + 1)
  for (int i = 0; i < digits; ++i) {
    low *= 10;
  }
  for (;;) {
    if (random() % 2 == 0) {
      const int s = 1 + static_cast<int>(random() % 25);
      std::uint64_t five = 1;  // 5^25 < 2^59
      for (int i = 0; i < s; ++i) {
        five *= 5;
      }
      const std::uint64_t m_low = (low + five - 1) / five;
      const std::uint64_t m_high = std::min((10 * low - 1) / five, kMantissaEnd - 1);
      const std::uint64_t m = m_low <= m_high ? (m_low + random() % (m_high - m_low + 1)) | 1 : 0;
      if (m != 0 && m <= m_high) {
        return {std::ldexp(static_cast<double>(m), -s), m * five, -s};
      }
      continue;
    }
    const int t = static_cast<int>(random() % 23);
    const std::uint64_t halfway = 10 * (low / 10 + random() % (low - low / 10)) + 5;
    std::uint64_t odd = halfway;
    for (int i = 0; i < t && odd < kMantissaEnd; ++i) {
      odd *= 5;
    }
    if (odd < kMantissaEnd) {
      return {std::ldexp(static_cast<double>(odd), t), halfway, t};
    }
  }
}

// Exact ties at every digit count round away from zero: T / 10 + 1.
TEST(NumberText, PropertyTiesRoundAwayFromZero) {
  std::mt19937_64 random(20261225);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % kMaxSignificantDigits);
    const Tie tie = random_tie(random, digits);
    std::string up = std::to_string(tie.halfway / 10 + 1);
    long exponent = digits + tie.scale;
    if (static_cast<int>(up.size()) > digits) {  // 995 -> 100
      up.pop_back();
      ++exponent;
    }
    const bool negative = random() % 2 == 0;
    const double value = negative ? -tie.value : tie.value;
    ASSERT_EQ(test::reference_layout(negative, up, exponent), number_text(value, digits))
        << tie.halfway << "e" << tie.scale << " at " << digits;
  }
}

std::string seventeen_first_text(double value, int digits) {
  char text[kMaxNumberText];
  return std::string(text, write_number_text_seventeen_first(text, value, digits));
}

// Random bit patterns at every digit count: the one product with a power of
// ten gives the text of the 17 digits first, the way it falls back to.
TEST(NumberText, PropertyOneProductMatchesSeventeenDigitsFirst) {
  std::mt19937_64 random(20261227);
  for (int i = 0; i < 50000; ++i) {
    const double value = from_bits(random());
    for (int digits = 1; digits <= kMaxSignificantDigits; ++digits) {
      ASSERT_EQ(seventeen_first_text(value, digits), number_text(value, digits))
          << std::hexfloat << value << " " << digits;
    }
  }
}

// Where the two roundings decide: the doubles nearest an N-digit tie r5 and
// nearest the 17-digit tie below it, r4999...95, which rounds to r5 at 17
// digits and so up, and two on either side of each, at every exponent.
TEST(NumberText, PropertyOneProductNearTiesOfBothRoundings) {
  std::mt19937_64 random(20261228);
  std::uniform_int_distribution<int> exponent(-330, 308);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % (kMaxSignificantDigits - 1));
    std::string point(1, static_cast<char>('1' + random() % 9));
    for (int d = 1; d < digits; ++d) {
      point += static_cast<char>('0' + random() % 10);
    }
    point += random() % 2 == 0
                 ? "5"
                 : "4" + std::string(static_cast<std::size_t>(16 - digits), '9') + "5";
    const std::string text =
        point.substr(0, 1) + "." + point.substr(1) + "e" + std::to_string(exponent(random));
    const double nearest = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(nearest) || nearest == 0) {
      continue;
    }
    double value = std::nextafter(std::nextafter(nearest, 0.0), 0.0);
    for (int step = 0; step < 5; ++step, value = std::nextafter(value, test::kInf)) {
      ASSERT_EQ(seventeen_first_text(value, digits), number_text(value, digits))
          << text << " " << step << " at " << digits;
      if (step == 2 && i % 8 == 0) {
        ASSERT_EQ(test::reference_text(value, digits), number_text(value, digits))
            << text << " at " << digits;
      }
    }
  }
}

#if defined(CUBIC_HAVE_FLOAT_CHARCONV) && !CUBIC_HAVE_FLOAT_CHARCONV
// Built with printf's digits, whose decimal point is the locale's: two bytes
// in ps_AF (U+066B). The text keeps ".".
TEST(NumberText, PrintfDigitsWhateverTheLocale) {
  const char* path = std::getenv("CUBIC_TEST_LOCPATH");
  ASSERT_NE(nullptr, path) << "the suite's fixture builds the test locales";
  setenv("LOCPATH", path, 1);
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* name : {"de_DE.UTF-8", "ps_AF.UTF-8"}) {
    ASSERT_NE(nullptr, std::setlocale(LC_NUMERIC, name)) << name;
    expect_texts({{from_bits(0x3E60000000000000), "2.9802322387695313e-008"},
                  {-DBL_MAX, "-1.7976931348623157e+308"},
                  {from_bits(1), "4.9406564584124654e-324"}},
                 kMaxSignificantDigits);
    expect_texts({{from_bits(0x3E60000000000000), "2.98023e-008"}, {1e300, "1e+300"}});
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}
#endif

}  // namespace
}  // namespace cubic
