// Runs a program with standard output and standard error on a pseudo-terminal,
// as a person at a terminal would, and reads back what the terminal shows.
#pragma once

#include <string>
#include <vector>

namespace cubic::test {

struct TerminalOptions {
  std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
  std::string input;            // standard input, through a pipe; /dev/null when empty
  bool stderr_to_pipe = false;  // standard error a pipe instead of the terminal
};

struct TerminalRun {
  std::string shown;  // the terminal's bytes: standard output, and standard error unless piped
  std::string err;    // standard error, where it is a pipe
  int status = -1;    // the exit status, or -1 when the process did not exit normally
};

// The terminal is in raw mode, so that a line feed arrives as it was
// written and not as CR LF.
TerminalRun run_on_terminal(const std::string& program, const std::vector<std::string>& arguments,
                            const TerminalOptions& options = {});

// Standard output on one terminal and standard error on another: writes
// `before` to standard input, reads `lines` lines of output (a second at
// most), hangs the output's terminal up, so that every later write to it
// fails, then writes `after` and closes standard input. Returns standard
// error's bytes (as err) and the status.
TerminalRun run_until_output_hangs_up(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      const std::string& before, int lines,
                                      const std::string& after);

}  // namespace cubic::test
