// Guesses for exact mode's search, in the widest floating type that the
// hardware computes in. A guess decides only where the search starts: the
// digits are certified whatever it is, so a guess beyond the type's range
// or precision costs search steps, never a digit.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "exact/double_double.hpp"
#include "exact/integer.hpp"

namespace cubic::exact {

// x87's 80-bit long double on x86 (64 significant bits, in hardware);
// elsewhere long double may be quadruple precision done in software, tens of
// calls a step, and a pair of doubles with its own exponent takes its place:
// double alone would lack the digits of a 17-digit guess and the range of the
// roots beyond the doubles'. The page's WebAssembly keeps long double: there
// the inlined pairs would cost more code than the page's size allows.
#if (defined(__x86_64__) || defined(__i386__) || defined(__wasm__)) && \
    !defined(CUBIC_PORTABLE_GUESSES)
using Guess = long double;
#else
using Guess = DoubleDouble;
#endif
// The guess type's functions, found for long double and DoubleDouble alike.
using std::acos;
using std::asinh;
using std::cbrt;
using std::ceil;
using std::copysign;
using std::cos;
using std::fabs;
using std::frexp;
using std::ilogb;
using std::isfinite;
using std::isnan;
using std::ldexp;
using std::llround;
using std::log10;
using std::sinh;
using std::sqrt;

// The guess type's significant bits, and the decimal digits it holds at best:
// floor(bits log10(2)), 19 for x87's 64 bits and 31 for double-double's 106.
constexpr int kGuessBits = std::numeric_limits<Guess>::digits;
constexpr int kGuessDigits = kGuessBits * 30103 / 100000;

using Guesses = std::vector<Guess>;  // g[0] x^n + ... + g[n]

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
Guess approximate(const Integer& num, const Integer& den);

// Precondition: c[0] != 0. The polynomial's coefficients as guesses,
// all divided by one power of two.
Guesses guesses_of(const std::vector<Integer>& c);

// Precondition: g is a quadratic. Guesses for its two real roots, ascending.
std::array<Guess, 2> two_real_guesses(const Guesses& g);
// Precondition: g is a cubic. Guesses for its three real roots, ascending.
std::array<Guess, 3> three_real_guesses(const Guesses& g);
// Precondition: g is a cubic. A guess for its one real root.
Guess one_real_guess(const Guesses& g);

// About how many significant digits of a root of g its guess x holds: those
// of the guess type less the ones that the root's condition, |terms of P| over
// |x P'(x)|, loses to rounding. A root 10^-6 of its size from another: 13.
int guess_digits(const Guesses& g, Guess x);

// Precondition: c is the polynomial that g guesses. x after Newton steps on
// P / P' with P, P' and P'' exact, which keep the digits that the guess type loses
// to rounding where the root is ill-conditioned, or one of a cluster; about
// kGuessDigits of them.
Guess refined_guess(const std::vector<Integer>& c, const Guesses& g, Guess x);
// The complex pair u +- iv beside the real root r of a cubic: {u, v}.
std::pair<Guess, Guess> pair_guesses(const Guesses& g, Guess r);
// The real root r and the pair u +- iv of a cubic with one real root, from
// its depressed form t^3 + p t + q with the exact p = p3 / (3a^2) and
// q = q3 / (27a^3) (p3 = 3ac - b^2, q3 = 2b^3 - 9abc + 27a^2 d), and x =
// t - b/(3a). Where the roots cluster about -b/(3a) far more tightly than
// their size, the guess coefficients keep none of their spread, but
// p and q do. Each guess with about how many significant digits it holds.
struct DepressedGuesses {
  Guess r = 0, u = 0, v = 0;
  int r_digits = 0, u_digits = 0, v_digits = 0;
};
DepressedGuesses depressed_guesses(const Integer& a, const Integer& b, const Integer& p3,
                                   const Integer& q3);
// The same for a cubic with three real roots, ascending, by the
// trigonometric form; digits as above for each.
std::array<Guess, 3> depressed_three_real_guesses(const Integer& a, const Integer& b,
                                                  const Integer& p3, const Integer& q3,
                                                  std::array<int, 3>& digits);
// v of the pair from the least root of the pair's W where that root is near
// zero, else from the depressed cubic, given a, p3, p3^3 and w0 = 4 p3^3 + q3^2;
// NaN where p3 = 0.
Guess pair_imaginary_guess(const Integer& a, const Integer& p3, const Integer& p3_cubed,
                           const Integer& w0);
// v after Newton steps with the exact value of W in sigma = a^2 v^2 / p3, whose
// integer coefficients are -1728 p3^3, 864 p3^3, -108 p3^3 and w0; v itself
// where p3 = 0 or where sigma lies beyond the guess type's range.
Guess refined_pair_imaginary_guess(const Integer& a_squared, const Integer& p3,
                                   const Integer& p3_cubed, const Integer& w0, Guess v);

}  // namespace cubic::exact
