#include "exact/root_lines.hpp"

namespace cubic::exact {
namespace {

// The texts of the parts met so far: a complex pair shares both of its parts.
class PartTexts {
 public:
  PartTexts(int digits, Search search) : digits_(digits), search_(search) {}

  const std::string& text(const Quantity* part) {
    if (part == nullptr) {
      return zero_;
    }
    if (part != last_) {
      last_ = part;
      last_text_ = certified_text(*part, digits_, search_);
    }
    return last_text_;
  }

 private:
  const int digits_;
  const Search search_;
  const std::string zero_ = "0";
  const Quantity* last_ = nullptr;
  std::string last_text_;
};

}  // namespace

Outcome append_root_lines(double a, double b, double c, double d, int digits, std::string& out,
                          Search search) {
  const Roots found = exact_roots(a, b, c, d);
  if (found.outcome != Outcome::kRoots) {
    return found.outcome;
  }
  PartTexts real(digits, search);
  PartTexts imaginary(digits, search);
  char label[] = "x0=(";
  for (const Root& root : found.roots) {
    out += label;
    out += real.text(root.real.get());
    out += ',';
    if (root.conjugate) {
      out += '-';
    }
    out += imaginary.text(root.imag.get());
    out += ")\n";
    ++label[1];  // x0= -> x1= -> x2=
  }
  return Outcome::kRoots;
}

}  // namespace cubic::exact
