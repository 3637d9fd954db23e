// Hostile arguments against the built program: each gives the report of the
// coefficients the grammar reads, with status 0.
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

struct HostileCase {
  const char* name;
  std::vector<std::string> arguments;
  double a, b, c, d;  // what the arguments read as
};

std::string expected_report(double a, double b, double c, double d) {
  RootTriple roots{};
  solve_roots(a, b, c, d, roots);
  return report_text(a, b, c, d, roots);
}

void expect_reads_as(const std::vector<HostileCase>& cases, const RunOptions& options = {}) {
  for (const HostileCase& row : cases) {
    const test::RunResult run = run_cubic(row.arguments, options);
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

TEST(Hostile, InvalidUtf8AndControlCharacters) {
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

TEST(Hostile, OddButValidText) {
  expect_reads_as({
      {"empty strings", {"", "", "", ""}, 0, 0, 0, 0},
      {"signs alone", {"-", "+-1", "--1", "+"}, 0, 0, 0, 0},
      {"other notations", {"0x1p3", "infinity", "NAN", "1_000"}, 0, 0, 0, 1},
  });
}

TEST(Hostile, FiveThousandArguments) {
  std::vector<std::string> arguments = {"1", "-6", "11", "-6"};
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
  expect_reads_as({{"UTF-8 locale", arguments, 1, 2, 3, 0}}, {{"LC_ALL=C.UTF-8"}});
  // In the POSIX locale these bytes are no characters at all.
  expect_reads_as({{"POSIX locale", arguments, 0, 0, 0, 0}}, {{"LC_ALL=POSIX"}});
}

}  // namespace
}  // namespace cubic
