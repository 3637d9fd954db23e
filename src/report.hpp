// The texts the program writes: the report of one equation, and the
// version text (the usage text comes with the options).
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "exact/exact.hpp"
#include "number_text.hpp"
#include "roots.hpp"

namespace cubic {

// "x^3+", "x^2+", "x+" and "=0\n" around the four numbers; then three lines
// of "xN=", a complex text and "\n".
constexpr std::size_t kEquationLiterals = 4 + 4 + 2 + 3;
constexpr std::size_t kRootLineLiterals = 3 + 1;
constexpr std::size_t kMaxReportText =
    4 * kMaxNumberText + kEquationLiterals + 3 * (kMaxComplexText + kRootLineLiterals);

// A certified part of exact mode: a sign, the digits, a point and an
// exponent of up to 9 characters (its exponents reach past the double's).
constexpr std::size_t kMaxExactNumberText = 1 + kMaxSignificantDigits + 1 + 9;
constexpr std::size_t kMaxExactReportText = 4 * kMaxExactNumberText + kEquationLiterals +
                                            3 * (2 * kMaxExactNumberText + 3 + kRootLineLiterals);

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
  // Spelled out, so that each literal is a copy of a size known here.
  out = layout::put(write_number(out, 0), layout::kAfterCoefficient[0]);
  out = layout::put(write_number(out, 1), layout::kAfterCoefficient[1]);
  out = layout::put(write_number(out, 2), layout::kAfterCoefficient[2]);
  return layout::put(write_number(out, 3), layout::kAfterCoefficient[3]);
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

// Writes the equation line "1x^3+-6x^2+11x+-6=0\n" at out, which has room
// for kMaxReportText characters, and returns the end of the text.
char* write_equation_line(char* out, double a, double b, double c, double d,
                          int digits = kDefaultDigits);

// Writes "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n" at out, which
// has room for kMaxReportText characters, and returns the end of the text.
char* write_report(char* out, double a, double b, double c, double d, const RootTriple& roots,
                   int digits = kDefaultDigits);

std::string report_text(double a, double b, double c, double d, const RootTriple& roots,
                        int digits = kDefaultDigits);

// Writes a certified part at out, which has room for kMaxExactNumberText
// characters: "0" or "-0" for zero, else as write_number_text lays out digits
// ("-1.41421", "1.5e+631").
char* write_decimal_part(char* out, const exact::DecimalPart& part);

// Appends exact mode's root lines, one per root of the degree.
void append_exact_root_lines(const exact::DecimalRoots& roots, std::string& out);

// Appends exact mode's report of typed coefficients as far as its outcome
// goes: the equation line and the root lines; the equation line alone where
// every number is a root; nothing beyond a cap.
void append_exact_report(const exact::DecimalEquation& equation, std::string& out);

std::string version_text();

}  // namespace cubic
