// The pinned path's operations and math functions: SSE2's NaNs and x86-64
// glibc's, on every target, checked against the real instructions and
// functions where there are any.
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "pinned_arithmetic.hpp"
#include "support/bits.hpp"

namespace cubic::formula {
namespace {

using test::from_bits;
using test::same_bits;

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kDefaultNan = from_bits(0xFFF8000000000000);
const double kPlusNan = from_bits(0x7FF8000000000000);
const double kPayloadNan = from_bits(0x7FF8000000000123);
const double kNegativePayloadNan = from_bits(0xFFF8000000000456);
const double kSignalling = from_bits(0x7FF0000000000789);
const double kNegativeSignalling = from_bits(0xFFF0000000000abc);

// Every class of argument, NaNs of both signs, payloads and quietness.
std::vector<double> grid() {
  return {kDefaultNan, kPlusNan,
          kPayloadNan, kNegativePayloadNan,
          kSignalling, kNegativeSignalling,
          kInf,        -kInf,
          0.0,         -0.0,
          2.0,         -2.0,
          0.5,         1.0,
          -1.0,        5e-324,
          1e308,       -3.0};
}

// The arithmetic by SSE2's rules, case by case: written out, for every target.
TEST(PortablePinnedArithmetic, GivesTheFirstNanQuietedAndTheDefaultNanForInvalidOperations) {
  using A = PortablePinnedArithmetic;
  const struct {
    double result;
    double expected;
  } cases[] = {
      {A::add(kPayloadNan, kNegativePayloadNan), kPayloadNan},
      {A::add(kNegativePayloadNan, kPayloadNan), kNegativePayloadNan},
      {A::mul(1.0, kNegativePayloadNan), kNegativePayloadNan},
      {A::div(kSignalling, kPayloadNan), from_bits(0x7FF8000000000789)},
      {A::sub(2.0, kNegativeSignalling), from_bits(0xFFF8000000000abc)},
      {A::sub(kInf, kInf), kDefaultNan},
      {A::add(-kInf, kInf), kDefaultNan},
      {A::mul(0.0, -kInf), kDefaultNan},
      {A::div(0.0, 0.0), kDefaultNan},
      {A::div(-kInf, kInf), kDefaultNan},
      {A::mul(kInf, kPlusNan), kPlusNan},
      {A::sub(-0.0, 0.0), -0.0},
      {A::div(1.0, -0.0), -kInf},
      {A::add(0.1, 0.2), 0.30000000000000004},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(same_bits(c.expected, c.result));
  }
}

#if CUBIC_HAVE_SSE2_ASM
// Where SSE2 is there, the portable operations equal its instructions.
TEST(PortablePinnedArithmetic, EqualsTheSse2Instructions) {
  for (double x : grid()) {
    for (double y : grid()) {
      EXPECT_TRUE(same_bits(PinnedArithmetic::add(x, y), PortablePinnedArithmetic::add(x, y)));
      EXPECT_TRUE(same_bits(PinnedArithmetic::sub(x, y), PortablePinnedArithmetic::sub(x, y)));
      EXPECT_TRUE(same_bits(PinnedArithmetic::mul(x, y), PortablePinnedArithmetic::mul(x, y)));
      EXPECT_TRUE(same_bits(PinnedArithmetic::div(x, y), PortablePinnedArithmetic::div(x, y)));
    }
  }
}
#endif

bool covered(MathFunction function, double x, double y) {
  const bool nan = std::isnan(x) || std::isnan(y);
  const bool one_argument = function == MathFunction::kCubeRootPower ||
                            function == MathFunction::kCos || function == MathFunction::kSin;
  if (!one_argument) {
    return nan;
  }
  return function == MathFunction::kCubeRootPower ? std::isnan(x) : !std::isfinite(x);
}

// The guarded function and the library's on the same arguments.
struct Pair {
  std::complex<double> guarded;
  std::complex<double> library;
};
Pair call(MathFunction function, double x, double y) {
  const std::complex<double> z{x, y};
  switch (function) {
    case MathFunction::kSqrt:
      return {PinnedMath::sqrt(z), LibraryMath::sqrt(z)};
    case MathFunction::kModulus:
      return {PinnedMath::modulus(z), LibraryMath::modulus(z)};
    case MathFunction::kAtan2:
      return {PinnedMath::atan2(x, y), LibraryMath::atan2(x, y)};
    case MathFunction::kCubeRootPower:
      return {PinnedMath::cube_root_power(x), LibraryMath::cube_root_power(x)};
    case MathFunction::kCos:
      return {PinnedMath::cos(x), LibraryMath::cos(x)};
    case MathFunction::kSin:
      break;
  }
  return {PinnedMath::sin(x), LibraryMath::sin(x)};
}

const MathFunction kFunctions[] = {MathFunction::kSqrt,  MathFunction::kModulus,
                                   MathFunction::kAtan2, MathFunction::kCubeRootPower,
                                   MathFunction::kCos,   MathFunction::kSin};

// The table is x86-64 glibc's results: checked there against its functions,
// on every class of argument, so that it cannot drift from them.
TEST(PinnedMath, TableEqualsX8664GlibcOnEveryClassOfArgument) {
#if !(defined(__x86_64__) && defined(__GLIBC__))
  GTEST_SKIP() << "the table's reference is x86-64 glibc";
#endif
  std::set<int> used;
  for (MathFunction function : kFunctions) {
    for (double x : grid()) {
      for (double y : grid()) {
        if (!covered(function, x, y)) {
          continue;
        }
        used.insert(math_case_index(function, x, y));
        const Pair pair = call(function, x, y);
        EXPECT_TRUE(same_bits(pair.library, pair.guarded))
            << "function " << static_cast<int>(function) << " at " << std::hex << test::bits_of(x)
            << ", " << test::bits_of(y);
      }
    }
  }
  // Each case is reached by some argument: no row is dead.
  const MathCases cases = math_cases();
  EXPECT_EQ(static_cast<std::size_t>(cases.end - cases.begin), used.size());
}

// Off the table's cases the guarded functions are the library's.
TEST(PinnedMath, IsTheLibrarysFunctionOnNumbers) {
  for (MathFunction function : kFunctions) {
    for (double x : grid()) {
      for (double y : grid()) {
        if (covered(function, x, y)) {
          continue;
        }
        const Pair pair = call(function, x, y);
        EXPECT_TRUE(same_bits(pair.library, pair.guarded));
      }
    }
  }
}

// What the formula's NaN rows rest on, written out: the same on every target.
TEST(PinnedMath, GivesX8664GlibcNans) {
  EXPECT_TRUE(
      same_bits(std::complex<double>(kPlusNan, kPlusNan), PinnedMath::sqrt({kDefaultNan, 2.0})));
  EXPECT_TRUE(same_bits(std::complex<double>(kPlusNan, -kInf),
                        PinnedMath::sqrt({-kInf, kNegativePayloadNan})));
  EXPECT_TRUE(same_bits(kDefaultNan, PinnedMath::modulus({2.0, kDefaultNan})));
  EXPECT_TRUE(same_bits(kInf, PinnedMath::modulus({kDefaultNan, -kInf})));
  EXPECT_TRUE(same_bits(kDefaultNan, PinnedMath::atan2(2.0, kDefaultNan)));
  EXPECT_TRUE(same_bits(kPayloadNan, PinnedMath::atan2(kDefaultNan, kPayloadNan)));
  EXPECT_TRUE(same_bits(kNegativePayloadNan, PinnedMath::cube_root_power(kNegativePayloadNan)));
  EXPECT_TRUE(same_bits(kDefaultNan, PinnedMath::cos(kInf)));
  EXPECT_TRUE(same_bits(kPayloadNan, PinnedMath::sin(kPayloadNan)));
}

}  // namespace
}  // namespace cubic::formula
