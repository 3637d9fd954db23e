#include "pinned_math.hpp"

#include <cassert>
#include <iterator>

#include "formula.hpp"
#include "pinned_arithmetic.hpp"

namespace cubic::formula {
namespace {

namespace b64 = binary64;
using Kind = MathResult::Kind;
using F = MathFunction;

constexpr std::uint64_t kPlusNan = b64::kExponentMask | b64::kQuietBit;
constexpr std::uint64_t kDefaultNan = b64::kSignMask | kPlusNan;
constexpr std::uint64_t kPlusInfinityBits = b64::kExponentMask;

constexpr MathResult argument(int index) { return {Kind::kArgument, index, 0}; }
constexpr MathResult bits(std::uint64_t value) { return {Kind::kBits, 0, value}; }
constexpr MathResult infinity_with_sign_of(int index) {
  return {Kind::kInfinityWithSignOf, index, 0};
}
constexpr MathResult kUnused = bits(0);

// x86-64 glibc's results, checked against its functions by the unit tests.
// The arguments are (x, y) for sqrt(x + y i), modulus(x + y i) and atan2(y, x).
constexpr MathCase kCases[] = {
    // sqrt: an infinite imaginary part wins over a NaN, then an infinite real part.
    {F::kSqrt, kAnyClass, kInfinite, bits(kPlusInfinityBits), argument(1)},
    {F::kSqrt, kPlusInfinity, kAnyNan, bits(kPlusInfinityBits), bits(kPlusNan)},
    {F::kSqrt, kMinusInfinity, kAnyNan, bits(kPlusNan), infinity_with_sign_of(1)},
    {F::kSqrt, kAnyClass, kAnyClass, bits(kPlusNan), bits(kPlusNan)},
    // The modulus is hypot: infinite beside a quiet NaN, else the first NaN.
    {F::kModulus, kSignallingNan, kAnyClass, argument(0), kUnused},
    {F::kModulus, kQuietNan, kSignallingNan, argument(0), kUnused},
    {F::kModulus, kNotNan, kSignallingNan, argument(1), kUnused},
    {F::kModulus, kInfinite, kAnyClass, bits(kPlusInfinityBits), kUnused},
    {F::kModulus, kAnyClass, kInfinite, bits(kPlusInfinityBits), kUnused},
    {F::kModulus, kAnyNan, kAnyClass, argument(0), kUnused},
    {F::kModulus, kAnyClass, kAnyClass, argument(1), kUnused},
    // atan2(y, x) is x + y for a NaN among them.
    {F::kAtan2, kAnyClass, kAnyNan, argument(1), kUnused},
    {F::kAtan2, kAnyClass, kAnyClass, argument(0), kUnused},
    {F::kCubeRootPower, kAnyClass, kAnyClass, argument(0), kUnused},
    // cos and sin: NaN for NaN, the default NaN for an infinity.
    {F::kCos, kAnyNan, kAnyClass, argument(0), kUnused},
    {F::kCos, kAnyClass, kAnyClass, bits(kDefaultNan), kUnused},
    {F::kSin, kAnyNan, kAnyClass, argument(0), kUnused},
    {F::kSin, kAnyClass, kAnyClass, bits(kDefaultNan), kUnused},
};

double result_of(const MathResult& result, const double (&arguments)[2]) {
  switch (result.kind) {
    case Kind::kArgument:
      return std::isnan(arguments[result.argument]) ? quieted(arguments[result.argument])
                                                    : arguments[result.argument];
    case Kind::kInfinityWithSignOf:
      return std::copysign(b64::from_bits(kPlusInfinityBits), arguments[result.argument]);
    case Kind::kBits:
      break;
  }
  return b64::from_bits(result.bits);
}

}  // namespace

MathClass math_class(double x) {
  if (std::isnan(x)) {
    return (b64::bits_of(x) & b64::kQuietBit) != 0 ? kQuietNan : kSignallingNan;
  }
  if (std::isinf(x)) {
    return std::signbit(x) ? kMinusInfinity : kPlusInfinity;
  }
  return kFinite;
}

MathCases math_cases() { return {std::begin(kCases), std::end(kCases)}; }

int math_case_index(MathFunction function, double x, double y) {
  const unsigned first = math_class(x);
  const unsigned second = math_class(y);
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    const MathCase& row = kCases[i];
    if (row.function == function && (row.first & first) != 0 && (row.second & second) != 0) {
      return i;
    }
  }
  assert(false && "every function ends in a case for any arguments");
  return -1;
}

std::complex<double> from_math_cases(MathFunction function, double x, double y) {
  const MathCase& row = kCases[math_case_index(function, x, y)];
  const double arguments[2] = {x, y};
  return {result_of(row.real, arguments), result_of(row.imag, arguments)};
}

namespace {

// SSE2's rules in portable code: a NaN operand gives the first NaN operand,
// quieted; an invalid operation on numbers (inf - inf, 0 * inf, 0 / 0,
// inf / inf) gives the default NaN, whose sign bit is set.
double with_sse_nan(double x, double y, double result) {
  if (!std::isnan(result)) {
    return result;
  }
  if (std::isnan(x)) {
    return quieted(x);
  }
  return std::isnan(y) ? quieted(y) : default_nan();
}

}  // namespace

double PortablePinnedArithmetic::add(double x, double y) { return with_sse_nan(x, y, x + y); }
double PortablePinnedArithmetic::sub(double x, double y) { return with_sse_nan(x, y, x - y); }
double PortablePinnedArithmetic::mul(double x, double y) { return with_sse_nan(x, y, x * y); }
double PortablePinnedArithmetic::div(double x, double y) { return with_sse_nan(x, y, x / y); }

std::complex<double> PinnedMath::sqrt(std::complex<double> z) {
  if (std::isnan(z.real()) || std::isnan(z.imag())) {
    return from_math_cases(F::kSqrt, z.real(), z.imag());
  }
  return std::sqrt(z);
}

double PinnedMath::modulus(std::complex<double> z) {
  if (std::isnan(z.real()) || std::isnan(z.imag())) {
    return from_math_cases(F::kModulus, z.real(), z.imag()).real();
  }
  return std::abs(z);
}

double PinnedMath::atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) {
    return from_math_cases(F::kAtan2, y, x).real();
  }
  return std::atan2(y, x);
}

double PinnedMath::cube_root_power(double x) {
  return std::isnan(x) ? from_math_cases(F::kCubeRootPower, x, 0).real() : std::pow(x, kOneThird);
}

double PinnedMath::cos(double x) {
  return std::isfinite(x) ? std::cos(x) : from_math_cases(F::kCos, x, 0).real();
}

double PinnedMath::sin(double x) {
  return std::isfinite(x) ? std::sin(x) : from_math_cases(F::kSin, x, 0).real();
}

}  // namespace cubic::formula
