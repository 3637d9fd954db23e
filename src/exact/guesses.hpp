// Guesses for exact mode's search, in long double: its range holds every
// root exact mode prints guesses for, and its precision is more than the
// closed formulas keep. A guess decides only where the search starts.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "exact/integer.hpp"

namespace cubic::exact {

using Guesses = std::vector<long double>;  // g[0] x^n + ... + g[n]

// The exact work that the guesses save, counted only in a build with
// CUBIC_COUNT_EXACT_WORK (a deterministic measure of their quality, where
// times are noisy): comparisons of a value with a rational, and polynomials
// evaluated exactly in Newton steps.
struct ExactWork {
  std::uint64_t cell_tests = 0;   // a cell's ends, tried from a guess
  std::uint64_t bisections = 0;   // a bound or a midpoint, where the guesses failed
  std::uint64_t evaluations = 0;  // P or W at a Newton step
};
#ifdef CUBIC_COUNT_EXACT_WORK
constexpr bool kCountExactWork = true;
#else
constexpr bool kCountExactWork = false;
#endif
// The counts so far, since the program started; zero without the option.
ExactWork& exact_work();
inline void count_work(std::uint64_t ExactWork::*counter) {
  if constexpr (kCountExactWork) {
    ++(exact_work().*counter);
  }
}

// Near num / den (den != 0), also where either lies beyond the range of long
// double; zero for num = 0. 3, 2 -> 1.5.
long double approximate(const Integer& num, const Integer& den);

// Precondition: c[0] != 0. The polynomial's coefficients in long double,
// all divided by one power of two.
Guesses guesses_of(const std::vector<Integer>& c);

// Precondition: g is a quadratic. Guesses for its two real roots, ascending.
std::array<long double, 2> two_real_guesses(const Guesses& g);
// Precondition: g is a cubic. Guesses for its three real roots, ascending.
std::array<long double, 3> three_real_guesses(const Guesses& g);
// Precondition: g is a cubic. A guess for its one real root.
long double one_real_guess(const Guesses& g);
// The significant digits of a value that a long double guess holds at best.
constexpr int kGuessDigits = 19;

// About how many significant digits of a root of g its guess x holds: those
// of long double less the ones that the root's condition, |terms of P| over
// |x P'(x)|, loses to rounding. A root 10^-6 of its size from another: 13.
int guess_digits(const Guesses& g, long double x);

// Precondition: c is the polynomial that g guesses. x after Newton steps on
// P / P' with P, P' and P'' exact, which keep the digits that long double loses
// to rounding where the root is ill-conditioned, or one of a cluster; about
// kGuessDigits of them.
long double refined_guess(const std::vector<Integer>& c, const Guesses& g, long double x);
// The complex pair u +- iv beside the real root r of a cubic: {u, v}.
std::pair<long double, long double> pair_guesses(const Guesses& g, long double r);
// The real root r and the pair u +- iv of a cubic with one real root, from
// its depressed form t^3 + p t + q with the exact p = p3 / (3a^2) and
// q = q3 / (27a^3) (p3 = 3ac - b^2, q3 = 2b^3 - 9abc + 27a^2 d), and x =
// t - b/(3a). Where the roots cluster about -b/(3a) far more tightly than
// their size, the long double coefficients keep none of their spread, but
// p and q do. Each guess with about how many significant digits it holds.
struct DepressedGuesses {
  long double r = 0, u = 0, v = 0;
  int r_digits = 0, u_digits = 0, v_digits = 0;
};
DepressedGuesses depressed_guesses(const Integer& a, const Integer& b, const Integer& p3,
                                   const Integer& q3);
// The same for a cubic with three real roots, ascending, by the
// trigonometric form; digits as above for each.
std::array<long double, 3> depressed_three_real_guesses(const Integer& a, const Integer& b,
                                                        const Integer& p3, const Integer& q3,
                                                        std::array<int, 3>& digits);
// v of the pair from the least root of the pair's W where that root is near
// zero, else from the depressed cubic, given a, p3, p3^3 and w0 = 4 p3^3 + q3^2;
// NaN where p3 = 0.
long double pair_imaginary_guess(const Integer& a, const Integer& p3, const Integer& p3_cubed,
                                 const Integer& w0);
// v after Newton steps with the exact value of W in sigma = a^2 v^2 / p3, whose
// integer coefficients are -1728 p3^3, 864 p3^3, -108 p3^3 and w0; v itself
// where p3 = 0 or where sigma lies beyond long double's range.
long double refined_pair_imaginary_guess(const Integer& a_squared, const Integer& p3,
                                         const Integer& p3_cubed, const Integer& w0, long double v);

}  // namespace cubic::exact
