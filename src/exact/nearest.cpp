// For now: exact mode's 17-digit root lines read back, which can round twice.
#include "exact/nearest.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "reader.hpp"

namespace cubic::exact {
namespace {

// "x0=(-1.4142135623730951,0)\n..." -> the roots, as many as the lines.
NearestRoots roots_of_lines(Outcome outcome, const std::string& lines, std::size_t first) {
  NearestRoots out;
  out.outcome = outcome;
  if (outcome != Outcome::kRoots) {
    out.degree = outcome == Outcome::kEveryNumber ? -1 : 0;
    return out;
  }
  std::size_t at = first;
  while (out.degree < 3 && at < lines.size()) {
    const std::size_t open = lines.find('(', at);
    const std::size_t comma = lines.find(',', open);
    const std::size_t end = lines.find('\n', comma);
    if (open == std::string::npos || comma == std::string::npos || end == std::string::npos) {
      break;
    }
    const std::string_view text = lines;
    const double re = read_number(text.substr(open + 1, comma - open - 1), '.').value;
    const double im = read_number(text.substr(comma + 1, end - comma - 2), '.').value;
    out.roots[static_cast<std::size_t>(out.degree)] = {re, im};
    out.beyond_range[static_cast<std::size_t>(out.degree)] = std::isinf(re) || std::isinf(im);
    ++out.degree;
    at = end + 1;
  }
  return out;
}

}  // namespace

NearestRoots nearest_roots(double a, double b, double c, double d) {
  std::string lines;
  const Outcome outcome = append_root_lines(a, b, c, d, 17, lines);
  return roots_of_lines(outcome, lines, 0);
}

NearestRoots nearest_roots(const DecimalText (&texts)[4]) {
  std::string lines;
  const Outcome outcome = append_exact_report(texts, 17, lines);
  return roots_of_lines(outcome, lines, lines.find('\n') + 1);
}

}  // namespace cubic::exact
