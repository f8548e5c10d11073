/*
 * Runs a program from an argument list, waits for its exit code and can collect its output.
 * runCommand prepares the argument and environment arrays and forks; the child goes into execute,
 * or into executeDetached, which forks again and watches the command for a while. The parent reads
 * the pipe to its end before it waits, and exit code 127 carries the news of a failed start back
 * up to it.
 */
#include "host/paper/child_command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace cobalt {

namespace {

constexpr size_t kMaxOutput = 64 * 1024;
constexpr int kNotStarted = 127;
constexpr long kPollNanoseconds = 20'000'000;

// Waits again when a signal interrupts the call. A command ended by a signal gives -1, which
// runCommand still counts as having run.
int waitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In the child after fork: only calls that are safe there (the window has threads).
[[noreturn]] void execute(char** argv, char** envp, int outputFd, bool quietErrors) {
  const int quiet = ::open("/dev/null", O_RDWR);
  if (quiet >= 0) {
    ::dup2(quiet, STDIN_FILENO);
    ::dup2(outputFd >= 0 ? outputFd : quiet, STDOUT_FILENO);
    if (quietErrors) ::dup2(quiet, STDERR_FILENO);
  }
  ::execvpe(argv[0], argv, envp);
  ::_exit(kNotStarted);
}

// The grandchild runs the command; the child reports how it went within the time given and
// then leaves it to run on its own, so no zombie is left behind.
[[noreturn]] void executeDetached(char** argv, char** envp, bool quietErrors, double seconds) {
  const pid_t command = ::fork();
  if (command < 0) ::_exit(kNotStarted);
  if (command == 0) {
    ::setsid();
    // No pipe is handed on: a detached command's stdout goes to /dev/null even when capture was
    // asked for.
    execute(argv, envp, -1, quietErrors);
  }
  // One look every 20 ms, so 2 seconds give 100 looks. A command that ends within them passes on
  // its exit code; after them the 0 below stands for one still running.
  const long polls = static_cast<long>(seconds * 1e9 / kPollNanoseconds);
  for (long i = 0; i < polls; ++i) {
    int status = 0;
    const pid_t done = ::waitpid(command, &status, WNOHANG);
    if (done == command) ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    const timespec pause{0, kPollNanoseconds};
    ::nanosleep(&pause, nullptr);
  }
  ::_exit(0);
}

}  // namespace

CommandResult runCommand(const std::vector<std::string>& args, const CommandOptions& options) {
  CommandResult result;
  if (args.empty()) return result;
  std::vector<std::string> argStore = args;
  // These pointers reach into argStore, and envp's into envStore; each store is complete before
  // its pointers are taken, as growing it could move the strings.
  std::vector<char*> argv;
  for (auto& arg : argStore) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The environment is made before fork: the child may not allocate.
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) {
    // LANG matches LANGUAGE as well, and an inherited LC_ALL goes too, so the one added below
    // stands alone.
    if (options.plainLocale && (std::strncmp(*e, "LC_", 3) == 0 || std::strncmp(*e, "LANG", 4) == 0)) continue;
    envStore.emplace_back(*e);
  }
  if (options.plainLocale) envStore.emplace_back("LC_ALL=C");
  std::vector<char*> envp;
  for (auto& entry : envStore) envp.push_back(entry.data());
  envp.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  // Close-on-exec shuts both pipe ends in the command; only the copy that execute makes as its
  // stdout lives on.
  if (options.captureOutput && ::pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    if (pipeFds[0] >= 0) {
      ::close(pipeFds[0]);
      ::close(pipeFds[1]);
    }
    return result;
  }
  if (child == 0) {
    if (options.detachAfterSeconds > 0) executeDetached(argv.data(), envp.data(), options.quietErrors, options.detachAfterSeconds);
    execute(argv.data(), envp.data(), pipeFds[1], options.quietErrors);
  }
  // The parent's own write end must be closed first: while it is open, read would never report the
  // end.
  if (pipeFds[1] >= 0) {
    ::close(pipeFds[1]);
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      // Output past the limit is still read, then dropped: a full pipe would block the command,
      // and the parent waiting for it.
      if (result.output.size() < kMaxOutput)
        result.output.append(buffer, std::min(static_cast<size_t>(n), kMaxOutput - result.output.size()));
    }
    ::close(pipeFds[0]);
  }
  result.exitCode = waitFor(child);
  result.ran = result.exitCode != kNotStarted;
  return result;
}

}  // namespace cobalt
