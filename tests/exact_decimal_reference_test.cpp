// `cubic --exact` end to end against a reference that reads the typed
// decimals itself (tests/support/decimal_oracle): the whole report, equation
// line and root lines, on the study sets as text, on hostile decimals up to
// the caps, and on cubics whose roots are known decimals.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.hpp"
#include "support/decimal_oracle.hpp"
#include "support/exact_families.hpp"
#include "support/hostile_decimals.hpp"
#include "support/study_sets.hpp"

namespace cubic {
namespace {

// The reference is given up on after this long; a quarter of a set may be.
constexpr double kReferenceSeconds = 2;
constexpr std::size_t kStudyCubics = 100;
constexpr std::size_t kHostileCubics = 25;
constexpr std::size_t kDecimalRootCubics = 80;
// After this many wrong reports in one test the rest are not run: one wrong
// report says enough, and a thousand would bury it.
constexpr int kMostMismatches = 5;

using test::CoefficientTexts;

struct Tally {
  int compared = 0;
  int skipped = 0;
  int mismatched = 0;
  bool enough() const { return mismatched >= kMostMismatches; }
};

// The texts for a failure message, long ones cut: "1.2345...(1003 characters)".
std::string describe(const CoefficientTexts& texts, int digits) {
  std::string out;
  for (const std::string& text : texts) {
    out += (text.size() <= 40
                ? text
                : text.substr(0, 24) + "...(" + std::to_string(text.size()) + " characters)") +
           " ";
  }
  return out + "at " + std::to_string(digits) + " digits";
}

test::RunResult run_exact(const CoefficientTexts& texts, int digits,
                          const test::RunOptions& options = {}) {
  return test::run_cubic(
      {"--exact", "--digits", std::to_string(digits), texts[0], texts[1], texts[2], texts[3]},
      options);
}

// The program's report against the reference's, all of stdout, stderr and
// the status.
void compare(const CoefficientTexts& texts, int digits, Tally& tally,
             const test::RunOptions& options = {}, char separator = '.') {
  const auto expected = testing::reference_report(texts, digits, kReferenceSeconds, separator);
  if (!expected) {
    ++tally.skipped;
    return;
  }
  ++tally.compared;
  const test::RunResult run = run_exact(texts, digits, options);
  const bool same =
      expected->out == run.out && expected->err == run.err && expected->status == run.status;
  tally.mismatched += same ? 0 : 1;
  EXPECT_EQ(expected->out, run.out) << describe(texts, digits);
  EXPECT_EQ(expected->err, run.err) << describe(texts, digits);
  EXPECT_EQ(expected->status, run.status) << describe(texts, digits);
}

void expect_few_skipped(const Tally& tally, const char* set) {
  std::printf("%s: %d compared, %d skipped after %.0f s\n", set, tally.compared, tally.skipped,
              kReferenceSeconds);
  EXPECT_LE(tally.skipped * 4, tally.compared + tally.skipped) << set << ": a quarter skipped";
}

// Each set at 6 digits and at a seeded digit count from 1 to 17.
void compare_set(const std::vector<CoefficientTexts>& cubics, unsigned seed, const char* set) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> digits(1, 17);
  Tally tally;
  for (const CoefficientTexts& texts : cubics) {
    compare(texts, 6, tally);
    compare(texts, digits(random), tally);
    if (tally.enough()) {
      break;
    }
  }
  expect_few_skipped(tally, set);
}

// A double as its shortest 17-digit text, "%.17g": 0.10000000000000001.
std::string text_of(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

class StudySetsAsText : public ::testing::TestWithParam<test::StudySet> {};

TEST_P(StudySetsAsText, ReportsMatchTheTypedDecimals) {
  const test::StudySet set = GetParam();
  std::vector<CoefficientTexts> cubics;
  for (const test::Coefficients& c :
       test::study_cubics(set, kStudyCubics, 3000 + static_cast<unsigned>(set))) {
    cubics.push_back({text_of(c[0]), text_of(c[1]), text_of(c[2]), text_of(c[3])});
  }
  compare_set(cubics, 77 + static_cast<unsigned>(set), test::study_set_name(set));
}

INSTANTIATE_TEST_SUITE_P(Exact, StudySetsAsText, ::testing::ValuesIn(test::kStudySets),
                         [](const auto& set) { return test::study_set_name(set.param); });

class HostileDecimalTexts : public ::testing::TestWithParam<test::HostileDecimals> {};

TEST_P(HostileDecimalTexts, ReportsMatchTheTypedDecimals) {
  const test::HostileDecimals set = GetParam();
  const auto cubics =
      test::hostile_decimal_cubics(set, kHostileCubics, 500 + static_cast<unsigned>(set));
  compare_set(cubics, 91 + static_cast<unsigned>(set), test::hostile_decimals_name(set));
}

INSTANTIATE_TEST_SUITE_P(Exact, HostileDecimalTexts, ::testing::ValuesIn(test::kHostileDecimalSets),
                         [](const auto& set) { return test::hostile_decimals_name(set.param); });

// The slowest inputs found, whose guesses were poor: split double roots with
// the constant near an exponent cap, typed with up to 17 digits, and
// near-triple roots under the caps (tests/support/slowest_capped.txt).
TEST(ExactDecimalRoots, SlowestFoundPrintTheirDigits) {
  std::vector<CoefficientTexts> cubics = {
      {"-1.6618e348", "2.18626408e279", "-7.19062255912e209", "4.40553075497931e-383"},
      {"-1.6618e348", "6.6006696e254", "-6.5544649128e160", "7.1714e-393"},
      {"1.7229e344", "-1.567839e295", "3.566833725e245", "-6e-380"},
  };
  for (const test::Texts& t : test::split_double_roots_at_caps(kHostileCubics, 612)) {
    cubics.push_back(t);
  }
  std::ifstream file(CUBIC_SOURCE_DIR "/tests/support/slowest_capped.txt");
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    CoefficientTexts t;
    if (fields >> t[0] >> t[1] >> t[2] >> t[3]) {
      cubics.push_back(t);
    }
  }
  ASSERT_EQ(cubics.size(), 3 + kHostileCubics + 5);
  compare_set(cubics, 613, "slowest found");
}

// Texts at the ends of the double range and past them, each in a cubic where
// it leads and one where it is the constant, at every digit count.
TEST(ExactDecimalTexts, DoubleRangeEndsAtEveryDigitCount) {
  const std::string texts[] = {
      "4.9e-324",
      "2.4703282292062328e-324",  // half the least subnormal: 2.47033e-324
      "4.9406564584124654e-324",
      "2.2250738585072011e-308",
      "1.7976931348623157e308",
      "1.7976931348623159e308",  // past the largest double
      "1e-400",
      "-1e400",
      "9.99999999999999999999e399",
      "0.1",
      "-0.15",
      "1" + std::string(999, '0') + "e-600",            // 1,000 digits, a power of ten
      "3." + std::string(998, '3') + "e-5",             // 1,000 digits
      "-0." + std::string(300, '0') + "1234567890123",  // leading zeros, 1e-301
  };
  Tally tally;
  for (const std::string& text : texts) {
    for (int digits = 1; digits <= 17 && !tally.enough(); ++digits) {
      compare({text, "1", "1", "1"}, digits, tally);
      compare({"1", "-3", "3", text}, digits, tally);
    }
  }
  EXPECT_EQ(0, tally.skipped);
}

// Every form the coefficient grammar takes, and what reads as zero.
TEST(ExactDecimalTexts, GrammarFormsAsTyped) {
  const CoefficientTexts cases[] = {
      {"1d2", "2x", " +15e1", "-0"},  {".5", "5.", "1e+", "1+5"},
      {"abc", "-", "-0.0e7", "3"},    {"0012.5000", "1E-0400", "-7D+3", "0.000"},
      {"1e0", "-.25e-1", "+.0", "8"}, {"0", "0", "0", "-0"},
      {"0", "0", "0", "0.0001"},      {"0", "0", "2.5", "-0.15"},
  };
  Tally tally;
  for (const CoefficientTexts& texts : cases) {
    for (const int digits : {1, 6, 17}) {
      compare(texts, digits, tally);
    }
  }
  EXPECT_EQ(0, tally.skipped);
}

// A locale whose decimal separator is a comma, built by the test fixture.
test::RunOptions comma_locale() {
  const char* path = std::getenv("CUBIC_TEST_LOCPATH");
  return {{std::string("LOCPATH=") + (path != nullptr ? path : ""), "LC_ALL=de_DE.UTF-8"}};
}

TEST(ExactDecimalTexts, CommaLocaleReadsCommas) {
  ASSERT_NE(nullptr, std::getenv("CUBIC_TEST_LOCPATH"));
  const CoefficientTexts cases[] = {
      {"1,5", "-0,5", "0", "2,5e2"}, {"1", "-0,3", "0,03", "-0,001"}, {"1.5", "2,5", "0", "-1"}};
  Tally tally;
  for (const CoefficientTexts& texts : cases) {
    compare(texts, 17, tally, comma_locale(), ',');
  }
  EXPECT_EQ(0, tally.skipped);
}

// The root lines of roots that are decimals, from the decimals alone:
// "x0=(0.1,0)\n" for the root 1e-1.
std::string root_lines_of(const std::vector<std::pair<std::string, std::string>>& roots,
                          int digits) {
  std::string lines;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    lines += "x" + std::to_string(i) + "=(" +
             testing::rounded_text(testing::parse_decimal(roots[i].first), digits) + "," +
             testing::rounded_text(testing::parse_decimal(roots[i].second), digits) + ")\n";
  }
  return lines;
}

// The roots print as the decimals they are, in the reference and in the
// program, and the program's report is the reference's.
void expect_decimal_roots(const CoefficientTexts& texts,
                          const std::vector<std::pair<std::string, std::string>>& roots, int digits,
                          Tally& tally) {
  const auto expected = testing::reference_report(texts, digits, kReferenceSeconds);
  ASSERT_TRUE(expected) << describe(texts, digits);
  const std::string direct = root_lines_of(roots, digits);
  const std::string equation = expected->out.substr(0, expected->out.find('\n') + 1);
  EXPECT_EQ(equation + direct, expected->out) << "the reference, " << describe(texts, digits);
  const test::RunResult run = run_exact(texts, digits);
  tally.mismatched += run.out == equation + direct && run.status == 0 ? 0 : 1;
  EXPECT_EQ(equation + direct, run.out) << describe(texts, digits);
  EXPECT_EQ(0, run.status) << describe(texts, digits);
  ++tally.compared;
}

TEST(ExactDecimalRoots, ExamplesPrintAsTheDecimalsTheyAre) {
  const std::pair<CoefficientTexts, std::vector<std::pair<std::string, std::string>>> cases[] = {
      {{"1", "-0.3", "0.03", "-0.001"}, {{"0.1", "0"}, {"0.1", "0"}, {"0.1", "0"}}},
      {{"1", "-0.6", "0.11", "-0.006"}, {{"0.1", "0"}, {"0.2", "0"}, {"0.3", "0"}}},
      {{"0", "0", "1", "-0.15"}, {{"0.15", "0"}}},
      {{"0", "0", "1", "-0.1"}, {{"0.1", "0"}}},
      {{"0", "1", "-0.2", "0.02"}, {{"0.1", "0.1"}, {"0.1", "-0.1"}}},
      {{"1", "-0.5", "0.0625", "0"}, {{"0", "0"}, {"0.25", "0"}, {"0.25", "0"}}},
  };
  Tally tally;
  for (const auto& [texts, roots] : cases) {
    for (int digits = 1; digits <= 17 && !tally.enough(); ++digits) {
      expect_decimal_roots(texts, roots, digits, tally);
    }
  }
}

// Seeded cubics from decimal roots r = p / 10^k, expanded exactly: at every
// digit count each root prints as the decimal it is.
TEST(ExactDecimalRoots, SeededCubicsPrintTheirRootsAtEveryDigitCount) {
  Tally tally;
  for (const test::DecimalRootCubic& cubic : test::decimal_root_cubics(kDecimalRootCubics, 2026,
                                                                       /*root_digits=*/12,
                                                                       /*scale=*/20)) {
    const std::vector<std::pair<std::string, std::string>> roots(cubic.roots.begin(),
                                                                 cubic.roots.end());
    for (int digits = 1; digits <= 17 && !tally.enough(); ++digits) {
      expect_decimal_roots(cubic.coefficients, roots, digits, tally);
    }
  }
}

// The reference's own reader and rounding, on the rules they stand for.
TEST(DecimalReference, ReadsAndRoundsTheTypedDecimal) {
  const struct {
    const char* text;
    int digits;
    const char* rounded;
  } cases[] = {
      {"-1.50e2", 6, "-150"},
      {"0.15", 1, "0.2"},
      {"-0.15", 1, "-0.2"},
      {"999999.5", 6, "1e+006"},
      {"2.4703282292062328e-324", 6, "2.47033e-324"},
      {"0.1", 17, "0.1"},
      {"1d2x", 6, "100"},
      {"  +.5e", 6, "0.5"},
      {"-", 6, "0"},
      {"-0e9", 6, "-0"},
      {"0.0001", 6, "0.0001"},
      {"0.00001", 6, "1e-005"},
      {"123456", 6, "123456"},
      {"1234565", 6, "1.23457e+006"},
      {"1e-400", 3, "1e-400"},
      {"99.95", 3, "100"},
      {"1,5", 6, "1"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(row.rounded, testing::rounded_text(testing::parse_decimal(row.text), row.digits))
        << row.text;
  }
  EXPECT_EQ("1.5", testing::rounded_text(testing::parse_decimal("1,5", ','), 6));
}

TEST(DecimalReference, DoublesAsTheirExactDecimals) {
  const struct {
    double value;
    const char* digits;
    long exponent;
  } cases[] = {
      {0.1, "1000000000000000055511151231257827021181583404541015625", -55},
      {-1536.0, "1536", 0},
      {0x1p60, "1152921504606846976", 0},
      {-2.5e-3, "25000000000000000520417042793042128323577344417572021484375", -61},
      {0x1p-1074,
       "4940656458412465441765687928682213723650598026143247644255856825006755072702087518652998363"
       "6163599237979656469544571773092665671035593979639877479601078187812630071319031140452784581"
       "7167848982103688718636056998730723050006387409153564984387312473397273169615140031715385398"
       "0741262385655911710266585566867681870395603106249319452715914924553293054565444011274801297"
       "0999954193198940908041656332452475714786901472678015935523861155013480352649347201937902681"
       "0710749170333222684475333572083243193609238289345836806010601150616980975307834227731832924"
       "7904982524730776375927247874656084778203734469699533647017972677717585125660551199131504891"
       "1014510378627381672509558373897335989936648099411642057026370902792427675445652290875386825"
       "06419718265533447265625",
       -1074},
      {-0.0, "", 0},
  };
  for (const auto& row : cases) {
    const testing::Decimal d = testing::exact_decimal(row.value);
    EXPECT_EQ(std::signbit(row.value), d.negative) << row.value;
    EXPECT_EQ(row.digits, d.digits) << row.value;
    EXPECT_EQ(row.exponent, d.exponent) << row.value;
  }
}

}  // namespace
}  // namespace cubic
