// The input of the exact-mode fuzz targets: four doubles as raw bytes, then a
// digit count. Shorter inputs leave the rest zero; longer ones add nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cubic::fuzz {

struct ExactInput {
  double c[4] = {0, 0, 0, 0};
  int digits = 6;
};

// Bytes 0-31 are a, b, c, d; byte 32 picks 1 to 17 digits (absent: 6).
constexpr std::size_t kExactInputSize = 4 * sizeof(double) + 1;

inline ExactInput exact_input(const std::uint8_t* data, std::size_t size) {
  ExactInput input;
  std::memcpy(input.c, data, size < sizeof input.c ? size : sizeof input.c);
  if (size > sizeof input.c) {
    input.digits = 1 + data[sizeof input.c] % 17;
  }
  return input;
}

}  // namespace cubic::fuzz
