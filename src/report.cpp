#include "report.hpp"

#include <cassert>
#include <cstring>
#include <string_view>

#include "cubic_version.hpp"

namespace cubic {
namespace {

constexpr std::string_view kCubed = "x^3+";
constexpr std::string_view kSquared = "x^2+";
constexpr std::string_view kLinear = "x+";
constexpr std::string_view kEnd = "=0\n";
constexpr std::string_view kRootLabel = "x0=";
static_assert(kCubed.size() + kSquared.size() + kLinear.size() + kEnd.size() == kEquationLiterals,
              "the report buffer counts the equation line's literal text");
static_assert(kRootLabel.size() + 1 == kRootLineLiterals, "and each root line's label and feed");

char* put(char* out, std::string_view literal) {
  std::memcpy(out, literal.data(), literal.size());
  return out + literal.size();
}

}  // namespace

char* write_equation_line(char* out, const std::string_view (&texts)[4]) {
  out = put(out, texts[0]);
  out = put(out, kCubed);
  out = put(out, texts[1]);
  out = put(out, kSquared);
  out = put(out, texts[2]);
  out = put(out, kLinear);
  out = put(out, texts[3]);
  return put(out, kEnd);
}

char* write_equation_line(char* out, double a, double b, double c, double d, int digits) {
  const double values[] = {a, b, c, d};
  char text[4][kMaxNumberText];
  std::string_view texts[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const char* const end = write_number_text(text[i], values[i], digits);
    texts[i] = {text[i], static_cast<std::size_t>(end - text[i])};
  }
  return write_equation_line(out, texts);
}

char* write_root_line(char* out, int index, std::string_view real, std::string_view imag) {
  assert(index >= 0 && index <= 2);
  char label[] = "x0=";
  label[1] = static_cast<char>('0' + index);  // x0= -> x1= -> x2=
  out = put(out, label);
  *out++ = '(';
  out = put(out, real);
  *out++ = ',';
  out = put(out, imag);
  *out++ = ')';
  return put(out, "\n");
}

char* write_report(char* out, double a, double b, double c, double d, const RootTriple& roots,
                   int digits) {
  out = write_equation_line(out, a, b, c, d, digits);
  const std::complex<double> roots_in_order[] = {roots.x0, roots.x1, roots.x2};
  int index = 0;
  for (const std::complex<double> root : roots_in_order) {
    char real[kMaxNumberText];
    char imag[kMaxNumberText];
    const char* const real_end = write_number_text(real, root.real(), digits);
    const char* const imag_end = write_number_text(imag, root.imag(), digits);
    out = write_root_line(out, index++, {real, static_cast<std::size_t>(real_end - real)},
                          {imag, static_cast<std::size_t>(imag_end - imag)});
  }
  return out;
}

std::string report_text(double a, double b, double c, double d, const RootTriple& roots,
                        int digits) {
  char text[kMaxReportText];
  return std::string(text, write_report(text, a, b, c, d, roots, digits));
}

std::string usage_text() {
  return "Usage: cubic [--exact] [--strict] [--digits N] a b c d\n"
         "       cubic [--exact] [--strict] [--digits N] -\n"
         "       cubic --help | -h | --version\n"
         "\n"
         "Solves a*x^3 + b*x^2 + c*x + d = 0 for the real coefficients a, b, c, d.\n"
         "Prints the equation as it was read, then the three complex roots x0, x1\n"
         "and x2 as (real,imaginary), one per line.\n"
         "\n"
         "  -             read one equation a b c d per line of standard input\n"
         "  --digits N    print N significant digits, 1 to 17 (default 6)\n"
         "  --exact       print the true roots, every digit correctly rounded\n"
         "  --strict      reject a coefficient that is not a number as a whole\n"
         "  -h, --help    print this text\n"
         "  --version     print the version\n"
         "\n"
         "Exit status: 0 on success, 1 if the output could not be written or a\n"
         "line of standard input was rejected, 2 for a usage error or, with\n"
         "--exact, a coefficient that is not finite, and 3 with --exact when every\n"
         "number is a root.\n"
         "See man cubic for the details.\n";
}

std::string version_text() { return "cubic " CUBIC_VERSION "\n"; }

}  // namespace cubic
