#include "equation.hpp"

#include "exact/exact.hpp"
#include "platform.hpp"
#include "reader.hpp"
#include "report.hpp"
#include "solver.hpp"

namespace cubic {
namespace {

// Enough of a mistyped coefficient to recognise it, short enough for a line.
constexpr std::size_t kShownCharacters = 40;

// replaced by scan_number at merge: the parts of the number that read_number
// consumed, as ASCII. "  -12,5e3" with ',' -> negative, "12", "5", "3".
struct TypedCoefficient {
  std::string digits;  // integer digits, then fraction digits
  std::size_t integer_length = 0;
  std::string exponent;
  bool negative = false;
};

TypedCoefficient typed_coefficient(std::wstring_view text, wchar_t separator) {
  TypedCoefficient out;
  std::size_t i = 0;
  while (i < text.size() && !(text[i] >= L'0' && text[i] <= L'9') && text[i] != separator) {
    out.negative = text[i] == L'-';  // spaces, then at most one sign
    ++i;
  }
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    out.digits += static_cast<char>(text[i]);
  }
  out.integer_length = out.digits.size();
  if (i < text.size() && text[i] == separator) {
    for (++i; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
      out.digits += static_cast<char>(text[i]);
    }
  }
  for (++i; i < text.size(); ++i) {  // past the exponent letter, if any
    out.exponent += static_cast<char>(text[i]);
  }
  return out;
}

int exact_status(exact::Outcome outcome) {
  switch (outcome) {
    case exact::Outcome::kRoots:
      return kAllRead;
    case exact::Outcome::kEveryNumber:
      return kEveryNumberIsARoot;
    case exact::Outcome::kTooManyDigits:
      return kTooManyDigits;
    case exact::Outcome::kNotFinite:
    case exact::Outcome::kExponentTooLarge:
      break;
  }
  return kExponentTooLarge;
}

int append_exact_report(const std::wstring* texts, const Settings& settings, std::string& out) {
  TypedCoefficient typed[kCoefficients];
  exact::DecimalText decimal[kCoefficients];
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    const std::size_t consumed = read_number(texts[i], settings.separator).consumed;
    typed[i] =
        typed_coefficient(std::wstring_view(texts[i]).substr(0, consumed), settings.separator);
    const std::string_view digits = typed[i].digits;
    decimal[i] = {typed[i].negative, digits.substr(0, typed[i].integer_length),
                  digits.substr(typed[i].integer_length), typed[i].exponent};
  }
  return exact_status(exact::append_exact_report(decimal, settings.digits, out));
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
  if (settings.exact) {
    return append_exact_report(texts, settings, out);
  }
  const auto [a, b, c, d] = coefficient;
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
    case kTooManyDigits:
      return "exact roots take at most " + std::to_string(exact::kMaxDigits) +
             " significant digits";
    case kExponentTooLarge:
      return "exact roots take exponents from -" + std::to_string(exact::kMaxExponent) + " to " +
             std::to_string(exact::kMaxExponent);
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
