/*
 * Turns coefficients and roots into report text, by two routes that share the line layouts:
 * doubles go through write_number_text, certified decimal parts through write_decimal_part. The
 * writers take a position in a caller's buffer and return the new end, so calls chain and nothing
 * is zero-terminated. They check no bounds; the functions that return or extend a std::string
 * supply stack buffers of the worst-case size and copy just the written range.
 */
#include "report.hpp"

#include <cassert>
#include <cstring>
#include <string_view>

#include "cubic_version.hpp"

namespace cubic {

static_assert(layout::kAfterCoefficient[0].size() + layout::kAfterCoefficient[1].size() +
                      layout::kAfterCoefficient[2].size() + layout::kAfterCoefficient[3].size() ==
                  kEquationLiterals,
              "the report buffer counts the equation line's literal text");
// The parentheses and comma of a root are not in this 3 + 1 = 4; kMaxExactReportText adds them as
// its separate 3.
static_assert(std::string_view("x0=").size() + 1 == kRootLineLiterals,
              "and each root line's label and feed");

char* write_equation_line(char* out, double a, double b, double c, double d, int digits) {
  const double values[] = {a, b, c, d};
  return write_equation_layout(out, [&values, digits](char* at, int i) {
    return write_number_text(at, values[static_cast<std::size_t>(i)], digits);
  });
}

char* write_report(char* out, double a, double b, double c, double d, const RootTriple& roots,
                   int digits) {
  out = write_equation_line(out, a, b, c, d, digits);
  const std::complex<double> roots_in_order[3] = {roots.x0, roots.x1, roots.x2};
  for (int index = 0; index < 3; ++index) {
    const std::complex<double> root = roots_in_order[index];
    out = write_root_layout(out, index, [root, digits](char* at, int part) {
      return write_number_text(at, part == 0 ? root.real() : root.imag(), digits);
    });
  }
  return out;
}

std::string report_text(double a, double b, double c, double d, const RootTriple& roots,
                        int digits) {
  char text[kMaxReportText];
  return std::string(text, write_report(text, a, b, c, d, roots, digits));
}

char* write_decimal_part(char* out, const exact::DecimalPart& part) {
  // The sign goes out before the zero test, so a negative zero gives "-0".
  if (part.negative) {
    *out++ = '-';
  }
  if (part.is_zero()) {
    *out++ = '0';
    return out;
  }
  return write_decimal_digits(out, part.digits, part.digits.count);
}

namespace {

char* write_exact_root_lines(char* out, const exact::DecimalRoots& roots) {
  assert(roots.degree >= 0 && roots.degree <= 3);
  // Degree 0 writes nothing, which leaves an equation line standing alone.
  for (int index = 0; index < roots.degree; ++index) {
    const exact::DecimalRoot& root = roots.roots[static_cast<std::size_t>(index)];
    out = write_root_layout(out, index, [&root](char* at, int part) {
      return write_decimal_part(at, part == 0 ? root.real : root.imag);
    });
  }
  return out;
}

}  // namespace

void append_exact_root_lines(const exact::DecimalRoots& roots, std::string& out) {
  char text[kMaxExactReportText];
  out.append(text, write_exact_root_lines(text, roots));
}

void append_exact_report(const exact::DecimalEquation& equation, std::string& out) {
  // With no default, an outcome missing from this list would go on to be written, so a new one
  // must be placed here.
  switch (equation.roots.outcome) {
    case Outcome::kAnswered:
    case Outcome::kEveryNumberIsARoot:
      break;
    case Outcome::kNotANumber:
    case Outcome::kTooManyDigits:
    case Outcome::kExponentTooLarge:
    case Outcome::kNotFinite:
    case Outcome::kUsageError:
    case Outcome::kLinesRejected:
    case Outcome::kWriteFailed:
    case Outcome::kReadFailed:
      // These outcomes leave out unchanged.
      return;
  }
  char text[kMaxExactReportText];
  char* end = write_equation_layout(text, [&equation](char* at, int i) {
    return write_decimal_part(at, equation.coefficients[static_cast<std::size_t>(i)]);
  });
  end = write_exact_root_lines(end, equation.roots);
  out.append(text, end);
}

// CUBIC_VERSION must be a string literal, since it is joined to its neighbours at compile time.
std::string version_text() { return "cubic " CUBIC_VERSION "\n"; }

}  // namespace cubic
