// Per-call costs of the solver, the number text, the reader and a whole report.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "number_text.hpp"
#include "platform.hpp"
#include "reader.hpp"
#include "report.hpp"
#include "solver.hpp"

#ifdef CUBIC_HAVE_GSL
#include <gsl/gsl_poly.h>
#endif

namespace {

struct Cubic {
  const char* name;
  double a, b, c, d;
};

// Hides a double's value from the optimiser without a trip through memory.
// (benchmark::DoNotOptimize on a fresh local double let GCC 12 pass stale
// stack slots here, and the subnormal garbage made the solver look slow.)
void opaque(double& value) { asm volatile("" : "+x"(value)); }

void opaque(Cubic& cubic) {
  opaque(cubic.a);
  opaque(cubic.b);
  opaque(cubic.c);
  opaque(cubic.d);
}

const std::array<Cubic, 5> kCubics = {{
    {"three_real", 1, -6, 11, -6},
    {"one_real", 1, 0, 0, -8},
    {"repaired_pairing", 1, 0, 3, -4},
    {"double_root", 1, -4, 5, -2},
    {"a_zero", 0, 1, 2, 3},
}};

void solve(benchmark::State& state, Cubic cubic) {
  state.SetLabel(cubic.name);
  cubic::RootTriple roots{};
  for (auto _ : state) {
    opaque(cubic);
    cubic::solve_roots(cubic.a, cubic.b, cubic.c, cubic.d, roots);
    benchmark::DoNotOptimize(roots);
  }
}

void solve_roots(benchmark::State& state) {
  solve(state, kCubics[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(solve_roots)->DenseRange(0, kCubics.size() - 1);

// Outside the safe window, one of each path: in range as typed but beyond
// the window; rescaled by 2^s alone (the first stage overflows as typed);
// substituted x = 2^k y where half_q^2 or third_p^3 leaves the range (the
// last once cost three evaluations); the formula tried under checks and then
// substituted (p^3 + q^2 overflows); no scale keeping the first stage in
// range; and the NaN path with its operand order pinned.
const std::array<Cubic, 8> kOutOfRange = {{
    {"beyond_window_in_range", 1e20, 1e20, 1e20, 1e20},
    {"uniformly_rescaled", 1e103, 1e103, 1e103, 1e103},
    {"substituted_overflow", 1, 0, 0, -1e160},
    {"substituted_underflow", 1, 0, 0, -1e-300},
    {"substituted_cube_overflow", -8e179, -2e164, 2e283, -5e297},
    {"tried_then_substituted", 1, 0, 1.6798085566333532e+103, 1.6759759912428246e+154},
    {"no_scale_in_range", 1, -1.7976931348623157e308, 0, 0},
    {"pinned_infinite_d", 1, 0, 0, INFINITY},
}};

void solve_roots_out_of_range(benchmark::State& state) {
  solve(state, kOutOfRange[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(solve_roots_out_of_range)->DenseRange(0, kOutOfRange.size() - 1);

#ifdef CUBIC_HAVE_GSL
// The reference: the same cubics, monic, through the GNU Scientific Library.
void gsl_complex_solve_cubic(benchmark::State& state) {
  Cubic cubic = kCubics[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(cubic.name);
  gsl_complex z[3];
  for (auto _ : state) {
    opaque(cubic);
    gsl_poly_complex_solve_cubic(cubic.b / cubic.a, cubic.c / cubic.a, cubic.d / cubic.a, &z[0],
                                 &z[1], &z[2]);
    benchmark::DoNotOptimize(z);
  }
}
BENCHMARK(gsl_complex_solve_cubic)->DenseRange(0, kCubics.size() - 1);
#endif

void number_text(benchmark::State& state) {
  // Integers, fractions, both exponent forms, ties, carries and specials.
  const std::vector<double> values = {
      1,    -6,       123456,  0.5,      1.0 / 3,  std::sqrt(3.0) / 2, 0.000123457,
      1e6,  2.22e-16, 1e-300,  1.015625, 999999.5, 0.001953125,        -1.7976931348623157e308,
      -0.0, NAN,      INFINITY};
  char text[cubic::kMaxNumberText];
  for (auto _ : state) {
    for (double value : values) {
      opaque(value);
      benchmark::DoNotOptimize(cubic::write_number_text(text, value));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(number_text);

void read_number(benchmark::State& state, std::vector<std::wstring> arguments) {
  for (auto _ : state) {
    for (const std::wstring& argument : arguments) {
      benchmark::DoNotOptimize(cubic::read_number(argument, L'.'));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}
BENCHMARK_CAPTURE(read_number, typical, {L"1", L"-6", L"11", L"-6.25", L"1.5e2", L"0.001"});
BENCHMARK_CAPTURE(read_number, ten_thousand_digits, {std::wstring(10000, L'7')});

// Decoding and reading four arguments, solving and formatting the report.
void whole_report(benchmark::State& state) {
  const char* arguments[] = {"1", "-6", "11", "-6"};
  for (auto _ : state) {
    double c[4];
    for (int i = 0; i < 4; ++i) {
      c[i] = cubic::read_number(cubic::platform::decode(arguments[i]), L'.').value;
    }
    cubic::RootTriple roots{};
    cubic::solve_roots(c[0], c[1], c[2], c[3], roots);
    benchmark::DoNotOptimize(cubic::report_text(c[0], c[1], c[2], c[3], roots));
  }
}
BENCHMARK(whole_report);

}  // namespace

BENCHMARK_MAIN();
