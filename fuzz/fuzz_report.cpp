// Four arbitrary doubles through the solver and the report: four lines of the
// report's shape, and finite roots for well-scaled equations.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>

#include "check.hpp"
#include "report.hpp"
#include "solver.hpp"
#include "support/number_oracle.hpp"

namespace {

// Within the solver's safe window no step leaves the range: with every
// coefficient within 2^+-50 the roots are below 3 * 2^101 and finite.
bool well_scaled(double x) {
  return x == 0 || (std::fabs(x) >= std::ldexp(1.0, -cubic::kSafeExponent) &&
                    std::fabs(x) <= std::ldexp(1.0, cubic::kSafeExponent));
}

bool finite(std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double c[4] = {0, 0, 0, 0};
  std::memcpy(c, data, size < sizeof c ? size : sizeof c);

  cubic::RootTriple roots{};
  cubic::solve_roots(c[0], c[1], c[2], c[3], roots);
  const std::string report = cubic::report_text(c[0], c[1], c[2], c[3], roots);

  static const std::string number = cubic::test::number_pattern();
  static const std::regex shape(number + "x\\^3\\+" + number + "x\\^2\\+" + number + "x\\+" +
                                number + "=0\n" + "x0=\\(" + number + "," + number + "\\)\n" +
                                "x1=\\(" + number + "," + number + "\\)\n" + "x2=\\(" + number +
                                "," + number + "\\)\n");
  cubic::fuzz::check(std::regex_match(report, shape), "report shape", report);

  // Finite coefficients with a != 0: rescaled where needed, never a NaN.
  if (c[0] != 0 && std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]) &&
      std::isfinite(c[3])) {
    for (const std::complex<double> x : {roots.x0, roots.x1, roots.x2}) {
      cubic::fuzz::check(!std::isnan(x.real()) && !std::isnan(x.imag()), "no NaN root", report);
    }
  }
  if (c[0] != 0 && well_scaled(c[0]) && well_scaled(c[1]) && well_scaled(c[2]) &&
      well_scaled(c[3])) {
    cubic::fuzz::check(finite(roots.x0) && finite(roots.x1) && finite(roots.x2),
                       "finite roots for a well-scaled cubic", report);
  }
  return 0;
}
