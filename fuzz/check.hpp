// Property checks for the fuzz targets: a failed one prints and aborts, so
// both libFuzzer and the corpus replay report it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace cubic::fuzz {

inline void check(bool ok, const char* property, const std::string& detail = "") {
  if (!ok) {
    std::fprintf(stderr, "property failed: %s\n%s\n", property, detail.c_str());
    std::abort();
  }
}

}  // namespace cubic::fuzz
