// The page's one entry point: four coefficient texts and the options in, the
// report out, through the same per-equation path as the command line.
#include <clocale>
#include <string>

#include "accuracy.hpp"
#include "equation.hpp"
#include "outcome.hpp"
#include "platform.hpp"

namespace {

// The outcomes the page tells apart are cubic::page's; any other outcome of
// the library is kNoReport, with its message.
using cubic::page::kAllRead;
using cubic::page::kEveryNumberIsARoot;
using cubic::page::kNoReport;
constexpr int kBadDigits = -100;

// What the last solve left, for the page to read back.
struct LastSolve {
  std::string report;   // the report text, or the equation line alone
  std::string message;  // why there are no root lines: "not a number: '2x' (coefficient b)"
  std::string note;     // formula mode: a line saying its roots are far from the true ones
};

LastSolve& last() {
  static LastSolve state;
  return state;
}

// The page hands over UTF-8; decoding it needs a UTF-8 character type.
void use_utf8() {
  static const bool set = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;
  static_cast<void>(set);
}

// The one call into the library: the report appended to state.report, and
// the page's outcome with its message. Formula mode also asks for the note
// that a terminal would show, which the page offers with the exact roots.
int solve_into(const std::wstring (&texts)[cubic::kCoefficients], const cubic::Settings& settings,
               LastSolve& state) {
  const cubic::CoefficientTexts view = {
      cubic::CoefficientText(texts[0]), cubic::CoefficientText(texts[1]),
      cubic::CoefficientText(texts[2]), cubic::CoefficientText(texts[3])};
  const cubic::EquationResult result = cubic::append_equation_report(view, settings, state.report);
  if (result.outcome == cubic::Outcome::kAnswered) {
    if (!settings.exact) {
      state.note = cubic::far_roots_note(result.coefficients, result.roots, view, settings.digits)
                       .value_or("");
    }
    return kAllRead;
  }
  state.message = cubic::outcome_message(view, result);
  if (result.outcome == cubic::Outcome::kNotANumber) {
    return static_cast<int>(result.coefficient);  // the rejected text's index
  }
  return result.outcome == cubic::Outcome::kEveryNumberIsARoot ? kEveryNumberIsARoot : kNoReport;
}

}  // namespace

extern "C" {

// Solves the equation whose coefficient texts are a, b, c and d (UTF-8),
// read with "." as the separator, and returns kAllRead, the index of a
// rejected text (strict only), kEveryNumberIsARoot (exact only), kNoReport
// where the library gives no roots and says why, or kBadDigits for digits
// outside 1..17.
int cubic_web_solve(const char* a, const char* b, const char* c, const char* d, int digits,
                    int exact, int strict) {
  use_utf8();
  LastSolve& state = last();
  state = LastSolve{};
  if (digits < 1 || digits > cubic::kMaxSignificantDigits) {
    state.message = "--digits needs a number from 1 to 17";
    return kBadDigits;
  }
  const std::wstring texts[cubic::kCoefficients] = {
      cubic::platform::decode(a), cubic::platform::decode(b), cubic::platform::decode(c),
      cubic::platform::decode(d)};
  return solve_into(texts, cubic::Settings{L'.', digits, strict != 0, exact != 0}, state);
}

const char* cubic_web_report() { return last().report.c_str(); }
const char* cubic_web_message() { return last().message.c_str(); }
const char* cubic_web_note() { return last().note.c_str(); }

}  // extern "C"
