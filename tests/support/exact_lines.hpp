// Exact mode's lines as the program writes them, for tests and benchmarks
// that call exact mode directly.
#pragma once

#include <string>

#include "exact/decimal_roots.hpp"
#include "exact/digits.hpp"
#include "report.hpp"

namespace cubic::test {

// The root lines of the doubles as exact rationals, with the outcome.
inline std::string exact_root_lines(double a, double b, double c, double d, int digits,
                                    Outcome& outcome,
                                    exact::Search search = exact::Search::kFromGuess) {
  const exact::DecimalRoots roots = exact::decimal_roots(a, b, c, d, digits, search);
  outcome = roots.outcome;
  std::string lines;
  append_exact_root_lines(roots, lines);
  return lines;
}

// The report of typed coefficients, with the outcome.
inline std::string exact_report(const exact::DecimalText (&coefficients)[4], int digits,
                                Outcome& outcome) {
  const exact::DecimalEquation equation = exact::decimal_equation(coefficients, digits);
  outcome = equation.roots.outcome;
  std::string report;
  append_exact_report(equation, report);
  return report;
}

// A certified part's text: "0", "-1.41421", "1.5e+631".
inline std::string certified_text(const exact::Quantity& value, int digits,
                                  exact::Search search = exact::Search::kFromGuess) {
  char text[kMaxExactNumberText];
  return std::string(text,
                     write_decimal_part(text, exact::certified_decimal(value, digits, search)));
}

}  // namespace cubic::test
