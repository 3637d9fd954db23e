// "cubic -": one equation per line of standard input, each answered with the
// report that the same four coefficients as arguments give.
#pragma once

#include <cstddef>

#include "equation.hpp"
#include "platform.hpp"

namespace cubic {

// The longest line the stream reads, in bytes, line end excluded: room for
// four coefficients of 200,000 digits and more. A longer line is rejected
// without being held whole.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

// Reads standard input to its end and appends the reports to output, in
// blocks of whole reports. A line ends at a line feed, a carriage return or
// both (CR LF), and a byte order mark at the very start is skipped. A line
// with fewer than four fields, longer than kMaxLineBytes or (strict) with a
// field that is not a number is reported as "cubic: line N: REASON" and
// skipped. Returns kAnswered, kLinesRejected if any line was rejected,
// kWriteFailed as soon as a write fails, or kReadFailed when a read fails,
// after "cubic: cannot read the input: REASON"; an unfinished line is then
// not answered.
Outcome run_stream(const Settings& settings, platform::Output& output);

}  // namespace cubic
