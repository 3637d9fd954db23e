// One input for each path of solve_roots, solved N times, for bench/instructions:
//   solver_paths list             the rows, one "name<TAB>coefficients" a line
//   solver_paths NAME N           N solves of that row's input by solve_roots
//   solver_paths NAME N plain     the same by the plain formula alone
// Under callgrind, the instructions of N solves less those of 0 over N are one
// solve's. Only the public solver and the formula's header are used, so the
// program builds against earlier trees too.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "formula.hpp"
#include "solver.hpp"

namespace {

struct Row {
  const char* name;
  double a, b, c, d;
};

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The safe window's four cases, the NaN path, inputs in range as typed beyond
// the window, and each way of the range decision.
const Row kRows[] = {
    {"safe window, three real roots", 1, -6, 11, -6},
    {"safe window, one real root", 1, 0, 0, -8},
    {"safe window, pairing case", 1, 0, 3, -4},
    {"safe window, double root", 1, -4, 5, -2},
    {"NaN path, a = 0", 0, 1, 2, 3},
    {"NaN path, infinite d", 1, 0, 0, kInfinity},
    {"in range as typed, a coefficient 1e-30", 1, -6, 11, 1e-30},
    {"in range as typed, all 1e20", 1e20, 1e20, 1e20, 1e20},
    {"in range as typed, a = 1e-30", 1e-30, 1, 1, 1},
    {"in range as typed, d = 1e-150, formula checked", 1, 0, 0, 1e-150},
    {"in range at another scale, all 1e103", 1e103, 1e103, 1e103, 1e103},
    {"substituted, half_q^2 overflows", 1, 0, 0, -1e160},
    {"substituted, half_q^2 underflows", 1, 0, 0, -1e-300},
    {"substituted, third_p^3 overflows", -8e179, -2e164, 2e283, -5e297},
    {"tried, then substituted", 1, 0, 1.6798085566333532e+103, 1.6759759912428246e+154},
    {"no scale in range, substituted", 1, -kMax, 0, 0},
    {"substituted, a root just beyond DBL_MAX", 0.99999999999999978, -kMax, 0, 0},
};

// Hides a double's value from the optimiser.
void opaque(double& value) { asm volatile("" : "+x"(value)); }

void solve(const Row& row, long count, bool plain) {
  cubic::RootTriple roots{};
  double sum = 0;
  for (long i = 0; i < count; ++i) {
    double a = row.a, b = row.b, c = row.c, d = row.d;
    opaque(a);
    opaque(b);
    opaque(c);
    opaque(d);
    if (plain) {
      cubic::formula::PlainArithmetic op;
      roots = cubic::formula::cardano(op, cubic::formula::depress(op, a, b, c, d));
    } else {
      cubic::solve_roots(a, b, c, d, roots);
    }
    double x = roots.x0.real();
    opaque(x);
    sum += x;
  }
  std::printf("%g\n", sum);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
    for (const Row& row : kRows) {
      std::printf("%s\t%.17g %.17g %.17g %.17g\n", row.name, row.a, row.b, row.c, row.d);
    }
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: solver_paths list | NAME N [plain]\n");
    return 2;
  }
  for (const Row& row : kRows) {
    if (std::strcmp(row.name, argv[1]) == 0) {
      solve(row, std::atol(argv[2]), argc > 3 && std::strcmp(argv[3], "plain") == 0);
      return 0;
    }
  }
  std::fprintf(stderr, "solver_paths: no row '%s'\n", argv[1]);
  return 2;
}
