// One equation, the same for arguments and for lines of standard input:
// four coefficient texts -> four doubles -> the roots -> the report.
#pragma once

#include <cstddef>
#include <string>

#include "number_text.hpp"

namespace cubic {

// a, b, c and d: the texts an equation is read from.
constexpr std::size_t kCoefficients = 4;

struct Settings {
  wchar_t separator = L'.';  // the locale's decimal separator
  int digits = kDefaultDigits;
  bool strict = false;  // every text must be a number as a whole
  bool exact = false;   // the true roots, certified, instead of the formula's
};

// What append_equation_report returns besides a rejected text's index.
constexpr int kAllRead = -1;
// Exact mode only: all four coefficients are zero. The equation line is
// appended, and no root line.
constexpr int kEveryNumberIsARoot = -2;
// Exact mode only: a coefficient has more significant digits, or a larger
// decimal exponent, than exact mode takes. Nothing is appended.
constexpr int kTooManyDigits = -3;
constexpr int kExponentTooLarge = -4;

// Appends the report of the equation whose coefficient texts are texts[0] to
// texts[3] to out and returns kAllRead; with settings.strict, a text that is
// not a number as a whole appends nothing and its index (0 for a) is returned.
int append_equation_report(const std::wstring* texts, const Settings& settings, std::string& out);

// The message for an outcome other than kAllRead: "every number is a root",
// or not_a_number_message for a rejected text.
std::string outcome_message(const std::wstring* texts, int outcome);

// "not a number: '2x' (coefficient b)", the text cut at 40 characters.
std::string not_a_number_message(const std::wstring& text, int index);

}  // namespace cubic
