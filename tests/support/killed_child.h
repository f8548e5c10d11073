#pragma once
// Runs a piece of work in a child process that the test traces with ptrace, stopping it at each
// system call (entry and exit) and killing it with SIGKILL at a chosen stop, or after a chosen
// time, or whose writes fail part way. The crash tests use it to show that what the work leaves
// on the disk is whole.
#include <chrono>
#include <functional>

namespace cobalt::test {

enum class KillOutcome { Finished, Killed, Failed, TraceRefused };

// Kills the work at its `stopsAllowed`-th system-call stop (0: before its first call).
// Finished when it ran to its end first; Failed when it threw.
KillOutcome runKilledAtStop(const std::function<void()>& work, int stopsAllowed);

// Kills the work, run untraced at full speed, after `after` (Finished if it ended first).
KillOutcome runKilledAfter(const std::function<void()>& work, std::chrono::microseconds after);

// Runs the work in a child whose files may not grow past `bytes`: a write beyond fails with
// EFBIG, as on a full disk. Failed when the work threw.
KillOutcome runWithFilesLimitedTo(unsigned long bytes, const std::function<void()>& work);

}  // namespace cobalt::test
