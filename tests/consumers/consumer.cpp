// The same program as consumer.c, in C++17 over <cubic/cubic.hpp>.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <cubic/cubic.hpp>

namespace {

// Extraction with >> skips runs of white space, so no field is empty and a blank line gives an
// empty vector.
std::vector<std::string> fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string field; in >> field;) {
    out.push_back(field);
  }
  return out;
}

int roots(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::vector<std::string> t = fields(line);
    // A line with fewer than four fields makes at() throw std::out_of_range instead of reading
    // past the vector; fields after the fourth are ignored.
    const cubic::roots_t r =
        cubic::roots(std::strtod(t.at(0).c_str(), nullptr), std::strtod(t.at(1).c_str(), nullptr),
                     std::strtod(t.at(2).c_str(), nullptr), std::strtod(t.at(3).c_str(), nullptr));
    // %a writes each double in hexadecimal without rounding, so equal output means equal values.
    std::printf("%a %a %a %a %a %a\n", r[0].real(), r[0].imag(), r[1].real(), r[1].imag(),
                r[2].real(), r[2].imag());
  }
  return 0;
}

int reports(const std::vector<std::string>& lines, int digits, bool exact) {
  for (const std::string& line : lines) {
    const std::vector<std::string> t = fields(line);
    try {
      // The texts are passed as typed, with no strtod first, so the library does its own reading
      // of them.
      std::cout << cubic::report(t.at(0), t.at(1), t.at(2), t.at(3), digits, exact);
    } catch (const cubic::error& e) {
      // The program writes nothing on standard output for these either.
      if (e.status() < CUBIC_NOT_A_NUMBER_A) {
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(std::cin, line);) {
    lines.push_back(line);
  }
  // Without an argument, argv[1] is null, and a std::string must not be built from that.
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 2 && mode == "roots") {
    return roots(lines);
  }
  if (argc == 4 && mode == "report") {
    return reports(lines, std::atoi(argv[2]), std::atoi(argv[3]) != 0);
  }
  std::cerr << "usage: consumer roots | consumer report DIGITS EXACT\n";
  return 2;
}
