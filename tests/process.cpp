/*
 * Starts the program under test with posix_spawn, its standard streams redirected to pipes, files
 * or a terminal, and hands back its output and how it ended. The one-shot run feeds the input,
 * drains both output pipes to their ends and only then waits for the process. The class keeps the
 * pipes open between calls instead, so a test can alternate writes and reads before it ends the
 * program. In both, a descriptor or process id of -1 stands for one that is no longer in use.
 * Failed setup calls throw.
 */
#include "process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace cubic::test {
namespace {

// The result borrows the characters of texts, so texts must outlive it. The closing null pointer
// is how posix_spawn finds the end of an argument or environment list.
std::vector<char*> pointers(const std::vector<std::string>& texts) {
  std::vector<char*> result;
  result.reserve(texts.size() + 1);
  for (const std::string& text : texts) {
    result.push_back(const_cast<char*>(text.c_str()));
  }
  result.push_back(nullptr);
  return result;
}

void check(bool ok, const char* what) {
  if (!ok) {
    throw std::runtime_error(what);
  }
}

// The pause after each part of paced input.
constexpr std::chrono::milliseconds kPause(300);

// Writes the parts one by one with a pause after each, for input that
// arrives over time; the reports they cause are short enough for the pipes.
void write_paced(int in_fd, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    std::size_t written = 0;
    while (written < part.size()) {
      const ssize_t n = ::write(in_fd, part.data() + written, part.size() - written);
      // A full nonblocking pipe or an interrupted call is tried again; any other error gives up
      // the rest of this part.
      if (n < 0 && errno != EAGAIN && errno != EINTR) {
        break;
      }
      written += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    std::this_thread::sleep_for(kPause);
  }
}

// Writes input to in_fd while it reads both pipes to their ends, so that no
// pipe can fill up and block either side.
void exchange(int in_fd, const std::string& input, int out_fd, int err_fd, RunResult& result) {
  // poll skips entries with a negative descriptor, so setting fd to -1 retires a stream. An in_fd
  // of -1 therefore means that no input is left to send.
  std::array<pollfd, 3> fds = {pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0},
                               pollfd{in_fd, POLLOUT, 0}};
  std::array<std::string*, 2> sinks = {&result.out, &result.err};
  std::size_t written = 0;
  // With nothing to write, closing at once lets the program see the end of its input.
  if (in_fd >= 0 && input.empty()) {
    close(in_fd);
    fds[2].fd = -1;
  }
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    if (fds[2].fd >= 0 && fds[2].revents != 0) {
      const ssize_t n = ::write(in_fd, input.data() + written, input.size() - written);
      written += n > 0 ? static_cast<std::size_t>(n) : 0;
      if (n < 0 || written == input.size()) {
        close(in_fd);
        fds[2].fd = -1;
      }
    }
    for (std::size_t i = 0; i < sinks.size(); ++i) {
      // Any event counts, not just POLLIN: a hang-up without data must still reach read, whose 0
      // then retires the pipe.
      if (fds[i].fd < 0 || fds[i].revents == 0) {
        continue;
      }
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
  }
  // The program may close its outputs before it has taken all the input; its input must still end
  // before the caller waits for it.
  if (fds[2].fd >= 0) {
    close(fds[2].fd);
  }
}

// A terminal's subordinate side, opened after its controlling side is closed:
// every write to it fails.
int closed_terminal() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  check(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0, "posix_openpt");
  // ptsname needs the controlling side, so that is closed only after this open. O_NOCTTY keeps the
  // terminal from becoming the test's own controlling terminal.
  const int terminal = open(ptsname(master), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  check(terminal >= 0, "open pts");
  close(master);
  return terminal;
}

// Takes over actions and destroys them before the check, so they are released when the start fails
// too. The child gets exactly the given environment, and argv[0] is used as a path, without a PATH
// search.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            posix_spawn_file_actions_t& actions) {
  std::vector<std::string> argv = command_line(CUBIC_EXE);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers(argv).data(),
                                  pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  check(spawned == 0, "posix_spawn");
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  check(waitpid(pid, &status, 0) == pid, "waitpid");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::vector<std::string> command_line(const std::string& program) {
  std::vector<std::string> words;
#ifdef CUBIC_TEST_EMULATOR
  // Only the built executable gets the emulator's words in front; another program yields an empty
  // stream and stands alone.
  std::istringstream emulator(program == CUBIC_EXE ? CUBIC_TEST_EMULATOR : "");
  for (std::string word; emulator >> word;) {
    words.push_back(word);
  }
#endif
  words.push_back(program);
  return words;
}

std::string shell_command_line(const std::string& program) {
  std::string out;
  for (const std::string& word : command_line(program)) {
    out += (out.empty() ? "'" : " '") + word + "'";
  }
  return out;
}

RunResult run_cubic(const std::vector<std::string>& arguments, const RunOptions& options) {
  int in_pipe[2];
  int out_pipe[2];
  int err_pipe[2];
  // O_CLOEXEC keeps the child from inheriting the pipe ends themselves; a copy of the input's
  // writing end would stop its standard input from ever ending. The copies made by dup2 stay open
  // across exec.
  check(pipe2(in_pipe, O_CLOEXEC) == 0 && pipe2(out_pipe, O_CLOEXEC) == 0 &&
            pipe2(err_pipe, O_CLOEXEC) == 0,
        "pipe");
  const int terminal = options.stdout_closed_terminal ? closed_terminal() : -1;

  const bool piped = !options.input.empty() || !options.paced_input.empty();
  if (options.nonblocking_input) {
    // A flag of the pipe itself, which the program's descriptor shares.
    check(fcntl(in_pipe[0], F_SETFL, fcntl(in_pipe[0], F_GETFL) | O_NONBLOCK) == 0, "fcntl");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The first match wins: closed, then a path, then /dev/null when there is no input, then the
  // pipe.
  if (options.stdin_closed) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else if (options.stdin_path != nullptr) {
    posix_spawn_file_actions_addopen(&actions, 0, options.stdin_path, O_RDONLY, 0);
  } else if (!piped) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  }
  if (options.stdout_path != nullptr) {
    posix_spawn_file_actions_addopen(&actions, 1, options.stdout_path, O_WRONLY, 0);
  } else if (terminal >= 0) {
    posix_spawn_file_actions_adddup2(&actions, terminal, 1);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  const pid_t pid = spawn(arguments, options.environment, actions);
  // The child's ends must be closed here: while this process held a writing end, the reads in
  // exchange would never see the end of the output.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (terminal >= 0) {
    close(terminal);
  }

  RunResult result;
  if (!options.paced_input.empty()) {
    if (!options.input.empty()) {
      write_paced(in_pipe[1], {options.input});
    }
    write_paced(in_pipe[1], options.paced_input);
    close(in_pipe[1]);
    // Tells exchange that the input is done, so options.input is not sent a second time.
    in_pipe[1] = -1;
  }
  exchange(in_pipe[1], options.input, out_pipe[0], err_pipe[0], result);
  result.status = wait_for(pid);
  return result;
}

CoProcess::CoProcess(const std::vector<std::string>& arguments, const char* stdout_path) {
  int in_pipe[2];
  int out_pipe[2];
  check(pipe2(in_pipe, O_CLOEXEC) == 0 && pipe2(out_pipe, O_CLOEXEC) == 0, "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  // The file must exist, as O_CREAT is not given. The pipe then has no writer, and reading it
  // gives the end at once.
  if (stdout_path != nullptr) {
    posix_spawn_file_actions_addopen(&actions, 1, stdout_path, O_WRONLY | O_TRUNC, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  }
  pid_ = spawn(arguments, {"LC_ALL=C.UTF-8"}, actions);
  close(in_pipe[0]);
  close(out_pipe[1]);
  in_ = in_pipe[1];
  out_ = out_pipe[0];
}

// A process not yet waited for is ended through finish; otherwise only an output pipe left open by
// end_with_unread_output remains to be closed.
CoProcess::~CoProcess() {
  if (pid_ >= 0) {
    finish();
  } else if (out_ >= 0) {
    close(out_);
  }
}

void CoProcess::write(const std::string& text) {
  check(::write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size()), "write");
}

// Reads single bytes so that nothing after the last wanted line feed is taken from the pipe. The
// one-second limit restarts with each byte, and text without its line feed is returned as it
// stands.
std::string CoProcess::read_lines(int lines) {
  std::string text;
  pollfd fd{out_, POLLIN, 0};
  while (lines > 0 && poll(&fd, 1, 1000) > 0) {
    char c = 0;
    if (read(out_, &c, 1) != 1) {
      break;
    }
    text.push_back(c);
    lines -= c == '\n' ? 1 : 0;
  }
  return text;
}

int CoProcess::end_with(int signal) {
  check(kill(pid_, signal) == 0, "kill");
  // Input is closed after the signal, so that its end does not give the program an earlier reason
  // to exit.
  close(in_);
  close(out_);
  out_ = -1;
  int status = 0;
  check(waitpid(pid_, &status, 0) == pid_, "waitpid");
  pid_ = -1;
  return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

int CoProcess::end_with_unread_output(int signal, std::chrono::milliseconds limit) {
  check(kill(pid_, signal) == 0, "kill");
  close(in_);
  in_ = -1;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t ended = 0;
  // waitpid has no time limit of its own, so it is polled every millisecond. The output pipe stays
  // open for rest_of_output.
  while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (ended == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
  // ended is tested first, because after a timeout status describes the SIGKILL sent here.
  return ended == 0 ? -2 : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

std::string CoProcess::rest_of_output() {
  std::string text;
  char buffer[65536];
  ssize_t count = 0;
  while ((count = read(out_, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

int CoProcess::finish() {
  if (in_ >= 0) {
    close(in_);
  }
  // Closing the output before the wait keeps a program from blocking on a full pipe; output not
  // yet read is lost.
  close(out_);
  out_ = -1;
  const int status = wait_for(pid_);
  pid_ = -1;
  return status;
}

}  // namespace cubic::test
