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

// SSE2's rules in portable code: a NaN operand gives the first NaN operand,
// quieted; an invalid operation on numbers (inf - inf, 0 * inf, 0 / 0,
// inf / inf) gives the default NaN, whose sign bit is set.
struct PortablePinnedArithmetic {
  using Math = PinnedMath;
  static double add(double x, double y) { return with_sse_nan(x, y, x + y); }
  static double sub(double x, double y) { return with_sse_nan(x, y, x - y); }
  static double mul(double x, double y) { return with_sse_nan(x, y, x * y); }
  static double div(double x, double y) { return with_sse_nan(x, y, x / y); }

 private:
  static double with_sse_nan(double x, double y, double result) {
    if (!std::isnan(result)) {
      return result;
    }
    if (std::isnan(x)) {
      return quieted(x);
    }
    return std::isnan(y) ? quieted(y) : default_nan();
  }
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
