// The exact work of exact mode's reports, from a build with
// CUBIC_COUNT_EXACT_WORK: cell tests, bisection steps and exact evaluations,
// summed over fixed seeded sets (the study sets and the hostile families), so
// that a poorer guess shows as a count where a time would be noise.
//   exact_work CAPPED_FILE                 prints each set's counts
//   exact_work CAPPED_FILE BASELINE        fails where a count is more than
//                                          2 % off the baseline's, either way
//   exact_work --each FILE DIGITS          each line's counts, for finding the
//                                          costliest inputs
//   exact_work --texts SET                 the texts of a set, one cubic a line
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "exact/exact.hpp"
#include "exact/guesses.hpp"
#include "support/decimal_text.hpp"
#include "support/exact_families.hpp"
#include "support/hostile_decimals.hpp"
#include "support/study_sets.hpp"

namespace {

using cubic::exact::ExactWork;
using cubic::test::read_texts;
using cubic::test::Texts;

constexpr std::size_t kCubics = 200;
constexpr unsigned kSeed = 2026;

Texts texts_of(const cubic::test::Coefficients& c) {
  Texts out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", c[i]);
    out[i] = text;
  }
  return out;
}

std::vector<Texts> texts_of(const std::vector<cubic::test::Coefficients>& cubics) {
  std::vector<Texts> out;
  for (const auto& c : cubics) {
    out.push_back(texts_of(c));
  }
  return out;
}

// The work of one report.
ExactWork work_of(const Texts& t, int digits) {
  const ExactWork before = cubic::exact::exact_work();
  const cubic::exact::DecimalText coefficients[4] = {
      cubic::test::decimal_text(t[0]), cubic::test::decimal_text(t[1]),
      cubic::test::decimal_text(t[2]), cubic::test::decimal_text(t[3])};
  static_cast<void>(cubic::exact::decimal_equation(coefficients, digits));
  const ExactWork& after = cubic::exact::exact_work();
  return {after.cell_tests - before.cell_tests, after.bisections - before.bisections,
          after.evaluations - before.evaluations};
}

using Counts = std::array<std::uint64_t, 3>;

Counts counts_of(const ExactWork& w) { return {w.cell_tests, w.bisections, w.evaluations}; }

using Sets = std::vector<std::pair<std::string, std::vector<Texts>>>;

Sets sets_of(const std::string& capped_file) {
  Sets sets;
  for (const cubic::test::StudySet set : cubic::test::kStudySets) {
    sets.emplace_back(cubic::test::study_set_name(set),
                      texts_of(cubic::test::study_cubics(set, kCubics, kSeed)));
  }
  sets.emplace_back("split_double_roots",
                    texts_of(cubic::test::split_double_roots(kCubics, kSeed)));
  sets.emplace_back("near_multiple_at_ends",
                    texts_of(cubic::test::near_multiple_at_ends(kCubics, kSeed)));
  sets.emplace_back("split_double_roots_at_caps",
                    cubic::test::split_double_roots_at_caps(kCubics, kSeed));
  for (const cubic::test::HostileDecimals set : cubic::test::kHostileDecimalSets) {
    sets.emplace_back(cubic::test::hostile_decimals_name(set),
                      cubic::test::hostile_decimal_cubics(set, kCubics / 4, kSeed));
  }
  sets.emplace_back("slowest_capped", read_texts(capped_file));
  return sets;
}

// Every set by name, "NAME/DIGITS", with its summed counts.
std::map<std::string, Counts> measured(const std::string& capped_file) {
  std::map<std::string, Counts> out;
  for (const auto& [name, texts] : sets_of(capped_file)) {
    for (const int digits : {6, 17}) {
      Counts sum{};
      for (const Texts& t : texts) {
        const Counts one = counts_of(work_of(t, digits));
        for (std::size_t i = 0; i < sum.size(); ++i) {
          sum[i] += one[i];
        }
      }
      out[name + "/" + std::to_string(digits)] = sum;
    }
  }
  return out;
}

std::map<std::string, Counts> read_baseline(const std::string& path) {
  std::map<std::string, Counts> out;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    std::string name;
    Counts c{};
    if (line[0] != '#' && fields >> name >> c[0] >> c[1] >> c[2]) {
      out[name] = c;
    }
  }
  return out;
}

// Prints a note for each count more than 2 % and a few steps off the
// baseline's, and returns how many: a guess made worse costs far more, and
// a better one should lower the baseline, so that the margin stays small.
int off_the_baseline(const Counts& counts, const Counts& baseline) {
  int off = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const std::uint64_t slack = baseline[i] / 50 + 4;
    const char* side = counts[i] > baseline[i] + slack   ? "over"
                       : counts[i] + slack < baseline[i] ? "under"
                                                         : "";
    if (*side != '\0') {
      std::printf("  %s the baseline's %llu", side, static_cast<unsigned long long>(baseline[i]));
      ++off;
    }
  }
  return off;
}

int each(const std::string& path, int digits) {
  for (const Texts& t : read_texts(path)) {
    const ExactWork w = work_of(t, digits);
    std::printf("%llu %llu %llu  %s %s %s %s\n", static_cast<unsigned long long>(w.cell_tests),
                static_cast<unsigned long long>(w.bisections),
                static_cast<unsigned long long>(w.evaluations), t[0].c_str(), t[1].c_str(),
                t[2].c_str(), t[3].c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!cubic::exact::kCountExactWork) {
    std::fprintf(stderr, "exact_work: built without CUBIC_COUNT_EXACT_WORK\n");
    return 2;
  }
  if (argc == 4 && std::string(argv[1]) == "--each") {
    return each(argv[2], std::stoi(argv[3]));
  }
  if (argc == 3 && std::string(argv[1]) == "--texts") {
    for (const auto& [name, texts] : sets_of("")) {
      for (const Texts& t : name == argv[2] ? texts : std::vector<Texts>{}) {
        std::printf("%s %s %s %s\n", t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str());
      }
    }
    return 0;
  }
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr,
                 "usage: exact_work CAPPED_FILE [BASELINE] | --each FILE DIGITS | --texts SET\n");
    return 2;
  }
  const std::map<std::string, Counts> now = measured(argv[1]);
  const std::map<std::string, Counts> baseline =
      argc == 3 ? read_baseline(argv[2]) : std::map<std::string, Counts>{};
  int over = 0;  // counts off the baseline, or sets missing from it
  std::printf("# set/digits cell_tests bisections evaluations\n");
  for (const auto& [name, counts] : now) {
    std::printf("%-32s %8llu %8llu %8llu", name.c_str(), static_cast<unsigned long long>(counts[0]),
                static_cast<unsigned long long>(counts[1]),
                static_cast<unsigned long long>(counts[2]));
    const auto found = baseline.find(name);
    if (argc == 3 && found == baseline.end()) {
      std::printf("  not in the baseline");
      ++over;
    }
    if (found != baseline.end()) {
      over += off_the_baseline(counts, found->second);
    }
    std::printf("\n");
  }
  if (over > 0) {
    std::fprintf(stderr,
                 "exact_work: %d counts off the baseline: over it, a guess made poorer; under it, "
                 "a better one, and the baseline should be this output\n",
                 over);
    return 1;
  }
  return 0;
}
