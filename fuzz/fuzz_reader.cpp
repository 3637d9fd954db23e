// Arbitrary bytes, decoded as the driver decodes an argument, read with a "."
// and with a "," separator. The consumed length must be the longest prefix
// that a separate recogniser accepts, and the value the C library's correctly
// rounded conversion of that prefix.
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <string>

#include "check.hpp"
#include "platform.hpp"
#include "reader.hpp"

namespace {

// Longest-match DFA over the number grammar, separate from the reader's scanner.
enum State {
  kStart,
  kSign,
  kInteger,
  kBarePoint,
  kFraction,
  kLetter,
  kExponentSign,
  kExponent,
  kDead
};

bool accepting(State state) {
  return state == kInteger || state == kFraction || state == kExponent;
}

State step(State state, wchar_t c, wchar_t separator) {
  const bool digit = c >= L'0' && c <= L'9';
  const bool sign = c == L'+' || c == L'-';
  const bool letter = c == L'e' || c == L'E' || c == L'd' || c == L'D';
  switch (state) {
    case kStart:
      return digit ? kInteger : sign ? kSign : c == separator ? kBarePoint : kDead;
    case kSign:
      return digit ? kInteger : c == separator ? kBarePoint : kDead;
    case kInteger:
      return digit ? kInteger : c == separator ? kFraction : letter ? kLetter : kDead;
    case kBarePoint:
      return digit ? kFraction : kDead;
    case kFraction:
      return digit ? kFraction : letter ? kLetter : kDead;
    case kLetter:
      return digit ? kExponent : sign ? kExponentSign : kDead;
    case kExponentSign:
    case kExponent:
      return digit ? kExponent : kDead;
    case kDead:
      break;
  }
  return kDead;
}

bool leading_space(wchar_t c) {
  return (c >= 9 && c <= 13) || c == 32 || c == 0xA0 ||
         (c >= 0x100 && std::iswspace(static_cast<wint_t>(c)));
}

std::size_t longest_prefix(const std::wstring& text, wchar_t separator) {
  std::size_t i = 0;
  while (i < text.size() && leading_space(text[i])) {
    ++i;
  }
  State state = kStart;
  std::size_t longest = 0;
  for (; i < text.size() && state != kDead; ++i) {
    state = step(state, text[i], separator);
    if (accepting(state)) {
      longest = i + 1;
    }
  }
  return longest;
}

// The prefix in the C locale's notation, for strtod.
std::string c_notation(const std::wstring& number, wchar_t separator) {
  std::string text;
  for (const wchar_t c : number) {
    if (leading_space(c)) {
      continue;  // only leading ones can occur
    }
    text += c == separator ? '.' : (c == L'd' || c == L'D') ? 'e' : static_cast<char>(c);
  }
  return text;
}

bool has_nonzero_mantissa_digit(const std::string& text) {
  for (const char c : text) {
    if (c == 'e' || c == 'E') {
      return false;
    }
    if (c >= '1' && c <= '9') {
      return true;
    }
  }
  return false;
}

void check_read(const std::wstring& text, wchar_t separator) {
  const cubic::NumberRead read = cubic::read_number(text, separator);
  const std::size_t expected_length = longest_prefix(text, separator);
  cubic::fuzz::check(read.consumed == expected_length, "consumed is the longest prefix",
                     std::to_string(read.consumed) + " vs " + std::to_string(expected_length));
  double expected = 0.0;
  if (expected_length > 0) {
    const std::string number = c_notation(text.substr(0, expected_length), separator);
    expected = std::strtod(number.c_str(), nullptr);
    if (expected == 0 && has_nonzero_mantissa_digit(number)) {
      expected = 0.0;  // an underflow reads as +0
    }
  }
  cubic::fuzz::check(std::memcmp(&expected, &read.value, sizeof expected) == 0,
                     "value is the correctly rounded prefix");
}

// Every byte from 0x80 on, which plain ASCII text lacks.
const std::string kHighBytes = [] {
  std::string bytes;
  for (int byte = 0x80; byte < 0x100; ++byte) {
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}();

// Plain ASCII bytes, as a stream's field is read: the same spans and the
// same bits as the wide text of the same characters.
void check_bytes(const std::string& bytes, const std::wstring& text, wchar_t separator) {
  const cubic::NumberRead wide = cubic::read_number(text, separator);
  const cubic::NumberRead narrow = cubic::read_number(bytes, separator);
  cubic::fuzz::check(narrow.consumed == wide.consumed &&
                         std::memcmp(&narrow.value, &wide.value, sizeof wide.value) == 0,
                     "bytes read as their wide text");
  const cubic::NumberSpans spans = cubic::scan_number(bytes, separator);
  cubic::fuzz::check(spans.consumed == wide.consumed, "the scan consumes what the read does");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Characters as in a UTF-8 terminal; numbers for strtod stay in "C".
  std::setlocale(LC_CTYPE, "C.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An argument ends at its first NUL byte.
  const std::string argument(reinterpret_cast<const char*>(data), size);
  const std::wstring text = cubic::platform::decode(argument.c_str());
  check_read(text, L'.');
  check_read(text, L',');
  const std::string bytes(argument.c_str());
  if (bytes.find_first_of(kHighBytes) == std::string::npos) {
    check_bytes(bytes, text, L'.');
    check_bytes(bytes, text, L',');
  }
  return 0;
}
