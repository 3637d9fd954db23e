// Seeded coefficient lines for `cubic -`, with the kind of each line: in range
// of the plain formula as typed, out of range but rescalable, or NaN-giving
// (a = 0 or an infinite coefficient). bench/range_differential runs two builds
// on them. Usage: range_corpus SEED COUNT LINES KINDS
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "support/plain_formula.hpp"

namespace {

std::mt19937_64 random_bits;

int uniform(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_bits);
}

double mantissa() { return std::uniform_real_distribution<double>(1, 2)(random_bits); }

double signed_value(double magnitude) { return uniform(0, 1) == 0 ? magnitude : -magnitude; }

// One coefficient of the given kind of line; n = 0 is a.
double draw(int kind, std::size_t n, int centre, int spread) {
  constexpr int kLowest = -1022, kHighest = 1023;
  switch (kind) {
    case 0:  // moderate: small integers and values up to 10
      return uniform(0, 1) == 0 ? uniform(-12, 12)
                                : std::uniform_real_distribution<double>(-10, 10)(random_bits);
    case 1:  // exponents spread around a's
      return signed_value(std::ldexp(
          mantissa(),
          std::clamp(n == 0 ? centre : centre + uniform(-spread, spread), kLowest, kHighest)));
    case 2:  // b about 681 exponents from a: few scales keep 2b^3 and 54a^3 normal
      if (n == 1) {
        return signed_value(
            std::ldexp(mantissa(), centre + (centre < 0 ? 1 : -1) * (681 + uniform(-8, 3))));
      }
      return signed_value(std::ldexp(mantissa(), n == 0 ? centre : centre + uniform(-300, 300)));
    case 3: {  // any finite double, subnormals included
      double x = 0;
      do {
        const std::uint64_t bits = random_bits();
        std::memcpy(&x, &bits, sizeof x);
      } while (!std::isfinite(x));
      return x;
    }
    case 4: {  // zeros, infinities and small integers
      const double inf = std::numeric_limits<double>::infinity();
      const double specials[] = {0.0, -0.0, inf, -inf, 1, -1, 2, -6, 11, 1e-300, 1e300};
      return specials[uniform(0, 10)];
    }
    default:  // near the edges of the window: up to 2^+-400
      return signed_value(std::ldexp(mantissa(), uniform(-400, 400)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: range_corpus SEED COUNT LINES KINDS\n");
    return 2;
  }
  random_bits.seed(std::strtoull(argv[1], nullptr, 10));
  const long count = std::strtol(argv[2], nullptr, 10);
  std::FILE* lines = std::fopen(argv[3], "w");
  std::FILE* kinds = std::fopen(argv[4], "w");
  if (lines == nullptr || kinds == nullptr) {
    std::perror("range_corpus");
    return 1;
  }
  for (long i = 0; i < count; ++i) {
    // Kinds 0 and 5 (mostly in range) three and two tenths, the others one each.
    constexpr int kKindOfTenth[] = {0, 0, 0, 5, 5, 1, 2, 3, 4, 4};
    const int kind = kKindOfTenth[uniform(0, 9)];
    const int centre =
        kind == 2 ? (uniform(0, 1) == 0 ? -341 : 341) + uniform(-3, 3) : uniform(-1022, 1023);
    const int spread = uniform(0, 1400);
    double p[4];
    for (std::size_t n = 0; n < 4; ++n) {
      p[n] = draw(kind, n, centre, spread);
    }
    cubic::test::PlainFormula plain;
    plain.roots(p[0], p[1], p[2], p[3]);
    const bool rescalable = p[0] != 0 && std::isfinite(p[0]) && std::isfinite(p[1]) &&
                            std::isfinite(p[2]) && std::isfinite(p[3]);
    for (std::size_t n = 0; n < 4; ++n) {
      if (std::isinf(p[n])) {
        std::fputs(p[n] > 0 ? "1e400" : "-1e400", lines);
      } else {
        std::fprintf(lines, "%.17g", p[n]);
      }
      std::fputc(n < 3 ? ' ' : '\n', lines);
    }
    std::fputc(!rescalable ? 'n' : plain.left ? 'o' : 'i', kinds);
  }
  std::fputc('\n', kinds);
  return std::fclose(lines) == 0 && std::fclose(kinds) == 0 ? 0 : 1;
}
