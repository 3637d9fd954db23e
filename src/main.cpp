// cubic a b c d: prints the equation read and the three roots of
// a*x^3 + b*x^2 + c*x + d = 0. See usage_text() for the options.
#include <cstdio>
#include <string>
#include <vector>

#include "equation.hpp"
#include "options.hpp"
#include "platform.hpp"
#include "report.hpp"
#include "stream.hpp"

namespace {

constexpr int kWriteError = 1;
constexpr int kUsageError = 2;
constexpr int kEveryNumber = 3;

int write_failed() {
  const std::string reason = cubic::platform::last_error_text();
  std::fprintf(stderr, "cubic: cannot write the output: %s\n", reason.c_str());
  return kWriteError;
}

// A failed write (a full disk, a closed pipe or terminal) must not end in
// status 0. fwrite can fail by itself, with nothing left for fflush to report.
int write_all(const std::string& text, int status) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (!written || std::fflush(stdout) != 0) {
    return write_failed();
  }
  return status;
}

int usage_error(const std::string& reason) {
  std::fprintf(stderr, "cubic: %s\n%s", reason.c_str(), cubic::usage_text().c_str());
  return kUsageError;
}

int run(const std::vector<std::wstring>& arguments) {
  const cubic::Invocation invocation = cubic::parse_invocation(arguments);
  const cubic::Settings settings{cubic::platform::decimal_separator(), invocation.digits,
                                 invocation.strict, invocation.exact};
  switch (invocation.mode) {
    case cubic::Mode::kHelp:
      return write_all(cubic::usage_text(), 0);
    case cubic::Mode::kVersion:
      return write_all(cubic::version_text(), 0);
    case cubic::Mode::kUsageError:
      return usage_error(invocation.error);
    case cubic::Mode::kStream: {
      const int status = cubic::run_stream(settings, stdout);
      return status == cubic::kStreamWriteError ? write_failed() : status;
    }
    case cubic::Mode::kEquation:
      break;
  }
  const std::wstring* texts = &arguments[invocation.first_coefficient];
  std::string report;
  const int outcome = cubic::append_equation_report(texts, settings, report);
  if (outcome == cubic::kAllRead) {
    return write_all(report, 0);
  }
  // The equation line first, where there is one, then why no root lines follow.
  const int status = outcome == cubic::kEveryNumberIsARoot ? kEveryNumber : kUsageError;
  if (!report.empty() && write_all(report, status) != status) {
    return kWriteError;
  }
  std::fprintf(stderr, "cubic: %s\n", cubic::outcome_message(texts, outcome).c_str());
  return status;
}

}  // namespace

#ifdef _WIN32
// The arguments as the platform split them, in UTF-16.
int wmain(int argc, wchar_t** argv) {
  cubic::platform::use_user_locale();
  return run(std::vector<std::wstring>(argv + 1, argv + argc));
}
#else
int main(int argc, char** argv) {
  cubic::platform::use_user_locale();
  std::vector<std::wstring> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int i = 1; i < argc; ++i) {
    arguments.push_back(cubic::platform::decode(argv[i]));
  }
  return run(arguments);
}
#endif
