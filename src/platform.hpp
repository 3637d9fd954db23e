// The program's one seam with the operating system: the locale, the
// arguments as wide text, reads of standard input, the one Output, and
// whether a person reads it on a screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cubic::platform {

// Sets every locale category from the user's environment.
void use_user_locale();

// The first character of the LC_NUMERIC locale's decimal point, "." if it
// has none, decoded in that locale's own character set whatever LC_CTYPE is.
wchar_t decimal_separator();

// Text in the current locale's multibyte encoding, up to its first byte
// sequence that does not decode. What is cut off shows as one U+FFFD, which
// no number contains, so that strict reading rejects the argument. A NUL
// byte is the character U+0000, and the text goes on after it.
std::wstring decode(std::string_view bytes);

// Replaces text by the decoding of bytes: as decode(), but reusing text's
// storage, and without a per-character library call for ASCII bytes where
// ascii_compatible() holds.
void decode_into(std::string_view bytes, std::wstring& text, bool ascii_compatible);

// Whether the locale's encoding maps every byte below 0x80 to the same code.
bool ascii_compatible();

// The text for a diagnostic: printable characters in the locale's encoding;
// controls, format characters and line and paragraph separators escaped
// (\t, \x01, \u202E, \u2028), so that none is invisible or reorders the
// line; at most max_characters of them, then "..." if the text was longer.
std::string display_text(std::wstring_view text, std::size_t max_characters);

// What one read of standard input gave: count bytes, none at its end, or
// the reason it failed.
struct InputRead {
  std::size_t count = 0;
  bool failed = false;
  std::string reason;  // the system's text, when failed
};

// Reads what standard input has, up to size bytes, waiting while it has
// nothing (also where it is non-blocking); interrupted reads are retried.
InputRead read_input(char* buffer, std::size_t size);

// Whether standard output and standard error are both terminals (consoles
// on Windows). One system call where standard output is a file or a pipe.
bool outputs_are_terminals();

// Standard output and standard error. Text is collected, then written out
// so that a signal that ends the program (SIGINT, SIGTERM, SIGHUP) ends the
// output between two whole reports: into a regular file as one block with the
// signals held back; into a pipe, a socket or a terminal, which may wait on a
// reader, in chunks of whole reports of at most PIPE_BUF bytes, all or
// nothing on a pipe, with the signals let through while a chunk waits. After
// the first failed write nothing more is written and the failure's reason is
// kept.
class Output {
 public:
  // Where reports are appended until the next flush.
  std::string& pending() { return pending_; }

  // Marks the end of a whole report in pending(): the output may stop there.
  // What a flush writes ends one too.
  void end_report() { report_ends_.push_back(pending_.size()); }

  // Writes out what is pending; false once any write has failed.
  bool flush();

  // Flushes, then writes "cubic: " message "\n" and details on standard error.
  void diagnostic(std::string_view message, std::string_view details = {});

  bool failed() const { return failed_; }
  // The system's text for the first failed write.
  const std::string& failure() const { return failure_; }

 private:
  std::string pending_;
  std::vector<std::size_t> report_ends_;  // in pending_, ascending
  std::string failure_;
  bool failed_ = false;
};

}  // namespace cubic::platform
