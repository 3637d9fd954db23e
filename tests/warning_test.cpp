// The far-roots note end to end: on a terminal it follows the report; in a
// pipe or a file nothing changes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "equation.hpp"
#include "process.hpp"
#include "reader.hpp"
#include "support/exact_lines.hpp"
#include "support/pty.hpp"

namespace cubic {
namespace {

using test::run_cubic;
using test::run_on_terminal;
using test::TerminalOptions;

struct NoteCase {
  std::vector<std::string> arguments;
  std::string note;  // the line after the report on a terminal, "" for none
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
    // Texts that exact mode would refuse, or read as other roots than the
    // doubles': the command writes out those doubles.
    {{"5e-324", "1.7976931348623157e308", "0", "1"},
     "cubic: x0 is beyond the double range, and x1 and x2 are far from the true roots (the "
     "formula loses them to cancellation); cubic --exact "
     "4.940656458412465441765687928682213723650598026143247644255856825006755072702087518652"
     "998363616359923797965646954457177309266567103559397963987747960107818781263007131903114"
     "045278458171678489821036887186360569987307230500063874091535649843873124733972731696151"
     "400317153853980741262385655911710266585566867681870395603106249319452715914924553293054"
     "565444011274801297099995419319894090804165633245247571478690147267801593552386115501348"
     "035264934720193790268107107491703332226844753335720832431936092382893458368060106011506"
     "169809753078342277318329247904982524730776375927247874656084778203734469699533647017972"
     "677717585125660551199131504891101451037862738167250955837389733598993664809941164205702"
     "637090279242767544565229087538682506419718265533447265625e-324 "
     "1.797693134862315708145274237317043567980705675258449965989174768031572607800285387605"
     "895586327668781715404589535143824642343213268894641827684675467035375169860499105765512"
     "820762454900903893289440758685084551339423045832369032229481658085593321233482747978262"
     "04144723168738177180919299881250404026184124858368e308 0 1 prints the true roots, with "
     "a and b as the doubles they were read as\n"},
    {{"1e-20", "1", "-3", "1e-500"},
     "cubic: x0 is far from the true root (the formula loses it to cancellation); "
     "cubic --exact 1e-20 1 -3 0 prints the true roots, with d as the double it was read as\n"},
    {{"1e-20", "1", "-3", "2e-401"},
     "cubic: x0 is far from the true root (the formula loses it to cancellation); "
     "cubic --exact 1e-20 1 -3 0 prints the true roots, with d as the double it was read as\n"},
    {{"1e-20", "1", "-3", "2." + std::string(999, '0') + "1"},
     "cubic: x0 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact 1e-20 1 -3 2 prints the true roots, with d as the double it was read as\n"},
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

// The command between "; " and " prints the true roots" in a note.
std::string suggested_command(const std::string& note) {
  const std::size_t end = note.find(" prints the true roots");
  const std::size_t begin = note.rfind("; cubic ", end);
  return end == std::string::npos || begin == std::string::npos
             ? std::string()
             : note.substr(begin + 2, end - begin - 2);
}

// The root lines of exact mode for the doubles the arguments are read as,
// at their --digits.
std::string judged_root_lines(const std::vector<std::string>& arguments) {
  int digits = kDefaultDigits;
  if (arguments.size() == 6 && arguments[0] == "--digits") {
    digits = std::stoi(arguments[1]);
  }
  double c[kCoefficients] = {};
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    c[i] = read_number(std::string_view(arguments[arguments.size() - 4 + i]), L'.').value;
  }
  Outcome outcome = Outcome::kAnswered;
  return test::exact_root_lines(c[0], c[1], c[2], c[3], digits, outcome);
}

// The suggested command, run by a shell as a person would paste it, succeeds
// and prints the true roots of the doubles that the note judged.
TEST(Warning, SuggestedCommandSolvesTheJudgedEquation) {
  const std::string program = CUBIC_EXE;
  TerminalOptions options;
  options.environment.push_back("PATH=" + program.substr(0, program.rfind('/')) + ":/usr/bin:/bin");
  for (const NoteCase& row : kNotes) {
    const std::string command = suggested_command(row.note);
    if (command.empty()) {
      continue;
    }
#ifdef CUBIC_TEST_EMULATOR
    // Behind the emulator that runs a cross build's programs, which takes a path.
    const std::string shell_command =
        test::shell_command_line(CUBIC_EXE) + command.substr(command.find(' '));
#else
    const std::string& shell_command = command;
#endif
    const test::TerminalRun run = run_on_terminal("/bin/sh", {"-c", shell_command}, options);
    EXPECT_EQ(0, run.status) << command;
    const std::size_t first_feed = run.shown.find('\n');
    ASSERT_NE(std::string::npos, first_feed) << command << ": " << run.shown;
    EXPECT_EQ(judged_root_lines(row.arguments), run.shown.substr(first_feed + 1)) << command;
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

// Once a report cannot be written (standard output a terminal that has hung
// up), no note follows it: only the failure is told.
TEST(Warning, NoneAfterTheOutputFailed) {
  const test::TerminalRun run = test::run_until_output_hangs_up(CUBIC_EXE, {"-"}, "1 -6 11 -6\n", 4,
                                                                "1e-20 1 -3 2\n1e-20 1 -3 2\n");
  EXPECT_EQ("cubic: cannot write the output: Input/output error\n", run.err);
  EXPECT_EQ(1, run.status);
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
