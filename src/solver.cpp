#include "solver.hpp"

#include <algorithm>
#include <cassert>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

static_assert(std::numeric_limits<double>::is_iec559, "the solver relies on IEEE 754 doubles");

namespace cubic {
namespace {

using Complex = std::complex<double>;

constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1;
constexpr int kExponentBias = std::numeric_limits<double>::max_exponent - 1;
constexpr std::uint64_t kBiasedExponentMask = 0x7FF;  // 11 bits above the mantissa

std::uint64_t bits_of(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

int biased_exponent(double x) {
  return static_cast<int>((bits_of(x) >> kMantissaBits) & kBiasedExponentMask);
}

// The double nearest to 1/3 (0x3FD5555555555555). pow(x, kOneThird) is used
// rather than cbrt, so pow(64, kOneThird) is 3.9999999999999996.
constexpr double kOneThird = 0.3333333333333333;

// (p + q i)(r + s i) = (p r - q s, q r + p s), each operation rounded on its
// own and in this order. The library's operator* would instead "recover"
// infinities from NaN results, which changes what degenerate input prints.
Complex multiply(Complex left, Complex right) {
  const double p = left.real();
  const double q = left.imag();
  const double r = right.real();
  const double s = right.imag();
  return {p * r - q * s, q * r + p * s};
}

Complex negate_both_parts(Complex z) { return {-z.real(), -z.imag()}; }

// The fast paths below skip a library call where C's Annex F and G fix its
// result exactly, so they give the same bits as the call.

// The always_inline helpers below are used on three paths; out of line, as
// the compiler would then leave them, they cost the common path 5 ns a call.

// sqrt(x +- 0i) is (sqrt(x), +-0) for x > 0 and (+0, +-sqrt(-x)) for x < 0.
[[gnu::always_inline]] inline Complex principal_square_root(Complex z) {
  const double x = z.real();
  if (z.imag() != 0 || std::isnan(x)) {
    return std::sqrt(z);
  }
  if (x == 0) {
    return {0.0, z.imag()};  // +0 even for x = -0
  }
  return x > 0 ? Complex{std::sqrt(x), z.imag()}
               : Complex{0.0, std::copysign(std::sqrt(-x), z.imag())};
}

// hypot(x, +-0) is exactly |x|.
double modulus(Complex z) {
  return z.imag() == 0 && !std::isnan(z.real()) ? std::fabs(z.real()) : std::abs(z);
}

// The pairing repair. When both radicands are real with u^3 > 0 > v^3 (one
// real root), the principal cube root of v^3 is not real, u * v != -p/3 and
// u + v would not be a root; v must then be the real cube root of v^3.
bool needs_real_v(Complex u_cubed, Complex v_cubed) {
  // Exact comparisons: the imaginary parts are exactly +-0 in this case.
  return u_cubed.imag() == 0.0 && v_cubed.imag() == 0.0 && u_cubed.real() > 0.0 &&
         v_cubed.real() < 0.0;
}

// Precondition: z.real() < 0 and z.imag() is +-0. Keeps z's zero imaginary part.
[[gnu::always_inline]] inline Complex real_cube_root(Complex z) {
  assert(z.real() < 0 && z.imag() == 0);
  return {-std::pow(modulus(z), kOneThird), z.imag()};
}

// The depressed cubic t^3 + 3 third_p t + 2 half_q = 0, reached by x = t - shift.
struct Depressed {
  double half_q;
  double third_p;
  double shift;
};

// Every product here is of degree 1 to 3 in the coefficients, and each result
// a ratio of two of the same degree: scaling all four by 2^j changes no bit
// of the result, unless a product leaves the range of doubles.
[[gnu::always_inline]] inline Depressed depress(double a, double b, double c, double d) {
  const double t1 = ((b * 2) * b) * b;
  const double t2 = ((a * 27) * a) * d;
  const double t3 = ((a * 9) * b) * c;
  const double half_q = ((t1 + t2) - t3) / (((a * 54) * a) * a);
  const double a3 = a * 3;
  const double third_p = (a3 * c - b * b) / ((a * 9) * a);
  return {half_q, third_p, b / a3};
}

// Cardano's formula on the depressed cubic, with the cube roots paired.
[[gnu::always_inline]] inline RootTriple cardano(const Depressed& depressed) {
  const Complex half_q_complex{depressed.half_q, 0.0};
  const double third_p = depressed.third_p;
  const Complex disc =
      Complex{(third_p * third_p) * third_p, 0.0} + multiply(half_q_complex, half_q_complex);
  const Complex sq = principal_square_root(disc);
  const Complex shift{depressed.shift, 0.0};

  const Complex start = negate_both_parts(half_q_complex);
  const Complex u_cubed = start + sq;
  const Complex v_cubed = start - sq;
  const Complex u = principal_cube_root(u_cubed);
  Complex v;
  if (needs_real_v(u_cubed, v_cubed)) {
    v = real_cube_root(v_cubed);  // the pairing repair: a different value, on purpose
  } else if (sq.real() == 0) {
    // A chosen result: sq on the imaginary axis makes the radicands conjugate
    // (up to the sign of a zero real part, which atan2 maps to the conjugate
    // angle too), and taking v = conj(u) makes three real roots cancel to
    // imaginary parts of exactly +0 whatever the math library's last bits.
    v = std::conj(u);
  } else {
    v = principal_cube_root(v_cubed);
  }

  // The non-real cube roots of unity, (-1 +- i sqrt(3)) / 2.
  const double s3 = std::sqrt(3.0);
  const Complex j = multiply(Complex{0.0, 1.0}, Complex{s3, 0.0});
  const Complex omega1 = (Complex{-1.0, 0.0} + j) / Complex{2.0, 0.0};
  const Complex omega2 = (Complex{-1.0, 0.0} - j) / Complex{2.0, 0.0};

  return {(u + v) - shift, (multiply(u, omega1) + multiply(v, omega2)) - shift,
          (multiply(u, omega2) + multiply(v, omega1)) - shift};
}

// Passes value through memory behind an empty asm that also clobbers memory:
// the compiler can then move no arithmetic on it across a flag test, which
// it would otherwise treat as independent of the flags.
template <typename T>
void pin(T& value) {
  asm volatile("" : "+m"(value) : : "memory");
}

// Over- and underflow are watched through the sticky exception flags of the
// arithmetic this file does. On x86-64 that is the SSE status register alone:
// the x87 flags, which some math libraries' own code raises (mingw-w64's pow
// and atan2), say nothing about the formula's products and quotients.
#if defined(__SSE2__)
constexpr unsigned kRangeFlags = _MM_EXCEPT_OVERFLOW | _MM_EXCEPT_UNDERFLOW;

void clear_range_flags() {
  const unsigned status = _mm_getcsr();
  if ((status & kRangeFlags) != 0) {
    _mm_setcsr(status & ~kRangeFlags);
  }
}

bool range_flags_raised() { return (_mm_getcsr() & kRangeFlags) != 0; }
#else
constexpr int kRangeFlags = FE_OVERFLOW | FE_UNDERFLOW;

void clear_range_flags() {
  if (std::fetestexcept(kRangeFlags) != 0) {
    std::feclearexcept(kRangeFlags);  // slow, so only when needed
  }
}

bool range_flags_raised() { return std::fetestexcept(kRangeFlags) != 0; }
#endif

// The four coefficients; a is the coefficient of x^3.
struct Cubic {
  double a, b, c, d;
};

bool rescalable(const Cubic& cubic) {
  return cubic.a != 0 && std::isfinite(cubic.a) && std::isfinite(cubic.b) &&
         std::isfinite(cubic.c) && std::isfinite(cubic.d);
}

// x 2^n, exactly where the result is normal: the exponent field moved by n.
// Elsewhere, and for zeros, subnormals and non-finite x, the library's ldexp.
double times_power_of_two(double x, int n) {
  constexpr int kMaxBiased = 2046;  // the largest normal's biased exponent
  const int biased = biased_exponent(x);
  if (biased == 0 || biased > kMaxBiased || biased + n < 1 || biased + n > kMaxBiased) {
    return std::ldexp(x, n);
  }
  // Adds n to the exponent field; the unsigned sum wraps as intended for n < 0.
  const std::uint64_t bits =
      bits_of(x) + (static_cast<std::uint64_t>(static_cast<std::int64_t>(n)) << kMantissaBits);
  std::memcpy(&x, &bits, sizeof bits);
  return x;
}

Cubic scaled(const Cubic& cubic, int ea, int eb, int ec, int ed) {
  return {times_power_of_two(cubic.a, ea), times_power_of_two(cubic.b, eb),
          times_power_of_two(cubic.c, ec), times_power_of_two(cubic.d, ed)};
}

// The binary exponent of x, which is nonzero and finite; exact for subnormals.
// From the bits rather than ilogb: mingw-w64's x87 ilogb changes the last bits
// of the x87 pow that follows it.
int exponent_of(double x) {
  constexpr int kSubnormalShift = 54;  // 2^54 makes any subnormal normal
  const int biased = biased_exponent(x);
  return biased == 0 ? exponent_of(x * 0x1p54) - kSubnormalShift : biased - kExponentBias;
}

// Rounds n / divisor toward +infinity (divisor > 0): -7 / 3 -> -2.
int ceil_div(int n, int divisor) { return n >= 0 ? (n + divisor - 1) / divisor : -(-n / divisor); }
// Rounds n / divisor toward -infinity (divisor > 0): -7 / 3 -> -3.
int floor_div(int n, int divisor) { return -ceil_div(-n, divisor); }

// A j for which every product of depress(), on the coefficients times 2^j,
// stays a normal double; false when none exists. The constants in those
// products lie between 1 and 54 (< 2^6) and each product of n mantissas is
// below 2^n, so a product of exponent sum s is between 2^s and 2^(s + 5 + n).
bool balancing_exponent(const Cubic& cubic, int& j) {
  const double coefficient[] = {cubic.a, cubic.b, cubic.c, cubic.d};
  int exponent[4];
  for (int i = 0; i < 4; ++i) {
    exponent[i] = coefficient[i] == 0 ? 0 : exponent_of(coefficient[i]);
  }
  // The scaled coefficients, and the factors of every product depress()
  // forms, as letters a to d.
  constexpr const char* kProducts[] = {"a",  "b",  "c",   "d",   "aa",  "ab",
                                       "ac", "bb", "aaa", "aad", "abc", "bbb"};
  // Room for one rounding and for the carry of a sum of two or three products.
  constexpr int kHeadroom = 3;
  int lowest = INT_MIN;
  int highest = INT_MAX;
  for (const char* factors : kProducts) {
    int sum = 0;
    int degree = 0;
    bool zero = false;
    for (const char* f = factors; *f != '\0'; ++f, ++degree) {
      zero = zero || coefficient[*f - 'a'] == 0;
      sum += exponent[*f - 'a'];
    }
    if (zero) {
      continue;  // an exact zero, whatever the scale
    }
    const int max_top = std::numeric_limits<double>::max_exponent - 1 - 5 - degree - kHeadroom;
    const int min_bottom = std::numeric_limits<double>::min_exponent - 1;
    lowest = std::max(lowest, ceil_div(min_bottom - sum, degree));
    highest = std::min(highest, floor_div(max_top - sum, degree));
  }
  if (lowest > highest) {
    return false;
  }
  j = lowest / 2 + highest / 2;  // halves first: the bounds may be INT_MIN or INT_MAX
  return true;
}

// A k with 2^k close to the largest root's magnitude, from the bound
// max(|b/a|, |c/a|^(1/2), |d/a|^(1/3)); only exponent differences count,
// so scaling all four coefficients by 2^j does not change it.
int root_scale_exponent(const Cubic& cubic) {
  const int ea = exponent_of(cubic.a);
  int k = INT_MIN;
  if (cubic.b != 0) {
    k = std::max(k, exponent_of(cubic.b) - ea);
  }
  if (cubic.c != 0) {
    k = std::max(k, ceil_div(exponent_of(cubic.c) - ea, 2));
  }
  if (cubic.d != 0) {
    k = std::max(k, ceil_div(exponent_of(cubic.d) - ea, 3));
  }
  return k == INT_MIN ? 0 : k;
}

// With x = 2^k y and all divided by 2^(ea + 3k): the equation in y has
// 1 <= |a| < 2 and roots of magnitude about 1, so no product of the formula
// overflows, and what underflows is negligible beside the largest root.
RootTriple solve_substituted(const Cubic& cubic) {
  const int k = root_scale_exponent(cubic);
  const int ea = exponent_of(cubic.a);
  const Cubic y = scaled(cubic, -ea, -ea - k, -ea - 2 * k, -ea - 3 * k);
  const RootTriple roots = cardano(depress(y.a, y.b, y.c, y.d));
  const auto back = [k](Complex z) {
    return Complex{times_power_of_two(z.real(), k), times_power_of_two(z.imag(), k)};
  };
  return {back(roots.x0), back(roots.x1), back(roots.x2)};
}

// The first stage on the coefficients times 2^j, for a j that keeps it in
// range if there is one; false if there is none or it still leaves the range.
bool depress_balanced(const Cubic& cubic, Depressed& depressed) {
  int j = 0;
  if (!balancing_exponent(cubic, j)) {
    return false;
  }
  clear_range_flags();
  Cubic balanced = scaled(cubic, j, j, j, j);
  pin(balanced);
  depressed = depress(balanced.a, balanced.b, balanced.c, balanced.d);
  pin(depressed);
  return !range_flags_raised();
}

constexpr std::uint64_t kSignMask = std::uint64_t{1} << 63;
// Positive doubles order as their bit patterns do: these are the patterns of
// 2^-kSafeExponent and 2^(kSafeExponent + 1).
constexpr std::uint64_t kSafeLow = std::uint64_t{kExponentBias - kSafeExponent} << kMantissaBits;
constexpr std::uint64_t kSafeHigh = std::uint64_t{kExponentBias + kSafeExponent + 1}
                                    << kMantissaBits;

// x is +-0 or of magnitude in [2^-kSafeExponent, 2^(kSafeExponent + 1)).
// Integer compares of the bits: the exception flags cost 10 ns a test.
bool zero_or_safe(double x) {
  const std::uint64_t magnitude = bits_of(x) & ~kSignMask;
  return magnitude == 0 || magnitude - kSafeLow < kSafeHigh - kSafeLow;
}

// With each coefficient within 2^+-W, W = kSafeExponent = 50: the products of
// depress() lie within 2^+-(3W + 9), half_q and third_p within 2^+-(6W + 61),
// and the smallest nonzero product of cardano(), sin(t) r, is above
// 2^-(14W + 182): all inside the normal range, 2^-1022 to 2^1024.
bool coefficients_in_safe_range(const Cubic& cubic) {
  return cubic.a != 0 && zero_or_safe(cubic.a) && zero_or_safe(cubic.b) && zero_or_safe(cubic.c) &&
         zero_or_safe(cubic.d);
}

// With half_q and third_p within 2^+-300, third_p^3 and half_q^2 stay within
// 2^+-903; disc is then zero or at least 2^-952 (an exact difference of such
// values), and no product of cardano() gets below 2^-960 or above 2^910.
constexpr int kDepressedWindow = 300;

bool zero_or_exponent_within(double x, int window) {
  return x == 0 || (std::isfinite(x) && std::abs(exponent_of(x)) <= window);
}

// Also spares cardano() the flag test, which a math library's own arithmetic
// could trip although the formula's stays in range.
bool depressed_in_safe_range(const Depressed& depressed) {
  return zero_or_exponent_within(depressed.half_q, kDepressedWindow) &&
         zero_or_exponent_within(depressed.third_p, kDepressedWindow);
}

// half_q^2 or third_p^3 is sure to overflow, or to come out zero or
// subnormal: then cardano() need not be tried before the substitution.
// |half_q| >= 2^512 squares to 2^1024 or more; |third_p| >= 2^342 cubes to
// 2^1026; below 2^-511 and 2^-341 they go under 2^-1022.
bool squares_leave_the_range(const Depressed& depressed) {
  const auto outside = [](double x, int low, int high) {
    if (x == 0) {
      return false;
    }
    if (!std::isfinite(x)) {
      return true;
    }
    const int e = exponent_of(x);
    return e < low || e >= high;
  };
  return outside(depressed.half_q, -511, 512) || outside(depressed.third_p, -341, 342);
}

// Near or beyond the edge of the range: the plain evaluation under the
// exception flags, as long as it stays in range; else rescaled. Precondition:
// rescalable(cubic).
[[gnu::noinline]] void solve_near_range_edge(const Cubic& cubic, RootTriple& roots) {
  Cubic watched = cubic;
  clear_range_flags();
  pin(watched);
  Depressed depressed = depress(watched.a, watched.b, watched.c, watched.d);
  pin(depressed);
  // Scaling all four coefficients alike changes no bit, so it is tried first.
  if (!range_flags_raised() || depress_balanced(cubic, depressed)) {
    if (depressed_in_safe_range(depressed)) {
      roots = cardano(depressed);
      return;
    }
    if (squares_leave_the_range(depressed)) {
      roots = solve_substituted(cubic);
      return;
    }
    roots = cardano(depressed);
    pin(roots);
    if (!range_flags_raised()) {
      return;
    }
  }
  roots = solve_substituted(cubic);
}

}  // namespace

Complex principal_cube_root(Complex z) {
  const double r = std::pow(modulus(z), kOneThird);
  // On the non-negative real axis atan2 is +-0 and so is t = atan2 / 3, whose
  // cosine is exactly 1 and whose sine is t itself.
  if (z.imag() == 0 && z.real() >= 0 && !std::signbit(z.real())) {
    return {r, z.imag() * r};
  }
  // Divided by 3.0, not multiplied by kOneThird: the angle keeps its rounding.
  const double t = std::atan2(z.imag(), z.real()) / 3.0;
  return {std::cos(t) * r, std::sin(t) * r};
}

void solve_roots(double a, double b, double c, double d, RootTriple& roots) {
  const Cubic cubic{a, b, c, d};
  // Rare, and then it costs up to three plain solves: a function of its own.
  if (!coefficients_in_safe_range(cubic) && rescalable(cubic)) {
    solve_near_range_edge(cubic, roots);
    return;
  }
  // In range; or a = 0 or a non-finite coefficient, which give NaNs as computed.
  roots = cardano(depress(a, b, c, d));
}

}  // namespace cubic
