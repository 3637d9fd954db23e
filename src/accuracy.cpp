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

// "-1.0000000000000001e+20" -> -1e20; beyond the double range "1.5e+631"
// reads as infinity and "7.6e-941" as 0.
double part_value(std::string_view text) { return read_number(text, L'.').value; }

// "x1=(0.75814994391779142,-0.39124098303964439)" -> (0.758..., -0.391...).
std::complex<double> root_of_line(std::string_view line) {
  const std::size_t open = line.find('(');
  const std::size_t comma = line.find(',', open);
  const std::size_t close = line.find(')', comma);
  assert(open != std::string_view::npos && comma != std::string_view::npos &&
         close != std::string_view::npos);
  return {part_value(line.substr(open + 1, comma - open - 1)),
          part_value(line.substr(comma + 1, close - comma - 1))};
}

// Precondition: a != 0 and every coefficient finite, so that exact mode
// prints three root lines.
Roots true_roots(double a, double b, double c, double d) {
  assert(a != 0 && std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d));
  std::string lines;
  const exact::Outcome outcome = exact::append_root_lines(a, b, c, d, kTrueRootDigits, lines);
  assert(outcome == exact::Outcome::kRoots);
  static_cast<void>(outcome);
  Roots roots{};
  std::string_view rest = lines;
  for (std::complex<double>& root : roots) {
    const std::size_t feed = rest.find('\n');
    assert(feed != std::string_view::npos);
    root = root_of_line(rest.substr(0, feed));
    rest.remove_prefix(feed + 1);
  }
  return roots;
}

bool beyond_range(std::complex<double> z) { return std::isinf(z.real()) || std::isinf(z.imag()); }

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
std::array<std::size_t, kRoots> best_pairing(const Roots& printed, const Roots& truth,
                                             const std::array<double, kRoots>& allowed) {
  std::array<std::size_t, kRoots> pairing = {0, 1, 2};
  std::array<std::size_t, kRoots> best = pairing;
  std::array<double, kRoots> best_ratios{};
  best_ratios.fill(std::numeric_limits<double>::infinity());
  do {
    std::array<double, kRoots> ratios{};
    for (std::size_t i = 0; i < kRoots; ++i) {
      const std::size_t t = pairing[i];
      ratios[i] = beyond_range(truth[t]) ? 0 : error_ratio(printed[i], truth[t], allowed[t]);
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

// "cubic --exact --digits 10 1e-20 1 -3 2"
std::string exact_command(const CoefficientTexts& texts, int digits) {
  std::string command = "cubic --exact";
  if (digits != kDefaultDigits) {
    command += " --digits " + std::to_string(digits);
  }
  for (const CoefficientText& text : texts) {
    const std::wstring wide = text.wide();
    command += ' ';
    command += shell_word(shown_word(wide));
  }
  return command;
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
  const Roots truth = true_roots(a, b, c, d);
  const Roots shown = {printed.x0, printed.x1, printed.x2};
  const std::array<double, kRoots> scale = error_scales(truth);
  std::array<double, kRoots> allowed{};
  for (std::size_t t = 0; t < kRoots; ++t) {
    allowed[t] = allowed_error(scale[t], digits);
  }
  const std::array<std::size_t, kRoots> truth_of = best_pairing(shown, truth, allowed);
  for (std::size_t i = 0; i < kRoots; ++i) {
    const std::size_t t = truth_of[i];
    result.beyond_range[i] = beyond_range(truth[t]);
    result.far[i] = !result.beyond_range[i] && error_ratio(shown[i], truth[t], allowed[t]) > 1;
  }
  return result;
}

std::string far_roots_text(const FarRoots& roots, const CoefficientTexts& texts, int digits) {
  const std::vector<std::size_t> far = marked(roots.far);
  const std::vector<std::size_t> beyond = marked(roots.beyond_range);
  std::string text;
  if (!beyond.empty()) {
    text = beyond_clause(beyond);
  }
  if (!far.empty()) {
    text += (text.empty() ? "" : ", and ") + far_clause(far);
  }
  return text + "; " + exact_command(texts, digits) + " prints the true roots";
}

std::optional<std::string> far_roots_note(const std::array<double, kCoefficients>& coefficients,
                                          const RootTriple& printed, const CoefficientTexts& texts,
                                          int digits) {
  const auto [a, b, c, d] = coefficients;
  const FarRoots roots = far_roots(a, b, c, d, printed, digits);
  if (!roots.any()) {
    return std::nullopt;
  }
  return far_roots_text(roots, texts, digits);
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
