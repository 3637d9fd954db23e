#include "equation.hpp"

#include "platform.hpp"
#include "reader.hpp"
#include "report.hpp"
#include "solver.hpp"

namespace cubic {
namespace {

// Enough of a mistyped coefficient to recognise it, short enough for a line.
constexpr std::size_t kShownCharacters = 40;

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
  RootTriple roots{};
  solve_roots(a, b, c, d, roots);
  char text[kMaxReportText];
  out.append(text, write_report(text, a, b, c, d, roots, settings.digits));
  return kAllRead;
}

std::string not_a_number_message(const std::wstring& text, int index) {
  const char name[] = {static_cast<char>('a' + index), '\0'};
  return "not a number: '" + platform::display_text(text, kShownCharacters) + "' (coefficient " +
         name + ")";
}

}  // namespace cubic
