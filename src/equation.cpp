#include "equation.hpp"

#include <algorithm>

#include <cassert>

#include "exact/root_lines.hpp"
#include "platform.hpp"
#include "report.hpp"

namespace cubic {
namespace {

// Enough of a mistyped coefficient to recognise it, short enough for a line.
constexpr std::size_t kShownCharacters = 40;

Outcome append_exact_report(const std::array<double, kCoefficients>& coefficient, int digits,
                            std::string& out) {
  const auto [a, b, c, d] = coefficient;
  const std::size_t start = out.size();
  char line[kMaxReportText];
  out.append(line, write_equation_line(line, a, b, c, d, digits));
  switch (exact::append_root_lines(a, b, c, d, digits, out)) {
    case exact::Outcome::kRoots:
      return Outcome::kAnswered;
    case exact::Outcome::kEveryNumber:
      return Outcome::kEveryNumberIsARoot;
    case exact::Outcome::kNotFinite:
      break;
  }
  out.resize(start);
  return Outcome::kNotFinite;
}

// "not a number: '2x' (coefficient b)".
std::string not_a_number_message(const std::wstring& text, std::size_t index) {
  assert(index < kCoefficients);
  const char name[] = {static_cast<char>('a' + index), '\0'};
  return "not a number: '" + platform::display_text(text, kShownCharacters) + "' (coefficient " +
         name + ")";
}

}  // namespace

bool is_plain_ascii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
    return byte != '\0' && static_cast<unsigned char>(byte) < 0x80;
  });
}

CoefficientText CoefficientText::ascii(std::string_view bytes) {
  assert(is_plain_ascii(bytes));
  CoefficientText text;
  text.ascii_ = bytes;
  text.is_ascii_ = true;
  return text;
}

NumberRead CoefficientText::read(wchar_t separator) const {
  return is_ascii_ ? read_number(ascii_, separator) : read_number(wide_, separator);
}

bool CoefficientText::is_whole_number(const NumberRead& read) const {
  return read.consumed > 0 && read.consumed == (is_ascii_ ? ascii_.size() : wide_.size());
}

std::wstring CoefficientText::wide() const {
  return is_ascii_ ? std::wstring(ascii_.begin(), ascii_.end()) : std::wstring(wide_);
}

int exit_status(Outcome outcome) {
  switch (outcome) {
    case Outcome::kAnswered:
      return 0;
    case Outcome::kLinesRejected:
    case Outcome::kWriteFailed:
    case Outcome::kReadFailed:
      return 1;
    case Outcome::kNotANumber:
    case Outcome::kNotFinite:
    case Outcome::kUsageError:
      return 2;
    case Outcome::kEveryNumberIsARoot:
      return 3;
  }
  return 1;
}

EquationResult append_equation_report(const CoefficientTexts& texts, const Settings& settings,
                                      std::string& out) {
  EquationResult result;
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    const NumberRead read = texts[i].read(settings.separator);
    if (settings.strict && !texts[i].is_whole_number(read)) {
      result.outcome = Outcome::kNotANumber;
      result.coefficient = i;
      return result;
    }
    result.coefficients[i] = read.value;
  }
  if (settings.exact) {
    result.outcome = append_exact_report(result.coefficients, settings.digits, out);
    return result;
  }
  const auto [a, b, c, d] = result.coefficients;
  solve_roots(a, b, c, d, result.roots);
  char text[kMaxReportText];
  out.append(text, write_report(text, a, b, c, d, result.roots, settings.digits));
  return result;
}

std::string outcome_message(const CoefficientTexts& texts, const EquationResult& result) {
  switch (result.outcome) {
    case Outcome::kEveryNumberIsARoot:
      return "every number is a root";
    case Outcome::kNotFinite:
      return "exact roots need finite coefficients";
    case Outcome::kNotANumber:
      return not_a_number_message(texts[result.coefficient].wide(), result.coefficient);
    default:
      break;
  }
  assert(false && "an outcome of the equation that has a message");
  return {};
}

std::string too_few_coefficients_message(std::size_t count) {
  return "expected four coefficients, got " + std::to_string(count);
}

}  // namespace cubic
