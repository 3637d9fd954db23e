#include "stream.hpp"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform.hpp"

namespace cubic {
namespace {

// Input is read, and output written, in blocks of this size.
constexpr std::size_t kBlock = std::size_t{64} * 1024;

bool is_separator(char c) { return c == ' ' || c == '\t'; }

// Splits a line at runs of spaces and tabs into at most four fields and
// returns how many fields it has in all: "  1\t-6 11  -6 x" -> 5.
std::size_t split_fields(std::string_view line,
                         std::array<std::string_view, kCoefficients>& fields) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_separator(line[i])) {
      ++i;
    }
    if (i == line.size()) {
      break;
    }
    const std::size_t start = i;
    while (i < line.size() && !is_separator(line[i])) {
      ++i;
    }
    if (count < kCoefficients) {
      fields[count] = line.substr(start, i - start);
    }
    ++count;
  }
  return count;
}

class Stream {
 public:
  Stream(const Settings& settings, std::FILE* output)
      : settings_(settings), output_(output), ascii_(platform::ascii_compatible()) {
    pending_.reserve(2 * kBlock);
  }

  // Returns false once a write has failed.
  bool answer(std::string_view line) {
    ++line_number_;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    std::array<std::string_view, kCoefficients> fields;
    const std::size_t count = split_fields(line, fields);
    if (count == 0) {
      return true;  // a blank line
    }
    if (count < kCoefficients) {
      return reject("expected four coefficients, got " + std::to_string(count));
    }
    for (std::size_t i = 0; i < kCoefficients; ++i) {
      platform::decode_into(fields[i], texts_[i], ascii_);
    }
    const int outcome = append_equation_report(texts_.data(), settings_, pending_);
    if (outcome != kAllRead) {
      return reject(outcome_message(texts_.data(), outcome));
    }
    return pending_.size() < kBlock || flush();
  }

  // Writes out what is pending; false if that fails.
  bool flush() {
    const bool written =
        std::fwrite(pending_.data(), 1, pending_.size(), output_) == pending_.size();
    pending_.clear();
    return std::fflush(output_) == 0 && written;
  }

  bool any_rejected() const { return any_rejected_; }

 private:
  // The reports so far go out first, so that a terminal shows both in order.
  bool reject(const std::string& reason) {
    any_rejected_ = true;
    const bool flushed = flush();
    std::fprintf(stderr, "cubic: line %zu: %s\n", line_number_, reason.c_str());
    return flushed;
  }

  const Settings settings_;
  std::FILE* const output_;
  const bool ascii_;
  std::size_t line_number_ = 0;
  bool any_rejected_ = false;
  std::string pending_;
  std::array<std::wstring, kCoefficients> texts_;
};

}  // namespace

int run_stream(const Settings& settings, std::FILE* output) {
  Stream stream(settings, output);
  // Holds the unfinished last line after the complete ones: it grows only to
  // the longest line, and each byte is scanned for a line feed once.
  std::vector<char> buffer(kBlock);
  std::size_t filled = 0;
  std::size_t scanned = 0;
  for (;;) {
    if (buffer.size() - filled < kBlock / 2) {
      buffer.resize(2 * buffer.size());
    }
    const long count = platform::read_input(buffer.data() + filled, buffer.size() - filled);
    if (count <= 0) {
      break;  // the end, or an error, which ends the input as well
    }
    filled += static_cast<std::size_t>(count);
    std::size_t line_start = 0;
    for (const char* feed = nullptr;
         (feed = static_cast<const char*>(
              std::memchr(buffer.data() + scanned, '\n', filled - scanned))) != nullptr;) {
      const std::size_t end = static_cast<std::size_t>(feed - buffer.data());
      if (!stream.answer({buffer.data() + line_start, end - line_start})) {
        return kStreamWriteError;
      }
      line_start = scanned = end + 1;
    }
    std::memmove(buffer.data(), buffer.data() + line_start, filled - line_start);
    filled -= line_start;
    scanned = filled;
    // Every report is out before the next read may wait for more input.
    if (!stream.flush()) {
      return kStreamWriteError;
    }
  }
  if (filled > 0 && !stream.answer({buffer.data(), filled})) {
    return kStreamWriteError;
  }
  if (!stream.flush()) {
    return kStreamWriteError;
  }
  return stream.any_rejected() ? kStreamRejectedLine : 0;
}

}  // namespace cubic
