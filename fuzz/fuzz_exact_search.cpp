// Exact mode's digits do not depend on its floating-point guesses: for four
// arbitrary doubles and a digit count, the search that starts from the guesses
// and the one that bisects from bounds alone print the same lines. Each input
// costs a bisection, several times an exact solve, so this is its own target.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check.hpp"
#include "exact_input.hpp"
#include "support/exact_lines.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const cubic::fuzz::ExactInput input = cubic::fuzz::exact_input(data, size);
  const double* c = input.c;
  cubic::Outcome outcome = cubic::Outcome::kAnswered;
  cubic::Outcome bisected_outcome = cubic::Outcome::kAnswered;
  const std::string guessed =
      cubic::test::exact_root_lines(c[0], c[1], c[2], c[3], input.digits, outcome);
  const std::string bisected = cubic::test::exact_root_lines(
      c[0], c[1], c[2], c[3], input.digits, bisected_outcome, cubic::exact::Search::kBisection);
  cubic::fuzz::check(outcome == bisected_outcome && guessed == bisected,
                     "bisection finds the same digits", guessed + bisected);
  return 0;
}
