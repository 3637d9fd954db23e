// The FLINT and Arb values the test references use, each freed when it goes
// out of scope: Fmpz z; fmpz_set_ui(z.v, 10);
#pragma once

#include <arb.h>
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

namespace cubic::test {

// One value of a FLINT type T (fmpz, fmpq, ...), v as its T_t array type.
template <typename T, void (*kInit)(T*), void (*kClear)(T*)>
struct FlintValue {
  T v[1];
  FlintValue() { kInit(v); }
  ~FlintValue() { kClear(v); }
  FlintValue(const FlintValue&) = delete;
  FlintValue& operator=(const FlintValue&) = delete;
};

using Fmpz = FlintValue<fmpz, fmpz_init, fmpz_clear>;
using Fmpq = FlintValue<fmpq, fmpq_init, fmpq_clear>;
using Poly = FlintValue<fmpz_poly_struct, fmpz_poly_init, fmpz_poly_clear>;
using Ball = FlintValue<arb_struct, arb_init, arb_clear>;

}  // namespace cubic::test
