#include "platform.hpp"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <type_traits>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cubic::platform {
namespace {

constexpr wchar_t kCutOff = L'\uFFFD';

struct CodeRange {
  std::uint32_t first;
  std::uint32_t last;
};

// The format characters (general category Cf) of Unicode 15: soft hyphen,
// Arabic number signs, zero-width and bidirectional controls, invisible
// operators, the byte order mark, interlinear annotation, tag characters.
constexpr CodeRange kFormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool is_format_character(std::uint32_t code) {
  for (const CodeRange range : kFormatCharacters) {
    if (code < range.first) {
      return false;  // the ranges ascend
    }
    if (code <= range.last) {
      return true;
    }
  }
  return false;
}

// What a diagnostic must not show raw: controls (Cc), format characters (Cf),
// the line and paragraph separators (Zl, Zp), and the mark of undecodable text.
bool is_invisible(wchar_t c) {
  const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(c));
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029 ||
         c == kCutOff || is_format_character(code);
}

#ifdef _WIN32
// The C runtime's wcrtomb maps what its code page lacks to a look-alike
// (U+2212 to "-"), which would misreport the text: only ASCII goes as is.
bool shown_as_is(wchar_t c) { return c < 0x7F && !is_invisible(c); }
#else
bool shown_as_is(wchar_t c) { return !is_invisible(c); }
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
  // \x01, \u202E, and beyond the 16-bit codes \U000E0001.
  char escape[16];
  const auto code = static_cast<unsigned long>(static_cast<std::uint32_t>(c));
  const char* format = code < 0x100 ? "\\x%02lX" : code < 0x10000 ? "\\u%04lX" : "\\U%08lX";
  std::snprintf(escape, sizeof escape, format, code);
  out += escape;
}

#ifndef _WIN32
// Waits until fd is ready for events: false, with errno set, if it cannot.
bool wait_for(int fd, short events) {
  pollfd ready{fd, events, 0};
  return poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

// A non-blocking descriptor waits as a blocking one would.
bool would_block() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// Writes all of text to fd, resuming after partial and interrupted writes;
// false with the reason if a write fails.
bool write_all(int fd, std::string_view text, std::string& reason) {
  while (!text.empty()) {
    const ssize_t count = write(fd, text.data(), text.size());
    if (count > 0) {
      text.remove_prefix(static_cast<std::size_t>(count));
    } else if (count == 0) {
      errno = EIO;  // a device that takes nothing would never take the rest
      break;
    } else if (errno != EINTR && !(would_block() && wait_for(fd, POLLOUT))) {
      break;
    }
  }
  if (!text.empty()) {
    reason = std::strerror(errno);
  }
  return text.empty();
}

// The signals that end a program at a person's or a supervisor's word.
sigset_t ending_signals() {
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGHUP);
  return ending;
}

// SIGINT, SIGTERM and SIGHUP wait while they are held, and end the program
// when they are let through: between two writes, never inside a report.
class HeldSignals {
 public:
  HeldSignals() {
    const sigset_t ending = ending_signals();
    sigprocmask(SIG_BLOCK, &ending, &before_);
  }
  ~HeldSignals() { let_through(); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

  // A pending one ends the program here, with its own status.
  void let_through() const { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  static void hold() {
    const sigset_t ending = ending_signals();
    sigprocmask(SIG_BLOCK, &ending, nullptr);
  }

 private:
  sigset_t before_;
};

// Whether a write to standard output never waits on another process: a
// regular file or a block device, not a pipe, a socket or a terminal.
bool output_never_waits() {
  static const bool never = [] {
    struct stat status {};
    return fstat(STDOUT_FILENO, &status) == 0 &&
           (S_ISREG(status.st_mode) || S_ISBLK(status.st_mode));
  }();
  return never;
}

// The end of the next chunk from start: the furthest report end within
// PIPE_BUF bytes, or the first report end where one report is longer.
std::size_t chunk_end(const std::vector<std::size_t>& report_ends, std::size_t& next,
                      std::size_t start) {
  std::size_t end = report_ends[next++];
  while (next < report_ends.size() && report_ends[next] - start <= PIPE_BUF) {
    end = report_ends[next++];
  }
  return end;
}

// Writes text, whose last report ends at report_ends.back() == text.size(),
// in chunks of whole reports with the ending signals let through only while
// a chunk is being written. On a pipe a chunk is written all or nothing, so
// that a signal that comes while a stalled reader keeps it waiting ends the
// program at once between two reports. A report longer than PIPE_BUF, and a
// terminal or socket that takes part of a chunk, may be cut there.
bool write_in_chunks(std::string_view text, const std::vector<std::size_t>& report_ends,
                     std::string& reason) {
  const HeldSignals held;
  std::size_t next = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = chunk_end(report_ends, next, start);
    held.let_through();
    const bool written = write_all(STDOUT_FILENO, text.substr(start, end - start), reason);
    HeldSignals::hold();
    if (!written) {
      return false;
    }
    start = end;
  }
  return true;
}

#endif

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
    // A NUL (a stream's line may hold one) is a character like any control.
    const std::size_t decoded = std::mbrtowc(&character, next, remaining, &state);
    const std::size_t length = decoded == 0 ? 1 : decoded;
    // (size_t)-1: invalid; (size_t)-2: cut short at the end.
    if (length > remaining) {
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
    if (std::mbrtowc(&character, &text, 1, &state) != 1 ||
        character != static_cast<wchar_t>(byte)) {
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

#ifdef _WIN32

namespace {

// A console, not any character device: _isatty holds for NUL as well.
bool is_console(DWORD handle_id) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(handle_id), &mode) != 0;
}

// In text mode the C runtime ends a file's or a pipe's input at a Ctrl-Z
// byte and drops what follows ("1 2 3 4\n\x1A\n1 0 0 -8\n" lost its last
// line); the stream takes CR LF as one line end itself. A console keeps
// text mode, where Ctrl-Z typed by a person still ends the input.
void read_input_as_bytes() {
  static const bool binary = is_console(STD_INPUT_HANDLE) || _setmode(0, _O_BINARY) != -1;
  static_cast<void>(binary);
}

}  // namespace

bool outputs_are_terminals() {
  return is_console(STD_OUTPUT_HANDLE) && is_console(STD_ERROR_HANDLE);
}

InputRead read_input(char* buffer, std::size_t size) {
  read_input_as_bytes();
  for (;;) {
    const int count = _read(0, buffer, static_cast<unsigned>(size));
    if (count >= 0) {
      return {static_cast<std::size_t>(count), false, {}};
    }
    if (errno != EINTR) {
      return {0, true, std::strerror(errno)};
    }
  }
}

bool Output::flush() {
  if (!failed_ && !pending_.empty()) {
    const bool written =
        std::fwrite(pending_.data(), 1, pending_.size(), stdout) == pending_.size();
    if (!written || std::fflush(stdout) != 0) {
      failed_ = true;
      failure_ = std::strerror(errno);
    }
  }
  pending_.clear();
  report_ends_.clear();
  return !failed_;
}

void Output::diagnostic(std::string_view message, std::string_view details) {
  flush();
  const std::string text = "cubic: " + std::string(message) + "\n" + std::string(details);
  // The C runtime buffers stderr where it is not a console: flushed at once,
  // a message stays between the reports it follows and the next ones.
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

#else

bool outputs_are_terminals() { return isatty(STDOUT_FILENO) == 1 && isatty(STDERR_FILENO) == 1; }

InputRead read_input(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, buffer, size);
    if (count >= 0) {
      return {static_cast<std::size_t>(count), false, {}};
    }
    if (errno != EINTR && !(would_block() && wait_for(STDIN_FILENO, POLLIN))) {
      return {0, true, std::strerror(errno)};
    }
  }
}

bool Output::flush() {
  if (!failed_ && !pending_.empty()) {
    if (output_never_waits()) {
      const HeldSignals held;
      failed_ = !write_all(STDOUT_FILENO, pending_, failure_);
    } else {
      if (report_ends_.empty() || report_ends_.back() != pending_.size()) {
        report_ends_.push_back(pending_.size());
      }
      failed_ = !write_in_chunks(pending_, report_ends_, failure_);
    }
  }
  pending_.clear();
  report_ends_.clear();
  return !failed_;
}

void Output::diagnostic(std::string_view message, std::string_view details) {
  flush();
  const std::string text = "cubic: " + std::string(message) + "\n" + std::string(details);
  std::string ignored;  // nowhere left to report a failed diagnostic
  write_all(STDERR_FILENO, text, ignored);
}

#endif

}  // namespace cubic::platform
