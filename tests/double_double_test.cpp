// The pair of doubles that exact mode's guesses use where long double is
// done in software: its precision, range and special values.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "exact/double_double.hpp"

namespace cubic::exact {
namespace {

using DD = DoubleDouble;
constexpr double kInf = std::numeric_limits<double>::infinity();

// The part below the double: x - double(x), scaled back to x's exponent.
double low_part(const DD& x) { return static_cast<double>(x - DD(static_cast<double>(x))); }

TEST(DoubleDouble, HoldsTwoDoublesOfBits) {
  const DD tiny = ldexp(DD(1.0), -80);
  const DD sum = DD(1.0) + tiny;
  EXPECT_EQ(1.0, static_cast<double>(sum));
  EXPECT_EQ(std::ldexp(1.0, -80), low_part(sum));
  EXPECT_TRUE(sum > DD(1.0));
  EXPECT_TRUE(sum - DD(1.0) == tiny);
  // 2^64 - 1 is exact, where a double rounds it to 2^64.
  const DD all_ones(std::uint64_t{0xFFFFFFFFFFFFFFFF});
  EXPECT_TRUE(all_ones < ldexp(DD(1.0), 64));
  EXPECT_TRUE(ldexp(DD(1.0), 64) - all_ones == DD(1.0));
  EXPECT_EQ(-123456789012345LL, static_cast<long long>(DD(-123456789012345LL)));
  EXPECT_EQ(9007199254740993LL, llround(DD(9007199254740992LL) + DD(1.0)));
}

TEST(DoubleDouble, ProductsQuotientsAndRootsToAbout31Digits) {
  const DD third = DD(1.0) / DD(3.0);
  EXPECT_LT(std::fabs(static_cast<double>(third * DD(3.0) - DD(1.0))), 1e-31);
  const DD root = sqrt(DD(2.0));
  EXPECT_LT(std::fabs(static_cast<double>(root * root - DD(2.0))), 1e-30);
  const DD cube = cbrt(DD(10.0));
  EXPECT_LT(std::fabs(static_cast<double>(cube * cube * cube - DD(10.0))), 1e-29);
}

TEST(DoubleDouble, RangeBeyondTheDoubles) {
  const DD huge = ldexp(DD(1.5), 5000);
  EXPECT_TRUE(isfinite(huge * huge));
  EXPECT_EQ(10001, ilogb(huge * huge));
  EXPECT_TRUE(huge / ldexp(DD(1.0), 4990) == DD(1536.0));
  EXPECT_EQ(2500, ilogb(sqrt(huge)));
  int e = 0;
  const DD fraction = frexp(-huge, &e);
  EXPECT_EQ(5001, e);
  EXPECT_TRUE(fraction == DD(-0.75));
  EXPECT_NEAR(5000 * 0.30102999566398120 + std::log10(1.5), static_cast<double>(log10(huge)), 1e-9);
  EXPECT_TRUE(DD(std::ldexp(1.0, -1074)) > DD(0.0));  // the least subnormal
  // Just below a power of two: its binary exponent is the one below.
  EXPECT_EQ(-1, ilogb(DD(1.0) - ldexp(DD(1.0), -90)));
}

TEST(DoubleDouble, SpecialValuesAsDoublesHaveThem) {
  const DD inf(kInf);
  const DD nan = std::numeric_limits<DD>::quiet_NaN();
  EXPECT_TRUE(inf > ldexp(DD(1.0), 100000));
  EXPECT_TRUE(-inf < -ldexp(DD(1.0), 100000));
  EXPECT_TRUE(inf == std::numeric_limits<DD>::infinity());
  EXPECT_TRUE(isnan(inf - inf));
  EXPECT_TRUE(isnan(DD(0.0) * inf));
  EXPECT_FALSE(nan < DD(1.0) || nan > DD(1.0) || nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_TRUE(DD(1.0) / DD(0.0) == inf);
  EXPECT_TRUE(DD(0.0) - DD(0.0) == DD(0.0));
  EXPECT_TRUE(fabs(DD(-2.5)) == DD(2.5));
  EXPECT_TRUE(copysign(DD(2.5), DD(-0.0)) == DD(-2.5));
  EXPECT_EQ(106, std::numeric_limits<DD>::digits);
}

}  // namespace
}  // namespace cubic::exact
