/*
 * Runs a program with its output on a pseudo-terminal and collects what it prints and how it ends.
 * Each run opens its terminals and pipes, spawns the child, then closes the parent's copies of the
 * child's ends, since the end of output shows only once nobody holds them. One entry point feeds
 * input while reading everything; the other cuts the output terminal off midway and afterwards
 * reads only the error terminal.
 */
#include "support/pty.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "process.hpp"

namespace cubic::test {
namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    throw std::runtime_error(what);
  }
}

// The pointers borrow from texts, which must outlive their use; the closing null is the end mark
// posix_spawn expects in both lists.
std::vector<char*> pointers(const std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (const std::string& text : texts) {
    result.push_back(const_cast<char*>(text.c_str()));
  }
  result.push_back(nullptr);
  return result;
}

struct Terminal {
  int controlling = -1;
  int subordinate = -1;
};

// A new terminal in raw mode: no CR before each LF, no echo, no line editing.
Terminal open_raw_terminal() {
  Terminal terminal;
  terminal.controlling = posix_openpt(O_RDWR | O_NOCTTY);
  check(terminal.controlling >= 0 && grantpt(terminal.controlling) == 0 &&
            unlockpt(terminal.controlling) == 0,
        "posix_openpt");
  // Without this the child would inherit the controlling side and hold the terminal open after the
  // parent closes it.
  check(fcntl(terminal.controlling, F_SETFD, FD_CLOEXEC) == 0, "fcntl");
  terminal.subordinate = open(ptsname(terminal.controlling), O_RDWR | O_NOCTTY | O_CLOEXEC);
  check(terminal.subordinate >= 0, "open pts");
  termios mode{};
  check(tcgetattr(terminal.subordinate, &mode) == 0, "tcgetattr");
  cfmakeraw(&mode);
  check(tcsetattr(terminal.subordinate, TCSANOW, &mode) == 0, "tcsetattr");
  return terminal;
}

// Reads one descriptor into sink; false at its end. The terminal's
// controlling side reports EIO once no process holds the other side open.
bool drain(int fd, std::string& sink) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    sink.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && errno == EINTR;
}

// Feeds input while reading the terminal and the error pipe to their ends,
// so that neither side can block the other.
void exchange(int in_fd, const std::string& input, int shown_fd, int err_fd, TerminalRun& run) {
  // poll skips entries whose fd is negative, so -1 marks a finished stream, or no input at all.
  // The first two entries match sinks by index.
  std::array<pollfd, 3> fds = {pollfd{shown_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0},
                               pollfd{in_fd, POLLOUT, 0}};
  std::array<std::string*, 2> sinks = {&run.shown, &run.err};
  std::size_t written = 0;
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    if (fds[2].fd >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(in_fd, input.data() + written, input.size() - written);
      written += n > 0 ? static_cast<std::size_t>(n) : 0;
      // Closing the pipe gives the child its end of input. A failed write also ends the feeding,
      // and the rest of input is dropped.
      if (n < 0 || written == input.size()) {
        close(in_fd);
        fds[2].fd = -1;
      }
    }
    for (std::size_t i = 0; i < sinks.size(); ++i) {
      // Any event leads to a read, since a hang-up may come without POLLIN and the read then shows
      // the end.
      if (fds[i].fd >= 0 && fds[i].revents != 0 && !drain(fds[i].fd, *sinks[i])) {
        close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
  }
  if (fds[2].fd >= 0) {
    close(fds[2].fd);
  }
}

}  // namespace

TerminalRun run_on_terminal(const std::string& program, const std::vector<std::string>& arguments,
                            const TerminalOptions& options) {
  const Terminal terminal = open_raw_terminal();
  int in_pipe[2] = {-1, -1};
  int err_pipe[2] = {-1, -1};
  // Close-on-exec leaves the child only the copies made by dup2. An inherited write end of its own
  // input pipe would keep it from seeing the end of input.
  check(pipe2(in_pipe, O_CLOEXEC) == 0 && pipe2(err_pipe, O_CLOEXEC) == 0, "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.input.empty()) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  }
  posix_spawn_file_actions_adddup2(&actions, terminal.subordinate, 1);
  posix_spawn_file_actions_adddup2(&actions,
                                   options.stderr_to_pipe ? err_pipe[1] : terminal.subordinate, 2);
  std::vector<std::string> argv = command_line(program);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  pid_t pid = 0;
  // The child's environment is options.environment alone, with nothing added from the parent's.
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers(argv).data(),
                                  pointers(options.environment).data());
  posix_spawn_file_actions_destroy(&actions);
  close(terminal.subordinate);
  close(in_pipe[0]);
  close(err_pipe[1]);
  check(spawned == 0, "posix_spawn");

  TerminalRun run;
  // With no input the child reads /dev/null, so the unused write end is closed and -1 passed on.
  const int in_fd = options.input.empty() ? (close(in_pipe[1]), -1) : in_pipe[1];
  exchange(in_fd, options.input, terminal.controlling, err_pipe[0], run);
  int status = 0;
  // Waiting comes after the reading, because a child blocked on a full terminal or pipe would
  // never exit.
  check(waitpid(pid, &status, 0) == pid, "waitpid");
  // -1 stands for a child ended by a signal.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TerminalRun run_until_output_hangs_up(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      const std::string& before, int lines,
                                      const std::string& after) {
  // Two terminals, so that errors can still be read once the output's one is gone.
  const Terminal out = open_raw_terminal();
  const Terminal err = open_raw_terminal();
  int in_pipe[2] = {-1, -1};
  check(pipe2(in_pipe, O_CLOEXEC) == 0, "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out.subordinate, 1);
  posix_spawn_file_actions_adddup2(&actions, err.subordinate, 2);
  std::vector<std::string> argv = command_line(program);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers(argv).data(),
                                  pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  close(out.subordinate);
  close(err.subordinate);
  close(in_pipe[0]);
  check(spawned == 0, "posix_spawn");

  check(write(in_pipe[1], before.data(), before.size()) == static_cast<ssize_t>(before.size()),
        "write");
  pollfd shown{out.controlling, POLLIN, 0};
  // Reads byte by byte to stop right after the last wanted newline. The loop also ends when
  // nothing comes for 1000 ms, so fewer lines may have been seen.
  for (char c = 0; lines > 0 && poll(&shown, 1, 1000) > 0 && read(out.controlling, &c, 1) == 1;) {
    lines -= c == '\n' ? 1 : 0;
  }
  // From here the child's writes to its output fail. after is sent only now, so that what it makes
  // the child print meets the closed terminal.
  close(out.controlling);
  check(write(in_pipe[1], after.data(), after.size()) == static_cast<ssize_t>(after.size()),
        "write");
  close(in_pipe[1]);
  TerminalRun run;
  while (drain(err.controlling, run.err)) {
  }
  close(err.controlling);
  int status = 0;
  check(waitpid(pid, &status, 0) == pid, "waitpid");
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace cubic::test
