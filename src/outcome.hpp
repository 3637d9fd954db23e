// What happened to an equation, and to a whole run: one list for every mode,
// exact mode's included, so that a switch over it names each case.
#pragma once

namespace cubic {

enum class Outcome {
  kAnswered,            // the whole report was appended
  kNotANumber,          // --strict: a text is not a number as a whole; nothing appended
  kEveryNumberIsARoot,  // --exact, all four zero: the equation line alone was appended
  kTooManyDigits,       // --exact, a text beyond its significant digits: nothing appended
  kExponentTooLarge,    // --exact, a text beyond its decimal exponents: nothing appended
  kNotFinite,           // exact roots of doubles, one of them infinite or NaN: nothing appended
  kUsageError,          // the arguments are not a command
  kLinesRejected,       // a stream answered, but not every line
  kWriteFailed,         // the output could not be written
  kReadFailed,          // standard input could not be read
};

// The page's codes for the outcomes it tells apart (0 to 3 name a rejected
// coefficient). web/page.js keeps the same list, which a test compares with
// this one.
namespace page {
constexpr int kAllRead = -1;
constexpr int kEveryNumberIsARoot = -2;
constexpr int kNoReport = -3;  // no roots, and the library says why
}  // namespace page

}  // namespace cubic
