#include "platform.hpp"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>

#ifdef _WIN32
#include <io.h>
#else
#include <langinfo.h>
#include <unistd.h>
#endif

namespace cubic::platform {
namespace {

constexpr wchar_t kCutOff = L'\uFFFD';

bool is_control(wchar_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == kCutOff;
}

#ifdef _WIN32
// The C runtime's wcrtomb maps what its code page lacks to a look-alike
// (U+2212 to "-"), which would misreport the text: only ASCII goes as is.
bool shown_as_is(wchar_t c) { return c < 0x7F && !is_control(c); }
#else
bool shown_as_is(wchar_t c) { return !is_control(c); }
#endif

void append_escape(std::string& out, wchar_t c) {
  switch (c) {
    case L'\t':
      out += "\\t";
      return;
    case L'\n':
      out += "\\n";
      return;
    case L'\r':
      out += "\\r";
      return;
    default:
      break;
  }
  char escape[16];
  const auto code = static_cast<unsigned long>(static_cast<std::uint32_t>(c));
  std::snprintf(escape, sizeof escape, code < 0x100 ? "\\x%02lX" : "\\u%04lX", code);
  out += escape;
}

}  // namespace

void use_user_locale() { std::setlocale(LC_ALL, ""); }

wchar_t decimal_separator() {
  const char* point = std::localeconv()->decimal_point;
  if (point[0] != '\0' && static_cast<unsigned char>(point[0]) < 0x80) {
    return static_cast<wchar_t>(point[0]);  // ASCII in every locale's encoding
  }
#ifdef __GLIBC__
  // The numeric locale's own wide decimal point, whatever LC_CTYPE's
  // character set: a word item, in the low 32 bits of the returned pointer.
  const auto word = reinterpret_cast<std::uintptr_t>(nl_langinfo(_NL_NUMERIC_DECIMAL_POINT_WC));
  const auto separator = static_cast<wchar_t>(word & 0xFFFFFFFFu);
  return separator != 0 ? separator : L'.';
#else
  // Decoded in LC_CTYPE's character set, which comes from the same LC_ALL here.
  const std::size_t size = std::strlen(point);
  std::mbstate_t state{};
  wchar_t separator = L'.';
  const std::size_t length = std::mbrtowc(&separator, point, size, &state);
  return length == 0 || length > size ? L'.' : separator;
#endif
}

std::wstring decode(std::string_view bytes) {
  std::wstring text;
  decode_into(bytes, text, false);
  return text;
}

void decode_into(std::string_view bytes, std::wstring& text, bool ascii_compatible) {
  // Never more characters than bytes, and one more for the cut-off mark.
  text.resize(bytes.size() + 1);
  std::size_t count = 0;
  const char* next = bytes.data();
  std::size_t remaining = bytes.size();
  std::mbstate_t state{};
  while (remaining > 0) {
    const auto byte = static_cast<unsigned char>(*next);
    if (ascii_compatible && byte < 0x80 && byte != 0) {
      text[count++] = static_cast<wchar_t>(byte);
      ++next;
      --remaining;
      continue;
    }
    wchar_t character = 0;
    const std::size_t length = std::mbrtowc(&character, next, remaining, &state);
    // 0: an embedded NUL; (size_t)-1: invalid; (size_t)-2: cut short at the end.
    if (length == 0 || length > remaining) {
      text[count++] = kCutOff;
      break;
    }
    text[count++] = character;
    next += length;
    remaining -= length;
  }
  text.resize(count);
}

bool ascii_compatible() {
  for (int byte = 1; byte < 0x80; ++byte) {
    const char text = static_cast<char>(byte);
    std::mbstate_t state{};
    wchar_t character = 0;
    if (std::mbrtowc(&character, &text, 1, &state) != 1 || character != byte) {
      return false;
    }
  }
  return true;
}

std::string display_text(std::wstring_view text, std::size_t max_characters) {
  std::string out;
  std::mbstate_t state{};
  for (std::size_t i = 0; i < text.size() && i < max_characters; ++i) {
    const wchar_t c = text[i];
    char encoded[MB_LEN_MAX];
    const std::size_t length =
        shown_as_is(c) ? std::wcrtomb(encoded, c, &state) : static_cast<std::size_t>(-1);
    if (length == static_cast<std::size_t>(-1)) {
      append_escape(out, c);
      state = std::mbstate_t{};
    } else {
      out.append(encoded, length);
    }
  }
  if (text.size() > max_characters) {
    out += "...";
  }
  return out;
}

long read_input(char* buffer, std::size_t size) {
  for (;;) {
#ifdef _WIN32
    const int count = _read(0, buffer, static_cast<unsigned>(size));
#else
    const ssize_t count = read(0, buffer, size);
#endif
    if (count >= 0 || errno != EINTR) {
      return static_cast<long>(count);
    }
  }
}

std::string last_error_text() { return std::strerror(errno); }

}  // namespace cubic::platform
