// study_sets SET COUNT [SEED]: prints COUNT seeded cubics of a study set, one
// "a b c d" line each with 17 digits, for bench/study. SET is a name that
// study_set_name gives: integers, uniform, wide_roots, clustered, spread, hostile.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/study_sets.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: study_sets SET COUNT [SEED]\n");
    return 2;
  }
  for (const cubic::test::StudySet set : cubic::test::kStudySets) {
    if (argv[1] != std::string(cubic::test::study_set_name(set))) {
      continue;
    }
    const auto count = static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10));
    const auto seed = static_cast<unsigned>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1);
    for (const cubic::test::Coefficients& c : cubic::test::study_cubics(set, count, seed)) {
      std::printf("%.17g %.17g %.17g %.17g\n", c[0], c[1], c[2], c[3]);
    }
    return 0;
  }
  std::fprintf(stderr, "study_sets: no set named %s\n", argv[1]);
  return 2;
}
