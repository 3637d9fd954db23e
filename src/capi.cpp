// The C functions of include/cubic/cubic.h over the program's own rooms:
// the grammar, the formula, the report and exact mode. Each call keeps its
// state on its stack, and no exception leaves it.
#include <array>
#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "equation.hpp"
#include "exact/exact.hpp"
#include "exact/nearest.hpp"
#include "reader.hpp"
#include "solver.hpp"

// The header's functions are the library's only exported symbols.
#pragma GCC visibility push(default)
#include "cubic/cubic.h"
#pragma GCC visibility pop

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kParts = 6;

// The status sentences, in the order of the enum.
constexpr const char* kStatusTexts[] = {
    "ok",
    "every number is a root",
    "bad argument",
    "not a number (coefficient a)",
    "not a number (coefficient b)",
    "not a number (coefficient c)",
    "not a number (coefficient d)",
    "a coefficient is not finite",
    "exact roots take at most 1000 significant digits",
    "exact roots take exponents from -400 to 400",
    "out of memory",
};
static_assert(sizeof kStatusTexts / sizeof kStatusTexts[0] == CUBIC_NO_MEMORY + 1);
static_assert(cubic::exact::kMaxDigits == 1000 && cubic::exact::kMaxExponent == 400,
              "the caps' sentences name them");

cubic_status not_a_number(std::size_t coefficient) {
  return static_cast<cubic_status>(CUBIC_NOT_A_NUMBER_A + static_cast<int>(coefficient));
}

// The C status of an equation's outcome; coefficient names the text that
// is not a number.
cubic_status status_of(cubic::Outcome outcome, std::size_t coefficient = 0) {
  switch (outcome) {
    case cubic::Outcome::kAnswered:
      return CUBIC_OK;
    case cubic::Outcome::kEveryNumberIsARoot:
      return CUBIC_EVERY_NUMBER_IS_A_ROOT;
    case cubic::Outcome::kNotANumber:
      return not_a_number(coefficient);
    case cubic::Outcome::kTooManyDigits:
      return CUBIC_TOO_MANY_DIGITS;
    case cubic::Outcome::kExponentTooLarge:
      return CUBIC_EXPONENT_TOO_LARGE;
    case cubic::Outcome::kNotFinite:
      return CUBIC_NOT_FINITE;
    case cubic::Outcome::kUsageError:  // a run's outcomes, never one equation's
    case cubic::Outcome::kLinesRejected:
    case cubic::Outcome::kWriteFailed:
    case cubic::Outcome::kReadFailed:
      break;
  }
  return CUBIC_BAD_ARGUMENT;
}

// Runs body, turning what it might throw into a status: once the arguments
// are checked, running out of memory is the only failure left.
template <typename Body>
cubic_status guarded(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return CUBIC_NO_MEMORY;
  }
}

void write_roots(const cubic::RootTriple& roots, double* out) {
  const std::complex<double> parts[] = {roots.x0, roots.x1, roots.x2};
  for (const std::complex<double>& root : parts) {
    *out++ = root.real();
    *out++ = root.imag();
  }
}

void solve_into(const double* p, double* roots) {
  cubic::RootTriple triple;
  cubic::solve_roots(p[0], p[1], p[2], p[3], triple);
  write_roots(triple, roots);
}

// The first `count` roots, NaN after them.
void write_first_roots(const std::array<std::complex<double>, 3>& found, int count, double* roots) {
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::complex<double> root =
        static_cast<int>(i) < count ? found[i] : std::complex<double>(kNaN, kNaN);
    *roots++ = root.real();
    *roots++ = root.imag();
  }
}

// No roots and degree 0, where a call fails after its arguments were checked.
cubic_status write_failure(cubic_status status, double* roots, int* degree) {
  write_first_roots({}, 0, roots);
  *degree = 0;
  return status;
}

cubic_status write_nearest(const cubic::exact::NearestRoots& nearest, double* roots, int* degree) {
  const cubic_status status = status_of(nearest.outcome);
  if (status == CUBIC_OK || status == CUBIC_EVERY_NUMBER_IS_A_ROOT) {
    write_first_roots(nearest.roots, status == CUBIC_OK ? nearest.degree : 0, roots);
    *degree = status == CUBIC_OK ? nearest.degree : -1;
    return status;
  }
  return write_failure(status, roots, degree);
}

bool texts_present(const char* const texts[4]) {
  if (texts == nullptr) {
    return false;
  }
  for (std::size_t i = 0; i < cubic::kCoefficients; ++i) {
    if (texts[i] == nullptr) {
      return false;
    }
  }
  return true;
}

// The texts as the program's strict reading takes them in the C locale: a
// byte beyond ASCII is no character of a number there, so its text is none.
cubic_status read_texts(const char* const texts[4], cubic::CoefficientTexts& out) {
  for (std::size_t i = 0; i < cubic::kCoefficients; ++i) {
    const std::string_view bytes = texts[i];
    if (!cubic::is_plain_ascii(bytes)) {
      return not_a_number(i);
    }
    out[i] = cubic::CoefficientText::ascii(bytes);
    if (!out[i].is_whole_number(out[i].read('.'))) {
      return not_a_number(i);
    }
  }
  return CUBIC_OK;
}

// The program's message for a text that read_texts refused: a character
// beyond ASCII shows as U+FFFD, as it does in the C locale.
std::string refusal_message(const char* const texts[4], cubic_status status) {
  const auto index = static_cast<std::size_t>(status - CUBIC_NOT_A_NUMBER_A);
  std::wstring wide;
  for (const char byte : std::string_view(texts[index])) {
    const auto unit = static_cast<unsigned char>(byte);
    if (unit < 0x80) {
      wide += static_cast<wchar_t>(unit);
    } else if ((unit & 0xC0) != 0x80) {  // a sequence's first byte
      wide += L'\uFFFD';
    }
  }
  cubic::CoefficientTexts shown;
  shown[index] = cubic::CoefficientText(wide);
  cubic::EquationResult refused;
  refused.outcome = cubic::Outcome::kNotANumber;
  refused.coefficient = index;
  return cubic::outcome_message(shown, refused);
}

// The grammar's spans of a whole ASCII number: "-12.5e3" -> negative, "12",
// "5", "3".
cubic::exact::DecimalText decimal_text(std::string_view text) {
  const cubic::NumberSpans spans = cubic::scan_number(text, '.');
  const auto span = [text](std::size_t begin, std::size_t end) {
    return text.substr(begin, end - begin);
  };
  return {spans.negative, span(spans.integer_begin, spans.integer_end),
          span(spans.fraction_begin, spans.fraction_end),
          span(spans.exponent_begin, spans.exponent_end)};
}

// snprintf's contract: the length always, as much as fits and a NUL.
void copy_out(std::string_view text, char* buffer, std::size_t size, std::size_t* length) {
  if (length != nullptr) {
    *length = text.size();
  }
  if (size == 0) {
    return;
  }
  const std::size_t count = text.size() < size ? text.size() : size - 1;
  text.copy(buffer, count);
  buffer[count] = '\0';
}

}  // namespace

extern "C" {

cubic_status cubic_roots(const double p[4], double roots[6]) {
  if (p == nullptr || roots == nullptr) {
    return CUBIC_BAD_ARGUMENT;
  }
  solve_into(p, roots);
  return CUBIC_OK;
}

cubic_status cubic_roots_n(size_t n, const double* p, double* roots) {
  if (n == 0) {
    return CUBIC_OK;
  }
  if (p == nullptr || roots == nullptr || n > SIZE_MAX / (kParts * sizeof(double))) {
    return CUBIC_BAD_ARGUMENT;
  }
  for (std::size_t i = 0; i < n; ++i) {
    solve_into(p + 4 * i, roots + kParts * i);
  }
  return CUBIC_OK;
}

cubic_status cubic_exact_roots(const double p[4], double roots[6], int* degree) {
  if (p == nullptr || roots == nullptr || degree == nullptr) {
    return CUBIC_BAD_ARGUMENT;
  }
  const cubic_status status = guarded([&] {
    return write_nearest(cubic::exact::nearest_roots(p[0], p[1], p[2], p[3]), roots, degree);
  });
  return status == CUBIC_NO_MEMORY ? write_failure(status, roots, degree) : status;
}

cubic_status cubic_exact_roots_text(const char* const texts[4], double roots[6], int* degree) {
  if (!texts_present(texts) || roots == nullptr || degree == nullptr) {
    return CUBIC_BAD_ARGUMENT;
  }
  const cubic_status status = guarded([&] {
    cubic::CoefficientTexts read;
    cubic::exact::DecimalText decimal[cubic::kCoefficients];
    const cubic_status read_status = read_texts(texts, read);
    if (read_status != CUBIC_OK) {
      return write_failure(read_status, roots, degree);
    }
    for (std::size_t i = 0; i < cubic::kCoefficients; ++i) {
      decimal[i] = decimal_text(texts[i]);
    }
    return write_nearest(cubic::exact::nearest_roots(decimal), roots, degree);
  });
  return status == CUBIC_NO_MEMORY ? write_failure(status, roots, degree) : status;
}

cubic_status cubic_report(const char* const texts[4], const struct cubic_options* options,
                          char* buffer, size_t size, size_t* length) {
  cubic::Settings settings;
  settings.strict = true;
  if (options != nullptr) {
    settings.digits = options->digits;
    settings.exact = options->exact != 0;
  }
  if (!texts_present(texts) || (buffer == nullptr && size > 0) || settings.digits < 1 ||
      settings.digits > cubic::kMaxSignificantDigits) {
    return CUBIC_BAD_ARGUMENT;
  }
  copy_out({}, buffer, size, length);
  return guarded([&] {
    cubic::CoefficientTexts read;
    const cubic_status status = read_texts(texts, read);
    if (status != CUBIC_OK) {
      copy_out(refusal_message(texts, status), buffer, size, length);
      return status;
    }
    std::string report;
    const cubic::EquationResult result = cubic::append_equation_report(read, settings, report);
    const cubic_status answered = status_of(result.outcome, result.coefficient);
    // A refused text leaves no report: its message, as the program words it.
    const bool refused = answered != CUBIC_OK && answered != CUBIC_EVERY_NUMBER_IS_A_ROOT;
    copy_out(refused ? cubic::outcome_message(read, result) : report, buffer, size, length);
    return answered;
  });
}

const char* cubic_status_text(int status) {
  if (status < CUBIC_OK || status > CUBIC_NO_MEMORY) {
    return "unknown status";
  }
  return kStatusTexts[status];
}

const char* cubic_version(void) { return CUBIC_VERSION_STRING; }

}  // extern "C"
