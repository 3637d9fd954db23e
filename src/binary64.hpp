// The IEEE 754 binary64 layout, defined once: field widths, masks derived
// from bit positions, the bias, and the conversions between a double and
// its bits.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559, "cubic relies on IEEE 754 doubles");

namespace cubic::binary64 {

constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1;  // 52 stored bits
constexpr int kExponentBits = 11;
static_assert(1 + kExponentBits + kMantissaBits == 64, "binary64 has 64 bits");

constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
constexpr std::uint64_t kBiasedExponentField = (std::uint64_t{1} << kExponentBits) - 1;  // 0x7FF
constexpr std::uint64_t kExponentMask = kBiasedExponentField << kMantissaBits;
constexpr std::uint64_t kSignMask = std::uint64_t{1} << (kMantissaBits + kExponentBits);
// The top fraction bit tells a quiet NaN from a signalling one.
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << (kMantissaBits - 1);
// The implicit leading bit of a normal double's significand.
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kMantissaBits;

constexpr int kExponentBias = std::numeric_limits<double>::max_exponent - 1;  // 1023
// Biased exponents: 0 holds zeros and subnormals, kBiasedExponentField
// infinities and NaNs, and 1 to kMaxNormalBiased the normal doubles.
constexpr int kMaxNormalBiased = static_cast<int>(kBiasedExponentField) - 1;  // 2046
// The unbiased exponents of the normal doubles: 2^kMinNormalExponent (DBL_MIN)
// to 2^kMaxNormalExponent times a significand in [1, 2).
constexpr int kMinNormalExponent = 1 - kExponentBias;                 // -1022
constexpr int kMaxNormalExponent = kMaxNormalBiased - kExponentBias;  // 1023
// The exponent of the least subnormal, 2^-1074.
constexpr int kMinSubnormalExponent = kMinNormalExponent - kMantissaBits;

inline std::uint64_t bits_of(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline double from_bits(std::uint64_t bits) {
  double x = 0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

inline int biased_exponent(double x) {
  return static_cast<int>((bits_of(x) >> kMantissaBits) & kBiasedExponentField);
}

// floor(log10(2^e)) = floor(e * 78913 / 2^18) for |e| <= 1650: 78913 / 2^18
// is log10(2) to within 2^-25, too little to cross an integer in that domain.
// 2^10 -> 3, 2^-1 -> -1.
constexpr int kFloorLog10Pow2Limit = 1650;
inline int floor_log10_pow2(int e) {
  assert(e >= -kFloorLog10Pow2Limit && e <= kFloorLog10Pow2Limit);
  return (e * 78913) >> 18;  // an arithmetic shift, which floors
}

}  // namespace cubic::binary64
