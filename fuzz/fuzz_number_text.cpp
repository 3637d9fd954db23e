// Arbitrary 64-bit patterns through number_text, against a reference built
// from printf's 17 digits and the special texts chosen by the bits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "check.hpp"
#include "number_text.hpp"
#include "support/number_oracle.hpp"

// Takes the first eight bytes as a double and checks its text by kind: non-finite values by their
// bits, zeros by their sign, the rest against the reference and by reading back. The first two
// kinds return early, so the digit-count check sees only finite nonzero values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  // A shorter input leaves the other bytes of bits zero, so an empty one tests +0.
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);

  const std::string text = cubic::number_text(value);
  cubic::fuzz::check(text.size() <= cubic::kMaxNumberText, "text fits its bound", text);
  if (!std::isfinite(value)) {
    cubic::fuzz::check(text == cubic::test::special_text(bits), "special text by bit pattern",
                       text);
    return 0;
  }
  // -0 == 0 is true, so only signbit tells the two texts apart.
  if (value == 0) {
    cubic::fuzz::check(text == (std::signbit(value) ? "-0" : "0"), "signed zero", text);
    return 0;
  }
  const std::string expected = cubic::test::reference_text(value);
  cubic::fuzz::check(text == expected, "matches the reference", text + " vs " + expected);
  cubic::fuzz::check(cubic::test::reads_back_within_half_a_unit(text, value), "reads back", text);
  // A ninth byte picks another number of digits, 1 to 17.
  if (size > sizeof bits) {
    // The remainder keeps digits in range: byte 16 gives 17, byte 17 wraps to 1.
    const int digits = 1 + data[sizeof bits] % cubic::kMaxSignificantDigits;
    const std::string text_n = cubic::number_text(value, digits);
    const std::string expected_n = cubic::test::reference_text(value, digits);
    cubic::fuzz::check(text_n.size() <= cubic::kMaxNumberText, "text fits its bound", text_n);
    cubic::fuzz::check(text_n == expected_n, "matches the reference with --digits",
                       text_n + " vs " + expected_n);
  }
  return 0;
}
