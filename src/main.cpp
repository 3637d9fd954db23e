// cubic a b c d: prints the equation read and the three roots of
// a*x^3 + b*x^2 + c*x + d = 0.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "driver.hpp"
#include "solver.hpp"

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// A failed write (a full disk, a closed pipe) must not end in status 0.
int write_all(std::FILE* stream, const std::string& text, int status) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  if (std::fflush(stream) != 0 || !written) {
    std::fputs("cubic: cannot write the output\n", stderr);
    return kWriteError;
  }
  return status;
}

bool is_option(const char* argument, const char* short_name, const char* long_name) {
  return std::strcmp(argument, long_name) == 0 ||
         (short_name != nullptr && std::strcmp(argument, short_name) == 0);
}

double read_argument(const char* argument, wchar_t separator) {
  return cubic::read_number(cubic::decode_argument(argument), separator).value;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (argc == 2 && is_option(argv[1], "-h", "--help")) {
    return write_all(stdout, cubic::usage_text(), 0);
  }
  if (argc == 2 && is_option(argv[1], nullptr, "--version")) {
    return write_all(stdout, cubic::version_text(), 0);
  }
  if (argc < 5) {
    std::fputs(cubic::usage_text().c_str(), stderr);
    return kUsageError;
  }

  const wchar_t separator = cubic::locale_decimal_separator();
  const double a = read_argument(argv[1], separator);
  const double b = read_argument(argv[2], separator);
  const double c = read_argument(argv[3], separator);
  const double d = read_argument(argv[4], separator);
  cubic::RootTriple roots{};
  cubic::solve_roots(a, b, c, d, roots);
  return write_all(stdout, cubic::report_text(a, b, c, d, roots), 0);
}
