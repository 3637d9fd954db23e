#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "options.hpp"

namespace cubic {
namespace {

struct OptionCase {
  std::vector<std::wstring> arguments;
  Mode mode;
  int digits;
  bool strict;
  std::size_t first_coefficient;
  bool exact = false;
};

TEST(ParseInvocation, OptionsComeFirstInAnyOrder) {
  const std::vector<OptionCase> cases = {
      {{L"1", L"-6", L"11", L"-6"}, Mode::kEquation, 6, false, 0},
      {{L"-1", L"2", L"3", L"4"}, Mode::kEquation, 6, false, 0},  // "-1" is a coefficient
      {{L"-", L"2", L"3", L"4"}, Mode::kEquation, 6, false, 0},   // "-" among four
      {{L"--strict", L"1", L"2", L"3", L"4"}, Mode::kEquation, 6, true, 1},
      {{L"--digits", L"17", L"1", L"0", L"0", L"-2"}, Mode::kEquation, 17, false, 2},
      {{L"--digits", L"1", L"--strict", L"-"}, Mode::kStream, 1, true, 3},
      {{L"--strict", L"--digits", L"09", L"-"}, Mode::kStream, 9, true, 3},
      {{L"-"}, Mode::kStream, 6, false, 0},
      {{L"--help"}, Mode::kHelp, 6, false, 0},
      {{L"-h"}, Mode::kHelp, 6, false, 0},
      {{L"--strict", L"--version"}, Mode::kVersion, 6, true, 1},
      {{L"--exact", L"1", L"2", L"3", L"4"}, Mode::kEquation, 6, false, 1, true},
      {{L"--digits", L"3", L"--exact", L"--strict", L"-"}, Mode::kStream, 3, true, 4, true},
      {{L"1", L"2", L"3", L"4", L"--exact"}, Mode::kEquation, 6, false, 0, false},
      // Options only before the coefficients; help only as the one argument left.
      {{L"1", L"2", L"3", L"4", L"--strict"}, Mode::kEquation, 6, false, 0},
      {{L"--help", L"--version", L"1", L"2"}, Mode::kEquation, 6, false, 0},
      // "--" ends the options: what follows is coefficients, or "-".
      {{L"--", L"--strict", L"1", L"2", L"3"}, Mode::kEquation, 6, false, 1},
      {{L"--strict", L"--", L"-1", L"2", L"3", L"4"}, Mode::kEquation, 6, true, 2},
      {{L"--digits", L"3", L"--", L"-"}, Mode::kStream, 3, false, 3},
      {{L"--", L"--", L"1", L"2", L"3"}, Mode::kEquation, 6, false, 1},
  };
  for (const OptionCase& row : cases) {
    const Invocation invocation = parse_invocation(row.arguments);
    const std::string where = testing::PrintToString(row.arguments);
    EXPECT_EQ(row.mode, invocation.mode) << where;
    EXPECT_EQ(row.digits, invocation.settings.digits) << where;
    EXPECT_EQ(row.strict, invocation.settings.strict) << where;
    EXPECT_EQ(row.first_coefficient, invocation.first_coefficient) << where;
    EXPECT_EQ(row.exact, invocation.settings.exact) << where;
  }
}

TEST(ParseInvocation, UsageErrorsSayWhy) {
  const std::vector<std::pair<std::vector<std::wstring>, std::string>> cases = {
      {{}, "expected four coefficients, got 0"},
      {{L"1", L"2", L"3"}, "expected four coefficients, got 3"},
      {{L"--strict", L"1"}, "expected four coefficients, got 1"},
      {{L"--verbose"}, "expected four coefficients, got 1"},
      {{L"--digits"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"0", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"18", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"+6", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"six", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"\uFF16", L"-"}, "--digits needs a number from 1 to 17"},  // fullwidth 6
      {{L"--digits", L"017", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L":", L"-"}, "--digits needs a number from 1 to 17"},  // '9' + 1
      // After "--", --help is a coefficient like any other text.
      {{L"--", L"--help"}, "expected four coefficients, got 1"},
  };
  for (const auto& [arguments, error] : cases) {
    const Invocation invocation = parse_invocation(arguments);
    EXPECT_EQ(Mode::kUsageError, invocation.mode) << testing::PrintToString(arguments);
    EXPECT_EQ(error, invocation.error) << testing::PrintToString(arguments);
  }
}

// A coefficient that starts with "--" is most likely a mistyped option.
TEST(ParseInvocation, WarnsOfWordsThatLookLikeOptions) {
  const std::vector<std::pair<std::vector<std::wstring>, std::vector<std::string>>> cases = {
      {{L"--bogus", L"1", L"2", L"3"}, {"'--bogus' is not an option; read as a coefficient"}},
      {{L"--exact", L"1", L"--x", L"2", L"--y"},
       {"'--x' is not an option; read as a coefficient",
        "'--y' is not an option; read as a coefficient"}},
      {{L"1", L"2", L"3", L"4", L"--bogus"}, {}},         // not read: the fifth
      {{L"--strict", L"--bogus", L"1", L"2", L"3"}, {}},  // rejected as not a number
      {{L"--", L"--bogus", L"1", L"2", L"3"}, {}},        // asked for
      {{L"--help", L"--version", L"1", L"2"}, {}},        // options, out of place
      {{L"-5", L"-", L"1", L"2"}, {}},
      {{L"--1", L"--", L"--.5", L"2"}, {}},  // doubled signs, not options
      {{L"--bogus", L"1"}, {}},              // a usage error
  };
  for (const auto& [arguments, warnings] : cases) {
    EXPECT_EQ(warnings, parse_invocation(arguments).warnings) << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace cubic
