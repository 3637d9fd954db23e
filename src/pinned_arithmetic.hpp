// Operations whose operands stay in the order written. Of two NaN operands
// x86 keeps the first, so the NaN a sum or product passes on depends on an
// order that an optimiser otherwise swaps freely for commutative operations.
#pragma once

namespace cubic::formula {

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
// One SSE2 instruction each, left operand as destination: x + y -> addsd y, x.
struct PinnedArithmetic {
  double add(double x, double y) const {
    asm("addsd %1, %0" : "+x"(x) : "x"(y));
    return x;
  }
  double sub(double x, double y) const {
    asm("subsd %1, %0" : "+x"(x) : "x"(y));
    return x;
  }
  double mul(double x, double y) const {
    asm("mulsd %1, %0" : "+x"(x) : "x"(y));
    return x;
  }
  double div(double x, double y) const {
    asm("divsd %1, %0" : "+x"(x) : "x"(y));
    return x;
  }
};
#else
// Elsewhere which NaN an operation keeps is the hardware's own rule (ARM
// gives its default NaN), so the plain operations are what there is.
struct PinnedArithmetic {
  double add(double x, double y) const { return x + y; }
  double sub(double x, double y) const { return x - y; }
  double mul(double x, double y) const { return x * y; }
  double div(double x, double y) const { return x / y; }
};
#endif

}  // namespace cubic::formula
