// Integers of any size, for exact mode's arithmetic.
#pragma once

#include <cstddef>  // defines __GLIBCXX__ under libstdc++
#include <istream>
#include <ostream>

// The integer header includes <iostream>, whose static initialiser would run
// on every start of the program, exact mode or not: some 44,000 instructions.
// Nothing here uses the standard streams, so libstdc++'s header is skipped.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1  // NOLINT(bugprone-reserved-identifier): its own guard
#endif

// GCC's -O2 sees the small-integer storage of a moved-from temporary as
// "maybe uninitialized" inside the header; the warning is about Boost's code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace cubic::exact {

using Integer = boost::multiprecision::cpp_int;

// num / den, with den > 0; not necessarily in lowest terms.
struct Rational {
  Integer num;
  Integer den;
};

}  // namespace cubic::exact
