// "cubic -" end to end: reports, diagnostics and exit status of a stream.
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "process.hpp"
#include "stream.hpp"

namespace cubic {
namespace {

using test::run_cubic;
using test::RunOptions;

RunOptions with_input(std::string input) {
  RunOptions options;
  options.input = std::move(input);
  return options;
}

// A seeded mix of the coefficient texts the README shows, odd spacing, CR LF,
// extra fields, long fields, blank and short lines. Each line's report must
// be that of the same fields as arguments.
TEST(Stream, ReportsEqualThoseOfTheArguments) {
  const std::vector<std::string> texts = {"1",
                                          "-6",
                                          "11",
                                          "-6",
                                          "0",
                                          "2.5",
                                          "-0",
                                          "1e400",
                                          "abc",
                                          "2x",
                                          "1,5",
                                          "1e-300",
                                          "1d2",
                                          "+7",
                                          "0.1",
                                          "-",
                                          "1e103",
                                          "\xE2\x80\x83"
                                          "3"};
  const std::vector<std::string> gaps = {" ", "\t", "  \t ", "   "};
  std::mt19937 random(20261222);
  const auto pick = [&random](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  std::string input;
  std::string expected_out;
  std::string expected_err;
  for (int line = 1; line <= 200; ++line) {
    const int kind = static_cast<int>(random() % 10);
    std::vector<std::string> fields;
    const std::size_t count = kind == 0 ? 0 : kind == 1 ? random() % 4 : 4 + random() % 3;
    for (std::size_t i = 0; i < count; ++i) {
      fields.push_back(kind == 2 && i == 0 ? std::string(3000, '9') + ".5" : pick(texts));
    }
    std::string text = random() % 3 == 0 ? pick(gaps) : "";
    for (const std::string& field : fields) {
      text += field + pick(gaps);
    }
    input += text + (random() % 4 == 0 ? "\r\n" : "\n");
    if (count == 0) {
      continue;
    }
    if (count < 4) {
      expected_err += "cubic: line " + std::to_string(line) + ": expected four coefficients, got " +
                      std::to_string(count) + "\n";
      continue;
    }
    expected_out += run_cubic(fields).out;
  }
  const test::RunResult run = run_cubic({"-"}, with_input(input));
  EXPECT_EQ(expected_out, run.out);
  EXPECT_EQ(expected_err, run.err);
  EXPECT_EQ(expected_err.empty() ? 0 : 1, run.status);
}

TEST(Stream, StatusAndLastLine) {
  // No final line feed: the last line still counts. All good: status 0.
  const test::RunResult run = run_cubic({"-"}, with_input("1 -6 11 -6\n\n1 0 0 -8"));
  EXPECT_EQ(
      "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n"
      "1x^3+0x^2+0x+-8=0\nx0=(2,0)\nx1=(-1,1.73205)\nx2=(-1,-1.73205)\n",
      run.out);
  EXPECT_EQ("", run.err);
  EXPECT_EQ(0, run.status);
  const test::RunResult empty = run_cubic({"-"});
  EXPECT_EQ("", empty.out);
  EXPECT_EQ(0, empty.status);
}

TEST(Stream, OptionsApplyToEveryLine) {
  const test::RunResult run =
      run_cubic({"--strict", "--digits", "17", "-"}, with_input("1 0 0 -2\n1 2x 3 4\n1 0 0 -8\n"));
  EXPECT_EQ(
      "1x^3+0x^2+0x+-2=0\nx0=(1.2599210498948732,0)\n"
      "x1=(-0.6299605249474366,1.0911236359717214)\n"
      "x2=(-0.6299605249474366,-1.0911236359717214)\n"
      "1x^3+0x^2+0x+-8=0\nx0=(2,0)\nx1=(-1,1.7320508075688772)\nx2=(-1,-1.7320508075688772)\n",
      run.out);
  EXPECT_EQ("cubic: line 2: not a number: '2x' (coefficient b)\n", run.err);
  EXPECT_EQ(1, run.status);
}

TEST(Stream, ExactModeReportsEachLineAndNamesTheOnesWithoutRoots) {
  const test::RunResult run =
      run_cubic({"--exact", "--digits", "3", "-"},
                with_input("1 -6 11 -6\n0 0 0 0\n1e999 1 1 1\n0 1 0 -2\n0 0 0 7\n"));
  EXPECT_EQ(
      "1x^3+-6x^2+11x+-6=0\nx0=(1,0)\nx1=(2,0)\nx2=(3,0)\n"
      "0x^3+0x^2+0x+0=0\n"
      "0x^3+1x^2+0x+-2=0\nx0=(-1.41,0)\nx1=(1.41,0)\n"
      "0x^3+0x^2+0x+7=0\n",
      run.out);
  EXPECT_EQ(
      "cubic: line 2: every number is a root\n"
      "cubic: line 3: exact roots take exponents from -400 to 400\n",
      run.err);
  EXPECT_EQ(1, run.status);
}

// A co-process: each report is out before the program waits for the next line.
TEST(Stream, AnswersLineByLine) {
  test::CoProcess cubic({"-"});
  cubic.write("1 -6 11 -6\n");
  EXPECT_EQ("1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n", cubic.read_lines(4));
  cubic.write("1 0 0");
  cubic.write(" -1\n");
  EXPECT_EQ("1x^3+0x^2+0x+-1=0\nx0=(1,0)\nx1=(-0.5,0.866025)\nx2=(-0.5,-0.866025)\n",
            cubic.read_lines(4));
  EXPECT_EQ(0, cubic.finish());
}

const char kCubicReport[] = "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n";
const char kEightReport[] = "1x^3+0x^2+0x+-8=0\nx0=(2,0)\nx1=(-1,1.73205)\nx2=(-1,-1.73205)\n";

struct StreamCase {
  const char* name;
  RunOptions options;
  std::string out;
  std::string err;
  int status;
};

RunOptions paced(std::vector<std::string> parts, bool nonblocking = false) {
  RunOptions options;
  options.paced_input = std::move(parts);
  options.nonblocking_input = nonblocking;
  return options;
}

void expect_streams(const std::vector<StreamCase>& cases) {
  for (const StreamCase& row : cases) {
    const test::RunResult run = run_cubic({"-"}, row.options);
    EXPECT_EQ(row.out, run.out) << row.name;
    EXPECT_EQ(row.err, run.err) << row.name;
    EXPECT_EQ(row.status, run.status) << row.name;
  }
}

// A line ends at LF, CR or CR LF, wherever the reads cut the input.
TEST(Stream, LineEnds) {
  const std::string both = std::string(kCubicReport) + kEightReport;
  expect_streams({
      {"CR only", with_input("1 -6 11 -6\r1 0 0 -8\r"), both, "", 0},
      {"CR LF", with_input("1 -6 11 -6\r\n1 0 0 -8\r\n"), both, "", 0},
      {"CR, then LF in the next read", paced({"1 -6 11 -6\r", "\n1 0 0 -8\r", "\n1 2\n"}), both,
       "cubic: line 3: expected four coefficients, got 2\n", 1},
      {"CR at a read's end, and no LF after it", paced({"1 -6 11 -6\r", "1 0 0 -8\n", "\nx\n"}),
       both, "cubic: line 4: expected four coefficients, got 1\n", 1},
      {"CR at a read's end, then the last line", paced({"1 -6 11 -6\r", "1 0 0 -8\n"}), both, "",
       0},
      {"LF CR is two line ends", with_input("1 -6 11 -6\n\r1 2\n"), kCubicReport,
       "cubic: line 3: expected four coefficients, got 2\n", 1},
      {"a byte order mark at the start",
       with_input("\xEF\xBB\xBF"
                  "1 -6 11 -6\n"),
       kCubicReport, "", 0},
      {"a byte order mark a byte at a time", paced({"\xEF", "\xBB", "\xBF", "1 -6 11 -6\n"}),
       kCubicReport, "", 0},
      {"the start of a byte order mark alone", with_input("\xEF\xBB"), "",
       "cubic: line 1: expected four coefficients, got 1\n", 1},
      {"a read of one byte is not the end", paced({"\n", "1 -6 11 -6\n"}), kCubicReport, "", 0},
      {"a final short line without LF", with_input("9 9  5 6 7\n1 2 "),
       "9x^3+9x^2+5x+6=0\nx0=(-1.0657,0)\nx1=(0.0328485,0.790247)\nx2=(0.0328485,-0.790247)\n",
       "cubic: line 2: expected four coefficients, got 2\n", 1},
  });
}

// Fields after the fourth are not read: a line of five, or of tens of
// thousands, is answered as its first four.
TEST(Stream, FieldsAfterTheFourthAreIgnored) {
  std::string many = "1 0 0 -8";
  for (int i = 0; i < 50000; ++i) {
    many += i % 2 == 0 ? " x" : "\t-7";
  }
  expect_streams({
      {"five fields", with_input("1 -6 11 -6 5\n"), kCubicReport, "", 0},
      {"a fifth that is not a number", with_input("1 -6 11 -6 x\r"), kCubicReport, "", 0},
      {"fifty thousand more", with_input(many + "\n" + many),
       std::string(kEightReport) + kEightReport, "", 0},
  });
}

// A failed read ends the stream with status 1 after the reports so far; an
// unfinished line is not answered. A non-blocking input waits for data.
TEST(Stream, ReadErrors) {
  RunOptions directory;
  directory.stdin_path = "/";
  RunOptions closed;
  closed.stdin_closed = true;
  expect_streams({
      {"a directory", directory, "", "cubic: cannot read the input: Is a directory\n", 1},
      {"no input", closed, "", "cubic: cannot read the input: Bad file descriptor\n", 1},
      {"non-blocking, empty at first", paced({"", "1 -6 11 -", "6\n"}, true), kCubicReport, "", 0},
  });
}

// The line limit: a line within it is answered, however long its fields
// (four of 200,000 digits); a longer one is rejected without being held, and
// the next line goes on.
TEST(Stream, LongLinesAreBounded) {
  const std::string field = "1." + std::string(199998, '0');  // 200,000 digits
  const std::string at_limit = "1 -6 11 -6" + std::string(kMaxLineBytes - 10, ' ');
  const std::string over = std::string(kMaxLineBytes + 1, '7');
  const std::string gigantic = "1 0 0 -8 " + std::string(5 * kMaxLineBytes, '5');
  const std::string limit_error = "line longer than " + std::to_string(kMaxLineBytes) + " bytes\n";
  expect_streams({
      {"four long fields", with_input(field + " " + field + "\t" + field + " " + field + "\n"),
       "1x^3+1x^2+1x+1=0\nx0=(-1,0)\nx1=(5.55112e-017,1)\nx2=(5.55112e-017,-1)\n", "", 0},
      {"at the limit", with_input(at_limit + "\r\n" + at_limit),
       std::string(kCubicReport) + kCubicReport, "", 0},
      {"over it", with_input(over + "\n" + gigantic + "\r1 -6 11 -6\n" + over), kCubicReport,
       "cubic: line 1: " + limit_error + "cubic: line 2: " + limit_error +
           "cubic: line 4: " + limit_error,
       1},
  });
}

// Strict messages show invisible and reordering characters escaped.
TEST(Stream, StrictMessagesEscapeInvisibleText) {
  const std::string input = std::string(
                                "1\xE2\x80\xAE"
                                "2 3 4 5\n\xEF\xBB\xBF"
                                "1 2 3 4\n") +
                            std::string(
                                "1\0"
                                "2 3 4 5\n",
                                10);
  const test::RunResult run = run_cubic({"--strict", "-"}, with_input(input));
  EXPECT_EQ("", run.out);
  EXPECT_EQ(
      "cubic: line 1: not a number: '1\\u202E2' (coefficient a)\n"
      "cubic: line 2: not a number: '\\uFEFF1' (coefficient a)\n"
      "cubic: line 3: not a number: '1\\x002' (coefficient a)\n",
      run.err);
}

// A co-process that ends its lines with CR gets each answer at once.
TEST(Stream, AnswersAtACarriageReturn) {
  test::CoProcess cubic({"-"});
  cubic.write("1 -6 11 -6\r");
  EXPECT_EQ(kCubicReport, cubic.read_lines(4));
  cubic.write("\n1 0 0 -8\r");
  EXPECT_EQ(kEightReport, cubic.read_lines(4));
  EXPECT_EQ(0, cubic.finish());
}

TEST(Stream, FailedWriteStopsAtOnce) {
  RunOptions options = with_input("1 2 3 4\n5 6 7 8\n");
  options.stdout_path = "/dev/full";
  const test::RunResult run = run_cubic({"-"}, options);
  EXPECT_EQ(1, run.status);
  EXPECT_TRUE(std::regex_match(run.err, std::regex("cubic: cannot write the output: .+\n")))
      << run.err;
}

// Whether out is whole copies of report, or nothing (a signal before the first).
::testing::AssertionResult WholeReports(const std::string& out, const std::string& report) {
  if (out.size() % report.size() != 0 ||
      (!out.empty() && out.compare(out.size() - report.size(), report.size(), report) != 0)) {
    return ::testing::AssertionFailure() << out.size() << " bytes, not whole reports";
  }
  return ::testing::AssertionSuccess();
}

std::string repeated_lines(const std::string& line, int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) {
    lines += line;
  }
  return lines;
}

// A signal that ends the program ends the output after a whole report,
// whenever it comes: into a file, and into a pipe that is being read.
TEST(Stream, SignalsEndTheOutputBetweenReports) {
  const std::string report = kCubicReport;
  const std::string lines = repeated_lines("1 -6 11 -6\n", 5000);
  std::mt19937 random(20261225);
  for (const bool into_file : {true, false}) {
    for (std::size_t run = 0; run < 40; ++run) {
      const int signal = std::array<int, 3>{SIGINT, SIGTERM, SIGHUP}[run % 3];
      char path[] = "/tmp/cubic-signal-XXXXXX";
      const int file = mkstemp(path);
      ASSERT_GE(file, 0);
      close(file);
      test::CoProcess cubic({"-"}, into_file ? path : nullptr);
      std::string piped;
      std::thread reader;
      if (!into_file) {
        reader = std::thread([&piped, &cubic] {
          char buffer[4096];
          ssize_t count = 0;
          while ((count = read(cubic.output(), buffer, sizeof buffer)) > 0) {
            piped.append(buffer, static_cast<std::size_t>(count));
          }
        });
      }
      const auto start = std::chrono::steady_clock::now();
      const auto lasting =
          std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 60)(random));
      do {
        cubic.write(lines);
      } while (std::chrono::steady_clock::now() - start < lasting);
      EXPECT_EQ(signal, cubic.end_with_unread_output(signal, std::chrono::seconds(10)));
      if (reader.joinable()) {
        reader.join();
      }
      std::ifstream in(path, std::ios::binary);
      const std::string out = into_file ? std::string(std::istreambuf_iterator<char>(in),
                                                      std::istreambuf_iterator<char>())
                                        : piped;
      unlink(path);
      EXPECT_TRUE(WholeReports(out, report)) << (into_file ? "file" : "pipe") << ", " << signal;
    }
  }
}

// A reader that has stopped reading keeps a write to its pipe waiting; each
// ending signal still ends the program at once (the bound is generous for
// slow builds), and the pipe then holds whole reports.
TEST(Stream, SignalsEndTheProgramWhileAStalledReaderKeepsItWaiting) {
  const std::string report = kCubicReport;
  // Less than the input pipe holds, and far more reports than the output pipe does.
  const std::string lines = repeated_lines("1 -6 11 -6\n", 5000);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    test::CoProcess cubic({"-"});
    cubic.write(lines);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // until the pipe is full
    EXPECT_EQ(signal, cubic.end_with_unread_output(signal, std::chrono::seconds(5))) << signal;
    EXPECT_TRUE(WholeReports(cubic.rest_of_output(), report)) << signal;
  }
}

// As any filter: a reader that stops early ends the program (SIGPIPE), which
// the shell shows as 128 + the signal's number in cubic's own status.
TEST(Stream, ClosedPipeEndsTheProgram) {
  const std::string command = "bash -c \"yes '1 -6 11 -6' | head -n 200000 | " +
                              test::shell_command_line(CUBIC_EXE) +
                              " - | head -n 2 > /dev/null; exit \\${PIPESTATUS[2]}\"";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(128 + SIGPIPE, WEXITSTATUS(status));
}

}  // namespace
}  // namespace cubic
