// The built program, end to end: exact stdout bytes and exit status.
#include <cstdlib>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "options.hpp"
#include "process.hpp"
#include "report.hpp"

namespace cubic {
namespace {

using test::run_cubic;
using test::RunOptions;

// One run and the exact bytes it must print: the report holds the equation line and the root
// lines, including the final newline, so a missing or extra newline fails the comparison. The
// pointer refers to a string literal, which outlives the table.
struct ReportCase {
  std::vector<std::string> arguments;
  const char* report;
};

// Other tests pick rows by position: 0 for the comma locale, 1 for ignored arguments and "--", 8
// for --digits 6. Add new rows at the end, or those tests compare against the wrong report. Roots
// stand in the order the program prints them, which is not ascending: 1 -6 11 -6 gives 3, 1, 2.
// The sign of a zero counts too, as in x1=(-0,0) for the all-zero row.
const std::vector<ReportCase> kReports = {
    {{"1", "0", "0", "-1"},
     "1x^3+0x^2+0x+-1=0\nx0=(1,0)\nx1=(-0.5,0.866025)\nx2=(-0.5,-0.866025)\n"},
    {{"1", "-6", "11", "-6"}, "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n"},
    {{"2", "-4", "-22", "24"}, "2x^3+-4x^2+-22x+24=0\nx0=(4,0)\nx1=(-3,0)\nx2=(1,0)\n"},
    {{"1", "0", "-7", "6"}, "1x^3+0x^2+-7x+6=0\nx0=(2,0)\nx1=(-3,0)\nx2=(1,0)\n"},
    {{"1", "-3", "3", "-1"}, "1x^3+-3x^2+3x+-1=0\nx0=(1,0)\nx1=(1,0)\nx2=(1,0)\n"},
    {{"1", "0", "0", "-8"}, "1x^3+0x^2+0x+-8=0\nx0=(2,0)\nx1=(-1,1.73205)\nx2=(-1,-1.73205)\n"},
    {{"1", "-3", "0", "0"}, "1x^3+-3x^2+0x+0=0\nx0=(3,0)\nx1=(0,0)\nx2=(0,0)\n"},
    {{"1", "0", "0", "0"}, "1x^3+0x^2+0x+0=0\nx0=(0,0)\nx1=(-0,0)\nx2=(0,0)\n"},
    // One real root: paired with the real cube root, so 1 is printed.
    {{"1", "0", "3", "-4"}, "1x^3+0x^2+3x+-4=0\nx0=(1,0)\nx1=(-0.5,1.93649)\nx2=(-0.5,-1.93649)\n"},
    {{"1", "2", "3", "4"},
     "1x^3+2x^2+3x+4=0\nx0=(-1.65063,0)\nx1=(-0.174685,1.54687)\nx2=(-0.174685,-1.54687)\n"},
};

// Runs the program once and demands a clean success: the whole of stdout, nothing on stderr and
// status 0. Since stderr must be empty, a caller also proves that its arguments cause no warning.
void expect_report(const std::vector<std::string>& arguments, const std::string& report,
                   const RunOptions& options = {}) {
  const test::RunResult run = run_cubic(arguments, options);
  EXPECT_EQ(report, run.out) << testing::PrintToString(arguments);
  EXPECT_EQ("", run.err);
  EXPECT_EQ(0, run.status);
}

TEST(Cli, ReportsInEveryLocale) {
  const char* locales[] = {"LC_ALL=C.UTF-8", "LC_ALL=C", "LANG=POSIX"};
  for (const char* locale : locales) {
    for (const ReportCase& row : kReports) {
      // The outer braces build the RunOptions and the inner ones its first member, a list of
      // NAME=value settings, here holding one entry.
      expect_report(row.arguments, row.report, {{locale}});
    }
  }
}

// The first line of the report, for cases about reading the arguments.
std::string equation_line(const std::vector<std::string>& arguments,
                          const RunOptions& options = {}) {
  // Stderr is left unchecked, so arguments that cause a warning can be used here too. When the
  // output has no newline, find gives npos and substr returns the whole output, which then shows
  // up in the failed comparison.
  const test::RunResult run = run_cubic(arguments, options);
  EXPECT_EQ(0, run.status);
  return run.out.substr(0, run.out.find('\n'));
}

TEST(Cli, EquationLineShowsWhatWasRead) {
  // A coefficient is read as its longest numeric prefix and counts as 0 when there is none: "2x"
  // gives 2, "1,5" gives 1, while "abc", "-" and "" give 0. The letter d marks an exponent as e
  // does, so 1.5d2 is 150. Out-of-range texts become an infinity or 0 (1e400, 1e-400), the sign of
  // -0 survives, and exponents print with at least three digits, as in 1e+006.
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{"1.5e2", "15e1", "1.5d2", "abc"}, "150x^3+150x^2+150x+0=0"},
      {{"2x", "-0", "-", "1e-400"}, "2x^3+-0x^2+0x+0=0"},
      {{"1e400", "-1e400", "1e6", "1e-5"}, "1.#INFx^3+-1.#INFx^2+1e+006x+1e-005=0"},
      {{" 3", "+4", "1,5", ""}, "3x^3+4x^2+1x+0=0"},
  };
  for (const auto& [arguments, line] : cases) {
    EXPECT_EQ(line, equation_line(arguments)) << testing::PrintToString(arguments);
  }
}

// Every part of every root is a NaN: "-1.#IND" for the value of inf - inf,
// otherwise "1.#QNAN" or "-1.#QNAN" by its sign, as the math library leaves it.
void expect_nan_roots(const std::string& report) {
  // The first line may be anything, because the caller checks it separately. regex_match has to
  // consume the whole report, so a missing root line or any text after x2 fails, as does one part
  // that is an ordinary number.
  const std::regex nan_roots(
      "[^\n]*\n"
      "x0=\\((-1\\.#IND|-?1\\.#QNAN),(-1\\.#IND|-?1\\.#QNAN)\\)\n"
      "x1=\\((-1\\.#IND|-?1\\.#QNAN),(-1\\.#IND|-?1\\.#QNAN)\\)\n"
      "x2=\\((-1\\.#IND|-?1\\.#QNAN),(-1\\.#IND|-?1\\.#QNAN)\\)\n");
  EXPECT_TRUE(std::regex_match(report, nan_roots)) << report;
}

TEST(Cli, DegenerateEquationsPrintNotANumber) {
  // Covers a leading coefficient of zero, four zeros and an infinite leading coefficient. Without
  // --exact these count as successful runs with status 0, and only the printed roots tell the user
  // that there is no answer.
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{"0", "1", "2", "3"}, "0x^3+1x^2+2x+3=0\n"},
      {{"0", "0", "0", "0"}, "0x^3+0x^2+0x+0=0\n"},
      {{"1e400", "0", "0", "0"}, "1.#INFx^3+0x^2+0x+0=0\n"},
  };
  for (const auto& [arguments, equation] : cases) {
    const test::RunResult run = run_cubic(arguments);
    EXPECT_EQ(0, run.status);
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test. It returns 0 on a match and npos otherwise.
    EXPECT_EQ(0u, run.out.rfind(equation, 0)) << run.out;
    expect_nan_roots(run.out);
  }
}

TEST(Cli, ArgumentsAfterTheFourthAreIgnored) {
  // The fifth to seventh words are a number, an option's spelling and a byte that is not valid
  // UTF-8. None may change the report, and as expect_report wants an empty stderr, --help in that
  // place must not cause a warning either.
  expect_report({"1", "-6", "11", "-6", "7", "--help", "\xFF"}, kReports[1].report);
}

TEST(Cli, FewerThanFourArgumentsIsAUsageError) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"1"}, {"1", "2"}, {"1", "2", "3"}, {"-5"}, {"--strict", "1", "2"}, {"--", "-", "-"}};
  for (const auto& arguments : cases) {
    const test::RunResult run = run_cubic(arguments);
    // The message counts coefficients, not words, so one is taken off when a word was used up as
    // an option. The comparison is worth 1 for {"--strict", "1", "2"} and {"--", "-", "-"}, giving
    // 2, and 0 for {"1", "2", "3"}, giving 3. A new three-word case must therefore start with "1"
    // or with exactly one such option word.
    const std::size_t given = arguments.size() - (arguments.size() == 3 && arguments[0] != "1");
    EXPECT_EQ("", run.out);
    EXPECT_EQ(
        "cubic: expected four coefficients, got " + std::to_string(given) + "\n" + usage_text(),
        run.err);
    EXPECT_EQ(2, run.status) << testing::PrintToString(arguments);
  }
}

// The words meant as options that left too few coefficients are named first.
TEST(Cli, UsageErrorsNameWordsMeantAsOptions) {
  // The cases separate three messages: an unknown word, an option that works only on its own, and
  // a real option placed after a coefficient. A lone "-" is never named, since it is not meant as
  // an option.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--strcit", "-"}, "cubic: '--strcit' is not an option\n"},
      {{"--bogus", "-"}, "cubic: '--bogus' is not an option\n"},
      {{"--version", "-"}, "cubic: '--version' is an option only on its own\n"},
      {{"--verbose"}, "cubic: '--verbose' is not an option\n"},
      {{"1", "2", "--exact"},
       "cubic: '--exact' is an option, but options come before the coefficients\n"},
  };
  for (const auto& [arguments, named] : cases) {
    const test::RunResult run = run_cubic(arguments);
    EXPECT_EQ("", run.out);
    // None of the words in these cases is used up as an option, so the count in the message equals
    // the number of arguments: {"1", "2", "--exact"} reports 3. The line naming the word comes
    // before the count, and the usage text last.
    EXPECT_EQ(named + "cubic: expected four coefficients, got " + std::to_string(arguments.size()) +
                  "\n" + usage_text(),
              run.err);
    EXPECT_EQ(2, run.status) << testing::PrintToString(arguments);
  }
}

TEST(Cli, HelpAndVersion) {
  for (const char* option : {"--help", "-h"}) {
    const test::RunResult run = run_cubic({option});
    // Help that was asked for goes to stdout with status 0, whereas a usage error sends the same
    // text to stderr with status 2.
    EXPECT_EQ(usage_text(), run.out);
    EXPECT_EQ("", run.err);
    EXPECT_EQ(0, run.status);
  }
  const test::RunResult version = run_cubic({"--version"});
  // Only the shape is checked, three numbers joined by dots and then a newline, so a new release
  // needs no change here.
  EXPECT_TRUE(std::regex_match(version.out, std::regex("cubic [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;
  EXPECT_EQ(0, version.status);
}

// A word that looks like an option among the coefficients is read as one,
// with a warning, whatever standard error is; "--" ends the options.
TEST(Cli, MistypedOptionsAreWarnedAbout) {
  // The unknown word takes the place of coefficient a and reads as 0, which moves 1, 2 and 3 to b,
  // c and d. The run still succeeds, and the warning is the only sign of the shift.
  const test::RunResult run = run_cubic({"--bogus", "1", "2", "3"});
  EXPECT_EQ(0, run.status);
  // The + 1 keeps the newline in the comparison. If stdout had no newline, npos + 1 would wrap to
  // 0 and the substring would be empty, so the check fails instead of passing by accident.
  EXPECT_EQ("0x^3+1x^2+2x+3=0\n", run.out.substr(0, run.out.find('\n') + 1));
  EXPECT_EQ("cubic: '--bogus' is not an option; read as a coefficient\n", run.err);
  // After "--" even a real option's spelling is a plain coefficient: --strict reads as 0 with no
  // warning, and strict reading stays off. The "--" itself takes no coefficient's place, as the
  // next run shows by printing the full report of row 1.
  const test::RunResult ended = run_cubic({"--", "--strict", "1", "0", "-8"});
  EXPECT_EQ("", ended.err);
  EXPECT_EQ("0x^3+1x^2+0x+-8=0\n", ended.out.substr(0, ended.out.find('\n') + 1));
  expect_report({"--", "1", "-6", "11", "-6"}, kReports[1].report);
}

// An option's spelling after the coefficients have begun is read as one too,
// with a warning that says what the word is; the report and status stay.
TEST(Cli, OptionsAfterTheCoefficientsAreWarnedAbout) {
  // Both endings begin with the closing quote, because the table's strings stop right after the
  // word: "cubic: '--exact" + too_late.
  const std::string too_late =
      "' is an option, but options come before the coefficients; read as a coefficient\n";
  const std::string alone = "' is an option only on its own; read as a coefficient\n";
  // A misplaced option still fills a slot, so in {"1", "-6", "--digits", "17"} c becomes 0 and 17
  // becomes d. Two such words give two warnings in argument order. The last two rows must stay
  // silent: in "a-b" the hyphen does not lead the word, and "--" has already ended the options.
  const std::vector<std::tuple<std::vector<std::string>, const char*, std::string>> cases = {
      {{"1", "-6", "11", "--exact"}, "1x^3+-6x^2+11x+0=0", "cubic: '--exact" + too_late},
      {{"1", "-6", "--digits", "17"}, "1x^3+-6x^2+0x+17=0", "cubic: '--digits" + too_late},
      {{"1", "--strict", "11", "-6"}, "1x^3+0x^2+11x+-6=0", "cubic: '--strict" + too_late},
      {{"1", "2", "3", "--strict"}, "1x^3+2x^2+3x+0=0", "cubic: '--strict" + too_late},
      {{"--help", "1", "2", "3", "4"}, "0x^3+1x^2+2x+3=0", "cubic: '--help" + alone},
      {{"--help", "--version", "1", "2"},
       "0x^3+0x^2+1x+2=0",
       "cubic: '--help" + alone + "cubic: '--version" + alone},
      {{"1", "2", "3", "a-b"}, "1x^3+2x^2+3x+0=0", ""},
      {{"--", "1", "2", "3", "--exact"}, "1x^3+2x^2+3x+0=0", ""},
  };
  for (const auto& [arguments, line, err] : cases) {
    const test::RunResult run = run_cubic(arguments);
    EXPECT_EQ(0, run.status) << testing::PrintToString(arguments);
    EXPECT_EQ(std::string(line) + "\n", run.out.substr(0, run.out.find('\n') + 1));
    EXPECT_EQ(err, run.err) << testing::PrintToString(arguments);
  }
  // --strict rejects such a word as not a number, as any other.
  const test::RunResult strict = run_cubic({"--strict", "1", "-6", "11", "--exact"});
  // Without --strict the same coefficients give a report, a warning and status 0. Here the run
  // stops with status 2 and an empty stdout, and the rejection is the only message: no second line
  // says that the word is an option.
  EXPECT_EQ(2, strict.status);
  EXPECT_EQ("", strict.out);
  EXPECT_EQ("cubic: not a number: '--exact' (coefficient d)\n", strict.err);
}

// "cubic: cannot write the output: REASON" and status 1, whether the failure
// shows in fwrite (a terminal writes at once) or only in fflush (a full disk).
TEST(Cli, FailedWriteIsAnError) {
  RunOptions full_disk;
  // On Linux, writes to /dev/full fail as if no space were left, so the error can be provoked
  // without filling a disk.
  full_disk.stdout_path = "/dev/full";
  RunOptions closed_terminal;
  closed_terminal.stdout_closed_terminal = true;
  for (const RunOptions& options : {full_disk, closed_terminal}) {
    // The report and the help text are both tried, since a failed write has to end in status 1
    // whichever of them was being printed.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"1", "-6", "11", "-6"}, std::vector<std::string>{"--help"}}) {
      const test::RunResult run = run_cubic(arguments, options);
      EXPECT_EQ(1, run.status) << run.err;
      // The reason is matched loosely because the two kinds of failure need not share a text. The
      // dot does not match a newline, so the message must still be a single line.
      EXPECT_TRUE(std::regex_match(run.err, std::regex("cubic: cannot write the output: .+\n")))
          << run.err;
    }
  }
}

TEST(Cli, DigitsSetsTheSignificantDigits) {
  // The setting applies to the roots and the equation line alike. One digit turns 1.73205 into 2,
  // 17 digits show the full double, and 6 gives the same report as no option at all.
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{"--digits", "17", "1", "0", "0", "-2"},
       "1x^3+0x^2+0x+-2=0\nx0=(1.2599210498948732,0)\n"
       "x1=(-0.6299605249474366,1.0911236359717214)\n"
       "x2=(-0.6299605249474366,-1.0911236359717214)\n"},
      {{"--digits", "1", "1", "0", "0", "-8"},
       "1x^3+0x^2+0x+-8=0\nx0=(2,0)\nx1=(-1,2)\nx2=(-1,-2)\n"},
      {{"--digits", "6", "1", "0", "3", "-4"}, kReports[8].report},
  };
  for (const auto& [arguments, report] : cases) {
    expect_report(arguments, report);
  }
  // The exponent form from 10^digits on: 123456 has six digits, 999.5 rounds up.
  EXPECT_EQ("1.23e+005x^3+1.23e-005x^2+1e+003x+-0=0",
            equation_line({"--digits", "3", "123456", "0.000012345", "999.5", "-0"}));
  // 0 and 18 lie just outside the range. "017" would be in range by value but is refused for its
  // spelling, and ":" follows "9" in ASCII, so it catches a digit test whose upper bound is one
  // too high.
  for (const char* bad : {"0", "18", "x", "017", ":"}) {
    const test::RunResult run = run_cubic({"--digits", bad, "1", "2", "3", "4"});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(0u, run.err.find("cubic: --digits needs a number from 1 to 17\nUsage:")) << run.err;
  }
}

// Equations out of the plain formula's range, whole reports: a sum of the
// depression that overflows at the scale tried, the least subnormal as a, and
// roots at the largest double and just beyond it.
TEST(Cli, ReportsOutOfThePlainFormulasRange) {
  // In the later rows b is the largest double in magnitude and one root is near -b/a. With a = 1
  // that root still fits; with a slightly below 1 it passes the largest double and prints as
  // 1.#INF, or -1.#INF when b is positive. Tiny leftovers such as -2.2204460492503131e-016 are
  // part of the expected bytes, so a change in the order of floating-point operations can fail
  // this test.
  const std::vector<ReportCase> cases = {
      {{"--digits", "17", "5.599361855444511e+101", "4.069886293698746e+102",
        "2.225073858507202e-308", "1.5927073722153274e+103"},
       "5.5993618554445105e+101x^3+4.0698862936987462e+102x^2+2.2250738585072019e-308x+"
       "1.5927073722153274e+103=0\n"
       "x0=(0.23722308904438449,-1.9019274601071519)\n"
       "x1=(-7.7429285494172309,-2.2204460492503131e-016)\n"
       "x2=(0.23722308904438272,1.9019274601071521)\n"},
      {{"5e-324", "1", "2", "3"},
       "4.94066e-324x^3+1x^2+2x+3=0\nx0=(2.24712e+307,0)\nx1=(-1.#INF,0)\n"
       "x2=(-1.12356e+307,0)\n"},
      {{"--digits", "17", "1", "-1.7976931348623157e308", "0", "0"},
       "1x^3+-1.7976931348623157e+308x^2+0x+0=0\nx0=(1.7976931348623157e+308,0)\n"
       "x1=(0,0)\nx2=(0,0)\n"},
      {{"--digits", "17", "0.99999999999999978", "-1.7976931348623157e308", "0", "0"},
       "0.99999999999999978x^3+-1.7976931348623157e+308x^2+0x+0=0\nx0=(1.#INF,0)\n"
       "x1=(0,7.5340448942784421e+299)\nx2=(0,-7.5340448942784421e+299)\n"},
      {{"0.9999999999999994", "-1.7976931348623157e+308", "0", "0"},
       "1x^3+-1.79769e+308x^2+0x+0=0\nx0=(1.#INF,0)\nx1=(-7.53404e+299,0)\n"
       "x2=(7.53404e+299,0)\n"},
      {{"0.99999999999999978", "1.7976931348623157e308", "0", "0"},
       "1x^3+1.79769e+308x^2+0x+0=0\nx0=(1.99584e+292,-7.53404e+299)\nx1=(-1.#INF,0)\n"
       "x2=(0,7.53404e+299)\n"},
  };
  for (const ReportCase& row : cases) {
    expect_report(row.arguments, row.report);
  }
}

TEST(Cli, StrictRejectsWhatIsNotANumberAsAWhole) {
  const std::vector<std::pair<std::vector<std::string>, const char*>> rejected = {
      {{"1", "2x", "3", "4"}, "cubic: not a number: '2x' (coefficient b)\n"},
      {{"inf", "2", "3", "4"}, "cubic: not a number: 'inf' (coefficient a)\n"},
      {{"1", "2", "3", "1,5"}, "cubic: not a number: '1,5' (coefficient d)\n"},
      {{"1", "2", "", "4"}, "cubic: not a number: '' (coefficient c)\n"},
      {{"1", "2", "3 ", "4"}, "cubic: not a number: '3 ' (coefficient c)\n"},
      {{"1", "2", "-", "4"}, "cubic: not a number: '-' (coefficient c)\n"},
      {{"1\t\x01", "2", "3", "4"}, "cubic: not a number: '1\\t\\x01' (coefficient a)\n"},
      {{"1\xFF", "2", "3", "4"}, "cubic: not a number: '1\\uFFFD' (coefficient a)\n"},
      // Invisible and reordering characters, escaped by their kind: a byte
      // order mark, a zero-width space, bidirectional controls, a line separator.
      {{"1\xEF\xBB\xBF", "2", "3", "4"}, "cubic: not a number: '1\\uFEFF' (coefficient a)\n"},
      {{"1",
        "\xE2\x80\x8B"
        "2",
        "3", "4"},
       "cubic: not a number: '\\u200B2' (coefficient b)\n"},
      {{"1\xE2\x80\xAE"
        "2",
        "2", "3", "4"},
       "cubic: not a number: '1\\u202E2' (coefficient a)\n"},
      {{"1", "2",
        "\xE2\x81\xA6"
        "3",
        "4"},
       "cubic: not a number: '\\u20663' (coefficient c)\n"},
      {{"1", "2", "3", "4\xE2\x80\xA8"}, "cubic: not a number: '4\\u2028' (coefficient d)\n"},
      {{"--bogus", "2", "3", "4"}, "cubic: not a number: '--bogus' (coefficient a)\n"},
      {{std::string(50, '7') + "x", "2", "3", "4"},
       "cubic: not a number: '7777777777777777777777777777777777777777...' (coefficient a)\n"},
  };
  for (const auto& [arguments, message] : rejected) {
    std::vector<std::string> strict = {"--strict"};
    strict.insert(strict.end(), arguments.begin(), arguments.end());
    const test::RunResult run = run_cubic(strict);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(message, run.err);
    EXPECT_EQ(2, run.status);
  }
  // Valid input: the same report as without --strict.
  for (const ReportCase& row : kReports) {
    std::vector<std::string> strict = {"--strict"};
    strict.insert(strict.end(), row.arguments.begin(), row.arguments.end());
    expect_report(strict, row.report);
  }
  // Forms that strict reading must still accept: a leading space, a plus sign, d as the exponent
  // letter and a negative zero. The true root 0 is printed as -5.55112e-017, the rounding residue
  // of the plain formula.
  expect_report({"--strict", " 1.5e2", "+15e1", "1.5d2", "-0"},
                "150x^3+150x^2+150x+-0=0\nx0=(-5.55112e-017,0)\n"
                "x1=(-0.5,0.866025)\nx2=(-0.5,-0.866025)\n");
}

TEST(Cli, ExactPrintsTheTrueRoots) {
  // Unlike ReportCase, this holds stderr and the status as well, because an exact run can also end
  // with 3, when every number is a root, or 2, when the input is refused.
  struct ExactCase {
    std::vector<std::string> arguments;
    const char* out;
    const char* err;
    int status;
  };
  // Real roots come in ascending order here: 1, 2, 3, where the plain formula prints 3, 1, 2. A
  // zero leading coefficient lowers the degree instead of giving NaNs, so 0 1 0 -4 has two root
  // lines and 0 0 0 5 has none, both with status 0. Results may lie far outside the doubles:
  // -1.797e308 / 5e-324 is about -3.595e631.
  const ExactCase cases[] = {
      {{"--exact", "1", "-6", "11", "-6"},
       "1x^3+-6x^2+11x+-6=0\nx0=(1,0)\nx1=(2,0)\nx2=(3,0)\n",
       "",
       0},
      {{"--exact", "1", "-1e6", "1e-6", "0"},
       "1x^3+-1e+006x^2+1e-006x+0=0\nx0=(0,0)\nx1=(1e-012,0)\nx2=(1e+006,0)\n",
       "",
       0},
      // The coefficients as typed: 5e-324, not the double 4.94066e-324.
      {{"--exact", "5e-324", "1.7976931348623157e308", "0", "1"},
       "5e-324x^3+1.79769e+308x^2+0x+1=0\nx0=(-3.59539e+631,0)\n"
       "x1=(7.73587e-941,7.45834e-155)\nx2=(7.73587e-941,-7.45834e-155)\n",
       "",
       0},
      {{"--exact", "0", "1", "0", "-4"}, "0x^3+1x^2+0x+-4=0\nx0=(-2,0)\nx1=(2,0)\n", "", 0},
      {{"--exact", "0", "0", "0", "5"}, "0x^3+0x^2+0x+5=0\n", "", 0},
      {{"--exact", "0", "-0", "0", "0"},
       "0x^3+-0x^2+0x+0=0\n",
       "cubic: every number is a root\n",
       3},
      {{"--exact", "1e400", "1", "1", "1"},
       "1e+400x^3+1x^2+1x+1=0\nx0=(-4.64159e-134,0)\nx1=(2.32079e-134,4.01973e-134)\n"
       "x2=(2.32079e-134,-4.01973e-134)\n",
       "",
       0},
      {{"--exact", "1e999", "1", "1", "1"},
       "",
       "cubic: exact roots take exponents from -400 to 400\n",
       2},
      // Options in any order, with 17 digits and with 1.
      {{"--digits", "17", "--exact", "1", "0", "-2", "0"},
       "1x^3+0x^2+-2x+0=0\nx0=(-1.414213562373095,0)\nx1=(0,0)\nx2=(1.414213562373095,0)\n",
       "",
       0},
      {{"--exact", "--strict", "--digits", "1", "1", "0", "0", "-8"},
       "1x^3+0x^2+0x+-8=0\nx0=(2,0)\nx1=(-1,2)\nx2=(-1,-2)\n",
       "",
       0},
      {{"--strict", "--exact", "1", "2x", "3", "4"},
       "",
       "cubic: not a number: '2x' (coefficient b)\n",
       2},
  };
  for (const ExactCase& row : cases) {
    const test::RunResult run = run_cubic(row.arguments);
    // The second argument labels a failure, so a new row needs at least two arguments; with fewer,
    // the index would run past the end of the vector.
    EXPECT_EQ(row.out, run.out) << row.arguments[1];
    EXPECT_EQ(row.err, run.err) << row.arguments[1];
    EXPECT_EQ(row.status, run.status) << row.arguments[1];
  }
  // The equation line of an all-zero equation that cannot be written.
  RunOptions full_disk;
  full_disk.stdout_path = "/dev/full";
  const test::RunResult unwritten = run_cubic({"--exact", "0", "0", "0", "0"}, full_disk);
  // The failed write outranks the outcome: this equation ends with status 3 when its line can be
  // written, and with 1 when it cannot.
  EXPECT_EQ(1, unwritten.status);
  EXPECT_EQ(0u, unwritten.err.find("cubic: cannot write the output: ")) << unwritten.err;
}

// A locale whose decimal separator is a comma, built by the test fixture.
RunOptions comma_locale() {
  const char* path = std::getenv("CUBIC_TEST_LOCPATH");
  // Building a std::string from a null pointer is undefined, hence the empty path when the
  // variable is unset. Callers assert that it is set before they use the result. LOCPATH tells the
  // C library where to look for compiled locales.
  return {{std::string("LOCPATH=") + (path != nullptr ? path : ""), "LC_ALL=de_DE.UTF-8"}};
}

TEST(Cli, CommaLocaleReadsCommasAndPrintsPoints) {
  ASSERT_NE(nullptr, std::getenv("CUBIC_TEST_LOCPATH"));
  EXPECT_EQ("1.5x^3+-0.5x^2+0x+250=0",
            equation_line({"1,5", "-0,5", "0", "2,5e2"}, comma_locale()));
  // The point is no separator in this locale and ends the number, so 1.5 reads as 1 and 2.5 as 2.
  EXPECT_EQ("1x^3+2x^2+0x+0=0", equation_line({"1.5", "2.5", "0", "0"}, comma_locale()));
  // Row 0 contains fractions such as 0.866025, so it shows that output keeps the point while input
  // follows the locale.
  expect_report(kReports[0].arguments, kReports[0].report, comma_locale());
}

// ps_AF's decimal point is U+066B (bytes D9 AB in UTF-8). The separator is
// that character whatever LC_CTYPE says: never ".", nor what D9 is in Latin-1.
TEST(Cli, SeparatorComesFromTheNumericLocaleAlone) {
  const char* path = std::getenv("CUBIC_TEST_LOCPATH");
  ASSERT_NE(nullptr, path);
  const std::string locpath = std::string("LOCPATH=") + path;
  // In all three rows reading must stop after the first digit, so a is 1 and not 1.5. The second
  // row types the two bytes of U+066B, but under a Latin-1 LC_CTYPE they are two other characters,
  // and the third types only the first of them.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
      {{"1.5", "1", "1", "1"}, {locpath, "LANG=ps_AF.UTF-8", "LC_CTYPE=C"}},
      {{"1\xD9\xAB"
        "5",
        "1", "1", "1"},
       {locpath, "LC_NUMERIC=ps_AF.UTF-8", "LC_CTYPE=de_DE.ISO-8859-1"}},
      {{"1\xD9"
        "5",
        "1", "1", "1"},
       {locpath, "LC_NUMERIC=ps_AF.UTF-8", "LC_CTYPE=de_DE.ISO-8859-1"}},
  };
  for (const auto& [arguments, environment] : cases) {
    EXPECT_EQ("1x^3+1x^2+1x+1=0", equation_line(arguments, {environment}))
        << testing::PrintToString(environment);
  }
  // With both categories alike the separator is read.
  EXPECT_EQ("1.5x^3+1x^2+1x+1=0", equation_line({"1\xD9\xAB"
                                                 "5",
                                                 "1", "1", "1"},
                                                {{locpath, "LC_ALL=ps_AF.UTF-8"}}));
}

// The euro sign is the byte 0x80 in CP1252, the first byte beyond ASCII: the
// separator is the character that byte stands for, not the byte's value.
TEST(Cli, SeparatorOfTheFirstByteBeyondAscii) {
#ifdef CUBIC_TEST_EMULATOR
  // The skip returns from the test body at once, so nothing below it runs in an emulated build.
  GTEST_SKIP() << "the cross C library has no character-set converters for CP1252";
#endif
  const char* path = std::getenv("CUBIC_TEST_LOCPATH");
  ASSERT_NE(nullptr, path);
  const std::string locpath = std::string("LOCPATH=") + path;
  const std::vector<std::string> euro = {locpath, "LC_ALL=euro_point.CP1252"};
  // The last row mixes categories: the separator comes from the CP1252 numeric locale, but the
  // arguments are UTF-8, so the euro sign has to be typed as the three bytes E2 82 AC to be read.
  const std::vector<std::tuple<std::vector<std::string>, std::vector<std::string>, const char*>>
      cases = {
          {{"1\x80"
            "5",
            "-0\x80"
            "25",
            "0", "0"},
           euro,
           "1.5x^3+-0.25x^2+0x+0=0"},
          {{"1.5", "0", "0", "0"}, euro, "1x^3+0x^2+0x+0=0"},
          {{"1\xE2\x82\xAC"
            "5",
            "0", "0", "0"},
           {locpath, "LC_NUMERIC=euro_point.CP1252", "LC_CTYPE=C.UTF-8"},
           "1.5x^3+0x^2+0x+0=0"},
      };
  for (const auto& [arguments, environment, line] : cases) {
    EXPECT_EQ(line, equation_line(arguments, {environment})) << testing::PrintToString(arguments);
  }
  // The character set's own byte in a message, as typed.
  const test::RunResult strict = run_cubic({"--strict",
                                            "1\x80"
                                            "5x",
                                            "0", "0", "0"},
                                           {euro});
  EXPECT_EQ(
      "cubic: not a number: '1\x80"
      "5x' (coefficient a)\n",
      strict.err);
}

}  // namespace
}  // namespace cubic
