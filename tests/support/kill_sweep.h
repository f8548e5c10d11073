#pragma once
// A write killed at every point: the work runs in a traced child process that is stopped at
// each of its system calls in turn and killed there (kill -9), so a test can look at what each
// kill left on the disk.
#include <filesystem>
#include <functional>

namespace cobalt::test {

enum class KillOutcome { Finished, Killed, TraceRefused };

// Runs `work` on `folder` in a traced child and kills it at its `stopsAllowed`-th system-call
// stop (every call stops twice, on entry and on exit). Finished when the work ran to its end
// first; TraceRefused when the machine does not let a test trace its child.
KillOutcome runKilledAt(const std::filesystem::path& folder,
                        const std::function<void(const std::filesystem::path&)>& work, int stopsAllowed);

}  // namespace cobalt::test
