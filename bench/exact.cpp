// Exact mode's cost per cubic: the mean from Google Benchmark, and the median
// and worst of single cubics timed one by one, as counters.
//   doubles/SET/DIGITS   the root lines of the doubles, as exact rationals
//   typed/SET/DIGITS     the whole report of the same cubics typed as their
//                        17-digit texts, read as the decimals they denote
//   file/NAME/DIGITS     the whole report of each line of a text file given
//                        on the command line (exact_bench [flags] FILE...),
//                        such as those tests/hostile_decimals writes, and of
//                        tests/support/slowest_capped.txt, always
//   nearest/doubles/SET, nearest/typed/SET, nearest/file/NAME
//                        the same cubics' roots as the nearest doubles
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "exact/exact.hpp"
#include "exact/nearest.hpp"
#include "support/decimal_text.hpp"
#include "support/exact_families.hpp"
#include "support/exact_lines.hpp"
#include "support/study_sets.hpp"

namespace {

using cubic::test::Coefficients;
using cubic::test::read_texts;
using cubic::test::Texts;

constexpr std::size_t kCubics = 2000;

// set: a study set, -1 for split_double_roots or -2 for near_multiple_at_ends.
std::vector<Coefficients> cubics_of(int set) {
  if (set == -1) {
    return cubic::test::split_double_roots(kCubics, 2026);
  }
  if (set == -2) {
    return cubic::test::near_multiple_at_ends(kCubics, 2026);
  }
  return cubic::test::study_cubics(static_cast<cubic::test::StudySet>(set), kCubics, 2026);
}

// "%.17g", as bench/study and a user with a 17-digit value would type it.
Texts texts_of(const Coefficients& c) {
  Texts out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", c[i]);
    out[i] = text;
  }
  return out;
}

// digits = kNearest: the roots as the nearest doubles, not as text.
constexpr int kNearest = 0;

void report_of(const Coefficients& c, int digits, std::string& out) {
  if (digits == kNearest) {
    const auto roots = cubic::exact::nearest_roots(c[0], c[1], c[2], c[3]);
    benchmark::DoNotOptimize(roots.roots.data());
    return;
  }
  cubic::Outcome outcome = cubic::Outcome::kAnswered;
  out += cubic::test::exact_root_lines(c[0], c[1], c[2], c[3], digits, outcome);
}

void report_of(const Texts& t, int digits, std::string& out) {
  const cubic::exact::DecimalText coefficients[4] = {
      cubic::test::decimal_text(t[0]), cubic::test::decimal_text(t[1]),
      cubic::test::decimal_text(t[2]), cubic::test::decimal_text(t[3])};
  if (digits == kNearest) {
    const auto roots = cubic::exact::nearest_roots(coefficients);
    benchmark::DoNotOptimize(roots.roots.data());
    return;
  }
  cubic::Outcome outcome = cubic::Outcome::kAnswered;
  out += cubic::test::exact_report(coefficients, digits, outcome);
}

template <typename Cubic>
double microseconds_for(const Cubic& c, int digits) {
  const auto start = std::chrono::steady_clock::now();
  std::string out;
  report_of(c, digits, out);
  benchmark::DoNotOptimize(out.data());
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

template <typename Cubic>
void run(benchmark::State& state, const std::vector<Cubic>& cubics, int digits) {
  std::vector<double> single;
  single.reserve(cubics.size());
  for (const Cubic& c : cubics) {
    single.push_back(microseconds_for(c, digits));
  }
  std::sort(single.begin(), single.end());
  std::size_t i = 0;
  std::string out;
  for (auto _ : state) {
    out.clear();
    report_of(cubics[i++ % cubics.size()], digits, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["median_us"] = single[single.size() / 2];
  state.counters["p99_us"] = single[single.size() * 99 / 100];
  state.counters["max_us"] = single.back();
}

void register_all(int argc, char** argv) {
  const std::pair<const char*, int> sets[] = {
      {"integers", 0}, {"uniform", 1}, {"wide_roots", 2},          {"clustered", 3},
      {"spread", 4},   {"hostile", 5}, {"split_double_roots", -1}, {"near_multiple_at_ends", -2},
  };
  for (const int digits : {6, 17, kNearest}) {
    for (const auto& [name, set] : sets) {
      const std::vector<Coefficients> cubics = cubics_of(set);
      std::vector<Texts> texts;
      for (const Coefficients& c : cubics) {
        texts.push_back(texts_of(c));
      }
      const std::string prefix = digits == kNearest ? "nearest/" : "";
      const std::string suffix =
          std::string(name) + (digits == kNearest ? "" : "/" + std::to_string(digits));
      benchmark::RegisterBenchmark((prefix + "doubles/" + suffix).c_str(),
                                   [=](benchmark::State& state) { run(state, cubics, digits); });
      benchmark::RegisterBenchmark((prefix + "typed/" + suffix).c_str(),
                                   [=](benchmark::State& state) { run(state, texts, digits); });
    }
    // Typed only: the texts lie beyond the double range.
    const std::vector<Texts> at_caps = cubic::test::split_double_roots_at_caps(kCubics, 2026);
    benchmark::RegisterBenchmark(
        ("typed/split_double_roots_at_caps/" + std::to_string(digits)).c_str(),
        [=](benchmark::State& state) { run(state, at_caps, digits); });
    std::vector<std::string> files(argv + 1, argv + argc);
    files.emplace_back(CUBIC_SOURCE_DIR "/tests/support/slowest_capped.txt");
    for (const std::string& file : files) {
      const std::vector<Texts> texts = read_texts(file);
      if (texts.empty()) {
        continue;
      }
      const std::string base = file.substr(file.rfind('/') + 1);
      const std::string name = digits == kNearest ? "nearest/file/" + base
                                                  : "file/" + base + "/" + std::to_string(digits);
      benchmark::RegisterBenchmark(name.c_str(),
                                   [=](benchmark::State& state) { run(state, texts, digits); });
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  register_all(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
