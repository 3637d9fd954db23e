// The page's one entry point: four coefficient texts and the options in, the
// report out, through the same per-equation path as the command line.
#include <clocale>
#include <string>

#include "equation.hpp"
#include "platform.hpp"

namespace {

// An outcome of the page's own: digits outside 1..17.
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

}  // namespace

extern "C" {

// Solves the equation whose coefficient texts are a, b, c and d (UTF-8) and
// returns the outcome of cubic::append_equation_report: kAllRead (-1), the
// index of a rejected text, kEveryNumberIsARoot or kNotFinite; kBadDigits
// for digits outside 1..17. The texts are read with "." as the separator.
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
  const cubic::Settings settings{L'.', digits, strict != 0, exact != 0};
  const int outcome = cubic::append_equation_report(texts, settings, state.report);
  if (outcome != cubic::kAllRead) {
    state.message = cubic::outcome_message(texts, outcome);
  }
  // The formula's own check of its roots fills state.note here, once it is
  // in the library; the page shows any note it finds.
  return outcome;
}

const char* cubic_web_report() { return last().report.c_str(); }
const char* cubic_web_message() { return last().message.c_str(); }
const char* cubic_web_note() { return last().note.c_str(); }

}  // extern "C"
