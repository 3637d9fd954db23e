// The texts the program writes: the report of one equation, and the usage
// and version texts.
#pragma once

#include <cstddef>
#include <string>

#include "number_text.hpp"
#include "solver.hpp"

namespace cubic {

// "x^3+", "x^2+", "x+" and "=0\n" around the four numbers; then three lines
// of "xN=", a complex text and "\n".
constexpr std::size_t kEquationLiterals = 4 + 4 + 2 + 3;
constexpr std::size_t kRootLineLiterals = 3 + 1;
constexpr std::size_t kMaxReportText =
    4 * kMaxNumberText + kEquationLiterals + 3 * (kMaxComplexText + kRootLineLiterals);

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

std::string usage_text();
std::string version_text();

}  // namespace cubic
