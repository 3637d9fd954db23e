// The numpy face of the library: contiguous float64 coefficients in, complex128
// roots out, through the same C functions that programs linking the library call.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "cubic/cubic.h"

namespace py = pybind11;

namespace {

using Coefficients = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Roots = py::array_t<std::complex<double>, py::array::c_style>;

// Equations solved between two looks at Python's signals: about 10 ms of
// exact roots, and under a millisecond of the formula's.
constexpr std::size_t kExactChunk = 1024;
constexpr std::size_t kFormulaChunk = 65536;

std::size_t equations_of(const Coefficients& p) {
  if (p.ndim() != 2 || p.shape(1) != 4) {
    throw py::value_error("expected coefficients of shape (n, 4)");
  }
  return static_cast<std::size_t>(p.shape(0));
}

// The exact roots of one equation, NaN for the roots beyond its degree and
// for coefficients that are not finite. Counts the equations whose every
// number is a root.
void exact_roots_of(const double* p, double* roots, std::size_t& every_number) {
  int degree = 0;
  const cubic_status status = cubic_exact_roots(p, roots, &degree);
  if (status == CUBIC_EVERY_NUMBER_IS_A_ROOT) {
    ++every_number;
  } else if (status != CUBIC_OK) {
    std::fill(roots, roots + 6, std::numeric_limits<double>::quiet_NaN());
  }
}

// Solves chunk by chunk without the GIL, and takes it back between chunks to
// let a KeyboardInterrupt through.
py::tuple solve(const Coefficients& p, bool exact) {
  const std::size_t n = equations_of(p);
  Roots out({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(3)});
  const double* in = p.data();
  double* roots = reinterpret_cast<double*>(out.mutable_data());
  std::size_t every_number = 0;
  const std::size_t chunk = exact ? kExactChunk : kFormulaChunk;
  for (std::size_t first = 0; first < n; first += chunk) {
    const std::size_t count = std::min(chunk, n - first);
    {
      py::gil_scoped_release released;
      if (exact) {
        for (std::size_t i = first; i < first + count; ++i) {
          exact_roots_of(in + 4 * i, roots + 6 * i, every_number);
        }
      } else {
        cubic_roots_n(count, in + 4 * first, roots + 6 * first);
      }
    }
    if (PyErr_CheckSignals() != 0) {
      throw py::error_already_set();
    }
  }
  return py::make_tuple(out, every_number);
}

// Returns (status, text): the report of four texts as the program prints it.
py::tuple report(const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d, int digits, bool exact) {
  const char* const texts[4] = {a.c_str(), b.c_str(), c.c_str(), d.c_str()};
  const cubic_options options = {digits, exact ? 1 : 0};
  std::size_t length = 0;
  cubic_status status = CUBIC_OK;
  std::string text;
  {
    py::gil_scoped_release released;
    status = cubic_report(texts, &options, nullptr, 0, &length);
    if (status != CUBIC_BAD_ARGUMENT && status != CUBIC_NO_MEMORY) {  // a report or a message
      text.resize(length + 1);
      status = cubic_report(texts, &options, text.data(), text.size(), &length);
      text.resize(length);
    }
  }
  return py::make_tuple(static_cast<int>(status), text);
}

}  // namespace

PYBIND11_MODULE(_cubic, m) {
  m.doc() = "The solver's C library, for the cubic package.";
  m.def("solve", &solve, py::arg("p"), py::arg("exact"),
        "(n, 4) float64 -> ((n, 3) complex128, count of all-zero equations)");
  m.def("report", &report, py::arg("a"), py::arg("b"), py::arg("c"), py::arg("d"),
        py::arg("digits"), py::arg("exact"), "(status, text) of the program's report");
  m.def("status_text", [](int status) { return std::string(cubic_status_text(status)); });
  m.attr("version") = cubic_version();
  m.attr("OK") = static_cast<int>(CUBIC_OK);
  m.attr("EVERY_NUMBER_IS_A_ROOT") = static_cast<int>(CUBIC_EVERY_NUMBER_IS_A_ROOT);
  m.attr("NOT_A_NUMBER_A") = static_cast<int>(CUBIC_NOT_A_NUMBER_A);
  m.attr("NOT_A_NUMBER_D") = static_cast<int>(CUBIC_NOT_A_NUMBER_D);
  m.attr("BAD_ARGUMENT") = static_cast<int>(CUBIC_BAD_ARGUMENT);
  m.attr("NO_MEMORY") = static_cast<int>(CUBIC_NO_MEMORY);
}
