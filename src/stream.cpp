#include "stream.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "accuracy.hpp"

namespace cubic {
namespace {

// Input is read, and output written, in blocks of this size.
constexpr std::size_t kBlock = std::size_t{64} * 1024;
// UTF-8's byte order mark, which some editors put at the start of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// Answers lines one by one, in order, numbering them from 1.
class Stream {
 public:
  Stream(const Settings& settings, platform::Output& output)
      : settings_(settings),
        output_(output),
        ascii_(platform::ascii_compatible()),
        note_far_roots_(!settings.exact && platform::outputs_are_terminals()) {
    output_.pending().reserve(2 * kBlock);
  }

  // Returns false once a write has failed.
  bool answer(std::string_view line) {
    ++line_number_;
    std::array<std::string_view, kCoefficients> fields;
    const std::size_t count = split_fields(line, fields);
    if (count == 0) {
      return true;  // a blank line
    }
    if (count < kCoefficients) {
      return reject(too_few_coefficients_message(count));
    }
    CoefficientTexts texts;
    for (std::size_t i = 0; i < kCoefficients; ++i) {
      if (ascii_ && is_plain_ascii(fields[i])) {
        texts[i] = CoefficientText::ascii(fields[i]);
      } else {
        platform::decode_into(fields[i], wide_[i], ascii_);
        texts[i] = CoefficientText(wide_[i]);
      }
    }
    const EquationResult result = append_equation_report(texts, settings_, output_.pending());
    if (result.outcome != Outcome::kAnswered) {
      return reject(outcome_message(texts, result));
    }
    output_.end_report();
    if (note_far_roots_ && !note_far_roots(texts, result)) {
      return false;
    }
    return output_.pending().size() < kBlock || output_.flush();
  }

  // A line over kMaxLineBytes, found before its end: it counts as a line.
  bool reject_long_line() {
    ++line_number_;
    return reject("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
  }

  bool any_rejected() const { return any_rejected_; }

  // The count of the far-root notes held back, after the last report.
  void close_notes() {
    if (const auto note = far_roots_.closing_note()) {
      output_.diagnostic(*note);
    }
  }

 private:
  // The reports so far go out first, so that a terminal shows both in order.
  bool reject(const std::string& reason) {
    any_rejected_ = true;
    output_.diagnostic("line " + std::to_string(line_number_) + ": " + reason);
    return !output_.failed();
  }

  // On a terminal: the line's report goes out first, then its note; where the
  // report could not be written, no note follows it. Only a note that is
  // shown needs its command, which costs exact solves.
  bool note_far_roots(const CoefficientTexts& texts, const EquationResult& result) {
    const auto [a, b, c, d] = result.coefficients;
    const FarRoots roots = far_roots(a, b, c, d, result.roots, settings_.digits);
    if (!roots.any()) {
      return !output_.failed();
    }
    const std::string note =
        far_roots_.shows_next()
            ? far_roots_text(roots, exact_command(texts, result.coefficients, settings_.digits,
                                                  settings_.separator))
            : std::string();
    const auto shown = far_roots_.line_note(line_number_, note);
    if (shown && output_.flush()) {
      output_.diagnostic(*shown);
    }
    return !output_.failed();
  }

  const Settings settings_;
  platform::Output& output_;
  const bool ascii_;
  const bool note_far_roots_;  // default mode, standard output and error on a terminal
  FarRootsTally far_roots_;
  std::size_t line_number_ = 0;
  bool any_rejected_ = false;
  std::array<std::wstring, kCoefficients> wide_;  // fields that are not plain ASCII
};

// The next line end at or after a position, for positions that only grow:
// each byte is searched once for a line feed and once for a carriage return.
class LineEnds {
 public:
  explicit LineEnds(const char* end) : end_(end), feed_(nullptr), carriage_(nullptr) {}

  const char* next(const char* from) {
    feed_ = find(from, feed_, '\n');
    carriage_ = find(from, carriage_, '\r');
    return std::min(feed_, carriage_);
  }

 private:
  const char* find(const char* from, const char* known, char c) const {
    if (known != nullptr && known >= from) {
      return known;
    }
    const void* found = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
    return found != nullptr ? static_cast<const char*>(found) : end_;
  }

  const char* const end_;
  const char* feed_;
  const char* carriage_;
};

// Cuts the input into lines. Holds the unfinished last line, at most
// kMaxLineBytes of it; a longer one is rejected as soon as it is, and its
// bytes are dropped up to its end.
class LineSplitter {
 public:
  LineSplitter() : bytes_(new char[kCapacity]) {}

  char* space() { return bytes_.get() + filled_; }
  // One block at a time, whatever the input has, so that a short-lined
  // stream touches no more of the buffer than that.
  std::size_t room() const { return std::min(kBlock, kCapacity - filled_); }

  // Answers the lines that count new bytes at space() complete; false once
  // a write has failed.
  bool take(std::size_t count, Stream& stream);

  // At the end of the input: the last line, where it has no line end.
  bool finish(Stream& stream) {
    return skipping_ || filled_ == 0 || stream.answer({bytes_.get(), filled_});
  }

 private:
  // An unfinished line within the limit, and a block of input after it.
  static constexpr std::size_t kCapacity = kMaxLineBytes + kBlock;

  bool end_line(std::string_view line, Stream& stream) {
    if (skipping_) {
      skipping_ = false;  // rejected when it passed the limit
      return true;
    }
    return line.size() > kMaxLineBytes ? stream.reject_long_line() : stream.answer(line);
  }

  // The start of the input once its first bytes show whether a byte order
  // mark is there, 0 or kByteOrderMark.size(); at_start_ stays true, and 0
  // is returned, while they do not.
  std::size_t skip_byte_order_mark(std::size_t filled);

  std::unique_ptr<char[]> bytes_;  // not cleared: written before it is read
  std::size_t filled_ = 0;         // bytes of the unfinished line
  bool skipping_ = false;          // the unfinished line is too long
  bool after_carriage_ = false;    // a line ended at a CR: an LF next is part of its end
  bool at_start_ = true;           // whether a byte order mark may still come
};

std::size_t LineSplitter::skip_byte_order_mark(std::size_t filled) {
  const std::string_view seen(bytes_.get(), filled);
  if (seen.size() < kByteOrderMark.size() && kByteOrderMark.substr(0, seen.size()) == seen) {
    return 0;  // could still be one
  }
  at_start_ = false;
  return seen.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

bool LineSplitter::take(std::size_t count, Stream& stream) {
  assert(count <= room());
  char* const bytes = bytes_.get();
  const std::size_t filled = filled_ + count;
  std::size_t start = at_start_ ? skip_byte_order_mark(filled) : 0;  // of the current line
  if (at_start_) {
    filled_ = filled;  // too few bytes yet to tell
    return true;
  }
  if (after_carriage_ && filled > start) {
    after_carriage_ = false;  // CR LF: the LF ends no second line
    start += bytes[start] == '\n' ? 1 : 0;
  }
  LineEnds ends(bytes + filled);
  for (const char* end = nullptr;
       (end = ends.next(bytes + std::max(start, filled_))) != bytes + filled;) {
    const auto at = static_cast<std::size_t>(end - bytes);
    if (!end_line({bytes + start, at - start}, stream)) {
      return false;
    }
    start = at + 1;
    if (*end == '\r') {
      after_carriage_ = start == filled;
      start += start < filled && bytes[start] == '\n' ? 1 : 0;
    }
  }
  std::size_t rest = filled - start;
  if (!skipping_ && rest > kMaxLineBytes) {
    skipping_ = true;
    if (!stream.reject_long_line()) {
      return false;
    }
  }
  rest = skipping_ ? 0 : rest;
  std::memmove(bytes, bytes + start, rest);
  filled_ = rest;
  return true;
}

}  // namespace

Outcome run_stream(const Settings& settings, platform::Output& output) {
  Stream stream(settings, output);
  LineSplitter lines;
  for (;;) {
    const platform::InputRead read = platform::read_input(lines.space(), lines.room());
    if (read.failed) {
      if (!output.flush()) {
        return Outcome::kWriteFailed;
      }
      output.diagnostic("cannot read the input: " + read.reason);
      return Outcome::kReadFailed;
    }
    if (read.count == 0) {
      break;
    }
    // Every report is out before the next read may wait for more input.
    if (!lines.take(read.count, stream) || !output.flush()) {
      return Outcome::kWriteFailed;
    }
  }
  if (!lines.finish(stream) || !output.flush()) {
    return Outcome::kWriteFailed;
  }
  stream.close_notes();
  return stream.any_rejected() ? Outcome::kLinesRejected : Outcome::kAnswered;
}

}  // namespace cubic
