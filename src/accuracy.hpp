// Whether the formula's printed roots are the roots: the check behind the
// note that a person at a terminal gets after the report.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "equation.hpp"
#include "roots.hpp"

namespace cubic {

// A printed root is far from its true root when the error is more than this
// share of the true root's magnitude (or of the largest root's, for a root 0).
constexpr double kFarRelativeError = 1e-4;

// Which printed roots x0, x1, x2 are far from the true ones, and which stand
// for a true root beyond the double range.
struct FarRoots {
  std::array<bool, 3> far{};
  std::array<bool, 3> beyond_range{};
  bool any() const;
};

// Compares the printed roots of the doubles a, b, c, d with their certified
// roots, each printed root matched to a true one by the best of the six
// pairings. With a = 0 or a coefficient not finite nothing is far.
FarRoots far_roots(double a, double b, double c, double d, const RootTriple& printed, int digits);

// The command that prints the true roots of the equation the note judged:
// "cubic --exact 1e-20 1 -3 2", with --digits N where N is not the default.
// Where exact mode would read the texts as typed as another equation (a
// text beyond its caps, or a decimal that is not the double read and gives
// other roots), the doubles' every digit stands in their place.
struct ExactCommand {
  std::string command;
  std::array<bool, kCoefficients> retyped{};  // written as the doubles read
};
ExactCommand exact_command(const CoefficientTexts& texts,
                           const std::array<double, kCoefficients>& coefficients, int digits,
                           wchar_t separator = L'.');

// The note for far roots, without the "cubic: " prefix: "x0 and x2 are far
// from the true roots (the formula loses them to cancellation); cubic
// --exact 1e-20 1 -3 2 prints the true roots", and ", with d as the double
// it was read as" where the command retypes d.
std::string far_roots_text(const FarRoots& roots, const ExactCommand& command);

// far_roots and far_roots_text together, for the doubles an equation was read
// as from texts with the separator: nothing where every printed root is close
// to a true one.
std::optional<std::string> far_roots_note(const std::array<double, kCoefficients>& coefficients,
                                          const RootTriple& printed, const CoefficientTexts& texts,
                                          int digits, wchar_t separator = L'.');

// One word for a POSIX shell: 1e-20 -> 1e-20, "1 5" -> '1 5', it's -> 'it'\''s'.
std::string shell_word(const std::string& text);

// Stream mode's notes: the first kShown lines with far roots get their own,
// the others one count at the end.
class FarRootsTally {
 public:
  static constexpr std::size_t kShown = 3;

  // Whether the next note is one of the first kShown, which line_note shows.
  bool shows_next() const { return notes_ < kShown; }
  // "line 7: " + note for the first kShown notes; nothing after them.
  std::optional<std::string> line_note(std::size_t line, const std::string& note);
  // "2 more lines had roots far from the true ones", where notes were held back.
  std::optional<std::string> closing_note() const;

 private:
  std::size_t notes_ = 0;
};

}  // namespace cubic
