// Exact mode's cost per cubic on each study set and on hostile scalings:
// the mean from Google Benchmark, and the median and worst of single cubics
// timed one by one, as counters.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "exact/root_lines.hpp"
#include "support/study_sets.hpp"

namespace {

constexpr std::size_t kCubics = 2000;

// Hostile in another way: a near-double root u split into a tiny complex pair
// by a subnormal constant, with a leading coefficient near the top of the
// range, as 8.98846567431158e+307 -1.596672247627776e+293
// 7.090649168385425e+277 5e-324 (roots -7e-602 and 8.9e-16 +- 7.9e-309i).
std::vector<cubic::test::Coefficients> split_double_roots(std::size_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> significand(1, 2);
  std::uniform_int_distribution<int> top(900, 1023);
  std::uniform_int_distribution<int> root(-80, -20);
  std::uniform_int_distribution<int> tiny(1, 1 << 20);
  std::uniform_int_distribution<int> coin(0, 1);
  std::vector<cubic::test::Coefficients> out;
  for (std::size_t i = 0; i < count; ++i) {
    const double a = std::ldexp(significand(random), top(random));
    const double u = (coin(random) == 0 ? -1 : 1) * std::ldexp(significand(random), root(random));
    const double d = (coin(random) == 0 ? -1 : 1) * 5e-324 * tiny(random);
    out.push_back({a, -2 * a * u, a * u * u, d});
  }
  return out;
}

std::vector<cubic::test::Coefficients> cubics_of(int set) {
  if (set < 0) {
    return split_double_roots(kCubics, 2026);
  }
  return cubic::test::study_cubics(static_cast<cubic::test::StudySet>(set), kCubics, 2026);
}

double microseconds_for(const cubic::test::Coefficients& c, int digits) {
  const auto start = std::chrono::steady_clock::now();
  std::string lines;
  cubic::exact::append_root_lines(c[0], c[1], c[2], c[3], digits, lines);
  benchmark::DoNotOptimize(lines.data());
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// set: a study set, or -1 for split_double_roots.
void exact_roots(benchmark::State& state, int set, int digits) {
  const auto cubics = cubics_of(set);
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

BENCHMARK_CAPTURE(exact_roots, integers, static_cast<int>(cubic::test::StudySet::kIntegers), 6);
BENCHMARK_CAPTURE(exact_roots, uniform, static_cast<int>(cubic::test::StudySet::kUniform), 6);
BENCHMARK_CAPTURE(exact_roots, wide_roots, static_cast<int>(cubic::test::StudySet::kWideRoots), 6);
BENCHMARK_CAPTURE(exact_roots, clustered, static_cast<int>(cubic::test::StudySet::kClustered), 6);
BENCHMARK_CAPTURE(exact_roots, spread, static_cast<int>(cubic::test::StudySet::kSpread), 6);
BENCHMARK_CAPTURE(exact_roots, hostile, static_cast<int>(cubic::test::StudySet::kHostile), 6);
BENCHMARK_CAPTURE(exact_roots, uniform_17_digits, static_cast<int>(cubic::test::StudySet::kUniform),
                  17);
BENCHMARK_CAPTURE(exact_roots, hostile_17_digits, static_cast<int>(cubic::test::StudySet::kHostile),
                  17);
BENCHMARK_CAPTURE(exact_roots, split_double_roots, -1, 6);
BENCHMARK_CAPTURE(exact_roots, split_double_roots_17_digits, -1, 17);

BENCHMARK_MAIN();
