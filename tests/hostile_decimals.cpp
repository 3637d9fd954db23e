// hostile_decimals SET COUNT [SEED [DIGITS EXPONENT]]: prints COUNT seeded
// cubics of a hostile decimal set, one "a b c d" line of coefficient texts
// each, for exact mode's benchmarks and for choosing its caps. SET is at_caps,
// spread_exponents, near_multiple or double_range_ends; DIGITS and EXPONENT
// are the caps the texts reach (1000 and 400 unless given).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/hostile_decimals.hpp"

int main(int argc, char** argv) {
  if (argc < 3 || argc == 5) {
    std::fprintf(stderr, "usage: hostile_decimals SET COUNT [SEED [DIGITS EXPONENT]]\n");
    return 2;
  }
  cubic::test::DecimalCaps caps;
  if (argc > 5) {
    caps.digits = std::atoi(argv[4]);
    caps.exponent = std::atoi(argv[5]);
  }
  if (caps.digits < 1 || caps.exponent < 0) {
    std::fprintf(stderr, "hostile_decimals: caps must be at least 1 digit and exponent 0\n");
    return 2;
  }
  for (const cubic::test::HostileDecimals set : cubic::test::kHostileDecimalSets) {
    if (argv[1] != std::string(cubic::test::hostile_decimals_name(set))) {
      continue;
    }
    const auto count = static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10));
    const auto seed = static_cast<unsigned>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1);
    for (const auto& texts : cubic::test::hostile_decimal_cubics(set, count, seed, caps)) {
      std::printf("%s %s %s %s\n", texts[0].c_str(), texts[1].c_str(), texts[2].c_str(),
                  texts[3].c_str());
    }
    return 0;
  }
  std::fprintf(stderr, "hostile_decimals: no set named %s\n", argv[1]);
  return 2;
}
