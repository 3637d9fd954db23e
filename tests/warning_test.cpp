// The far-roots note end to end: on a terminal it follows the report; in a
// pipe or a file nothing changes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.hpp"
#include "support/pty.hpp"

namespace cubic {
namespace {

using test::run_cubic;
using test::run_on_terminal;
using test::TerminalOptions;

struct NoteCase {
  std::vector<std::string> arguments;
  const char* note;  // the line after the report on a terminal, "" for none
};

const std::vector<NoteCase> kNotes = {
    // Far roots in other solvers' bug reports: cancellation loses them.
    {{"1e-20", "1", "-3", "2"},
     "cubic: x0 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact 1e-20 1 -3 2 prints the true roots\n"},
    {{"1", "-1e20", "3e20", "-2e20"},
     "cubic: x1 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact 1 -1e20 3e20 -2e20 prints the true roots\n"},
    {{"1", "10000", "200", "1"},
     "cubic: x0 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact 1 10000 200 1 prints the true roots\n"},
    // The coefficients as typed, quoted for the shell, and the digits carried.
    {{"--digits", "9", "1e-20", " 1", "-3'", "2"},
     "cubic: x0 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact --digits 9 1e-20 ' 1' '-3'\\''' 2 prints the true roots\n"},
    {{"5e-324", "1.7976931348623157e308", "0", "1"},
     "cubic: x0 is beyond the double range, and x1 and x2 are far from the true roots (the "
     "formula loses them to cancellation); cubic --exact 5e-324 1.7976931348623157e308 0 1 "
     "prints the true roots\n"},
    // One root alone far off.
    {{"3.09e3", "-7.85e-6", "4.65e17", "1.64e-30"},
     "cubic: x0 is far from the true root (the formula loses it to cancellation); "
     "cubic --exact 3.09e3 -7.85e-6 4.65e17 1.64e-30 prints the true roots\n"},
    // A zero coefficient beside coefficients of 2^53 and more: none is off.
    {{"1e20", "3e20", "0", "1e30"}, ""},
    // Noise: an imaginary part of 1e-16 beside a real root, the last digit.
    {{"36.1182938", "-37.4285049", "0", "12.6194038"}, ""},
    {{"--digits", "3", "1", "10000", "200", "1"}, ""},
    {{"1", "-9", "27", "-27"}, ""},
    {{"1", "3", "4", "2"}, ""},
    {{"1", "-6", "11.25", "-6.25"}, ""},
    {{"1", "-6", "11", "-6"}, ""},
    // NaN roots by design, and the true roots themselves.
    {{"0", "1", "2", "3"}, ""},
    {{"1", "1e400", "0", "0"}, ""},
    {{"--exact", "1e-20", "1", "-3", "2"}, ""},
};

TEST(Warning, FollowsTheUnchangedReportOnATerminal) {
  for (const NoteCase& row : kNotes) {
    const test::RunResult piped = run_cubic(row.arguments);
    const test::TerminalRun shown = run_on_terminal(CUBIC_EXE, row.arguments);
    EXPECT_EQ(piped.out + row.note, shown.shown) << testing::PrintToString(row.arguments);
    EXPECT_EQ(piped.status, shown.status);
    EXPECT_EQ("", piped.err);
  }
}

TEST(Warning, NoneWhereStandardErrorIsAPipe) {
  TerminalOptions options;
  options.stderr_to_pipe = true;
  for (const NoteCase& row : kNotes) {
    const test::TerminalRun shown = run_on_terminal(CUBIC_EXE, row.arguments, options);
    EXPECT_EQ(run_cubic(row.arguments).out, shown.shown) << testing::PrintToString(row.arguments);
    EXPECT_EQ("", shown.err);
    EXPECT_EQ(0, shown.status);
  }
}

// Stream mode: each note below its line's report, three at most, then a count;
// a rejected line keeps its own message and the status.
TEST(Warning, StreamNotesTheFirstLinesThenCounts) {
  const std::string far = "1e-20 1 -3 2\n";
  const std::string input = "1 -6 11 -6\n" + far + "1 2\n" + far + far + far + far;
  TerminalOptions options;
  options.input = input;
  const test::TerminalRun shown = run_on_terminal(CUBIC_EXE, {"-"}, options);
  const std::string good = run_cubic({"1", "-6", "11", "-6"}).out;
  const std::string report = run_cubic({"1e-20", "1", "-3", "2"}).out;
  const auto note = [](int line) {
    return "cubic: line " + std::to_string(line) +
           ": x0 and x2 are far from the true roots (the formula loses them to cancellation); "
           "cubic --exact 1e-20 1 -3 2 prints the true roots\n";
  };
  EXPECT_EQ(good + report + note(2) + "cubic: line 3: expected four coefficients, got 2\n" +
                report + note(4) + report + note(5) + report + report +
                "cubic: 2 more lines had roots far from the true ones\n",
            shown.shown);
  EXPECT_EQ(1, shown.status);

  test::RunOptions piped;
  piped.input = input;
  options.stderr_to_pipe = true;
  const test::TerminalRun err_piped = run_on_terminal(CUBIC_EXE, {"-"}, options);
  EXPECT_EQ(run_cubic({"-"}, piped).out, err_piped.shown);
  EXPECT_EQ("cubic: line 3: expected four coefficients, got 2\n", err_piped.err);
}

TEST(Warning, NoneInExactStreams) {
  TerminalOptions options;
  options.input = "1e-20 1 -3 2\n1 10000 200 1\n";
  test::RunOptions piped;
  piped.input = options.input;
  const test::TerminalRun shown = run_on_terminal(CUBIC_EXE, {"--exact", "-"}, options);
  EXPECT_EQ(run_cubic({"--exact", "-"}, piped).out, shown.shown);
  EXPECT_EQ(0, shown.status);
}

}  // namespace
}  // namespace cubic
