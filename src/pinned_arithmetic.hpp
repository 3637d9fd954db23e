// Operations whose operands stay in the order written, with the NaNs of
// x86-64's SSE2 on every target. Of two NaN operands SSE2 keeps the first, so
// the NaN a sum or product passes on depends on an order that an optimiser
// otherwise swaps freely for commutative operations.
#pragma once

#include <cmath>

#include "binary64.hpp"
#include "compiler.hpp"
#include "formula.hpp"
#include "pinned_math.hpp"

namespace cubic::formula {

// SSE2's rules in portable code (pinned_math.cpp), out of line: the path is
// rare, and inlined its NaN tests would grow every operation it runs.
struct PortablePinnedArithmetic {
  using Math = PinnedMath;
  static double add(double x, double y);
  static double sub(double x, double y);
  static double mul(double x, double y);
  static double div(double x, double y);
};

#if CUBIC_HAVE_SSE2_ASM
// One SSE2 instruction each, left operand as destination: x + y -> addsd y, x.
#define CUBIC_PINNED_OPERATION(name, instruction)  \
  static double name(double x, double y) {         \
    asm(instruction " %1, %0" : "+x"(x) : "x"(y)); \
    return x;                                      \
  }
struct PinnedArithmetic {
  using Math = PinnedMath;
  CUBIC_PINNED_OPERATION(add, "addsd")
  CUBIC_PINNED_OPERATION(sub, "subsd")
  CUBIC_PINNED_OPERATION(mul, "mulsd")
  CUBIC_PINNED_OPERATION(div, "divsd")
};
#undef CUBIC_PINNED_OPERATION
#else
struct PinnedArithmetic : PortablePinnedArithmetic {};
#endif

}  // namespace cubic::formula
