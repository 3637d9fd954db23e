// The compiler features the code uses, each with a portable fallback: 128-bit
// integers, counting leading and trailing zero bits, inlining attributes and
// SSE2 inline assembly. CUBIC_FORCE_FALLBACKS builds every fallback, so that they are tested.
#pragma once

#include <cstdint>

#if !defined(CUBIC_FORCE_FALLBACKS) && defined(__SIZEOF_INT128__)
#define CUBIC_HAVE_INT128 1
#else
#define CUBIC_HAVE_INT128 0
#endif

#if !defined(CUBIC_FORCE_FALLBACKS) && (defined(__GNUC__) || defined(__clang__))
#define CUBIC_HAVE_GNU_BUILTINS 1
#define CUBIC_ALWAYS_INLINE [[gnu::always_inline]]
#define CUBIC_NOINLINE [[gnu::noinline]]
#else
#define CUBIC_HAVE_GNU_BUILTINS 0
#define CUBIC_ALWAYS_INLINE
#define CUBIC_NOINLINE
#endif

// GNU inline assembly for SSE2's scalar double operations.
#if CUBIC_HAVE_GNU_BUILTINS && defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define CUBIC_HAVE_SSE2_ASM 1
#else
#define CUBIC_HAVE_SSE2_ASM 0
#endif

namespace cubic {

// The number of zero bits below the lowest set bit. Precondition: x != 0.
inline int count_trailing_zeros(std::uint64_t x) {
#if CUBIC_HAVE_GNU_BUILTINS
  return __builtin_ctzll(x);
#else
  int zeros = 0;
  for (; (x & 1) == 0; x >>= 1) {
    ++zeros;
  }
  return zeros;
#endif
}

// The number of zero bits above the highest set bit. Precondition: x != 0.
inline int count_leading_zeros(std::uint64_t x) {
#if CUBIC_HAVE_GNU_BUILTINS
  return __builtin_clzll(x);
#else
  int zeros = 0;
  for (; (x & (std::uint64_t{1} << 63)) == 0; x <<= 1) {
    ++zeros;
  }
  return zeros;
#endif
}

#if CUBIC_HAVE_INT128
__extension__ typedef unsigned __int128 Uint128;
#else
// The unsigned 128-bit operations the digit code needs, from two halves.
class Uint128 {
 public:
  constexpr Uint128(std::uint64_t low = 0) : high_(0), low_(low) {}  // NOLINT: as the built-in
  constexpr explicit operator std::uint64_t() const { return low_; }

  friend constexpr Uint128 operator*(Uint128 x, Uint128 y) {
    // The low halves' full product, from 32-bit pieces, and the cross terms' low halves.
    const std::uint64_t mask = 0xFFFFFFFFu;
    const std::uint64_t x0 = x.low_ & mask, x1 = x.low_ >> 32;
    const std::uint64_t y0 = y.low_ & mask, y1 = y.low_ >> 32;
    const std::uint64_t p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
    Uint128 out;
    out.low_ = (middle << 32) | (p00 & mask);
    out.high_ =
        p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32) + x.high_ * y.low_ + x.low_ * y.high_;
    return out;
  }
  constexpr Uint128& operator*=(Uint128 y) { return *this = *this * y; }
  friend constexpr Uint128 operator+(Uint128 x, Uint128 y) {
    Uint128 out;
    out.low_ = x.low_ + y.low_;
    out.high_ = x.high_ + y.high_ + (out.low_ < x.low_ ? 1 : 0);
    return out;
  }
  constexpr Uint128& operator+=(Uint128 y) { return *this = *this + y; }
  constexpr Uint128& operator-=(Uint128 y) { return *this = *this - y; }
  friend constexpr Uint128 operator|(Uint128 x, Uint128 y) {
    Uint128 out;
    out.low_ = x.low_ | y.low_;
    out.high_ = x.high_ | y.high_;
    return out;
  }
  constexpr Uint128& operator|=(Uint128 y) { return *this = *this | y; }
  // Long division, a bit at a time. Precondition: y != 0.
  friend constexpr Uint128 operator/(Uint128 x, Uint128 y) {
    Uint128 quotient;
    Uint128 rest;
    for (int bit = 127; bit >= 0; --bit) {
      rest = (rest << 1) | ((x >> bit) & Uint128(1));
      if (rest >= y) {
        rest = rest - y;
        quotient = quotient | (Uint128(1) << bit);
      }
    }
    return quotient;
  }
  friend constexpr Uint128 operator%(Uint128 x, Uint128 y) { return x - x / y * y; }
  constexpr Uint128& operator<<=(int n) { return *this = *this << n; }
  constexpr Uint128& operator>>=(int n) { return *this = *this >> n; }
  friend constexpr Uint128 operator-(Uint128 x, Uint128 y) {
    Uint128 out;
    out.low_ = x.low_ - y.low_;
    out.high_ = x.high_ - y.high_ - (x.low_ < y.low_ ? 1 : 0);
    return out;
  }
  friend constexpr Uint128 operator&(Uint128 x, Uint128 y) {
    Uint128 out;
    out.low_ = x.low_ & y.low_;
    out.high_ = x.high_ & y.high_;
    return out;
  }
  // Precondition for the shifts: 0 <= n < 128.
  friend constexpr Uint128 operator<<(Uint128 x, int n) {
    Uint128 out;
    if (n >= 64) {
      out.high_ = x.low_ << (n - 64);
    } else if (n > 0) {
      out.high_ = (x.high_ << n) | (x.low_ >> (64 - n));
      out.low_ = x.low_ << n;
    } else {
      out = x;
    }
    return out;
  }
  friend constexpr Uint128 operator>>(Uint128 x, int n) {
    Uint128 out;
    if (n >= 64) {
      out.low_ = x.high_ >> (n - 64);
    } else if (n > 0) {
      out.low_ = (x.low_ >> n) | (x.high_ << (64 - n));
      out.high_ = x.high_ >> n;
    } else {
      out = x;
    }
    return out;
  }
  friend constexpr bool operator<(Uint128 x, Uint128 y) {
    return x.high_ != y.high_ ? x.high_ < y.high_ : x.low_ < y.low_;
  }
  friend constexpr bool operator>=(Uint128 x, Uint128 y) { return !(x < y); }
  friend constexpr bool operator>(Uint128 x, Uint128 y) { return y < x; }
  friend constexpr bool operator<=(Uint128 x, Uint128 y) { return !(y < x); }
  friend constexpr bool operator!=(Uint128 x, Uint128 y) { return !(x == y); }
  friend constexpr bool operator==(Uint128 x, Uint128 y) {
    return x.high_ == y.high_ && x.low_ == y.low_;
  }

 private:
  std::uint64_t high_;
  std::uint64_t low_;
};
#endif

}  // namespace cubic
