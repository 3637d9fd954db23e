// The texts the program writes: the report of one equation, and the
// version text (the usage text comes with the options).
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "number_text.hpp"
#include "solver.hpp"

namespace cubic {

// "x^3+", "x^2+", "x+" and "=0\n" around the four numbers; then three lines
// of "xN=", a complex text and "\n".
constexpr std::size_t kEquationLiterals = 4 + 4 + 2 + 3;
constexpr std::size_t kRootLineLiterals = 3 + 1;
constexpr std::size_t kMaxReportText =
    4 * kMaxNumberText + kEquationLiterals + 3 * (kMaxComplexText + kRootLineLiterals);

namespace layout {

// What follows each of the four numbers of the equation line.
constexpr std::string_view kAfterCoefficient[4] = {"x^3+", "x^2+", "x+", "=0\n"};

inline char* put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

}  // namespace layout

// The layout of every mode's lines, once: the equation line
// "1x^3+-6x^2+11x+-6=0\n" around write_number(out, i) for a, b, c and d
// (i = 0 to 3), each returning the end of what it wrote.
template <typename WriteNumber>
char* write_equation_layout(char* out, WriteNumber&& write_number) {
  for (int i = 0; i < 4; ++i) {
    out = write_number(out, i);
    out = layout::put(out, layout::kAfterCoefficient[i]);
  }
  return out;
}

// ... and the root line "x1=(-0.5,0.866025)\n" of root `index` (0 to 2)
// around write_part(out, 0) for the real part and write_part(out, 1) for the
// imaginary one.
template <typename WritePart>
char* write_root_layout(char* out, int index, WritePart&& write_part) {
  *out++ = 'x';
  *out++ = static_cast<char>('0' + index);  // x0= -> x1= -> x2=
  out = layout::put(out, "=(");
  out = write_part(out, 0);
  *out++ = ',';
  out = write_part(out, 1);
  return layout::put(out, ")\n");
}

// Writes the equation line of the texts of a, b, c and d at out, which has
// room for kEquationLiterals + their lengths, and returns the end of the text.
char* write_equation_line(char* out, const std::string_view (&texts)[4]);

// Writes the equation line "1x^3+-6x^2+11x+-6=0\n" at out, which has room
// for kMaxReportText characters, and returns the end of the text.
char* write_equation_line(char* out, double a, double b, double c, double d,
                          int digits = kDefaultDigits);

// Writes the root line of root `index` (0 to 2) from the texts of its parts
// at out, which has room for kRootLineLiterals + 3 + the texts' lengths, and
// returns the end of the text.
char* write_root_line(char* out, int index, std::string_view real, std::string_view imag);

// Writes "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n" at out, which
// has room for kMaxReportText characters, and returns the end of the text.
char* write_report(char* out, double a, double b, double c, double d, const RootTriple& roots,
                   int digits = kDefaultDigits);

std::string report_text(double a, double b, double c, double d, const RootTriple& roots,
                        int digits = kDefaultDigits);

std::string version_text();

}  // namespace cubic
