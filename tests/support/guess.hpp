// A long double, as the tests write their guesses, in exact mode's guess type.
#pragma once

#include <cmath>
#include <type_traits>

#include "exact/guesses.hpp"

namespace cubic::test {

// Its range kept: 1e4000L stays far beyond the doubles in a double-double.
inline exact::Guess as_guess(long double x) {
  if constexpr (std::is_same_v<exact::Guess, long double>) {
    return x;
  } else {
    int e = 0;
    const long double fraction = std::frexp(x, &e);
    return ldexp(static_cast<exact::Guess>(static_cast<double>(fraction)), e);
  }
}

}  // namespace cubic::test
