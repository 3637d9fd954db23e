// "cubic -" end to end: reports, diagnostics and exit status of a stream.
#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.hpp"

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

TEST(Stream, LongLinesInBoundedTime) {
  // Four 1 MB coefficients on one line, then an ordinary line.
  const std::string big(1 << 20, '1');
  const test::RunResult run =
      run_cubic({"-"}, with_input(big + " " + big + "\t" + big + " " + big + "\n1 -6 11 -6\n"));
  EXPECT_EQ(0, run.status);
  EXPECT_NE(std::string::npos, run.out.find("1.#INFx^3+1.#INFx^2+1.#INFx+1.#INF=0\n"));
  EXPECT_NE(std::string::npos, run.out.find("1x^3+-6x^2+11x+-6=0\n"));
}

TEST(Stream, FailedWriteStopsAtOnce) {
  RunOptions options = with_input("1 2 3 4\n5 6 7 8\n");
  options.stdout_path = "/dev/full";
  const test::RunResult run = run_cubic({"-"}, options);
  EXPECT_EQ(1, run.status);
  EXPECT_TRUE(std::regex_match(run.err, std::regex("cubic: cannot write the output: .+\n")))
      << run.err;
}

// As any filter: a reader that stops early ends the program (SIGPIPE).
TEST(Stream, ClosedPipeEndsTheProgram) {
  const std::string command =
      "yes '1 -6 11 -6' | head -n 200000 | '" CUBIC_EXE "' - | head -n 2 > /dev/null";
  EXPECT_EQ(0, std::system(command.c_str()));
}

}  // namespace
}  // namespace cubic
