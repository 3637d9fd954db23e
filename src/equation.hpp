// One equation, the same for arguments and for lines of standard input:
// four coefficient texts -> four doubles -> the roots -> the report, and
// what happened, as one outcome that the exit status comes from.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "exact/exact.hpp"
#include "number_text.hpp"
#include "outcome.hpp"
#include "reader.hpp"
#include "roots.hpp"

namespace cubic {

// a, b, c and d: the texts an equation is read from.
constexpr std::size_t kCoefficients = 4;

struct Settings {
  wchar_t separator = L'.';  // the locale's decimal separator
  int digits = kDefaultDigits;
  bool strict = false;  // every text must be a number as a whole
  bool exact = false;   // the true roots, certified, instead of the formula's
};

// One coefficient's text: wide, or bytes that are all ASCII (a stream's
// field in an ASCII-compatible encoding), which are read without widening.
class CoefficientText {
 public:
  CoefficientText() = default;
  explicit CoefficientText(std::wstring_view wide) : wide_(wide) {}
  // Precondition: every byte is ASCII and not NUL.
  static CoefficientText ascii(std::string_view bytes);

  NumberRead read(wchar_t separator) const;
  // Whether the text is a number as a whole, as --strict asks.
  bool is_whole_number(const NumberRead& read) const;
  NumberSpans scan(wchar_t separator) const;
  // The text as wide characters, for a message.
  std::wstring wide() const;
  // The text with each character narrowed to one byte, '?' where it is not
  // ASCII: the digits and signs of its spans stay where they were.
  std::string narrowed() const;

 private:
  std::wstring_view wide_;
  std::string_view ascii_;
  bool is_ascii_ = false;
};

using CoefficientTexts = std::array<CoefficientText, kCoefficients>;

// Whether bytes can be read as CoefficientText::ascii: no NUL, none above 0x7F.
bool is_plain_ascii(std::string_view bytes);

// The exit status of a run that ends in outcome: 0 when answered, 3 when
// every number is a root, 2 for a usage error, a rejected argument or one
// beyond exact mode's caps, 1 for rejected lines or failed input or output.
int exit_status(Outcome outcome);

struct EquationResult {
  Outcome outcome = Outcome::kAnswered;
  std::size_t coefficient = 0;  // kNotANumber: the rejected text, 0 for a
  // a, b, c and d as read, unless a text was rejected.
  std::array<double, kCoefficients> coefficients{};
  RootTriple roots{};  // the formula's roots, when answered without --exact
};

// Reads the equation from texts and appends its report to out, as far as
// the outcome says.
EquationResult append_equation_report(const CoefficientTexts& texts, const Settings& settings,
                                      std::string& out);

// Exact mode's values for the typed texts, read with the separator, at
// 1 <= digits <= 17: the equation line's coefficients and the roots.
exact::DecimalEquation exact_equation(const CoefficientTexts& texts, wchar_t separator, int digits);

// The decimal a text holds as exact mode reads it: "0.10" -> 1 * 10^-1.
exact::FullDecimal typed_decimal(const CoefficientText& text, wchar_t separator);

// The message for an outcome other than kAnswered: "every number is a root",
// or "not a number: '2x' (coefficient b)" with the text cut at 40 characters.
std::string outcome_message(const CoefficientTexts& texts, const EquationResult& result);

// "expected four coefficients, got 2", for arguments and stream lines.
std::string too_few_coefficients_message(std::size_t count);

}  // namespace cubic
