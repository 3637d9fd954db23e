// Exact mode's cost per cubic on each study set and on hostile scalings:
// the mean from Google Benchmark, and the median and worst of single cubics
// timed one by one, as counters.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "exact/root_lines.hpp"
#include "support/study_sets.hpp"

namespace {

constexpr std::size_t kCubics = 2000;

double microseconds_for(const cubic::test::Coefficients& c, int digits) {
  const auto start = std::chrono::steady_clock::now();
  std::string lines;
  cubic::exact::append_root_lines(c[0], c[1], c[2], c[3], digits, lines);
  benchmark::DoNotOptimize(lines.data());
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

void exact_roots(benchmark::State& state, cubic::test::StudySet set, int digits) {
  const auto cubics = cubic::test::study_cubics(set, kCubics, 2026);
  std::vector<double> single;
  single.reserve(cubics.size());
  for (const auto& c : cubics) {
    single.push_back(microseconds_for(c, digits));
  }
  std::sort(single.begin(), single.end());
  std::size_t i = 0;
  std::string lines;
  for (auto _ : state) {
    const auto& c = cubics[i++ % cubics.size()];
    lines.clear();
    cubic::exact::append_root_lines(c[0], c[1], c[2], c[3], digits, lines);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["median_us"] = single[single.size() / 2];
  state.counters["p99_us"] = single[single.size() * 99 / 100];
  state.counters["max_us"] = single.back();
}

}  // namespace

BENCHMARK_CAPTURE(exact_roots, integers, cubic::test::StudySet::kIntegers, 6);
BENCHMARK_CAPTURE(exact_roots, uniform, cubic::test::StudySet::kUniform, 6);
BENCHMARK_CAPTURE(exact_roots, wide_roots, cubic::test::StudySet::kWideRoots, 6);
BENCHMARK_CAPTURE(exact_roots, clustered, cubic::test::StudySet::kClustered, 6);
BENCHMARK_CAPTURE(exact_roots, spread, cubic::test::StudySet::kSpread, 6);
BENCHMARK_CAPTURE(exact_roots, hostile, cubic::test::StudySet::kHostile, 6);
BENCHMARK_CAPTURE(exact_roots, uniform_17_digits, cubic::test::StudySet::kUniform, 17);
BENCHMARK_CAPTURE(exact_roots, hostile_17_digits, cubic::test::StudySet::kHostile, 17);

BENCHMARK_MAIN();
