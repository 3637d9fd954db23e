#include <cfloat>
#include <cmath>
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

void expect_texts(const std::vector<TextCase>& cases) {
  for (const TextCase& row : cases) {
    EXPECT_EQ(row.text, number_text(row.value)) << "value " << std::hexfloat << row.value << " (0x"
                                                << std::hex << test::bits_of(row.value) << ")";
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

// Where most numbers of a report lie, the digits come from exact integer
// arithmetic instead of the library: the same texts at every digit count.
TEST(NumberText, PropertyExactDigitsMatchTheLibrary) {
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

// At 17 digits every finite double reads back exactly.
TEST(NumberText, PropertySeventeenDigitsReadBack) {
  std::mt19937_64 random(20261223);
  for (int i = 0; i < 100000; ++i) {
    const double value = from_bits(random());
    if (!std::isfinite(value)) {
      continue;
    }
    const std::string text = number_text(value, kMaxSignificantDigits);
    ASSERT_TRUE(test::same_bits(value, std::strtod(text.c_str(), nullptr))) << text;
  }
}

}  // namespace
}  // namespace cubic
