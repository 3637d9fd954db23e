// The page's one entry point: four coefficient texts and the options in; the
// report out, through the same per-equation path as the command line, and the
// roots as values for the page to dress and draw.
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "accuracy.hpp"
#include "equation.hpp"
#include "exact/decimal_roots.hpp"
#include "exact/digits.hpp"
#include "exact/roots.hpp"
#include "number_text.hpp"
#include "outcome.hpp"
#include "platform.hpp"
#include "report.hpp"

namespace {

// The outcomes the page tells apart are cubic::page's; any other outcome of
// the library is kNoReport, with its message.
using cubic::page::kAllRead;
using cubic::page::kEveryNumberIsARoot;
using cubic::page::kNoReport;
constexpr int kBadDigits = -100;

// What the last solve left, for the page to read back.
struct LastSolve {
  std::string report;   // the report text, or the equation line alone
  std::string message;  // why there are no root lines: "not a number: '2x' (coefficient b)"
  std::string note;     // formula mode: a line saying its roots are far from the true ones
  std::string values;   // the coefficients and roots as values (JSON)
};

LastSolve& last() {
  static LastSolve state;
  return state;
}

// Where the far-roots check runs: where it can fire (0), on every cubic (1),
// or never (-1), for the tests and the benchmark.
int& far_roots_checks() {
  static int checks = 0;
  return checks;
}

// The page hands over UTF-8; decoding it needs a UTF-8 character type.
void use_utf8() {
  static const bool set = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;
  static_cast<void>(set);
}

// A double as JSON can hold it, in a string: "-0", "Infinity", "NaN", 17 digits.
std::string json_double(double v) {
  if (std::isnan(v)) {
    return "\"NaN\"";
  }
  if (std::isinf(v)) {
    return v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return std::string("\"") + (v == 0 && std::signbit(v) ? "-0" : text) + "\"";
}

std::string json_text(const std::string& text) { return "\"" + text + "\""; }

// One root as the page takes it: each part's printed text, and for exact
// mode the root's multiplicity and the first root equal to it.
struct RootValue {
  std::string real;
  std::string imag;
  std::string real_value;  // the double, for the picture
  std::string imag_value;
  int multiplicity = 1;
  int first = 0;
};

std::string values_json(bool exact, const std::array<double, cubic::kCoefficients>& coefficients,
                        const std::vector<RootValue>& roots) {
  std::string out = std::string("{\"exact\":") + (exact ? "true" : "false") + ",\"coefficients\":[";
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    out += (i ? "," : "") + json_double(coefficients[i]);
  }
  out += "],\"roots\":[";
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const RootValue& r = roots[i];
    out += std::string(i ? "," : "") + "{\"re\":" + json_text(r.real) +
           ",\"im\":" + json_text(r.imag) + ",\"reValue\":" + r.real_value +
           ",\"imValue\":" + r.imag_value + ",\"multiplicity\":" + std::to_string(r.multiplicity) +
           ",\"first\":" + std::to_string(r.first) + "}";
  }
  return out + "]}";
}

// The formula's roots: the doubles of the report, with its texts.
std::vector<RootValue> formula_values(const cubic::RootTriple& roots, int digits) {
  std::vector<RootValue> out;
  int index = 0;
  for (const std::complex<double> z : {roots.x0, roots.x1, roots.x2}) {
    RootValue value;
    value.real = cubic::number_text(z.real(), digits);
    value.imag = cubic::number_text(z.imag(), digits);
    value.real_value = json_double(z.real());
    value.imag_value = json_double(z.imag());
    value.first = index++;
    out.push_back(value);
  }
  return out;
}

// The exact decimals as typed: the grammar's spans over the narrowed text.
struct TypedDecimals {
  std::string narrowed[cubic::kCoefficients];
  cubic::exact::DecimalText decimal[cubic::kCoefficients];
};

void read_decimals(const cubic::CoefficientTexts& texts, TypedDecimals& out) {
  for (std::size_t i = 0; i < cubic::kCoefficients; ++i) {
    const cubic::NumberSpans spans = texts[i].scan(L'.');
    out.narrowed[i] = texts[i].narrowed();
    const std::string_view text = out.narrowed[i];
    const auto span = [text](std::size_t begin, std::size_t end) {
      return text.substr(begin, end - begin);
    };
    out.decimal[i] = {spans.negative, span(spans.integer_begin, spans.integer_end),
                      span(spans.fraction_begin, spans.fraction_end),
                      span(spans.exponent_begin, spans.exponent_end)};
  }
}

std::string certified_part(const cubic::exact::Quantity* part, int digits) {
  if (part == nullptr) {
    return "0";
  }
  char text[cubic::kMaxExactNumberText];
  return std::string(
      text, cubic::write_decimal_part(text, cubic::exact::certified_decimal(*part, digits)));
}

// Exact mode's roots: the certified digits of each part, and equal roots
// told by their shared parts, which gives their multiplicity exactly.
std::vector<RootValue> exact_values(const cubic::CoefficientTexts& texts, int digits) {
  TypedDecimals typed;
  read_decimals(texts, typed);
  const cubic::exact::TypedPolynomial polynomial = cubic::exact::typed_polynomial(typed.decimal);
  const cubic::exact::Roots found = cubic::exact::exact_roots(polynomial.coefficients);
  const auto same = [](const cubic::exact::Root& x, const cubic::exact::Root& y) {
    return x.real == y.real && x.imag == y.imag && x.conjugate == y.conjugate;
  };
  std::vector<RootValue> out;
  const std::vector<cubic::exact::Root>& roots = found.roots;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const std::size_t first = static_cast<std::size_t>(
        std::find_if(roots.begin(), roots.end(),
                     [&](const cubic::exact::Root& r) { return same(r, roots[i]); }) -
        roots.begin());
    RootValue value;
    if (first != i) {
      value = out[first];
    } else {
      value.real = certified_part(roots[i].real.get(), digits);
      value.imag = (roots[i].conjugate ? "-" : "") + certified_part(roots[i].imag.get(), digits);
      value.real_value = json_text(value.real);
      value.imag_value = json_text(value.imag);
      value.first = static_cast<int>(first);
    }
    value.multiplicity = static_cast<int>(
        std::count_if(roots.begin(), roots.end(),
                      [&](const cubic::exact::Root& r) { return same(r, roots[i]); }));
    out.push_back(value);
  }
  return out;
}

// Whether the far-roots check can fire for the formula's roots of a cubic
// with finite coefficients. Where discs about the printed roots, each of
// radius 3 |p(z) / (a prod(z - other))| (which together hold every root,
// one in each where they are apart), are apart and each radius is within
// half the error allowed, no printed root is far: the exact check is spared.
bool far_roots_possible(const std::array<double, cubic::kCoefficients>& k,
                        const cubic::RootTriple& printed, int digits) {
  using Complex = std::complex<double>;
  const Complex z[3] = {printed.x0, printed.x1, printed.x2};
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  const double share = std::max(cubic::kFarRelativeError, std::pow(10.0, 1 - digits));
  double radius[3];
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(z[i].real()) || !std::isfinite(z[i].imag())) {
      return true;
    }
    const double m = std::abs(z[i]);
    const Complex value = ((k[0] * z[i] + k[1]) * z[i] + k[2]) * z[i] + k[3];
    // Horner's rounding in complex arithmetic, generously bounded.
    const double rounding =
        32 * kEpsilon *
        (((std::abs(k[0]) * m + std::abs(k[1])) * m + std::abs(k[2])) * m + std::abs(k[3]));
    double apart = std::abs(k[0]);
    for (int j = 0; j < 3; ++j) {
      apart *= j == i ? 1 : std::abs(z[i] - z[j]);
    }
    radius[i] = 3 * (std::abs(value) + rounding) / apart * (1 + 1e-9);
    const double least_magnitude = m - radius[i];
    if (!(apart > 0) || !std::isfinite(radius[i]) || !(least_magnitude > 0) ||
        m + radius[i] > 1e300 || radius[i] > 0.5 * share * least_magnitude) {
      return true;
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      if (!(std::abs(z[i] - z[j]) > (radius[i] + radius[j]) * (1 + 1e-9))) {
        return true;
      }
    }
  }
  return false;
}

// Whether the far-roots check is run: where it can fire, that is for a = 0
// or a coefficient not finite (where it says at once that nothing is far)
// and where the discs above cannot rule it out.
bool note_wanted(const cubic::EquationResult& result, int digits) {
  const int checks = far_roots_checks();
  if (checks != 0) {
    return checks > 0;
  }
  const auto [a, b, c, d] = result.coefficients;
  const bool finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
  return a == 0 || !finite || far_roots_possible(result.coefficients, result.roots, digits);
}

// The one call into the library: the report appended to state.report, and
// the page's outcome with its message. Formula mode also gives the note that
// a terminal would show, where the far-roots check can fire.
int solve_into(const std::wstring (&texts)[cubic::kCoefficients], const cubic::Settings& settings,
               LastSolve& state) {
  const cubic::CoefficientTexts view = {
      cubic::CoefficientText(texts[0]), cubic::CoefficientText(texts[1]),
      cubic::CoefficientText(texts[2]), cubic::CoefficientText(texts[3])};
  const cubic::EquationResult result = cubic::append_equation_report(view, settings, state.report);
  const bool answered = result.outcome == cubic::Outcome::kAnswered;
  if (answered && !settings.exact) {
    state.values =
        values_json(false, result.coefficients, formula_values(result.roots, settings.digits));
    if (note_wanted(result, settings.digits)) {
      state.note = cubic::far_roots_note(result.coefficients, result.roots, view, settings.digits)
                       .value_or("");
    }
  }
  if (answered && settings.exact) {
    state.values = values_json(true, result.coefficients, exact_values(view, settings.digits));
  }
  if (answered) {
    return kAllRead;
  }
  state.message = cubic::outcome_message(view, result);
  if (result.outcome == cubic::Outcome::kNotANumber) {
    return static_cast<int>(result.coefficient);  // the rejected text's index
  }
  if (result.outcome == cubic::Outcome::kEveryNumberIsARoot) {
    state.values = values_json(true, result.coefficients, {});
    return kEveryNumberIsARoot;
  }
  return kNoReport;
}

}  // namespace

extern "C" {

// Solves the equation whose coefficient texts are a, b, c and d (UTF-8),
// read with "." as the separator, and returns kAllRead, the index of a
// rejected text (strict only), kEveryNumberIsARoot (exact only), kNoReport
// where the library gives no roots and says why, or kBadDigits for digits
// outside 1..17.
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
  return solve_into(texts, cubic::Settings{L'.', digits, strict != 0, exact != 0}, state);
}

const char* cubic_web_report() { return last().report.c_str(); }
const char* cubic_web_message() { return last().message.c_str(); }
const char* cubic_web_note() { return last().note.c_str(); }
const char* cubic_web_values() { return last().values.c_str(); }

// For the tests and the benchmark: 1 runs the far-roots check on every
// cubic, -1 on none, 0 only where it can fire.
void cubic_web_check_every_note(int checks) { far_roots_checks() = checks; }

}  // extern "C"
