/*
 * Turns four coefficient texts into a report and an outcome. append_equation_report first reads
 * each text as a double, then either hands the texts to exact mode, which scans them again as
 * decimals, or solves the doubles with the formula. The outcome, with the index of a rejected
 * text, goes back in an EquationResult, and exit_status and outcome_message work from that. A
 * CoefficientText only views its characters, so their owner must outlive it.
 */
#include "equation.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "exact/exact.hpp"
#include "platform.hpp"
#include "report.hpp"
#include "solver.hpp"

namespace cubic {
namespace {

// Enough of a mistyped coefficient to recognise it, short enough for a line.
constexpr std::size_t kShownCharacters = 40;

// "not a number: '2x' (coefficient b)".
std::string not_a_number_message(const std::wstring& text, std::size_t index) {
  assert(index < kCoefficients);
  const char name[] = {static_cast<char>('a' + index), '\0'};
  return "not a number: '" + platform::display_text(text, kShownCharacters) + "' (coefficient " +
         name + ")";
}

// The exact decimal as typed: the grammar's spans, over the narrowed text
// (each span holds ASCII digits and signs only), which `narrowed` keeps.
// "-12,5e3" with ',' -> negative, "12", "5", "3".
exact::DecimalText decimal_text(const CoefficientText& text, wchar_t separator,
                                std::string& narrowed) {
  const NumberSpans spans = text.scan(separator);
  // Filled before the view is taken: the returned parts point into this string, so the caller must
  // keep it alive and unchanged while it uses them.
  narrowed = text.narrowed();
  const std::string_view view = narrowed;
  const auto span = [view](std::size_t begin, std::size_t end) {
    return view.substr(begin, end - begin);
  };
  return {spans.negative, span(spans.integer_begin, spans.integer_end),
          span(spans.fraction_begin, spans.fraction_end),
          span(spans.exponent_begin, spans.exponent_end)};
}

}  // namespace

exact::DecimalEquation exact_equation(const CoefficientTexts& texts, wchar_t separator,
                                      int digits) {
  // One buffer per coefficient, alive until decimal_equation returns: with a shared one, reading b
  // would overwrite the digits that a's parts point to.
  std::string narrowed[kCoefficients];
  exact::DecimalText decimal[kCoefficients];
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    decimal[i] = decimal_text(texts[i], separator, narrowed[i]);
  }
  return exact::decimal_equation(decimal, digits);
}

exact::FullDecimal typed_decimal(const CoefficientText& text, wchar_t separator) {
  std::string narrowed;
  return exact::full_decimal(decimal_text(text, separator, narrowed));
}

bool is_plain_ascii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
    // Where char is signed, a byte above 0x7F is negative and would pass the comparison without
    // the cast.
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
  // An empty text consumes 0 of 0 characters, so equality alone would accept it. "2x" consumes 1
  // of 2 and fails.
  return read.consumed > 0 && read.consumed == (is_ascii_ ? ascii_.size() : wide_.size());
}

NumberSpans CoefficientText::scan(wchar_t separator) const {
  return is_ascii_ ? scan_number(ascii_, separator) : scan_number(wide_, separator);
}

std::string CoefficientText::narrowed() const {
  if (is_ascii_) {
    return std::string(ascii_);
  }
  // One byte for each wide unit, so offsets that scan found in the wide text also hold in the
  // result.
  std::string out(wide_.size(), '?');
  std::transform(wide_.begin(), wide_.end(), out.begin(), [](wchar_t c) {
    return static_cast<std::uint32_t>(c) < 0x80 ? static_cast<char>(c) : '?';
  });
  return out;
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
    case Outcome::kTooManyDigits:
    case Outcome::kExponentTooLarge:
    case Outcome::kNotFinite:
    case Outcome::kUsageError:
      return 2;
    case Outcome::kEveryNumberIsARoot:
      return 3;
  }
  // Reached only by a value that no case names; it counts as a failure.
  return 1;
}

EquationResult append_equation_report(const CoefficientTexts& texts, const Settings& settings,
                                      std::string& out) {
  EquationResult result;
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    // Every text is read as a double even in exact mode, so strict rejects the same texts in both
    // modes and the result carries the doubles.
    const NumberRead read = texts[i].read(settings.separator);
    if (settings.strict && !texts[i].is_whole_number(read)) {
      result.outcome = Outcome::kNotANumber;
      result.coefficient = i;
      // The first bad text ends the reading with out untouched; coefficients before it are already
      // stored, and the rest stay 0.
      return result;
    }
    result.coefficients[i] = read.value;
  }
  if (settings.exact) {
    const exact::DecimalEquation equation =
        exact_equation(texts, settings.separator, settings.digits);
    // Appended whatever the outcome, so the report writer also receives equations that exact mode
    // turned down. The formula's roots in the result stay at their defaults.
    append_exact_report(equation, out);
    result.outcome = equation.roots.outcome;
    return result;
  }
  const auto [a, b, c, d] = result.coefficients;
  solve_roots(a, b, c, d, result.roots);
  char text[kMaxReportText];
  // The value write_report returns tells append where the text ends, so the buffer needs no
  // terminator.
  out.append(text, write_report(text, a, b, c, d, result.roots, settings.digits));
  return result;
}

std::string outcome_message(const CoefficientTexts& texts, const EquationResult& result) {
  switch (result.outcome) {
    case Outcome::kEveryNumberIsARoot:
      return "every number is a root";
    case Outcome::kTooManyDigits:
      return "exact roots take at most " + std::to_string(exact::kMaxDigits) +
             " significant digits";
    case Outcome::kExponentTooLarge:
      return "exact roots take exponents from -" + std::to_string(exact::kMaxExponent) + " to " +
             std::to_string(exact::kMaxExponent);
    case Outcome::kNotFinite:
      return "exact roots take finite coefficients";
    case Outcome::kNotANumber:
      // The index refers to the texts the result was made from, so the caller must pass those same
      // texts.
      return not_a_number_message(texts[result.coefficient].wide(), result.coefficient);
    case Outcome::kAnswered:
    case Outcome::kUsageError:
    case Outcome::kLinesRejected:
    case Outcome::kWriteFailed:
    case Outcome::kReadFailed:
      break;
  }
  // With assertions off, these outcomes give an empty message.
  assert(false && "an outcome of the equation that has a message");
  return {};
}

std::string too_few_coefficients_message(std::size_t count) {
  return "expected four coefficients, got " + std::to_string(count);
}

}  // namespace cubic
