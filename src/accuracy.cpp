#include "accuracy.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "equation.hpp"
#include "exact/exact.hpp"
#include "number_text.hpp"
#include "platform.hpp"
#include "reader.hpp"

namespace cubic {
namespace {

constexpr std::size_t kRoots = 3;
using Roots = std::array<std::complex<double>, kRoots>;

// The true roots with every digit a double can carry, so that they read back
// to the nearest doubles.
constexpr int kTrueRootDigits = kMaxSignificantDigits;

// A certified part as a double: the nearest to its 17 digits, infinite
// beyond the double range and 0 below it.
double part_value(const exact::DecimalPart& part) {
  if (part.is_zero()) {
    return part.negative ? -0.0 : 0.0;
  }
  return nearest_double(part.negative, part.digits);
}

// The true roots, and which of them lie beyond the double range.
struct TrueRoots {
  Roots values{};
  std::array<bool, kRoots> beyond_range{};
};

// Precondition: a != 0 and every coefficient finite, so that exact mode
// gives three roots.
TrueRoots true_roots(double a, double b, double c, double d) {
  assert(a != 0 && std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d));
  const exact::DecimalRoots exact = exact::decimal_roots(a, b, c, d, kTrueRootDigits);
  assert(exact.outcome == Outcome::kAnswered && exact.degree == 3);
  TrueRoots truth;
  for (std::size_t i = 0; i < kRoots; ++i) {
    const exact::DecimalRoot& root = exact.roots[i];
    truth.values[i] = {part_value(root.real), part_value(root.imag)};
    truth.beyond_range[i] = root.real.beyond_double_range() || root.imag.beyond_double_range();
  }
  return truth;
}

// What each root's error is measured against: its magnitude, or the largest
// root's for a root 0. Roots 0, -1, 2 -> 2, 1, 2; a root beyond the double
// range is larger than any double: roots 0, 0, 1.8e308 (beyond) -> inf, inf.
std::array<double, kRoots> error_scales(const Roots& truth) {
  double largest = 0;
  for (const std::complex<double> root : truth) {
    largest = std::max(largest, std::abs(root));
  }
  std::array<double, kRoots> scale{};
  for (std::size_t i = 0; i < kRoots; ++i) {
    const double magnitude = std::abs(truth[i]);
    scale[i] = magnitude == 0 ? largest : magnitude;
  }
  return scale;
}

// The error allowed beside a scale: kFarRelativeError of it, or a unit of the
// last digit printed where fewer digits show less. 6 digits -> 1e-4, 3 -> 1e-2.
double allowed_error(double scale, int digits) {
  const double last_digit = std::pow(10.0, 1 - digits);
  return scale * std::max(kFarRelativeError, last_digit);
}

// The error of a printed root in units of the allowed error: above 1 is far.
// A NaN counts as infinitely far; no error at all is 0 even where none is allowed.
double error_ratio(std::complex<double> printed, std::complex<double> truth, double allowed) {
  const double error = std::abs(printed - truth);
  if (error == 0) {
    return 0;
  }
  const double ratio = error / allowed;
  return std::isnan(ratio) ? std::numeric_limits<double>::infinity() : ratio;
}

// The pairing of printed with true roots whose error ratios, largest first,
// are least: truth_of[i] is the true root matched with printed root i. A true
// root beyond the double range matches whichever printed root is left for it.
std::array<std::size_t, kRoots> best_pairing(const Roots& printed, const TrueRoots& truth,
                                             const std::array<double, kRoots>& allowed) {
  std::array<std::size_t, kRoots> pairing = {0, 1, 2};
  std::array<std::size_t, kRoots> best = pairing;
  std::array<double, kRoots> best_ratios{};
  best_ratios.fill(std::numeric_limits<double>::infinity());
  do {
    std::array<double, kRoots> ratios{};
    for (std::size_t i = 0; i < kRoots; ++i) {
      const std::size_t t = pairing[i];
      ratios[i] = truth.beyond_range[t] ? 0 : error_ratio(printed[i], truth.values[t], allowed[t]);
    }
    std::sort(ratios.begin(), ratios.end(), std::greater<double>());
    if (ratios < best_ratios) {
      best = pairing;
      best_ratios = ratios;
    }
  } while (std::next_permutation(pairing.begin(), pairing.end()));
  return best;
}

// 'x0', 'x0 and x2', 'x0, x1 and x2'.
std::string root_names(const std::vector<std::size_t>& indices) {
  std::string names;
  for (std::size_t k = 0; k < indices.size(); ++k) {
    if (k > 0) {
      names += k + 1 == indices.size() ? " and " : ", ";
    }
    names += 'x';
    names += static_cast<char>('0' + indices[k]);
  }
  return names;
}

std::vector<std::size_t> marked(const std::array<bool, kRoots>& marks) {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < kRoots; ++i) {
    if (marks[i]) {
      indices.push_back(i);
    }
  }
  return indices;
}

// "x0 and x2 are far from the true roots (the formula loses them to cancellation)".
std::string far_clause(const std::vector<std::size_t>& far) {
  const bool one = far.size() == 1;
  return root_names(far) +
         (one ? " is far from the true root (the formula loses it"
              : " are far from the true roots (the formula loses them") +
         " to cancellation)";
}

// "x1 is beyond the double range", "x1 and x2 are beyond the double range".
std::string beyond_clause(const std::vector<std::size_t>& beyond) {
  return root_names(beyond) + (beyond.size() == 1 ? " is" : " are") + " beyond the double range";
}

// A coefficient as the terminal shows it. The reader skips white space
// before the number; where that space would be shown escaped (L"\t1e-20" ->
// "\\t1e-20", which holds no number), the word starts at the number.
std::string shown_word(const std::wstring& wide) {
  const std::size_t space = leading_space(wide);
  const bool space_as_typed =
      platform::display_text(wide.substr(0, space), space).find('\\') == std::string::npos;
  const std::wstring word = space_as_typed ? wide : wide.substr(space);
  return platform::display_text(word, word.size());
}

// Whether two sets of roots print the same.
bool same_part(const exact::DecimalPart& x, const exact::DecimalPart& y) {
  return x.negative == y.negative && x.digits.count == y.digits.count &&
         (x.is_zero() ||
          (x.digits.exponent == y.digits.exponent &&
           std::equal(x.digits.digit, x.digits.digit + x.digits.count, y.digits.digit)));
}

bool same_roots(const exact::DecimalRoots& x, const exact::DecimalRoots& y) {
  if (x.outcome != y.outcome || x.degree != y.degree) {
    return false;
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(x.degree); ++i) {
    if (!same_part(x.roots[i].real, y.roots[i].real) ||
        !same_part(x.roots[i].imag, y.roots[i].imag)) {
      return false;
    }
  }
  return true;
}

bool same_value(const exact::FullDecimal& x, const exact::FullDecimal& y) {
  return x.digits == y.digits &&
         (x.digits.empty() || (x.negative == y.negative && x.power == y.power));
}

// Every digit of a double, for a command: 0.375 -> "3.75e-1", 5e-324 ->
// "4.9406564584124654...e-324", with the separator the texts are read with.
std::wstring full_text(double value, wchar_t separator) {
  const exact::FullDecimal decimal = exact::full_decimal(value);
  if (decimal.digits.empty()) {
    return L"0";
  }
  std::wstring text = decimal.negative ? L"-" : L"";
  text += static_cast<wchar_t>(decimal.digits[0]);
  if (decimal.digits.size() > 1) {
    text += separator;
    text.append(decimal.digits.begin() + 1, decimal.digits.end());
  }
  const std::int64_t exponent =
      decimal.power + static_cast<std::int64_t>(decimal.digits.size()) - 1;
  if (exponent != 0) {
    const std::string written = "e" + std::to_string(exponent);
    text.append(written.begin(), written.end());
  }
  return text;
}

// The coefficients exact mode would read from the texts, each replaced by
// its double's full text where `retyped` says so.
class CommandTexts {
 public:
  CommandTexts(const CoefficientTexts& texts, const std::array<double, kCoefficients>& values,
               const std::array<bool, kCoefficients>& retyped, wchar_t separator) {
    for (std::size_t i = 0; i < kCoefficients; ++i) {
      words_[i] = retyped[i] ? full_text(values[i], separator) : texts[i].wide();
      texts_[i] = CoefficientText(words_[i]);
    }
  }
  CommandTexts(const CommandTexts&) = delete;
  CommandTexts& operator=(const CommandTexts&) = delete;

  const CoefficientTexts& texts() const { return texts_; }
  const std::wstring& word(std::size_t i) const { return words_[i]; }

 private:
  std::array<std::wstring, kCoefficients> words_;
  CoefficientTexts texts_;
};

// Which texts the command writes as their doubles: those beyond the caps
// (none, mostly) where exact mode then prints the doubles' roots, else every
// text whose decimal is not its double.
std::array<bool, kCoefficients> retyped_coefficients(
    const CoefficientTexts& texts, const std::array<double, kCoefficients>& values, int digits,
    wchar_t separator) {
  const auto [a, b, c, d] = values;
  const exact::DecimalRoots judged = exact::decimal_roots(a, b, c, d, digits);
  const auto prints_judged = [&](const std::array<bool, kCoefficients>& retyped) {
    const CommandTexts command(texts, values, retyped, separator);
    return same_roots(exact_equation(command.texts(), separator, digits).roots, judged);
  };
  std::array<bool, kCoefficients> beyond_caps{};
  std::array<bool, kCoefficients> inexact{};
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    const exact::FullDecimal typed = typed_decimal(texts[i], separator);
    beyond_caps[i] = !exact::within_caps(typed);
    inexact[i] = !same_value(typed, exact::full_decimal(values[i]));
  }
  return prints_judged(beyond_caps) ? beyond_caps : inexact;
}

// 'a', 'a and d', 'a, b and d'.
std::string coefficient_names(const std::array<bool, kCoefficients>& marks) {
  std::string names;
  std::size_t named = 0;
  const std::size_t count = static_cast<std::size_t>(std::count(marks.begin(), marks.end(), true));
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    if (marks[i]) {
      if (named > 0) {
        names += ++named == count ? " and " : ", ";
      } else {
        ++named;
      }
      names += static_cast<char>('a' + i);
    }
  }
  return names;
}

// Characters that a POSIX shell takes literally in a word, wherever they stand.
bool plain_in_shell(char c) {
  const bool alphanumeric =
      (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return alphanumeric || std::string_view("+-.,_/:=@%").find(c) != std::string_view::npos;
}

}  // namespace

bool FarRoots::any() const {
  for (std::size_t i = 0; i < kRoots; ++i) {
    if (far[i] || beyond_range[i]) {
      return true;
    }
  }
  return false;
}

FarRoots far_roots(double a, double b, double c, double d, const RootTriple& printed, int digits) {
  FarRoots result;
  const bool finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
  if (a == 0 || !finite) {
    return result;  // the roots are NaN by design
  }
  const TrueRoots truth = true_roots(a, b, c, d);
  const Roots shown = {printed.x0, printed.x1, printed.x2};
  const std::array<double, kRoots> scale = error_scales(truth.values);
  std::array<double, kRoots> allowed{};
  for (std::size_t t = 0; t < kRoots; ++t) {
    allowed[t] = allowed_error(scale[t], digits);
  }
  const std::array<std::size_t, kRoots> truth_of = best_pairing(shown, truth, allowed);
  for (std::size_t i = 0; i < kRoots; ++i) {
    const std::size_t t = truth_of[i];
    result.beyond_range[i] = truth.beyond_range[t];
    result.far[i] =
        !result.beyond_range[i] && error_ratio(shown[i], truth.values[t], allowed[t]) > 1;
  }
  return result;
}

ExactCommand exact_command(const CoefficientTexts& texts,
                           const std::array<double, kCoefficients>& coefficients, int digits,
                           wchar_t separator) {
  ExactCommand result;
  result.retyped = retyped_coefficients(texts, coefficients, digits, separator);
  const CommandTexts command(texts, coefficients, result.retyped, separator);
  result.command = "cubic --exact";
  if (digits != kDefaultDigits) {
    result.command += " --digits " + std::to_string(digits);
  }
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    const std::wstring& word = command.word(i);
    result.command += ' ';
    result.command += shell_word(result.retyped[i] ? platform::display_text(word, word.size())
                                                   : shown_word(word));
  }
  return result;
}

std::string far_roots_text(const FarRoots& roots, const ExactCommand& command) {
  const std::vector<std::size_t> far = marked(roots.far);
  const std::vector<std::size_t> beyond = marked(roots.beyond_range);
  std::string text;
  if (!beyond.empty()) {
    text = beyond_clause(beyond);
  }
  if (!far.empty()) {
    text += (text.empty() ? "" : ", and ") + far_clause(far);
  }
  text += "; " + command.command + " prints the true roots";
  const std::size_t retyped =
      static_cast<std::size_t>(std::count(command.retyped.begin(), command.retyped.end(), true));
  if (retyped > 0) {
    text += ", with " + coefficient_names(command.retyped) +
            (retyped == 1 ? " as the double it was read as" : " as the doubles they were read as");
  }
  return text;
}

std::optional<std::string> far_roots_note(const std::array<double, kCoefficients>& coefficients,
                                          const RootTriple& printed, const CoefficientTexts& texts,
                                          int digits, wchar_t separator) {
  const auto [a, b, c, d] = coefficients;
  const FarRoots roots = far_roots(a, b, c, d, printed, digits);
  if (!roots.any()) {
    return std::nullopt;
  }
  return far_roots_text(roots, exact_command(texts, coefficients, digits, separator));
}

std::string shell_word(const std::string& text) {
  if (!text.empty() && std::all_of(text.begin(), text.end(), plain_in_shell)) {
    return text;
  }
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

std::optional<std::string> FarRootsTally::line_note(std::size_t line, const std::string& note) {
  ++notes_;
  if (notes_ > kShown) {
    return std::nullopt;
  }
  return "line " + std::to_string(line) + ": " + note;
}

std::optional<std::string> FarRootsTally::closing_note() const {
  if (notes_ <= kShown) {
    return std::nullopt;
  }
  const std::size_t more = notes_ - kShown;
  return std::to_string(more) + (more == 1 ? " more line had" : " more lines had") +
         " roots far from the true ones";
}

}  // namespace cubic
