// Hostile arguments against the built program: each gives the report of the
// coefficients the grammar reads, with status 0.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.hpp"
#include "report.hpp"
#include "solver.hpp"
#include "support/number_oracle.hpp"

namespace cubic {
namespace {

using test::run_cubic;
using test::RunOptions;

using test::kInf;

// One run of the program: the raw arguments, and the four doubles they should be read as. The name
// appears only in failure messages.
struct HostileCase {
  const char* name;
  std::vector<std::string> arguments;
  double a, b, c, d;  // what the arguments read as
};

// Solves and formats the doubles in the test's own process, so that a row states what its
// arguments read as and not a whole report.
std::string expected_report(double a, double b, double c, double d) {
  RootTriple roots{};
  solve_roots(a, b, c, d, roots);
  return report_text(a, b, c, d, roots);
}

// Runs the program once a row, with the same options for every row. The checks are EXPECT and not
// ASSERT, so a failing row does not hide the rows after it.
void expect_reads_as(const std::vector<HostileCase>& cases, const RunOptions& options = {}) {
  for (const HostileCase& row : cases) {
    const test::RunResult run = run_cubic(row.arguments, options);
    // The report's first line shows the coefficients, so a misread one can be seen even where all
    // the roots are NaN, as they are when a is 0.
    EXPECT_EQ(expected_report(row.a, row.b, row.c, row.d), run.out) << row.name;
    EXPECT_EQ("", run.err) << row.name;
    EXPECT_EQ(0, run.status) << row.name;
  }
}

std::string repeat(const char* text, std::size_t count) {
  std::string result;
  for (std::size_t i = 0; i < count; ++i) {
    result += text;
  }
  return result;
}

// Length alone must not change a value: 10^99999 scaled by e-99999 is 1, while 1e-100000 is too
// small for a double and reads as 0. In the last row the digits 15 end at the 5,002nd decimal
// place, so e5001 leaves 15 * 10^-1 = 1.5.
TEST(Hostile, HugeArguments) {
  const std::string zeros = repeat("0", 99999);
  expect_reads_as({
      {"100,000 nines", {repeat("9", 100000), "1", "1", "1"}, kInf, 1, 1, 1},
      {"100,000 digits scaled back",
       {"1" + zeros + "e-99999", "-0." + repeat("3", 100000), "0", "0"},
       1,
       -1.0 / 3,
       0,
       0},
      {"a tiny fraction of 100,000 digits", {"0." + zeros + "1", "1", "0", "0"}, 0, 1, 0, 0},
      {"5,000 leading zeros",
       {"0." + repeat("0", 5000) + "15e5001", repeat("0", 5000) + "2",
        "-0." + repeat("0", 5000) + "5e5001", "0"},
       1.5,
       2,
       -5,
       0},
  });
}

TEST(Hostile, LongExponents) {
  // As an exponent this is far beyond a 64-bit integer, so it must end in infinity or zero and not
  // wrap round. The second row has as many exponent digits but the value 2, so their number must
  // not decide. A zero stays a zero whatever its exponent, and -0 keeps its sign.
  const std::string digits = repeat("9", 25);
  expect_reads_as({
      {"25-digit exponents",
       {"1e" + digits, "-1e+" + digits, "1e-" + digits, "-1d-" + digits},
       kInf,
       -kInf,
       0,
       0},
      {"25-digit exponent of a small value",
       {"1", "1e0000000000000000000000002", "0", "0"},
       1,
       100,
       0,
       0},
      {"zero with a huge exponent", {"1", "0e" + digits, "-0e" + digits, "0"}, 1, 0, -0.0, 0},
  });
}

// A number ends at the first byte that cannot continue it, and a text that starts with such a byte
// reads as 0. Leading tabs and line breaks are skipped, so the last text reads as 7.
TEST(Hostile, InvalidUtf8AndControlCharacters) {
  // Some literals are split because a hex escape takes in every hex digit after it: "\x80" and "2"
  // written as one would be a single escape.
  expect_reads_as({
      {"lone continuation bytes",
       {"\x80",
        "1\x80"
        "2",
        "\xBF\xBF", "3\x80"},
       0,
       1,
       0,
       3},
      {"invalid sequences",
       {"\xFF"
        "1",
        "\xC0\xAF"
        "1",
        "\xED\xA0\x80"
        "1",
        "4\xF8\x88\x80\x80\x80"},
       0,
       0,
       0,
       4},
      {"truncated sequence", {"1", "\xE2\x80", "5\xE2", "1"}, 1, 0, 5, 1},
      {"control characters",
       {"\x01"
        "1",
        "\x1B[31m1",
        "1\x7F"
        "2",
        "\t\n\v\f\r7"},
       0,
       0,
       1,
       7},
  });
}

// Only the part that fits the grammar counts: 0x1p3 stops at the x and gives 0, 1_000 stops at the
// underscore and gives 1. The words for infinity and NaN read as 0, so here an infinity comes only
// from a number too large for a double.
TEST(Hostile, OddButValidText) {
  expect_reads_as({
      {"empty strings", {"", "", "", ""}, 0, 0, 0, 0},
      {"signs alone", {"-", "+-1", "--1", "+"}, 0, 0, 0, 0},
      {"other notations", {"0x1p3", "infinity", "NAN", "1_000"}, 0, 0, 0, 1},
  });
}

// Which NaN each part prints follows the formula's operands in the order
// written, as an unoptimised build evaluates them: of two NaN operands x86
// keeps the first. The reports of such a build, whatever the compiler.
struct NanReport {
  // Split at each space, so no argument in these rows can hold one.
  const char* arguments;
  const char* report;
};

// Compares with reports written out in full, since a report computed here would carry the NaN
// choice of the test's own build.
void expect_reports(const std::vector<NanReport>& rows) {
  for (const NanReport& row : rows) {
    std::vector<std::string> arguments;
    std::string text = row.arguments;
    // At the last argument find gives npos, which min turns into the text's size; start then
    // becomes size + 1 and ends the loop. For "1 0 0 1e400" the ends are 1, 3, 5 and 11.
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find(' ', start), text.size());
      arguments.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    const test::RunResult run = run_cubic(arguments);
    EXPECT_EQ(row.report, run.out) << row.arguments;
    EXPECT_EQ(0, run.status) << row.arguments;
  }
}

// 1.#QNAN and -1.#IND are both NaNs, told apart by the sign bit. The sign of d alone can switch
// them: "1 0 0 -1e400" gives the first and "1 0 0 1e400" the second.
TEST(Hostile, InfiniteCoefficientsGiveTheNaNsOfTheWrittenOrder) {
  expect_reports({
      {"1 0 0 -1e400",
       "1x^3+0x^2+0x+-1.#INF=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)"
       "\n"},
      {"1 1 1e400 0",
       "1x^3+1x^2+1.#INFx+0=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)\n"},
      {"-1 0 0 1e400",
       "-1x^3+0x^2+0x+1.#INF=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)"
       "\n"},
      {"1 1 1e400 1",
       "1x^3+1x^2+1.#INFx+1=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)\n"},
      {"1 0 0 1e400",
       "1x^3+0x^2+0x+1.#INF=0\nx0=(-1.#IND,-1.#IND)\nx1=(-1.#IND,-1.#IND)\nx2=(-1.#IND,-1.#IND)\n"},
      {"2 1e10 1e400 1e10",
       "2x^3+1e+010x^2+1.#INFx+1e+010=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1."
       "#QNAN)\n"},
      {"-3 -1e-10 -1e400 0",
       "-3x^3+-1e-010x^2+-1.#INFx+0=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#"
       "QNAN)\n"},
      {"1 -1 1e400 0",
       "1x^3+-1x^2+1.#INFx+0=0\nx0=(-1.#IND,-1.#IND)\nx1=(-1.#IND,-1.#IND)\nx2=(-1.#IND,-1.#IND)"
       "\n"},
      {"-1 2 -1e400 1e10",
       "-1x^3+2x^2+-1.#INFx+1e+010=0\nx0=(-1.#IND,-1.#IND)\nx1=(-1.#IND,-1.#IND)\nx2=(-1.#IND,-1.#"
       "IND)\n"},
      {"-3 1 -1e-10 -1e400",
       "-3x^3+1x^2+-1e-010x+-1.#INF=0\nx0=(-1.#IND,-1.#IND)\nx1=(-1.#IND,-1.#IND)\nx2=(-1.#IND,-1.#"
       "IND)\n"},
      {"1 1e400 0 0",
       "1x^3+1.#INFx^2+0x+0=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)\n"},
      {"-1 -1e400 2 -0",
       "-1x^3+-1.#INFx^2+2x+-0=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)"
       "\n"},
      {"0.5 0 0 -1e400",
       "0.5x^3+0x^2+0x+-1.#INF=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)"
       "\n"},
  });
}

// A zero a does not turn the equation into a quadratic: "0 1 2 3" still reports three roots, all
// NaN.
TEST(Hostile, ZeroLeadingCoefficientGivesTheNaNsOfTheWrittenOrder) {
  expect_reports({
      {"0 1 2 3",
       "0x^3+1x^2+2x+3=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)\n"},
      {"0 0 0 0",
       "0x^3+0x^2+0x+0=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)\n"},
      {"-0 -1 1e400 -0",
       "-0x^3+-1x^2+1.#INFx+-0=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)"
       "\n"},
      {"0 1e400 1 3",
       "0x^3+1.#INFx^2+1x+3=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)\n"},
      {"0 0 -2 3",
       "0x^3+0x^2+-2x+3=0\nx0=(1.#QNAN,1.#QNAN)\nx1=(1.#QNAN,1.#QNAN)\nx2=(1.#QNAN,1.#QNAN)\n"},
  });
}

TEST(Hostile, FiveThousandArguments) {
  std::vector<std::string> arguments = {"1", "-6", "11", "-6"};
  // Adds 4,996 copies after the four coefficients; the report must come from the first four alone.
  arguments.resize(5000, "\xFF junk 1e999");
  expect_reads_as({{"5,000 arguments", arguments, 1, -6, 11, -6}});
}

TEST(Hostile, UnicodeSpacesFollowTheLocaleEncoding) {
  // U+00A0, U+2003 and U+3000 in UTF-8, and a zero-width space, which is none.
  const std::vector<std::string> arguments = {
      "\xC2\xA0"
      "1",
      "\xE2\x80\x83"
      "2",
      "\xE3\x80\x80"
      "3",
      "\xE2\x80\x8B"
      "4"};
  // The locale goes to the program as an environment setting. Here the first three spaces are
  // skipped like ASCII ones, while the zero-width space stops the reading and d is 0.
  expect_reads_as({{"UTF-8 locale", arguments, 1, 2, 3, 0}}, {{"LC_ALL=C.UTF-8"}});
  // In the POSIX locale these bytes are no characters at all.
  expect_reads_as({{"POSIX locale", arguments, 0, 0, 0, 0}}, {{"LC_ALL=POSIX"}});
}

}  // namespace
}  // namespace cubic
