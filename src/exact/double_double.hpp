// A floating-point number as an unevaluated sum of two doubles times a power
// of two, (hi + lo) 2^exponent: 106 significant bits and an exponent range
// wider than any root exact mode meets, from double arithmetic alone. It
// stands in for a wide long double where that is done in software.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace cubic::exact {

class DoubleDouble {
 public:
  constexpr DoubleDouble() = default;
  DoubleDouble(double x) { *this = normalized(x, 0, 0); }  // NOLINT: as a double converts
  explicit DoubleDouble(int x) : DoubleDouble(static_cast<long long>(x)) {}
  explicit DoubleDouble(long x) : DoubleDouble(static_cast<long long>(x)) {}
  explicit DoubleDouble(unsigned long x) : DoubleDouble(static_cast<unsigned long long>(x)) {}
  explicit DoubleDouble(long long x) {
    const DoubleDouble magnitude(static_cast<unsigned long long>(
        x < 0 ? 0 - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x)));
    *this = x < 0 ? -magnitude : magnitude;
  }
  // Exact: the high and low 32 bits are each a double, their sum two.
  explicit DoubleDouble(unsigned long long x) {
    const double high = static_cast<double>(x >> 32) * 4294967296.0;
    const double low = static_cast<double>(x & 0xFFFFFFFFu);
    const double sum = high + low;
    *this = normalized(sum, low - (sum - high), 0);
  }
  // Precondition for the integer conversions: the value fits.
  explicit operator long long() const {
    const double hi = std::ldexp(hi_, exponent_);
    const double lo = std::ldexp(lo_, exponent_);
    const double whole = std::trunc(hi);
    return static_cast<long long>(whole) + static_cast<long long>(std::trunc((hi - whole) + lo));
  }
  explicit operator int() const { return static_cast<int>(static_cast<long long>(*this)); }
  explicit operator double() const { return std::ldexp(hi_ + lo_, exponent_); }

  double high() const { return hi_; }
  int exponent() const { return exponent_; }
  bool finite() const { return std::isfinite(hi_); }

  friend DoubleDouble operator-(const DoubleDouble& x) { return raw(-x.hi_, -x.lo_, x.exponent_); }
  friend DoubleDouble operator+(const DoubleDouble& x, const DoubleDouble& y) {
    if (x.hi_ == 0 || !x.finite() || y.hi_ == 0 || !y.finite()) {
      return special_sum(x, y);
    }
    const bool x_larger = x.exponent_ >= y.exponent_;
    const DoubleDouble& big = x_larger ? x : y;
    const DoubleDouble& small = x_larger ? y : x;
    const int shift = small.exponent_ - big.exponent_;
    if (shift < -kNegligible) {
      return big;
    }
    const double scale = power_of_two(shift);
    double error = 0;
    const double sum = two_sum(big.hi_, small.hi_ * scale, error);
    return normalized(sum, error + big.lo_ + small.lo_ * scale, big.exponent_);
  }
  friend DoubleDouble operator-(const DoubleDouble& x, const DoubleDouble& y) { return x + -y; }
  friend DoubleDouble operator*(const DoubleDouble& x, const DoubleDouble& y) {
    if (x.hi_ == 0 || !x.finite() || y.hi_ == 0 || !y.finite()) {
      return DoubleDouble(x.hi_ * y.hi_);
    }
    double error = 0;
    const double product = two_product(x.hi_, y.hi_, error);
    return normalized(product, error + (x.hi_ * y.lo_ + x.lo_ * y.hi_), x.exponent_ + y.exponent_);
  }
  friend DoubleDouble operator/(const DoubleDouble& x, const DoubleDouble& y) {
    if (x.hi_ == 0 || !x.finite() || y.hi_ == 0 || !y.finite()) {
      return DoubleDouble(x.hi_ / y.hi_);
    }
    const double first = x.hi_ / y.hi_;
    double error = 0;
    const double product = two_product(first, y.hi_, error);
    const double rest = (((x.hi_ - product) - error) + x.lo_ - first * y.lo_) / y.hi_;
    return normalized(first, rest, x.exponent_ - y.exponent_);
  }
  DoubleDouble& operator+=(const DoubleDouble& y) { return *this = *this + y; }
  DoubleDouble& operator-=(const DoubleDouble& y) { return *this = *this - y; }
  DoubleDouble& operator*=(const DoubleDouble& y) { return *this = *this * y; }
  DoubleDouble& operator/=(const DoubleDouble& y) { return *this = *this / y; }

  // -1, 0 or 1; 2 where either is a NaN.
  friend int compare(const DoubleDouble& x, const DoubleDouble& y) {
    if (std::isnan(x.hi_) || std::isnan(y.hi_)) {
      return 2;
    }
    if (!x.finite() || !y.finite()) {
      const double a = x.finite() ? 0 : x.hi_;
      const double b = y.finite() ? 0 : y.hi_;
      return a < b ? -1 : (a > b ? 1 : 0);
    }
    const double difference = (x - y).hi_;
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
  }
  friend bool operator<(const DoubleDouble& x, const DoubleDouble& y) {
    return compare(x, y) == -1;
  }
  friend bool operator>(const DoubleDouble& x, const DoubleDouble& y) { return compare(x, y) == 1; }
  friend bool operator<=(const DoubleDouble& x, const DoubleDouble& y) {
    const int c = compare(x, y);
    return c == -1 || c == 0;
  }
  friend bool operator>=(const DoubleDouble& x, const DoubleDouble& y) {
    const int c = compare(x, y);
    return c == 1 || c == 0;
  }
  friend bool operator==(const DoubleDouble& x, const DoubleDouble& y) {
    return compare(x, y) == 0;
  }
  friend bool operator!=(const DoubleDouble& x, const DoubleDouble& y) {
    return compare(x, y) != 0;
  }

  friend bool isfinite(const DoubleDouble& x) { return x.finite(); }
  friend bool isnan(const DoubleDouble& x) { return std::isnan(x.hi_); }
  friend DoubleDouble fabs(const DoubleDouble& x) { return std::signbit(x.hi_) ? -x : x; }
  friend DoubleDouble copysign(const DoubleDouble& x, const DoubleDouble& y) {
    return std::signbit(x.hi_) != std::signbit(y.hi_) ? -x : x;
  }
  friend DoubleDouble ldexp(const DoubleDouble& x, int n) {
    return x.hi_ == 0 || !x.finite() ? x : raw(x.hi_, x.lo_, x.exponent_ + n);
  }
  // x = fraction 2^e with |fraction| in [1/2, 1).
  friend DoubleDouble frexp(const DoubleDouble& x, int* e) {
    if (x.hi_ == 0 || !x.finite()) {
      *e = 0;
      return x;
    }
    const int top = ilogb(x);
    *e = top + 1;
    return raw(x.hi_, x.lo_, x.exponent_ - top - 1);
  }
  friend int ilogb(const DoubleDouble& x) {
    if (x.hi_ == 0 || !x.finite()) {
      return std::ilogb(x.hi_);
    }
    // hi is +-1 exactly with lo of the other sign: just below a power of two.
    const bool below =
        std::fabs(x.hi_) == 1 && std::signbit(x.lo_) != std::signbit(x.hi_) && x.lo_ != 0;
    return x.exponent_ - (below ? 1 : 0);
  }
  friend long long llround(const DoubleDouble& x) {
    const double hi = std::ldexp(x.hi_, x.exponent_);
    const double lo = std::ldexp(x.lo_, x.exponent_);
    const double whole = std::round(hi);
    return static_cast<long long>(whole) + std::llround((hi - whole) + lo);
  }
  // The square root: the double's, then one Newton step in full precision.
  friend DoubleDouble sqrt(const DoubleDouble& x) {
    if (x.hi_ <= 0 || !x.finite()) {
      return DoubleDouble(std::sqrt(x.hi_));
    }
    const bool odd = (x.exponent_ & 1) != 0;
    const DoubleDouble even = raw(x.hi_, x.lo_, odd ? 1 : 0);  // x 2^-(exponent - odd)
    const DoubleDouble root(std::sqrt(even.hi_ * (odd ? 2.0 : 1.0)));
    const DoubleDouble better = root + (even - root * root) / (DoubleDouble(2) * root);
    return ldexp(better, (x.exponent_ - (odd ? 1 : 0)) / 2);
  }
  // Starting values: the polishing Newton steps of the guesses do the rest.
  friend DoubleDouble cbrt(const DoubleDouble& x) {
    if (x.hi_ == 0 || !x.finite()) {
      return DoubleDouble(std::cbrt(x.hi_));
    }
    const int rest = ((x.exponent_ % 3) + 3) % 3;
    const DoubleDouble root(std::cbrt(std::ldexp(x.hi_ + x.lo_, rest)));
    const DoubleDouble better =
        root - (root * root * root - raw(x.hi_, x.lo_, rest)) / (DoubleDouble(3) * root * root);
    return ldexp(better, (x.exponent_ - rest) / 3);
  }
  friend DoubleDouble acos(const DoubleDouble& x) {
    return DoubleDouble(std::acos(static_cast<double>(x)));
  }
  friend DoubleDouble cos(const DoubleDouble& x) {
    return DoubleDouble(std::cos(static_cast<double>(x)));
  }
  // asinh x = ln(2|x|) with x's sign beyond the doubles, where 1/x^2 is nothing.
  friend DoubleDouble asinh(const DoubleDouble& x) {
    if (x.exponent_ < 500) {
      return DoubleDouble(std::asinh(static_cast<double>(x)));
    }
    const double ln = std::log(std::fabs(x.hi_ + x.lo_)) + (x.exponent_ + 1) * 0.6931471805599453;
    return DoubleDouble(std::copysign(ln, x.hi_));
  }
  // sinh y = e^|y| / 2 with y's sign where the double overflows, its exponent kept apart.
  friend DoubleDouble sinh(const DoubleDouble& x) {
    const double y = static_cast<double>(x);
    if (!(std::fabs(y) >= 700) || !std::isfinite(y)) {
      return DoubleDouble(std::sinh(y));
    }
    const double power = std::fabs(y) / 0.6931471805599453 - 1;
    if (power > 2e9) {  // beyond the exponent's int
      return DoubleDouble(std::copysign(std::numeric_limits<double>::infinity(), y));
    }
    const double whole = std::floor(power);
    const DoubleDouble out = ldexp(DoubleDouble(std::exp2(power - whole)), static_cast<int>(whole));
    return y < 0 ? -out : out;
  }
  friend DoubleDouble log10(const DoubleDouble& x) {
    if (x.hi_ <= 0 || !x.finite()) {
      return DoubleDouble(std::log10(x.hi_));
    }
    return DoubleDouble(std::log10(x.hi_ + x.lo_) + x.exponent_ * 0.30102999566398120);
  }
  friend DoubleDouble ceil(const DoubleDouble& x) {
    const double hi = std::ldexp(x.hi_, x.exponent_);
    const double up = std::ceil(hi);
    return up == hi && x.finite()
               ? DoubleDouble(up) + DoubleDouble(std::ceil(std::ldexp(x.lo_, x.exponent_)))
               : DoubleDouble(up);
  }

 private:
  // Beyond this many bits below the larger, a term changes nothing.
  static constexpr int kNegligible = 110;

  static DoubleDouble raw(double hi, double lo, int exponent) {
    DoubleDouble out;
    out.hi_ = hi;
    out.lo_ = lo;
    out.exponent_ = exponent;
    return out;
  }
  // 2^n for -1022 <= n <= 1023, from its bits.
  static double power_of_two(int n) {
    const auto bits = static_cast<std::uint64_t>(n + 1023) << 52;
    double out = 0;
    static_assert(sizeof out == sizeof bits, "binary64");
    std::memcpy(&out, &bits, sizeof out);
    return out;
  }
  static double two_sum(double a, double b, double& error) {
    const double sum = a + b;
    const double b_part = sum - a;
    error = (a - (sum - b_part)) + (b - b_part);
    return sum;
  }
  // Dekker's product: exact in two doubles without a fused multiply-add.
  static void split(double a, double& high, double& low) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    high = c - (c - a);
    low = a - high;
  }
  static double two_product(double a, double b, double& error) {
    const double product = a * b;
    double a_high = 0, a_low = 0, b_high = 0, b_low = 0;
    split(a, a_high, a_low);
    split(b, b_high, b_low);
    error = ((a_high * b_high - product) + a_high * b_low + a_low * b_high) + a_low * b_low;
    return product;
  }
  // hi + lo, |lo| small beside hi, times 2^exponent, brought to hi in [1, 2):
  // the power of two from the sum's bits, the library only for the extremes.
  static DoubleDouble normalized(double hi, double lo, int exponent) {
    const double sum = lo == 0 ? hi : hi + lo;  // -0 + 0 would lose a zero's sign
    if (sum == 0 || !std::isfinite(sum)) {
      return raw(sum, 0, 0);
    }
    const double error = lo - (sum - hi);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &sum, sizeof bits);
    const int top = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    if (top > -1023 && top < 1023) {
      const double scale = power_of_two(-top);
      return raw(sum * scale, error * scale, exponent + top);
    }
    const int library_top = std::ilogb(sum);
    return raw(std::ldexp(sum, -library_top), std::ldexp(error, -library_top),
               exponent + library_top);
  }
  static DoubleDouble special_sum(const DoubleDouble& x, const DoubleDouble& y) {
    if (x.hi_ == 0 && y.finite()) {
      return y.hi_ == 0 ? DoubleDouble(x.hi_ + y.hi_) : y;
    }
    if (y.hi_ == 0 && x.finite()) {
      return x;
    }
    return DoubleDouble(x.hi_ + y.hi_);  // an infinity or a NaN
  }

  double hi_ = 0;
  double lo_ = 0;
  int exponent_ = 0;
};

}  // namespace cubic::exact

namespace std {
template <>
struct numeric_limits<cubic::exact::DoubleDouble> {
  static constexpr bool is_specialized = true;
  static constexpr bool is_iec559 = false;
  static constexpr int digits = 2 * std::numeric_limits<double>::digits;
  // 2^(1 - digits), as for the binary types.
  static cubic::exact::DoubleDouble epsilon() {
    return ldexp(cubic::exact::DoubleDouble(1.0), 1 - digits);
  }
  static cubic::exact::DoubleDouble infinity() { return std::numeric_limits<double>::infinity(); }
  static cubic::exact::DoubleDouble quiet_NaN() { return std::numeric_limits<double>::quiet_NaN(); }
};
}  // namespace std
