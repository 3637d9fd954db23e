// The Windows build end to end, under Wine: cubic.exe started by
// CreateProcessW with a raw command line, so that the platform's own
// splitting applies, and its output read as bytes, CR LF included.
#include <windows.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "options.hpp"
#include "report.hpp"

namespace cubic {
namespace {

struct RunResult {
  std::string out;
  std::string err;
  DWORD status = 0;
};

// The executable's host path as Wine shows it: /a/b -> Z:\a\b.
std::wstring exe_path() {
  std::wstring path = L"Z:";
  for (const char c : std::string(CUBIC_EXE)) {
    path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(c));
  }
  return path;
}

std::string read_all(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0) {
    text.append(buffer, count);
  }
  return text;
}

// Runs `cubic.exe ARGUMENTS` with input on stdin; with a closed stdout, the
// pipe's reading end is closed before the program starts; merged, stderr
// goes into stdout's pipe (2>&1) and out holds both.
RunResult run(const std::wstring& arguments, const std::string& input = "",
              bool closed_stdout = false, bool merged = false) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE out_read = nullptr, out_write = nullptr, err_read = nullptr, err_write = nullptr;
  HANDLE in_read = nullptr, in_write = nullptr;
  // Pipes larger than any output here, so the child never waits on them.
  const DWORD size = 1 << 20;
  EXPECT_TRUE(CreatePipe(&out_read, &out_write, &inherit, size));
  EXPECT_TRUE(CreatePipe(&err_read, &err_write, &inherit, size));
  EXPECT_TRUE(CreatePipe(&in_read, &in_write, &inherit, size));
  SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0);
  DWORD written = 0;
  WriteFile(in_write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
  CloseHandle(in_write);
  if (closed_stdout) {
    CloseHandle(out_read);
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in_read;
  startup.hStdOutput = out_write;
  startup.hStdError = merged ? out_write : err_write;
  std::wstring command = L"\"" + exe_path() + L"\" " + arguments;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(exe_path().c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  EXPECT_TRUE(started) << GetLastError();
  CloseHandle(out_write);
  CloseHandle(err_write);
  CloseHandle(in_read);
  RunResult result;
  if (!closed_stdout) {
    result.out = read_all(out_read);
    CloseHandle(out_read);
  }
  result.err = read_all(err_read);
  CloseHandle(err_read);
  if (started) {
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  return result;
}

// Text mode turns each line feed into CR LF.
std::string crlf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += '\r';
    }
    out += c;
  }
  return out;
}

struct ReportCase {
  const wchar_t* arguments;
  const char* report;
};

TEST(Windows, ReportsAsOnLinuxWithCrLf) {
  const std::vector<ReportCase> cases = {
      {L"1 0 0 -1", "1x^3+0x^2+0x+-1=0\nx0=(1,0)\nx1=(-0.5,0.866025)\nx2=(-0.5,-0.866025)\n"},
      {L"1 -6 11 -6", "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n"},
      {L"2 -4 -22 24", "2x^3+-4x^2+-22x+24=0\nx0=(4,0)\nx1=(-3,0)\nx2=(1,0)\n"},
      {L"1 0 -7 6", "1x^3+0x^2+-7x+6=0\nx0=(2,0)\nx1=(-3,0)\nx2=(1,0)\n"},
      {L"1 -3 3 -1", "1x^3+-3x^2+3x+-1=0\nx0=(1,0)\nx1=(1,0)\nx2=(1,0)\n"},
      {L"1 0 0 -8", "1x^3+0x^2+0x+-8=0\nx0=(2,0)\nx1=(-1,1.73205)\nx2=(-1,-1.73205)\n"},
      {L"1 -3 0 0", "1x^3+-3x^2+0x+0=0\nx0=(3,0)\nx1=(0,0)\nx2=(0,0)\n"},
      {L"1 0 0 0", "1x^3+0x^2+0x+0=0\nx0=(0,0)\nx1=(-0,0)\nx2=(0,0)\n"},
      {L"1 0 3 -4", "1x^3+0x^2+3x+-4=0\nx0=(1,0)\nx1=(-0.5,1.93649)\nx2=(-0.5,-1.93649)\n"},
      {L"1 2 3 4",
       "1x^3+2x^2+3x+4=0\nx0=(-1.65063,0)\nx1=(-0.174685,1.54687)\nx2=(-0.174685,-1.54687)\n"},
      {L"1e103 1e103 1e103 1e103",
       "1e+103x^3+1e+103x^2+1e+103x+1e+103=0\nx0=(-1,0)\nx1=(1.11022e-016,1)\n"
       "x2=(1.11022e-016,-1)\n"},
      {L"--digits 17 1 0 0 -2",
       "1x^3+0x^2+0x+-2=0\nx0=(1.2599210498948732,0)\n"
       "x1=(-0.6299605249474366,1.0911236359717214)\n"
       "x2=(-0.6299605249474366,-1.0911236359717214)\n"},
  };
  for (const ReportCase& row : cases) {
    const RunResult result = run(row.arguments);
    EXPECT_EQ(crlf(row.report), result.out) << row.arguments;
    EXPECT_EQ("", result.err);
    EXPECT_EQ(0u, result.status);
  }
}

// Which NaN a = 0 or an infinite coefficient gives is the math library's.
TEST(Windows, DegenerateEquationsGiveNaNs) {
  const std::regex nan_roots(
      "1\\.#INFx\\^3\\+0x\\^2\\+0x\\+0=0\r\n"
      "(x[012]=\\((-1\\.#IND|-?1\\.#QNAN),(-1\\.#IND|-?1\\.#QNAN)\\)\r\n){3}");
  EXPECT_TRUE(std::regex_match(run(L"1e400 0 0 0").out, nan_roots));
}

TEST(Windows, HelpVersionAndUsageErrors) {
  EXPECT_EQ(crlf(usage_text()), run(L"--help").out);
  EXPECT_EQ(crlf(version_text()), run(L"--version").out);
  const RunResult usage = run(L"1 2 3");
  EXPECT_EQ("", usage.out);
  EXPECT_EQ(crlf("cubic: expected four coefficients, got 3\n" + usage_text()), usage.err);
  EXPECT_EQ(2u, usage.status);
}

TEST(Windows, FailedWriteIsAnError) {
  const RunResult result = run(L"1 -6 11 -6", "", true);
  EXPECT_EQ(1u, result.status);
  EXPECT_TRUE(std::regex_match(result.err, std::regex("cubic: cannot write the output: .+\r\n")))
      << result.err;
}

// The arguments arrive as UTF-16, not through the ANSI code page's best-fit
// mapping: fullwidth 1 and U+2212 stay what they are (not numbers), and
// U+3000 is a space, as on Linux.
TEST(Windows, WideArgumentsReadAsOnLinux) {
  EXPECT_EQ(crlf("0x^3+0x^2+2x+4=0\n"), run(L"\uFF11 \u22123 \u30002 4").out.substr(0, 18));
  EXPECT_EQ(
      "cubic: not a number: '\\u2212"
      "3' (coefficient b)\r\n",
      run(L"--strict 1 \u22123 2 4").err);
}

// The platform's splitting: backslashes count only before a quote, a quoted
// part may hold spaces and doubled quotes, and nothing is expanded. Strict
// reading names each text exactly.
TEST(Windows, CommandLineSplitting) {
  const std::vector<std::pair<const wchar_t*, const char*>> cases = {
      {L"--strict \"a b\" 1 1 1", "'a b' (coefficient a)"},
      {L"--strict a\\\\\\\"b 1 1 1", "'a\\\"b' (coefficient a)"},          // 2N+1: N and a quote
      {L"--strict a\\\\\\\\\"b c\" 1 1 1", "'a\\\\b c' (coefficient a)"},  // 2N: N, then quoting
      {L"--strict \"a\"\"b\" 1 1 1", "'a\"b' (coefficient a)"},            // doubled quote
      {L"--strict a\\\\b 1 1 1", "'a\\\\b' (coefficient a)"},              // no quote: literal
      {L"--strict 1 1 1 a\\", "'a\\' (coefficient d)"},                    // a trailing backslash
      {L"--strict * 1 1 1", "'*' (coefficient a)"},                        // no wildcards
      {L"--strict 1\t\"\" 1 1", "'' (coefficient b)"},                     // an empty argument
  };
  for (const auto& [arguments, named] : cases) {
    const RunResult result = run(arguments);
    EXPECT_EQ(std::string("cubic: not a number: ") + named + "\r\n", result.err) << arguments;
    EXPECT_EQ(2u, result.status);
  }
  EXPECT_EQ(crlf("1x^3+2x^2+3x+4=0\n"), run(L"\"1\" \"2\"\"\" 3 4").out.substr(0, 18));
}

TEST(Windows, StreamFromStandardInput) {
  const RunResult result = run(L"-", "1 -6 11 -6\r\n\r\n1 2\n");
  EXPECT_EQ(crlf("1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n"), result.out);
  EXPECT_EQ("cubic: line 3: expected four coefficients, got 2\r\n", result.err);
  EXPECT_EQ(1u, result.status);
  // A Ctrl-Z byte is a field like any other, not the end of the input.
  const RunResult ctrl_z = run(L"-", std::string("1 2 3\r\n\x1A\n1 -6 11 -6\n"));
  EXPECT_EQ(crlf("1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n"), ctrl_z.out);
  EXPECT_EQ(
      "cubic: line 1: expected four coefficients, got 3\r\n"
      "cubic: line 2: expected four coefficients, got 1\r\n",
      ctrl_z.err);
  EXPECT_EQ(1u, ctrl_z.status);
  // In one file, each message stands after the reports before its line.
  const RunResult merged = run(L"-", "1 2\n1 -6 11 -6\n", false, true);
  EXPECT_EQ(crlf("cubic: line 1: expected four coefficients, got 2\n"
                 "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n"),
            merged.out);
}

TEST(Windows, ExactModeAsOnLinux) {
  // 5e-324 as typed, not the double 4.94066e-324 nearest to it.
  EXPECT_EQ(crlf("5e-324x^3+1.79769e+308x^2+0x+1=0\nx0=(-3.59539e+631,0)\n"
                 "x1=(7.73587e-941,7.45834e-155)\nx2=(7.73587e-941,-7.45834e-155)\n"),
            run(L"--exact 5e-324 1.7976931348623157e308 0 1").out);
  const RunResult zero = run(L"--exact 0 0 0 0");
  EXPECT_EQ(crlf("0x^3+0x^2+0x+0=0\n"), zero.out);
  EXPECT_EQ("cubic: every number is a root\r\n", zero.err);
  EXPECT_EQ(3u, zero.status);
  const RunResult beyond = run(L"--exact 1e999 1 1 1");
  EXPECT_EQ("", beyond.out);
  EXPECT_EQ("cubic: exact roots take exponents from -400 to 400\r\n", beyond.err);
  EXPECT_EQ(2u, beyond.status);
  const RunResult stream = run(L"--exact --digits 17 -", "1 0 -2 0\r\n0 1 0 -4\n");
  EXPECT_EQ(crlf("1x^3+0x^2+-2x+0=0\nx0=(-1.414213562373095,0)\nx1=(0,0)\n"
                 "x2=(1.414213562373095,0)\n0x^3+1x^2+0x+-4=0\nx0=(-2,0)\nx1=(2,0)\n"),
            stream.out);
  EXPECT_EQ(0u, stream.status);
}

// Run with LC_ALL=de_DE.UTF-8 from the host: Wine then sets up German_Germany.1252.
TEST(Windows, GermanLocaleReadsCommas) {
  if (std::getenv("CUBIC_TEST_GERMAN") == nullptr) {
    GTEST_SKIP() << "needs the host's LC_ALL=de_DE.UTF-8";
  }
  EXPECT_EQ(crlf("1.5x^3+-0.5x^2+0x+250=0\n"), run(L"1,5 -0,5 0 2,5e2").out.substr(0, 25));
  EXPECT_EQ(crlf("1x^3+2x^2+0x+0=0\n"), run(L"1.5 2.5 0 0").out.substr(0, 18));
}

}  // namespace
}  // namespace cubic
