// One equation: texts in, the outcome, the values read, the roots and the
// report out, and the exit status each outcome gives.
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "equation.hpp"
#include "report.hpp"
#include "solver.hpp"
#include "support/bits.hpp"

namespace cubic {
namespace {

using test::same_bits;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Wide texts for arguments; the strings must outlive the views.
CoefficientTexts wide_texts(const std::vector<std::wstring>& texts) {
  CoefficientTexts views;
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    views[i] = CoefficientText(texts[i]);
  }
  return views;
}

// The views refer to the caller's strings, as in wide_texts, and texts must hold at least
// kCoefficients entries because the loop indexes it unchecked.
CoefficientTexts ascii_texts(const std::vector<std::string>& texts) {
  CoefficientTexts views;
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    views[i] = CoefficientText::ascii(texts[i]);
  }
  return views;
}

// The coefficient index counts from 0, so 3 is d in the messages. Rows whose outcome is not
// kNotANumber expect 0, even where another text is the cause, as with 1e401 in second place.
struct OutcomeCase {
  std::vector<std::wstring> texts;
  Settings settings;
  Outcome outcome;
  std::size_t coefficient;
  const char* report;   // what is appended
  const char* message;  // outcome_message, where there is one
};

TEST(Equation, OutcomesAndWhatTheyAppend) {
  // The last two flags are strict and exact, in that order.
  const Settings strict{L'.', kDefaultDigits, true, false};
  const Settings exact{L'.', kDefaultDigits, false, true};
  // The explicit lengths keep text after a NUL, which would otherwise end the wide string. Those
  // literals are split because \0 followed by a digit would be read as one octal escape. The
  // equation line shows the values read, not the typed texts: -1d2+5 stops before the plus and
  // prints as -100. With two leading zeros one root is printed: 2x - 1.5 = 0 gives 0.75.
  const std::vector<OutcomeCase> cases = {
      {{L"1", L"-6", L"11", L"-6"},
       {},
       Outcome::kAnswered,
       0,
       "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n",
       ""},
      {{L"1", L"2", L"3", L"4x"},
       strict,
       Outcome::kNotANumber,
       3,
       "",
       "not a number: '4x' (coefficient d)"},
      {{L"", L"2", L"3", L"4"},
       strict,
       Outcome::kNotANumber,
       0,
       "",
       "not a number: '' (coefficient a)"},
      // A NUL in a field (a stream's line may hold one) is shown escaped,
      // with the text after it; without --strict the number ends there.
      {{std::wstring(L"1\0"
                     L"2",
                     3),
        L"2", L"3", L"4"},
       strict,
       Outcome::kNotANumber,
       0,
       "",
       "not a number: '1\\x002' (coefficient a)"},
      {{L"1", L"2", L"3",
        std::wstring(L"4\0\0"
                     L"5",
                     4)},
       {},
       Outcome::kAnswered,
       0,
       "1x^3+2x^2+3x+4=0\nx0=(-1.65063,0)\nx1=(-0.174685,1.54687)\nx2=(-0.174685,-1.54687)\n",
       ""},
      {{L"0", L"0", L"2",
        std::wstring(L"-1\0"
                     L"5",
                     4)},
       exact,
       Outcome::kAnswered,
       0,
       "0x^3+0x^2+2x+-1=0\nx0=(0.5,0)\n",
       ""},
      {{L"0", L"-0", L"0", L"0"},
       exact,
       Outcome::kEveryNumberIsARoot,
       0,
       "0x^3+-0x^2+0x+0=0\n",
       "every number is a root"},
      // Exact mode reads the texts as typed: the locale's separator, the
      // longest number at the front, any exponent up to its cap.
      {{L"0", L"0", L"2", L"-1,5"},
       {L',', kDefaultDigits, false, true},
       Outcome::kAnswered,
       0,
       "0x^3+0x^2+2x+-1.5=0\nx0=(0.75,0)\n",
       ""},
      {{L" 0", L"0abc", L"2x", L"-1d2+5"},
       exact,
       Outcome::kAnswered,
       0,
       "0x^3+0x^2+2x+-100=0\nx0=(50,0)\n",
       ""},
      {{L"1", L"1e401", L"0", L"0"},
       exact,
       Outcome::kExponentTooLarge,
       0,
       "",
       "exact roots take exponents from -400 to 400"},
      {{L"1", L"1", L"1", L"1" + std::wstring(1000, L'3')},
       exact,
       Outcome::kTooManyDigits,
       0,
       "",
       "exact roots take at most 1000 significant digits"},
  };
  for (const OutcomeCase& row : cases) {
    const CoefficientTexts texts = wide_texts(row.texts);
    // Text already in the string shows that the call appends: it must survive each outcome, and a
    // refused equation must add nothing after it.
    std::string out = "before ";
    const EquationResult result = append_equation_report(texts, row.settings, out);
    const std::string where = testing::PrintToString(row.texts);
    EXPECT_EQ(row.outcome, result.outcome) << where;
    EXPECT_EQ(row.coefficient, result.coefficient) << where;
    EXPECT_EQ(std::string("before ") + row.report, out) << where;
    if (result.outcome != Outcome::kAnswered) {
      // The message quotes the offending text, so it needs the views as well as the result, and
      // row.texts must still be alive here.
      EXPECT_EQ(row.message, outcome_message(texts, result)) << where;
    }
  }
}

TEST(Equation, ExitStatusOfEachOutcome) {
  // Status 3 is kept apart from failures: it marks an equation that was read but that every number
  // solves. Input or usage that is refused gives 2, and failed reads or writes and rejected lines
  // give 1.
  const std::vector<std::pair<Outcome, int>> cases = {
      {Outcome::kAnswered, 0},           {Outcome::kLinesRejected, 1},
      {Outcome::kWriteFailed, 1},        {Outcome::kReadFailed, 1},
      {Outcome::kNotANumber, 2},         {Outcome::kTooManyDigits, 2},
      {Outcome::kExponentTooLarge, 2},   {Outcome::kUsageError, 2},
      {Outcome::kEveryNumberIsARoot, 3},
  };
  for (const auto& [outcome, status] : cases) {
    EXPECT_EQ(status, exit_status(outcome)) << static_cast<int>(outcome);
  }
  EXPECT_EQ("expected four coefficients, got 3", too_few_coefficients_message(3));
}

// The result carries what was read and the formula's roots, as printed.
TEST(Equation, ResultHoldsTheValuesAndRoots) {
  std::string out;
  // The wide strings are temporaries that live until the end of this full expression, long enough
  // for the call that reads them through the views.
  const EquationResult result =
      append_equation_report(wide_texts({L"2", L"-0", L"1e400", L"-1e-400"}), {}, out);
  EXPECT_TRUE(same_bits(2.0, result.coefficients[0]));
  // A comparison with == would accept 0.0 here, since the two zeros compare equal.
  EXPECT_TRUE(same_bits(-0.0, result.coefficients[1]));
  EXPECT_TRUE(same_bits(kInf, result.coefficients[2]));
  // The typed -1e-400 is too small for a double and is expected as 0.0, without its sign, unlike
  // the typed -0 above.
  EXPECT_TRUE(same_bits(0.0, result.coefficients[3]));
  RootTriple roots{};
  // Solving directly from the values that should have been read gives the expected roots and
  // report without going through the texts.
  solve_roots(2, -0.0, kInf, 0, roots);
  EXPECT_EQ(report_text(2, -0.0, kInf, 0, roots), out);
  // Bits are compared because an infinite coefficient may lead to NaN, which is unequal even to
  // itself.
  EXPECT_EQ(test::bits_of(roots.x1.real()), test::bits_of(result.roots.x1.real()));
  EXPECT_EQ(test::bits_of(roots.x2.imag()), test::bits_of(result.roots.x2.imag()));
}

// Seeded: ASCII bytes give the result and report of the same wide text.
TEST(Equation, PropertyAsciiTextsReadAsWide) {
  // Random joins of these pieces give both numbers and malformed texts: "1" and "e-3" make 1e-3,
  // while "e" and "x" make no number. All are ASCII, so widening a byte gives the same character.
  const std::vector<std::string> pieces = {"1", "-6", "0",   ".",     "e", "-", "+", "9",
                                           "x", " ",  "e-3", "1e400", "2", "d", ",", "00"};
  // The standard fixes the sequence mt19937 yields for a seed, so a failing case comes back on the
  // next run.
  std::mt19937 random(20261222);
  for (int i = 0; i < 3000; ++i) {
    std::vector<std::string> bytes(kCoefficients);
    std::vector<std::wstring> wide(kCoefficients);
    for (std::size_t k = 0; k < kCoefficients; ++k) {
      // The draw is made once, as the loop starts, and gives 0 to 4 pieces; 0 leaves the text
      // empty, which is a case of its own.
      for (std::size_t n = random() % 5; n > 0; --n) {
        bytes[k] += pieces[random() % pieces.size()];
      }
      wide[k].assign(bytes[k].begin(), bytes[k].end());
    }
    // Braced initializers are evaluated from left to right, so the three draws keep a fixed order.
    // The digit count runs from 1 to 17, and exact mode stays off.
    const Settings settings{random() % 2 == 0 ? L'.' : L',', static_cast<int>(1 + random() % 17),
                            random() % 2 == 0, false};
    std::string from_bytes;
    std::string from_wide;
    const EquationResult a = append_equation_report(ascii_texts(bytes), settings, from_bytes);
    const EquationResult b = append_equation_report(wide_texts(wide), settings, from_wide);
    // ASSERT ends the test at the first difference, so one bad case does not repeat through the
    // remaining rounds.
    ASSERT_EQ(from_wide, from_bytes) << testing::PrintToString(bytes);
    ASSERT_EQ(b.outcome, a.outcome) << testing::PrintToString(bytes);
    ASSERT_EQ(b.coefficient, a.coefficient) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace cubic
