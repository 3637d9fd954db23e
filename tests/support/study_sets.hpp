// Seeded cubics of the kinds exact mode is measured on, shared by its tests
// and benchmarks. Each returns a, b, c, d with a != 0.
#pragma once

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace cubic::test {

using Coefficients = std::array<double, 4>;

enum class StudySet {
  kIntegers,   // integers in [-10, 10]
  kUniform,    // uniform in [-1, 1]
  kWideRoots,  // three real roots of magnitude 1e-4 to 1e4, log-uniform
  kClustered,  // three real roots within 1e-8 to 1e-3 of each other
  kSpread,     // roots near 1e-6, 1 and 1e6, random signs
  kHostile,    // random significands, exponents anywhere from -1074 to 1023
};

constexpr std::array<StudySet, 6> kStudySets = {StudySet::kIntegers,  StudySet::kUniform,
                                                StudySet::kWideRoots, StudySet::kClustered,
                                                StudySet::kSpread,    StudySet::kHostile};

inline const char* study_set_name(StudySet set) {
  switch (set) {
    case StudySet::kIntegers:
      return "integers";
    case StudySet::kUniform:
      return "uniform";
    case StudySet::kWideRoots:
      return "wide_roots";
    case StudySet::kClustered:
      return "clustered";
    case StudySet::kSpread:
      return "spread";
    case StudySet::kHostile:
      return "hostile";
  }
  return "";
}

// x^3 - (r0 + r1 + r2) x^2 + (r0 r1 + r0 r2 + r1 r2) x - r0 r1 r2, each
// coefficient rounded: the cubic as a user would type it.
inline Coefficients from_roots(double r0, double r1, double r2) {
  return {1, -(r0 + r1 + r2), r0 * r1 + r0 * r2 + r1 * r2, -(r0 * r1 * r2)};
}

inline Coefficients study_cubic(StudySet set, std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> coin(0, 1);
  auto sign = [&] { return coin(random) == 0 ? -1.0 : 1.0; };
  auto log_uniform = [&](double low_exponent, double high_exponent) {
    return std::pow(10.0,
                    std::uniform_real_distribution<double>(low_exponent, high_exponent)(random));
  };
  switch (set) {
    case StudySet::kIntegers: {
      std::uniform_int_distribution<int> small(-10, 10);
      std::uniform_int_distribution<int> nonzero(1, 10);
      return {sign() * nonzero(random), 1.0 * small(random), 1.0 * small(random),
              1.0 * small(random)};
    }
    case StudySet::kUniform: {
      double a = 0;
      while (a == 0) {
        a = unit(random);
      }
      return {a, unit(random), unit(random), unit(random)};
    }
    case StudySet::kWideRoots:
      return from_roots(sign() * log_uniform(-4, 4), sign() * log_uniform(-4, 4),
                        sign() * log_uniform(-4, 4));
    case StudySet::kClustered: {
      const double centre = unit(random);
      return from_roots(centre, centre + log_uniform(-8, -3), centre - log_uniform(-8, -3));
    }
    case StudySet::kSpread:
      return from_roots(sign() * 1e-6 * log_uniform(0, 1), sign() * log_uniform(0, 1),
                        sign() * 1e6 * log_uniform(0, 1));
    case StudySet::kHostile: {
      std::uniform_int_distribution<int> exponent(-1074, 1023);
      Coefficients c{};
      for (double& v : c) {
        v = sign() *
            std::ldexp(std::uniform_real_distribution<double>(1, 2)(random), exponent(random));
      }
      return c;
    }
  }
  return {1, 0, 0, 0};
}

inline std::vector<Coefficients> study_cubics(StudySet set, std::size_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::vector<Coefficients> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(study_cubic(set, random));
  }
  return out;
}

}  // namespace cubic::test
