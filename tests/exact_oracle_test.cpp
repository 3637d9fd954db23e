// Exact mode against an independent reference: FLINT's factorisation and
// Arb's root balls, on seeded cubics of every study kind.
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "support/exact_lines.hpp"
#include "support/exact_oracle.hpp"
#include "support/study_sets.hpp"

namespace cubic::exact {
namespace {

// The reference takes seconds or minutes on some cubics, mostly where a part
// is tiny beside the root's modulus and needs thousands of bits.
constexpr double kOracleSeconds = 1;
constexpr std::size_t kCubicsPerSet = 400;
constexpr std::size_t kHostileCubics = 50;

struct Tally {
  int compared = 0;
  int skipped = 0;
};

void compare_with_oracle(const test::Coefficients& c, int digits, const char* set, Tally& tally) {
  const auto expected = testing::oracle_roots(c[0], c[1], c[2], c[3], digits, kOracleSeconds);
  if (!expected) {
    ++tally.skipped;
    return;
  }
  ++tally.compared;
  Outcome outcome = Outcome::kAnswered;
  const std::string lines = test::exact_root_lines(c[0], c[1], c[2], c[3], digits, outcome);
  ASSERT_EQ(expected->every_number, outcome == Outcome::kEveryNumberIsARoot);
  EXPECT_EQ(expected->root_lines, lines)
      << set << ": " << std::hexfloat << c[0] << " " << c[1] << " " << c[2] << " " << c[3]
      << " with " << digits << " digits";
}

class AgainstOracle : public ::testing::TestWithParam<test::StudySet> {};

TEST_P(AgainstOracle, EveryPartMatches) {
  const test::StudySet set = GetParam();
  std::mt19937_64 random(4242);
  std::uniform_int_distribution<int> digits(1, 17);
  Tally tally;
  const bool hostile = set == test::StudySet::kHostile;
  for (const test::Coefficients& c : test::study_cubics(
           set, hostile ? kHostileCubics : kCubicsPerSet, 1000 + static_cast<unsigned>(set))) {
    compare_with_oracle(c, 6, test::study_set_name(set), tally);
    if (!hostile) {
      compare_with_oracle(c, digits(random), test::study_set_name(set), tally);
    }
  }
  std::printf("%s: %d compared, %d skipped after %.1f s\n", test::study_set_name(set),
              tally.compared, tally.skipped, kOracleSeconds);
  EXPECT_LE(tally.skipped * 4, tally.compared + tally.skipped) << "more than a quarter skipped";
}

INSTANTIATE_TEST_SUITE_P(StudySets, AgainstOracle, ::testing::ValuesIn(test::kStudySets),
                         [](const auto& set) { return test::study_set_name(set.param); });

TEST(AgainstOracle, HandPickedEdges) {
  const test::Coefficients cases[] = {
      {1, -3, 3, -1},
      {1, -4, 5, -2},
      {1, 0, 1, 0},
      {1, -3, 4, -2},
      {0, 1, 0, -4},
      {0, 1, 2, 5},
      {0, 0, 1, -297.0505},
      {1, -1e6, 1e-6, 0},
      {1e-300, 1, 1, 1},               // (5e-324, DBL_MAX, 0, 1) is beyond the reference's time
      {1, -1.0000000000000002, 0, 0},  // 0, 0 and the double above 1
  };
  Tally tally;
  for (const test::Coefficients& c : cases) {
    for (int digits = 1; digits <= 17; ++digits) {
      compare_with_oracle(c, digits, "edges", tally);
    }
  }
  EXPECT_EQ(0, tally.skipped);
}

}  // namespace
}  // namespace cubic::exact
