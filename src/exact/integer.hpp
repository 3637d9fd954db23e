// Integers of any size, for exact mode's arithmetic.
#pragma once

// The program's own sources include this from src/exact alone, whose files
// are built with streamless/ on the include path (see CMakeLists.txt): the
// header's <iostream> is then one without the standard stream objects.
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

inline Integer integer_power_of_ten(unsigned k) {
  return boost::multiprecision::pow(Integer(10), k);
}

}  // namespace cubic::exact
