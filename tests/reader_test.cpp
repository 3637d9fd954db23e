#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "equation.hpp"
#include "reader.hpp"
#include "support/bits.hpp"
#include "support/locale.hpp"
#include "support/number_oracle.hpp"

namespace cubic {
namespace {

using test::same_bits;

struct ReadCase {
  std::wstring input;
  double value;
  std::size_t consumed;
};

// Strict reading accepts a text exactly where it is consumed as a whole.
bool accepted_as_strict(const std::wstring& text, wchar_t separator) {
  const CoefficientTexts texts = {CoefficientText(text), CoefficientText(L"1"),
                                  CoefficientText(L"1"), CoefficientText(L"1")};
  std::string report;
  const Settings strict{separator, kDefaultDigits, true};
  return append_equation_report(texts, strict, report).outcome == Outcome::kAnswered;
}

// The bytes of a text that is all ASCII, which the byte entry point reads.
bool ascii_bytes(const std::wstring& text, std::string& bytes) {
  bytes.clear();
  for (const wchar_t c : text) {
    if (c <= 0 || c >= 0x80) {
      return false;
    }
    bytes.push_back(static_cast<char>(c));
  }
  return true;
}

void expect_reads(const std::vector<ReadCase>& cases, wchar_t separator = L'.') {
  std::string bytes;
  for (const ReadCase& row : cases) {
    const NumberRead read = read_number(row.input, separator);
    EXPECT_TRUE(same_bits(row.value, read.value)) << "input: " << testing::PrintToString(row.input);
    EXPECT_EQ(row.consumed, read.consumed) << "input: " << testing::PrintToString(row.input);
    if (ascii_bytes(row.input, bytes)) {
      const NumberRead as_bytes = read_number(bytes, separator);
      EXPECT_TRUE(same_bits(row.value, as_bytes.value)) << "bytes: " << bytes.substr(0, 40);
      EXPECT_EQ(row.consumed, as_bytes.consumed) << "bytes: " << bytes.substr(0, 40);
    }
    const bool whole = row.consumed > 0 && row.consumed == row.input.size();
    EXPECT_EQ(whole, accepted_as_strict(row.input, separator))
        << "input: " << testing::PrintToString(row.input);
  }
}

using test::kInf;

// Certified digits as a double: what read_number gives for their text,
// infinite past the range and +0 below it.
TEST(NearestDouble, AsTheirTextReads) {
  struct Case {
    bool negative;
    const char* digits;
    int exponent;
    const char* text;
  };
  const std::vector<Case> cases = {
      {false, "17976931348623157", 308, "1.7976931348623157e308"},
      {false, "17976931348623158", 308, "1.7976931348623158e308"},
      {true, "17976931348623159", 308, "-1.7976931348623159e308"},
      {false, "15", 631, "1.5e631"},
      {false, "5", -324, "5e-324"},
      {false, "24703282292062328", -324, "2.4703282292062328e-324"},
      {true, "76", -941, "-7.6e-941"},
      {true, "10000000000000001", 20, "-1.0000000000000001e20"},
      {false, "758149943917791", -1, "0.758149943917791"},
  };
  for (const Case& row : cases) {
    DecimalDigits digits{};
    digits.count = static_cast<int>(std::strlen(row.digits));
    digits.exponent = row.exponent;
    std::memcpy(digits.digit, row.digits, std::strlen(row.digits));
    EXPECT_TRUE(same_bits(read_number(std::string_view(row.text), L'.').value,
                          nearest_double(row.negative, digits)))
        << row.text;
  }
  EXPECT_TRUE(same_bits(0.0, nearest_double(true, {{'7', '6'}, 2, -941})));
}

TEST(ReadNumber, LeadingSpace) {
  expect_reads({
      {L" \t\n\v\f\r1", 1, 7},
      {L"\u00A0-2", -2, 3},  // no-break space is skipped in any locale
      {L"\u0085"
       L"1",
       0, 0},  // next-line is not
      {L"   ", 0, 0},
      {L"", 0, 0},
      {L"1 ", 1, 1},
  });
}

TEST(ReadNumber, Sign) {
  expect_reads({
      {L"+1", 1, 2},
      {L"-1", -1, 2},
      {L"-0", -0.0, 2},
      {L"+0", 0.0, 2},
      {L"-0.000e7", -0.0, 8},
      {L"-", 0.0, 0},  // no digit: +0, not -0
      {L"+-1", 0, 0},
      {L"--1", 0, 0},
      {L"- 1", 0, 0},
  });
}

TEST(ReadNumber, DigitsAndSeparator) {
  expect_reads({
      {L"12", 12, 2},
      {L"0012", 12, 4},
      {L".5", 0.5, 2},
      {L"5.", 5, 2},
      {L"-.25", -0.25, 4},
      {L".", 0, 0},
      {L"-.", 0, 0},
      {L"1.2.3", 1.2, 3},
      {L"1,5", 1, 1},
      {L"1_000", 1, 1},
      {L"2x", 2, 1},
      {L"abc", 0, 0},
      {L"\u0661", 0, 0},  // Arabic-Indic one: only ASCII digits count
      {L"\uFF11", 0, 0},  // fullwidth one
  });
}

TEST(ReadNumber, SeparatorIsAParameter) {
  expect_reads(
      {
          {L"1,5", 1.5, 3},
          {L"-,5", -0.5, 3},
          {L"1.5", 1, 1},
          {L"1,5e1", 15, 5},
      },
      L',');
}

TEST(ReadNumber, Exponent) {
  expect_reads({
      {L"1.5e2", 150, 5},
      {L"15E1", 150, 4},
      {L"1.5d2", 150, 5},
      {L"1.5D2", 150, 5},
      {L"1e+5", 1e5, 4},
      {L"1e-5", 1e-5, 4},
      {L"1e0005", 1e5, 6},
      {L".5e1", 5, 4},
      {L"1e", 1, 1},  // no exponent digit: the number ends before the letter
      {L"1e+", 1, 1},
      {L"1e-x", 1, 1},
      {L"1ex", 1, 1},
      {L"1+5", 1, 1},  // a sign straight after the digits ends the number
      {L"1f5", 1, 1},
      {L"e5", 0, 0},
  });
}

TEST(ReadNumber, NoSpecialForms) {
  expect_reads({
      {L"inf", 0, 0},
      {L"infinity", 0, 0},
      {L"-INF", 0, 0},
      {L"nan", 0, 0},
      {L"NAN", 0, 0},
      {L"0x1p3", 0, 1},
      {L"0X10", 0, 1},
  });
}

TEST(ReadNumber, RangeLimits) {
  expect_reads({
      {L"1e400", kInf, 5},
      {L"-1e400", -kInf, 6},
      {L"1.7976931348623157e308", DBL_MAX, 22},
      {L"1.7976931348623159e308", kInf, 22},  // rounds past the largest double
      {L"1e-400", 0.0, 6},
      {L"-1e-400", 0.0, 7},  // underflow drops the sign
      {L"2.2250738585072014e-308", DBL_MIN, 23},
      {L"4.9406564584124654e-324", test::from_bits(1), 23},
      {L"-5e-324", -test::from_bits(1), 7},
      {L"2.4703282292062328e-324", test::from_bits(1), 23},  // just above half the smallest
      {L"2.4703282292062327e-324", 0.0, 23},                 // just below it
      {L"1e9999999999999999999999999", kInf, 27},
      {L"1e-9999999999999999999999999", 0.0, 28},
      {L"0e9999999999999999999999999", 0.0, 27},
  });
}

TEST(ReadNumber, RoundsCorrectly) {
  // 2^53 + 1 lies halfway between two doubles: ties go to even, and any
  // nonzero digit however far out breaks the tie upwards.
  const std::wstring halfway = L"9007199254740993";
  const std::wstring far_zeros(3000, L'0');
  expect_reads({
      {L"0.1", 0.1, 3},
      {L"2.5e-1", 0.25, 6},
      {halfway, 9007199254740992.0, 16},
      {halfway + L"." + far_zeros, 9007199254740992.0, 3017},
      {halfway + L"." + far_zeros + L"1", 9007199254740994.0, 3018},
  });
}

TEST(ReadNumber, LongArguments) {
  const std::wstring zeros(5000, L'0');
  const std::wstring ones(100000, L'1');
  expect_reads({
      {L"0." + zeros + L"15e5001", 1.5, 5009},
      {zeros + L"2", 2, 5001},
      {L"0." + std::wstring(150000, L'0') + L"1e150000", 0.1, 150010},
      {L"1" + std::wstring(99999, L'0') + L"e-99999", 1, 100007},
      {ones, kInf, 100000},
      {L"0." + ones, 1.0 / 9.0, 100002},
      // Many kept digits and an exponent far beyond the range at once: the
      // decimal exponent is clamped before it is written out for conversion.
      {std::wstring(800, L'3') + L"e999999999999999", kInf, 816},
      {std::wstring(800, L'3') + L"e-999999999999999", 0.0, 817},
      {L"0." + std::wstring(900, L'7') + L"e999999999999999", kInf, 918},
  });
}

// Where each part of a number lies, without converting it.
TEST(ScanNumber, SpansOfTheParts) {
  struct SpanCase {
    std::wstring input;
    NumberSpans spans;  // negative, integer, fraction, exponent, consumed
  };
  const std::vector<SpanCase> cases = {
      {L" -12.5e+3x", {true, 2, 4, 5, 6, 7, 9, 9}},
      {L"7", {false, 0, 1, 1, 1, 1, 1, 1}},
      {L"+.25", {false, 1, 1, 2, 4, 4, 4, 4}},
      {L"3.", {false, 0, 1, 2, 2, 2, 2, 2}},
      {L"1d-07", {false, 0, 1, 1, 1, 2, 5, 5}},
      {L"1e+", {false, 0, 1, 1, 1, 1, 1, 1}},  // no exponent digit: no exponent
      {L"1,5", {false, 0, 1, 1, 1, 1, 1, 1}},
      {L"-.", {}},
      {L"x1", {}},
  };
  std::string bytes;
  for (const SpanCase& row : cases) {
    ASSERT_TRUE(ascii_bytes(row.input, bytes));
    for (const NumberSpans& spans : {scan_number(row.input, L'.'), scan_number(bytes, L'.')}) {
      const std::string where = testing::PrintToString(row.input);
      EXPECT_EQ(row.spans.negative, spans.negative) << where;
      EXPECT_EQ(row.spans.integer_begin, spans.integer_begin) << where;
      EXPECT_EQ(row.spans.integer_end, spans.integer_end) << where;
      EXPECT_EQ(row.spans.fraction_begin, spans.fraction_begin) << where;
      EXPECT_EQ(row.spans.fraction_end, spans.fraction_end) << where;
      EXPECT_EQ(row.spans.exponent_begin, spans.exponent_begin) << where;
      EXPECT_EQ(row.spans.exponent_end, spans.exponent_end) << where;
      EXPECT_EQ(row.spans.consumed, spans.consumed) << where;
    }
  }
  // The separator is the locale's, and may lie beyond ASCII.
  const NumberSpans arabic = scan_number(L"1\u066B5", L'\u066B');
  EXPECT_EQ(2u, arabic.fraction_begin);
  EXPECT_EQ(3u, arabic.consumed);
}

// Switches the character classes of the process for one test.
TEST(ReadNumber, UnicodeSpacesFollowTheLocale) {
  test::CtypeLocale utf8("C.UTF-8");
  CUBIC_REQUIRE_LOCALE(utf8);
  expect_reads({
      {L"\u2003"
       L"1",
       1, 2},
      {L"\u3000\u2003-1", -1, 4},
      {L"\u200B"
       L"1",
       0, 0},  // zero-width space is not a space
  });
}

// Random numbers of every grammar shape, followed by text that must not be
// read, against the C library's strtod on the same number in "C" notation.
TEST(ReadNumber, PropertyMatchesStrtod) {
  std::mt19937_64 random(20261222);
  const auto pick = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const auto digits = [&](std::size_t max_length) {
    std::string text(pick(max_length + 1), '0');
    for (char& digit : text) {
      digit = static_cast<char>('0' + pick(10));
    }
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const bool comma = pick(2) == 1;
    std::string integer = digits(25);
    std::string fraction = pick(2) == 1 ? digits(25) : "";
    if (integer.empty() && fraction.empty()) {
      integer = "0";
    }
    const bool point = !fraction.empty() || pick(3) == 0;
    std::string exponent;
    if (pick(2) == 1) {
      exponent = std::string(1, "eEdD"[pick(4)]) + std::string(pick(3) == 0 ? "-" : "") +
                 std::to_string(pick(400));
    }
    const std::string sign = std::string(1, "+- "[pick(3)]);
    const std::string number = sign + integer + (point ? "." : "") + fraction + exponent;
    const std::string junk = std::string(1, "x+-e.,5 "[pick(8)]);

    std::string c_text = number + junk;
    std::wstring text(c_text.begin(), c_text.end());
    if (comma) {
      for (wchar_t& c : text) {
        c = c == L'.' ? L',' : c == L',' ? L'.' : c;
      }
    }
    std::string reference = number;
    for (char& c : reference) {
      c = (c == 'd' || c == 'D') ? 'e' : c;
    }
    double expected = std::strtod(reference.c_str(), nullptr);
    expected = expected == 0 && number.find_first_of("123456789") < number.find_first_of("eEdD")
                   ? 0.0  // underflow drops the sign
                   : expected;
    // Junk that continues the grammar changes what is read: a digit, or a
    // point (the separator once swapped) after a bare integer part.
    const bool junk_extends = junk == "5" || (junk == "." && !point && exponent.empty());
    if (junk_extends) {
      continue;
    }
    const NumberRead read = read_number(text, comma ? L',' : L'.');
    ASSERT_TRUE(test::same_bits(expected, read.value)) << c_text;
    ASSERT_EQ(number.size(), read.consumed) << c_text;
    const std::string bytes(text.begin(), text.end());
    const NumberRead as_bytes = read_number(bytes, comma ? L',' : L'.');
    ASSERT_TRUE(test::same_bits(expected, as_bytes.value)) << c_text;
    ASSERT_EQ(number.size(), as_bytes.consumed) << c_text;
  }
}

// The one pass over bytes: significands of up to 19 digits over powers of ten
// to 10^40, and decimals exactly halfway between two doubles (and one unit of
// their last digit either side), against strtod and the wide path.
TEST(ReadNumber, PropertyOnePassMatchesStrtod) {
  std::mt19937_64 random(20261225);
  const auto pick = [&random](std::uint64_t low, std::uint64_t high) {
    return std::uniform_int_distribution<std::uint64_t>(low, high)(random);
  };
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) {
    std::string digits = std::to_string(pick(1, 9));
    for (std::uint64_t n = pick(0, 18); n > 0; --n) {
      digits += static_cast<char>('0' + pick(0, 9));
    }
    digits = std::string(pick(0, 2), '0') + digits;
    const std::size_t point = pick(0, digits.size());
    std::string text = digits.substr(0, point) + "." + digits.substr(point);
    if (pick(0, 1) == 1) {
      text += "e" + std::to_string(static_cast<int>(pick(0, 30)) - 25);
    }
    texts.push_back((pick(0, 1) == 1 ? "-" : "") + text);
  }
  for (int i = 0; i < 20000; ++i) {
    // (2m + 1) 2^-(j + 1) 2^s for a 53-bit m: 5^(j + 1) (2m + 1) / 10^(j + 1).
    const std::uint64_t m = pick(std::uint64_t{1} << 52, (std::uint64_t{1} << 53) - 1);
    const int j = static_cast<int>(pick(0, 2));
    std::uint64_t w = 2 * m + 1;
    for (int n = 0; n <= j; ++n) {
      w *= 5;
    }
    const auto text = [j](std::uint64_t value) {
      const std::string digits = std::to_string(value);
      const std::size_t point = digits.size() - static_cast<std::size_t>(j + 1);
      return digits.substr(0, point) + "." + digits.substr(point);
    };
    texts.push_back(text(w));
    texts.push_back(text(w - 1));
    texts.push_back(text(w + 1));
  }
  for (const std::string& text : texts) {
    const double expected = std::strtod(text.c_str(), nullptr);
    const NumberRead as_bytes = read_number(text, L'.');
    ASSERT_TRUE(same_bits(expected, as_bytes.value)) << text;
    ASSERT_EQ(text.size(), as_bytes.consumed) << text;
    const NumberRead wide = read_number(std::wstring(text.begin(), text.end()), L'.');
    ASSERT_TRUE(same_bits(wide.value, as_bytes.value)) << text;
  }
}

}  // namespace
}  // namespace cubic
