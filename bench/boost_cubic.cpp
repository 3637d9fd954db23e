// Boost.Math's cubic_roots, alone in this file: its headers come from a
// newer Boost unpacked into the build tree than the one the rest builds with.
#include <array>

#include <boost/math/tools/cubic_roots.hpp>

std::array<double, 3> boost_cubic_roots(double a, double b, double c, double d) {
  return boost::math::tools::cubic_roots(a, b, c, d);
}
