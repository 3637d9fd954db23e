#include "equation.hpp"

#include "exact/root_lines.hpp"
#include "platform.hpp"
#include "reader.hpp"
#include "report.hpp"
#include "solver.hpp"

namespace cubic {
namespace {

// Enough of a mistyped coefficient to recognise it, short enough for a line.
constexpr std::size_t kShownCharacters = 40;

int append_exact_report(double a, double b, double c, double d, int digits, std::string& out) {
  const std::size_t start = out.size();
  char line[kMaxReportText];
  out.append(line, write_equation_line(line, a, b, c, d, digits));
  switch (exact::append_root_lines(a, b, c, d, digits, out)) {
    case exact::Outcome::kRoots:
      return kAllRead;
    case exact::Outcome::kEveryNumber:
      return kEveryNumberIsARoot;
    case exact::Outcome::kNotFinite:
      break;
  }
  out.resize(start);
  return kNotFinite;
}

}  // namespace

int append_equation_report(const std::wstring* texts, const Settings& settings, std::string& out) {
  double coefficient[kCoefficients];
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    const NumberRead read = read_number(texts[i], settings.separator);
    if (settings.strict && (read.consumed == 0 || read.consumed != texts[i].size())) {
      return static_cast<int>(i);
    }
    coefficient[i] = read.value;
  }
  const auto [a, b, c, d] = coefficient;
  if (settings.exact) {
    return append_exact_report(a, b, c, d, settings.digits, out);
  }
  RootTriple roots{};
  solve_roots(a, b, c, d, roots);
  char text[kMaxReportText];
  out.append(text, write_report(text, a, b, c, d, roots, settings.digits));
  return kAllRead;
}

std::string outcome_message(const std::wstring* texts, int outcome) {
  switch (outcome) {
    case kEveryNumberIsARoot:
      return "every number is a root";
    case kNotFinite:
      return "exact roots need finite coefficients";
    default:
      return not_a_number_message(texts[outcome], outcome);
  }
}

std::string not_a_number_message(const std::wstring& text, int index) {
  const char name[] = {static_cast<char>('a' + index), '\0'};
  return "not a number: '" + platform::display_text(text, kShownCharacters) + "' (coefficient " +
         name + ")";
}

}  // namespace cubic
