// Seeded families of the slowest cubics found for exact mode, shared by its
// benchmark (bench/exact.cpp) and its work gate (tests/exact_work.cpp).
#pragma once

#include <array>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/study_sets.hpp"

namespace cubic::test {

// A near-double root u split into a tiny complex pair by a subnormal
// constant, with a leading coefficient near the top of the range, as
// 8.98846567431158e+307 -1.596672247627776e+293 7.090649168385425e+277 5e-324
// (roots -7e-602 and 8.9e-16 +- 7.9e-309i).
inline std::vector<Coefficients> split_double_roots(std::size_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> significand(1, 2);
  std::uniform_int_distribution<int> top(900, 1022);  // a finite, and b = -2au
  std::uniform_int_distribution<int> root(-80, -20);
  std::uniform_int_distribution<int> tiny(1, 1 << 20);
  std::uniform_int_distribution<int> coin(0, 1);
  std::vector<Coefficients> out;
  for (std::size_t i = 0; i < count; ++i) {
    const double a = std::ldexp(significand(random), top(random));
    const double u = (coin(random) == 0 ? -1 : 1) * std::ldexp(significand(random), root(random));
    const double d = (coin(random) == 0 ? -1 : 1) * 5e-324 * tiny(random);
    out.push_back({a, -2 * a * u, a * u * u, d});
  }
  return out;
}

// Near-triple and near-double roots whose coefficients spread to both ends
// of the double range, as -4.6884932981115193e+102 -7.0559136907473037e-38
// -3.5395818973321016e-178 -5.9187582174843812e-319 (a root near -5.09e-141
// beside a pair near -4.98e-141 +- 6.1e-143i): a near the top or the bottom,
// d = a r^3 near the other end, and the roots r (1 + e_k) with e_k below 10^-2.
inline std::vector<Coefficients> near_multiple_at_ends(std::size_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<long double> significand(1, 2);
  std::uniform_int_distribution<int> top(300, 1020);
  std::uniform_int_distribution<int> bottom(-1070, -900);
  std::uniform_int_distribution<int> spread(2, 12);  // e_k of about 10^-spread
  std::uniform_int_distribution<int> coin(0, 1);
  std::vector<Coefficients> out;
  for (std::size_t i = 0; i < count; ++i) {
    const bool a_on_top = coin(random) == 0;
    const int a_exponent = a_on_top ? top(random) : bottom(random);
    const int d_exponent = a_on_top ? bottom(random) : top(random);
    const long double sign = coin(random) == 0 ? -1 : 1;
    const long double a = sign * std::ldexp(significand(random), a_exponent);
    const long double r = (coin(random) == 0 ? -1 : 1) *
                          std::ldexp(significand(random), (d_exponent - a_exponent) / 3);
    const long double width = std::pow(10.0L, -spread(random));
    std::uniform_real_distribution<long double> offset(-width, width);
    const long double x = r * (1 + offset(random));
    const long double y = r * (1 + offset(random));
    const long double z = r * (1 + offset(random));
    out.push_back({static_cast<double>(a), static_cast<double>(-a * (x + y + z)),
                   static_cast<double>(a * (x * y + y * z + z * x)),
                   static_cast<double>(-a * x * y * z)});
  }
  return out;
}

using Texts = std::array<std::string, 4>;

// The cubics of a file, one a line as four fields; lines without four are
// left out.
inline std::vector<Texts> read_texts(const std::string& path) {
  std::vector<Texts> out;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    Texts t;
    if (fields >> t[0] >> t[1] >> t[2] >> t[3]) {
      out.push_back(std::move(t));
    }
  }
  return out;
}

// a x (x - u)^2 + delta with a and u of at most 5 digits, so that b = -2au
// and c = a u^2 are exact in at most 15, and a and delta near opposite ends of
// exact mode's exponent caps, as -1.6618e348 2.18626408e279
// -7.19062255912e209 4.40553075497931e-383: the double root u split by delta
// into two real roots or a pair far closer than 10^-17 of u, beside a real
// root near -delta / (a u^2) at the far end of the range.
inline std::vector<Texts> split_double_roots_at_caps(std::size_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<long long> five_digits(1, 99999);
  std::uniform_int_distribution<int> end(340, 395);  // |exponent| of a and of delta
  std::uniform_int_distribution<int> root(40, 100);  // |exponent| of u
  std::uniform_int_distribution<int> delta_digits(1, 15);
  std::uniform_int_distribution<int> coin(0, 1);
  const auto text = [](long long mantissa, int exponent) {
    return std::to_string(mantissa) + "e" + std::to_string(exponent);
  };
  std::vector<Texts> out;
  for (std::size_t i = 0; i < count; ++i) {
    const int side = coin(random) == 0 ? 1 : -1;  // a on top or at the bottom
    const long long a = (coin(random) == 0 ? -1 : 1) * five_digits(random);
    const long long u = (coin(random) == 0 ? -1 : 1) * five_digits(random);
    const int a_exponent = side * end(random) - 4;
    const int u_exponent = -side * root(random) - 4;
    const int digits = delta_digits(random);
    long long delta = coin(random) == 0 ? -1 : 1;
    for (int place = 1; place < digits; ++place) {
      delta = delta * 10 + (delta < 0 ? -1 : 1) * static_cast<long long>(random() % 10);
    }
    out.push_back({text(a, a_exponent), text(-2 * a * u, a_exponent + u_exponent),
                   text(a * u * u, a_exponent + 2 * u_exponent),
                   text(delta, -side * end(random) - (digits - 1))});
  }
  return out;
}

}  // namespace cubic::test
