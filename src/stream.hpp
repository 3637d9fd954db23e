// "cubic -": one equation per line of standard input, each answered with the
// report that the same four coefficients as arguments give.
#pragma once

#include <cstdio>

#include "equation.hpp"

namespace cubic {

constexpr int kStreamRejectedLine = 1;
constexpr int kStreamWriteError = -1;

// Reads standard input to its end and writes the reports to output; a line
// with fewer than four fields (or, strict, a field that is not a number) is
// reported on stderr and skipped. Returns 0, kStreamRejectedLine if any line
// was rejected, or kStreamWriteError as soon as a write fails.
int run_stream(const Settings& settings, std::FILE* output);

}  // namespace cubic
