// The C library's functions for C++: roots as std::complex, the report as a
// std::string, and a failure as cubic::error carrying its status. Header
// only; the library's interface stays C.
#ifndef CUBIC_CUBIC_HPP
#define CUBIC_CUBIC_HPP

#include <array>
#include <complex>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "cubic/cubic.h"

namespace cubic {

using roots_t = std::array<std::complex<double>, 3>;

// A status other than CUBIC_OK, with its sentence as what(), or the
// program's message where the report gave one.
class error : public std::runtime_error {
 public:
  explicit error(cubic_status status)
      : std::runtime_error(cubic_status_text(status)), status_(status) {}
  error(cubic_status status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  cubic_status status() const noexcept { return status_; }

 private:
  cubic_status status_;
};

namespace detail {

inline void check(cubic_status status) {
  if (status != CUBIC_OK) {
    throw error(status);
  }
}

inline roots_t roots_of(const double (&parts)[6]) {
  return {{{parts[0], parts[1]}, {parts[2], parts[3]}, {parts[4], parts[5]}}};
}

}  // namespace detail

// The formula's roots, as the program's default report prints them.
//   cubic::roots(1, -6, 11, -6) -> {(3,0), (1,0), (2,0)}
inline roots_t roots(double a, double b, double c, double d) {
  const double p[4] = {a, b, c, d};
  double parts[6];
  detail::check(cubic_roots(p, parts));
  return detail::roots_of(parts);
}

// The exact roots, each part the nearest double; degree() of them count.
struct exact_roots_t {
  int degree = 0;
  roots_t roots;
};

// Throws cubic::error for every status but CUBIC_OK, CUBIC_EVERY_NUMBER_IS_A_ROOT
// included (it has no roots to give).
//   cubic::exact_roots(1, 0, -2, 0).roots[0] -> (-1.4142135623730951, 0)
inline exact_roots_t exact_roots(double a, double b, double c, double d) {
  const double p[4] = {a, b, c, d};
  double parts[6];
  exact_roots_t out;
  detail::check(cubic_exact_roots(p, parts, &out.degree));
  out.roots = detail::roots_of(parts);
  return out;
}

//   cubic::exact_roots("1", "0", "-0.01", "0").roots[0] -> (-0.1, 0)
inline exact_roots_t exact_roots(const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d) {
  const char* const texts[4] = {a.c_str(), b.c_str(), c.c_str(), d.c_str()};
  double parts[6];
  exact_roots_t out;
  detail::check(cubic_exact_roots_text(texts, parts, &out.degree));
  out.roots = detail::roots_of(parts);
  return out;
}

// The program's report; all four zero with exact set gives the equation
// line alone, without throwing. A refused text throws with the program's
// message: "not a number: '2x' (coefficient b)".
//   cubic::report("1", "-6", "11", "-6") -> "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\n..."
inline std::string report(const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d, int digits = 6, bool exact = false) {
  const char* const texts[4] = {a.c_str(), b.c_str(), c.c_str(), d.c_str()};
  const cubic_options options = {digits, exact ? 1 : 0};
  std::size_t length = 0;
  cubic_status status = cubic_report(texts, &options, nullptr, 0, &length);
  if (status == CUBIC_BAD_ARGUMENT || status == CUBIC_NO_MEMORY) {
    throw error(status);
  }
  std::vector<char> buffer(length + 1);
  status = cubic_report(texts, &options, buffer.data(), buffer.size(), &length);
  std::string text(buffer.data(), length);
  if (status != CUBIC_OK && status != CUBIC_EVERY_NUMBER_IS_A_ROOT) {
    throw text.empty() ? error(status) : error(status, text);
  }
  return text;
}

inline const char* version() noexcept { return cubic_version(); }

}  // namespace cubic

#endif  // CUBIC_CUBIC_HPP
