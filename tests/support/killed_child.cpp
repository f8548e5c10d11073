/*
 * Forks a child for each call and kills it at a system-call stop, kills it after a delay, or caps
 * the size of its files. The child never returns into the test: it leaves through _exit, and the
 * parent reads the outcome from the wait status.
 */
#include "support/killed_child.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace cobalt::test {

namespace {

constexpr int kTraceRefused = 77;
constexpr int kWorkFailed = 78;

[[noreturn]] void runChild(const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    ::_exit(kWorkFailed);
  }
  ::_exit(0);
}

KillOutcome exitOutcome(int status) {
  if (!WIFEXITED(status)) return KillOutcome::Killed;
  if (WEXITSTATUS(status) == kTraceRefused) return KillOutcome::TraceRefused;
  return WEXITSTATUS(status) == 0 ? KillOutcome::Finished : KillOutcome::Failed;
}

}  // namespace

KillOutcome runKilledAtStop(const std::function<void()>& work, int stopsAllowed) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kTraceRefused);
    ::raise(SIGSTOP);
    runChild(work);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) return exitOutcome(status);
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  // With 0 the loop is skipped and the child dies at its own SIGSTOP, before the work began.
  for (int stop = 0; stop < stopsAllowed; ++stop) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) return exitOutcome(status);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return KillOutcome::Killed;
}

KillOutcome runKilledAfter(const std::function<void()>& work, std::chrono::microseconds after) {
  const pid_t child = ::fork();
  if (child == 0) runChild(work);
  // A child that ended earlier stays unreaped, so the signal changes nothing and waitpid still
  // gives its real exit status.
  std::this_thread::sleep_for(after);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return exitOutcome(status);
}

KillOutcome runWithFilesLimitedTo(unsigned long bytes, const std::function<void()>& work) {
  const pid_t child = ::fork();
  // By default SIGXFSZ would end the child at the first write past the limit; with it ignored, the
  // write returns EFBIG to the work.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    runChild(work);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return exitOutcome(status);
}

}  // namespace cobalt::test
