/*
 * Forks a child that asks to be traced and stops itself, then lets it run from one system-call
 * stop to the next and kills it when the allowed stops are used up. The child reports through its
 * exit code, which the parent turns into an outcome.
 */
#include "support/kill_sweep.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cobalt::test {

namespace {
constexpr int kTraceRefused = 77;
constexpr int kWorkFailed = 78;
}  // namespace

KillOutcome runKilledAt(const std::filesystem::path& folder,
                        const std::function<void(const std::filesystem::path&)>& work, int stopsAllowed) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kTraceRefused);
    ::raise(SIGSTOP);
    try {
      work(folder);
    } catch (...) {
      ::_exit(kWorkFailed);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) return WEXITSTATUS(status) == kTraceRefused ? KillOutcome::TraceRefused : KillOutcome::Finished;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  for (int stop = 0; stop < stopsAllowed; ++stop) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    ::waitpid(child, &status, 0);
    // Work that threw exits with 78; that still returns Finished, but the expectation fails the
    // calling test.
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << "the work itself failed";
      return KillOutcome::Finished;
    }
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return KillOutcome::Killed;
}

}  // namespace cobalt::test
