// exact_reference [digits]: reads "a b c d" lines and writes the reference
// root lines for each, then a line "--", or "skipped" and "--" where the
// reference gave up. For bench/study, which measures the modes against it.
#include <cstdio>
#include <cstdlib>

#include "support/exact_oracle.hpp"

int main(int argc, char** argv) {
  const int digits = argc > 1 ? std::atoi(argv[1]) : 6;
  double a = 0, b = 0, c = 0, d = 0;
  while (std::scanf("%lf %lf %lf %lf", &a, &b, &c, &d) == 4) {
    const auto answer = cubic::testing::oracle_roots(a, b, c, d, digits, 5.0);
    std::fputs(answer ? answer->root_lines.c_str() : "skipped\n", stdout);
    std::fputs("--\n", stdout);
  }
  return 0;
}
