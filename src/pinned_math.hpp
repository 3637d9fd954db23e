// The math functions of the formula's pinned path, with x86-64 glibc's
// results wherever an argument is not a number (and, for cos and sin, is
// infinite), from a table of cases: other math libraries choose other NaNs.
// Elsewhere each is the library's own function.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>

#include "binary64.hpp"

namespace cubic::formula {

// The NaN that SSE2 gives for an invalid operation: quiet, sign bit set.
inline double default_nan() {
  return binary64::from_bits(binary64::kSignMask | binary64::kExponentMask | binary64::kQuietBit);
}

// x with its quiet bit set, as an operation passes a NaN on.
inline double quieted(double x) {
  return binary64::from_bits(binary64::bits_of(x) | binary64::kQuietBit);
}

// The functions whose special cases the table holds. kCubeRootPower is
// pow(x, 0.3333333333333333), the only power the formula takes.
enum class MathFunction { kSqrt, kModulus, kAtan2, kCubeRootPower, kCos, kSin };

// What one part of a result is: an argument (quieted, as the arithmetic
// passes it on), fixed bits, or an infinity with an argument's sign.
struct MathResult {
  enum class Kind { kArgument, kBits, kInfinityWithSignOf };
  Kind kind;
  int argument;  // 0 or 1, for kArgument and kInfinityWithSignOf
  std::uint64_t bits;
};

// The classes of argument that the table tells apart, as bits of a mask.
enum MathClass : unsigned {
  kQuietNan = 1,
  kSignallingNan = 2,
  kMinusInfinity = 4,
  kPlusInfinity = 8,
  kFinite = 16,
  kAnyNan = kQuietNan | kSignallingNan,
  kInfinite = kMinusInfinity | kPlusInfinity,
  kNotNan = kInfinite | kFinite,
  kAnyClass = kAnyNan | kNotNan,
};
MathClass math_class(double x);

// One case: the first whose argument masks hold applies. One-argument
// functions take kAnyClass as the second mask.
struct MathCase {
  MathFunction function;
  unsigned first;
  unsigned second;
  MathResult real;
  MathResult imag;  // the imaginary part, for kSqrt
};
struct MathCases {
  const MathCase* begin;
  const MathCase* end;
};
MathCases math_cases();

// Precondition: the table covers the arguments (some is a NaN, or for kCos
// and kSin the argument is not finite). The index of the case that applies.
int math_case_index(MathFunction function, double x, double y);
std::complex<double> from_math_cases(MathFunction function, double x, double y);

// The guarded functions.
struct PinnedMath {
  static std::complex<double> sqrt(std::complex<double> z);
  static double modulus(std::complex<double> z);
  static double atan2(double y, double x);
  static double cube_root_power(double x);
  static double cos(double x);
  static double sin(double x);
};

}  // namespace cubic::formula
