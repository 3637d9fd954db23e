// Seeded decimal coefficient texts that exact mode must take as typed: the
// named hostile set at the caps on digits and exponents, and cubics whose
// roots are known decimals, expanded exactly. No files: every set is
// generated from its seed.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace cubic::test {

using CoefficientTexts = std::array<std::string, 4>;

// The most significant digits and the largest decimal exponent (of the value
// written d.ddd x 10^X) that exact mode takes.
struct DecimalCaps {
  int digits = 1000;
  int exponent = 400;
};

enum class HostileDecimals {
  kAtCaps,           // every coefficient with the most digits, exponents at +-cap or between
  kSpreadExponents,  // 1 to cap digits, exponents anywhere from -cap to cap, some zeros
  kNearMultiple,     // roots r, r + 10^-k, r + j 10^-k with r of up to a third of the digits
  kDoubleRangeEnds,  // exponents from 300 to the cap either way, subnormal texts such as 4.9e-324
};

constexpr std::array<HostileDecimals, 4> kHostileDecimalSets = {
    HostileDecimals::kAtCaps, HostileDecimals::kSpreadExponents, HostileDecimals::kNearMultiple,
    HostileDecimals::kDoubleRangeEnds};

const char* hostile_decimals_name(HostileDecimals set);

std::vector<CoefficientTexts> hostile_decimal_cubics(HostileDecimals set, std::size_t count,
                                                     unsigned seed, DecimalCaps caps = {});

// a (x - r0)(x - r1)(x - r2) with decimal a and roots, its coefficients the
// exact decimals of the expansion, written in assorted forms of the grammar
// ("-0.0125", "125e-4", "1.25D-2"). A third of them have one real root and
// a pair u +- v i instead.
struct DecimalRootCubic {
  CoefficientTexts coefficients;
  // The parts of x0, x1, x2 in the order exact mode prints them (the real
  // roots ascending, then the pair, +v first), each an exact decimal text.
  std::array<std::pair<std::string, std::string>, 3> roots;
};

// root_digits: at most this many digits per root; scale: at most this many
// after the point.
std::vector<DecimalRootCubic> decimal_root_cubics(std::size_t count, unsigned seed, int root_digits,
                                                  int scale);

}  // namespace cubic::test
