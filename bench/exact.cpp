// Exact mode's cost per cubic: the mean from Google Benchmark, and the median
// and worst of single cubics timed one by one, as counters.
//   doubles/SET/DIGITS   the root lines of the doubles, as exact rationals
//   typed/SET/DIGITS     the whole report of the same cubics typed as their
//                        17-digit texts, read as the decimals they denote
//   file/NAME/DIGITS     the whole report of each line of a text file given
//                        on the command line (exact_bench [flags] FILE...),
//                        such as those tests/hostile_decimals writes
//   nearest/doubles/SET, nearest/typed/SET, nearest/file/NAME
//                        the same cubics' roots as the nearest doubles
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "exact/exact.hpp"
#include "exact/nearest.hpp"
#include "support/decimal_text.hpp"
#include "support/study_sets.hpp"

namespace {

using cubic::test::Coefficients;
using Texts = std::array<std::string, 4>;

constexpr std::size_t kCubics = 2000;

// Hostile in another way: a near-double root u split into a tiny complex pair
// by a subnormal constant, with a leading coefficient near the top of the
// range, as 8.98846567431158e+307 -1.596672247627776e+293
// 7.090649168385425e+277 5e-324 (roots -7e-602 and 8.9e-16 +- 7.9e-309i).
std::vector<Coefficients> split_double_roots(std::size_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> significand(1, 2);
  std::uniform_int_distribution<int> top(900, 1022);  // a finite, and b = -2au
  std::uniform_int_distribution<int> root(-80, -20);
  std::uniform_int_distribution<int> tiny(1, 1 << 20);
  std::uniform_int_distribution<int> coin(0, 1);
  std::vector<Coefficients> out;
  for (std::size_t i = 0; i < count; ++i) {
    const double a = std::ldexp(significand(random), top(random));
    const double u = (coin(random) == 0 ? -1 : 1) * std::ldexp(significand(random), root(random));
    const double d = (coin(random) == 0 ? -1 : 1) * 5e-324 * tiny(random);
    out.push_back({a, -2 * a * u, a * u * u, d});
  }
  return out;
}

// Near-triple and near-double roots whose coefficients spread to both ends
// of the double range, as -4.6884932981115193e+102 -7.0559136907473037e-38
// -3.5395818973321016e-178 -5.9187582174843812e-319 (a root near -5.09e-141
// beside a pair near -4.98e-141 +- 6.1e-143i): a near the top or the bottom,
// d = a r^3 near the other end, and the roots r (1 + e_k) with e_k below 10^-2.
std::vector<Coefficients> near_multiple_at_ends(std::size_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<long double> significand(1, 2);
  std::uniform_int_distribution<int> top(300, 1020);
  std::uniform_int_distribution<int> bottom(-1070, -900);
  std::uniform_int_distribution<int> spread(2, 12);  // e_k of about 10^-spread
  std::uniform_int_distribution<int> coin(0, 1);
  std::vector<Coefficients> out;
  for (std::size_t i = 0; i < count; ++i) {
    const bool a_on_top = coin(random) == 0;
    const int a_exponent = a_on_top ? top(random) : bottom(random);
    const int d_exponent = a_on_top ? bottom(random) : top(random);
    const long double sign = coin(random) == 0 ? -1 : 1;
    const long double a = sign * std::ldexp(significand(random), a_exponent);
    const long double r = (coin(random) == 0 ? -1 : 1) *
                          std::ldexp(significand(random), (d_exponent - a_exponent) / 3);
    const long double width = std::pow(10.0L, -spread(random));
    std::uniform_real_distribution<long double> offset(-width, width);
    const long double x = r * (1 + offset(random));
    const long double y = r * (1 + offset(random));
    const long double z = r * (1 + offset(random));
    out.push_back({static_cast<double>(a), static_cast<double>(-a * (x + y + z)),
                   static_cast<double>(a * (x * y + y * z + z * x)),
                   static_cast<double>(-a * x * y * z)});
  }
  return out;
}

// set: a study set, -1 for split_double_roots or -2 for near_multiple_at_ends.
std::vector<Coefficients> cubics_of(int set) {
  if (set == -1) {
    return split_double_roots(kCubics, 2026);
  }
  if (set == -2) {
    return near_multiple_at_ends(kCubics, 2026);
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
  cubic::exact::append_root_lines(c[0], c[1], c[2], c[3], digits, out);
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
  cubic::exact::append_exact_report(coefficients, digits, out);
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

std::vector<Texts> read_texts(const std::string& path) {
  std::vector<Texts> out;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    Texts t;
    if (fields >> t[0] >> t[1] >> t[2] >> t[3]) {
      out.push_back(std::move(t));
    }
  }
  return out;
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
    for (int i = 1; i < argc; ++i) {
      const std::vector<Texts> texts = read_texts(argv[i]);
      if (texts.empty()) {
        continue;
      }
      const std::string name = digits == kNearest
                                   ? "nearest/file/" + std::string(argv[i])
                                   : "file/" + std::string(argv[i]) + "/" + std::to_string(digits);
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
