// cubic a b c d: prints the equation read and the three roots of
// a*x^3 + b*x^2 + c*x + d = 0. See usage_text() for the options.
#include <string>
#include <vector>

#include "accuracy.hpp"
#include "equation.hpp"
#include "options.hpp"
#include "platform.hpp"
#include "report.hpp"
#include "stream.hpp"

namespace {

using cubic::Outcome;

// After the report, on a terminal only: a person learns when the formula's
// roots are not the roots. Scripts see the report alone and pay nothing.
void note_far_roots(const cubic::CoefficientTexts& texts, const cubic::EquationResult& result,
                    const cubic::Settings& settings, cubic::platform::Output& output) {
  if (settings.exact || !cubic::platform::outputs_are_terminals()) {
    return;
  }
  if (const auto note = cubic::far_roots_note(result.coefficients, result.roots, texts,
                                              settings.digits, settings.separator)) {
    output.diagnostic(*note);
  }
}

// The equation of the arguments: the report, as far as it goes, then why
// it stops there.
Outcome run_equation(const std::vector<std::wstring>& arguments,
                     const cubic::Invocation& invocation, cubic::platform::Output& output) {
  cubic::CoefficientTexts texts;
  for (std::size_t i = 0; i < cubic::kCoefficients; ++i) {
    texts[i] = cubic::CoefficientText(arguments[invocation.first_coefficient + i]);
  }
  const cubic::EquationResult result =
      cubic::append_equation_report(texts, invocation.settings, output.pending());
  if (!output.flush()) {
    return Outcome::kWriteFailed;
  }
  if (result.outcome != Outcome::kAnswered) {
    output.diagnostic(cubic::outcome_message(texts, result));
  } else {
    note_far_roots(texts, result, invocation.settings, output);
  }
  return result.outcome;
}

Outcome run(const std::vector<std::wstring>& arguments, cubic::platform::Output& output) {
  cubic::Invocation invocation = cubic::parse_invocation(arguments);
  invocation.settings.separator = cubic::platform::decimal_separator();
  for (const std::string& warning : invocation.warnings) {
    output.diagnostic(warning);
  }
  switch (invocation.mode) {
    case cubic::Mode::kHelp:
      output.pending() = cubic::usage_text();
      break;
    case cubic::Mode::kVersion:
      output.pending() = cubic::version_text();
      break;
    case cubic::Mode::kUsageError:
      output.diagnostic(invocation.error, cubic::usage_text());
      return Outcome::kUsageError;
    case cubic::Mode::kStream:
      return cubic::run_stream(invocation.settings, output);
    case cubic::Mode::kEquation:
      return run_equation(arguments, invocation, output);
  }
  return output.flush() ? Outcome::kAnswered : Outcome::kWriteFailed;
}

// A failed write (a full disk, a closed pipe or terminal) must not end in
// status 0: it is reported once, with the system's reason.
int exit_status_of_run(const std::vector<std::wstring>& arguments) {
  cubic::platform::Output output;
  const Outcome outcome = run(arguments, output);
  if (outcome == Outcome::kWriteFailed) {
    output.diagnostic("cannot write the output: " + output.failure());
  }
  return cubic::exit_status(outcome);
}

}  // namespace

#ifdef _WIN32
// The arguments as the platform split them, in UTF-16.
int wmain(int argc, wchar_t** argv) {
  cubic::platform::use_user_locale();
  return exit_status_of_run(std::vector<std::wstring>(argv + 1, argv + argc));
}
#else
int main(int argc, char** argv) {
  cubic::platform::use_user_locale();
  std::vector<std::wstring> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int i = 1; i < argc; ++i) {
    arguments.push_back(cubic::platform::decode(argv[i]));
  }
  return exit_status_of_run(arguments);
}
#endif
