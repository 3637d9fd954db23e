// Runs the built cubic executable with exact argument bytes and environment.
#pragma once

#include <string>
#include <vector>

namespace cubic::test {

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or -1 when the process did not exit normally
};

struct RunOptions {
  std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
  const char* stdout_path = nullptr;  // a file instead of the captured pipe
};

RunResult run_cubic(const std::vector<std::string>& arguments, const RunOptions& options = {});

}  // namespace cubic::test
