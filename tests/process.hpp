// Runs the built cubic executable with exact argument bytes and environment.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace cubic::test {

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or -1 when the process did not exit normally
};

struct RunOptions {
  RunOptions() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): {{"LC_ALL=C"}} reads best
  RunOptions(std::vector<std::string> variables) : environment(std::move(variables)) {}

  std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
  const char* stdout_path = nullptr;    // a file instead of the captured pipe
  bool stdout_closed_terminal = false;  // a terminal whose other end is closed
  std::string input;                    // standard input; /dev/null when empty
  // Standard input in parts with a pause after each, on a pipe; after input.
  std::vector<std::string> paced_input;
  bool nonblocking_input = false;    // the input pipe has O_NONBLOCK set
  const char* stdin_path = nullptr;  // a path opened as standard input instead
  bool stdin_closed = false;         // no standard input at all
};

// The words that start program: itself, or for the built cubic behind the
// emulator that runs a cross build's programs (CUBIC_TEST_EMULATOR, its words
// split at spaces).
std::vector<std::string> command_line(const std::string& program);
// The same as one shell word each, in single quotes.
std::string shell_command_line(const std::string& program);

RunResult run_cubic(const std::vector<std::string>& arguments, const RunOptions& options = {});

// cubic with pipes on standard input and output, for a dialogue line by line.
class CoProcess {
 public:
  // Standard output is a pipe, or the file at stdout_path.
  explicit CoProcess(const std::vector<std::string>& arguments, const char* stdout_path = nullptr);
  ~CoProcess();
  CoProcess(const CoProcess&) = delete;
  CoProcess& operator=(const CoProcess&) = delete;

  void write(const std::string& text);
  // Reads until `lines` line feeds have arrived, or gives up after a second.
  std::string read_lines(int lines);
  // Closes standard input and returns the exit status.
  int finish();
  // Sends signal, closes standard input and returns the signal that ended
  // the program, or -1 if it exited.
  int end_with(int signal);
  // Sends signal with standard output left unread, then waits for the end
  // at most `limit`: the signal that ended the program, -1 if it exited,
  // or -2 if it was still running (it is then killed).
  int end_with_unread_output(int signal, std::chrono::milliseconds limit);
  // Standard output's reading end, for a reader of the test's own.
  int output() const { return out_; }
  // What standard output holds after the program has ended.
  std::string rest_of_output();

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
};

}  // namespace cubic::test
