// The C library's solver against the GNU Scientific Library's and Boost.Math's
// cubic solvers, on the study sets: time per equation, and the share of the
// true roots (the exact roots, nearest doubles) that each solver gets right
// to 1e-12. Boost gives real roots only: its share is of the real roots.
//   library_bench                 the table, one run, side by side
//   library_bench SOLVER SET      one pass of SOLVER over SET, for callgrind
//                                 (run_batch is the function to count)
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gsl/gsl_complex.h>
#include <gsl/gsl_poly.h>

#include "cubic/cubic.h"
#include "solver.hpp"
#include "support/study_sets.hpp"

#if CUBIC_HAVE_BOOST_CUBIC
// bench/boost_cubic.cpp: Boost.Math's cubic_roots, from newer headers than
// the rest of the build sees.
std::array<double, 3> boost_cubic_roots(double a, double b, double c, double d);
#else
std::array<double, 3> boost_cubic_roots(double, double, double, double) {
  const double nan = std::nan("");
  return {nan, nan, nan};
}
#endif

namespace {

using cubic::test::Coefficients;
using cubic::test::StudySet;
using Roots = std::array<std::complex<double>, 3>;

constexpr std::size_t kCubics = 10000;
constexpr unsigned kSeed = 20261225;
constexpr double kTolerance = 1e-12;

enum class Solver { kInternal, kRootsN, kRoots, kGsl, kBoost };
constexpr const char* kSolverNames[] = {"internal", "cubic_roots_n", "cubic_roots", "gsl", "boost"};
constexpr Solver kSolvers[] = {Solver::kInternal, Solver::kRootsN, Solver::kRoots, Solver::kGsl,
                               Solver::kBoost};

// Every solver's roots, as three complex numbers (NaN where it gives none).
void solve(Solver solver, const Coefficients& p, Roots& out) {
  const auto [a, b, c, d] = p;
  switch (solver) {
    case Solver::kInternal: {
      cubic::RootTriple r;
      cubic::solve_roots(a, b, c, d, r);
      out = {r.x0, r.x1, r.x2};
      return;
    }
    case Solver::kRootsN:
    case Solver::kRoots: {
      double r[6];
      cubic_roots(p.data(), r);
      out = {{{r[0], r[1]}, {r[2], r[3]}, {r[4], r[5]}}};
      return;
    }
    case Solver::kGsl: {
      gsl_complex z[3];
      gsl_poly_complex_solve_cubic(b / a, c / a, d / a, &z[0], &z[1], &z[2]);
      for (int i = 0; i < 3; ++i) {
        out[static_cast<std::size_t>(i)] = {GSL_REAL(z[i]), GSL_IMAG(z[i])};
      }
      return;
    }
    case Solver::kBoost: {
      const std::array<double, 3> r = boost_cubic_roots(a, b, c, d);
      out = {r[0], r[1], r[2]};
      return;
    }
  }
}

// The pass that is timed and counted: each solver over every cubic.
__attribute__((noinline)) void run_batch(Solver solver, const std::vector<Coefficients>& cubics,
                                         std::vector<double>& parts) {
  if (solver == Solver::kRootsN) {
    cubic_roots_n(cubics.size(), cubics.front().data(), parts.data());
    return;
  }
  Roots roots;
  for (std::size_t i = 0; i < cubics.size(); ++i) {
    solve(solver, cubics[i], roots);
    for (std::size_t k = 0; k < 3; ++k) {
      parts[6 * i + 2 * k] = roots[k].real();
      parts[6 * i + 2 * k + 1] = roots[k].imag();
    }
  }
}

double median_ns_per_cubic(Solver solver, const std::vector<Coefficients>& cubics) {
  std::vector<double> parts(6 * cubics.size());
  std::vector<double> times;
  for (int run = 0; run < 21; ++run) {
    const auto start = std::chrono::steady_clock::now();
    run_batch(solver, cubics, parts);
    const auto stop = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::nano>(stop - start).count() /
                    static_cast<double>(cubics.size()));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

bool close(std::complex<double> z, std::complex<double> truth) {
  return std::abs(z - truth) <= kTolerance * std::max(std::abs(truth), 1e-300);
}

// Of the true roots (real ones only for real_only), how many the solver's
// roots match, each solver root used once.
struct Tally {
  std::size_t right = 0;
  std::size_t total = 0;
};

void tally(const Roots& roots, const double (&truth)[6], int degree, bool real_only, Tally& out) {
  std::array<bool, 3> used{};
  for (int k = 0; k < degree; ++k) {
    const std::complex<double> t(truth[2 * k], truth[2 * k + 1]);
    if (real_only && t.imag() != 0) {
      continue;
    }
    ++out.total;
    for (std::size_t j = 0; j < 3; ++j) {
      if (!used[j] && close(roots[j], t)) {
        used[j] = true;
        ++out.right;
        break;
      }
    }
  }
}

void table() {
  std::printf("%-11s %-14s %9s %12s\n", "set", "solver", "ns/eq", "right 1e-12");
  for (const StudySet set : cubic::test::kStudySets) {
    const std::vector<Coefficients> cubics = cubic::test::study_cubics(set, kCubics, kSeed);
    std::vector<std::array<double, 6>> truth(cubics.size());
    std::vector<int> degree(cubics.size());
    for (std::size_t i = 0; i < cubics.size(); ++i) {
      cubic_exact_roots(cubics[i].data(), truth[i].data(), &degree[i]);
    }
    for (const Solver solver : kSolvers) {
      const double ns = median_ns_per_cubic(solver, cubics);
      Tally right;
      Roots roots;
      for (std::size_t i = 0; i < cubics.size(); ++i) {
        solve(solver, cubics[i], roots);
        double t[6];
        std::copy(truth[i].begin(), truth[i].end(), t);
        tally(roots, t, degree[i], solver == Solver::kBoost, right);
      }
      std::printf("%-11s %-14s %9.1f %11.2f%%\n", cubic::test::study_set_name(set),
                  kSolverNames[static_cast<int>(solver)], ns,
                  100.0 * static_cast<double>(right.right) / static_cast<double>(right.total));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    table();
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: library_bench [SOLVER SET]\n");
    return 2;
  }
  for (const Solver solver : kSolvers) {
    for (const StudySet set : cubic::test::kStudySets) {
      if (std::strcmp(argv[1], kSolverNames[static_cast<int>(solver)]) == 0 &&
          std::strcmp(argv[2], cubic::test::study_set_name(set)) == 0) {
        const std::vector<Coefficients> cubics = cubic::test::study_cubics(set, kCubics, kSeed);
        std::vector<double> parts(6 * cubics.size());
        run_batch(solver, cubics, parts);
        return 0;
      }
    }
  }
  std::fprintf(stderr, "library_bench: no solver %s or set %s\n", argv[1], argv[2]);
  return 2;
}
