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
static_assert(std::string_view("x0=").size() + 1 == kRootLineLiterals,
              "and each root line's label and feed");

char* write_equation_line(char* out, const std::string_view (&texts)[4]) {
  return write_equation_layout(out, [&texts](char* at, int i) {
    return layout::put(at, texts[static_cast<std::size_t>(i)]);
  });
}

char* write_equation_line(char* out, double a, double b, double c, double d, int digits) {
  const double values[] = {a, b, c, d};
  return write_equation_layout(out, [&values, digits](char* at, int i) {
    return write_number_text(at, values[static_cast<std::size_t>(i)], digits);
  });
}

char* write_root_line(char* out, int index, std::string_view real, std::string_view imag) {
  assert(index >= 0 && index <= 2);
  return write_root_layout(out, index, [real, imag](char* at, int part) {
    return layout::put(at, part == 0 ? real : imag);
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

std::string version_text() { return "cubic " CUBIC_VERSION "\n"; }

}  // namespace cubic
