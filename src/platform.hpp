// The program's one seam with the operating system: the locale, the
// arguments and standard input as wide text, and raw reads of the input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cubic::platform {

// Sets every locale category from the user's environment.
void use_user_locale();

// The first character of the LC_NUMERIC locale's decimal point, "." if it
// has none, decoded in that locale's own character set whatever LC_CTYPE is.
wchar_t decimal_separator();

// Text in the current locale's multibyte encoding, up to its first byte
// sequence that does not decode. What is cut off shows as one U+FFFD, which
// no number contains, so that strict reading rejects the argument.
std::wstring decode(std::string_view bytes);

// Replaces text by the decoding of bytes: as decode(), but reusing text's
// storage, and without a per-character library call for ASCII bytes where
// ascii_compatible() holds.
void decode_into(std::string_view bytes, std::wstring& text, bool ascii_compatible);

// Whether the locale's encoding maps every byte below 0x80 to the same code.
bool ascii_compatible();

// The text for a diagnostic: printable characters in the locale's encoding,
// control characters escaped (\t, \x01, \u2028), at most max_characters of
// them, then "..." if the text was longer.
std::string display_text(std::wstring_view text, std::size_t max_characters);

// Reads what standard input has, up to size bytes, waiting only while it has
// nothing: the count, 0 at its end, or -1 on an error.
long read_input(char* buffer, std::size_t size);

// The operating system's text for the last error (errno).
std::string last_error_text();

}  // namespace cubic::platform
