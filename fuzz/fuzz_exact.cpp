// Four arbitrary doubles and a digit count through exact mode: one line per
// root of the polynomial's degree, each part a number text, a complex pair's
// lines conjugate. One exact solve per input; fuzz_exact_search compares the
// search with its guesses against bisection.
#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "check.hpp"
#include "exact_input.hpp"
#include "support/exact_lines.hpp"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const cubic::fuzz::ExactInput input = cubic::fuzz::exact_input(data, size);
  const double* c = input.c;
  const int digits = input.digits;
  using cubic::Outcome;

  Outcome outcome = Outcome::kAnswered;
  const std::string text = cubic::test::exact_root_lines(c[0], c[1], c[2], c[3], digits, outcome);
  bool finite = true;
  int degree = -1;
  for (int i = 0; i < 4; ++i) {
    finite = finite && std::isfinite(c[i]);
    if (degree < 0 && c[i] != 0) {
      degree = 3 - i;
    }
  }
  if (!finite) {
    cubic::fuzz::check(outcome == Outcome::kNotFinite && text.empty(), "not finite", text);
    return 0;
  }
  if (degree < 0) {
    cubic::fuzz::check(outcome == Outcome::kEveryNumberIsARoot && text.empty(), "all zero", text);
    return 0;
  }
  cubic::fuzz::check(outcome == Outcome::kAnswered, "roots for a nonzero polynomial", text);

  // 0, fixed texts, or d.ddde+XXX with three or more exponent digits.
  static const std::string number =
      "-?(0|[1-9][0-9]*(\\.[0-9]*[1-9])?|0\\.0*[1-9][0-9]*|[1-9](\\.[0-9]*[1-9])?e[-+][0-9]{3,})";
  static const std::regex line("x[0-2]=\\((" + number + "),(" + number + ")\\)");
  const std::vector<std::string> lines = lines_of(text);
  cubic::fuzz::check(static_cast<int>(lines.size()) == degree, "one line per root", text);
  std::vector<std::string> real(lines.size()), imag(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch parts;
    cubic::fuzz::check(std::regex_match(lines[i], parts, line), "line shape", text);
    cubic::fuzz::check(lines[i][1] == static_cast<char>('0' + i), "label", text);
    real[i] = parts[1];
    imag[i] = parts[5];
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (imag[i] != "0") {  // a pair, last, the positive imaginary part first
      cubic::fuzz::check(i + 2 == lines.size() && real[i] == real[i + 1] && imag[i][0] != '-' &&
                             "-" + imag[i] == imag[i + 1],
                         "conjugate pair", text);
      break;
    }
  }
  return 0;
}
