// Operations whose operands stay in the order written. Of two NaN operands
// x86 keeps the first, so the NaN a sum or product passes on depends on an
// order that an optimiser otherwise swaps freely for commutative operations.
#pragma once

#include "formula.hpp"

namespace cubic::formula {

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
// One SSE2 instruction each, left operand as destination: x + y -> addsd y, x.
#define CUBIC_PINNED_OPERATION(name, instruction)  \
  static double name(double x, double y) {         \
    asm(instruction " %1, %0" : "+x"(x) : "x"(y)); \
    return x;                                      \
  }
struct PinnedArithmetic {
  CUBIC_PINNED_OPERATION(add, "addsd")
  CUBIC_PINNED_OPERATION(sub, "subsd")
  CUBIC_PINNED_OPERATION(mul, "mulsd")
  CUBIC_PINNED_OPERATION(div, "divsd")
};
#undef CUBIC_PINNED_OPERATION
#else
// Elsewhere which NaN an operation keeps is the hardware's own rule (ARM
// gives its default NaN), so the plain operations are what there is.
struct PinnedArithmetic : PlainArithmetic {};
#endif

}  // namespace cubic::formula
