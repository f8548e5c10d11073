#pragma once
// Runs a desktop command (the print queue, the printer list, the PDF viewer) by fork and exec
// with an argument vector: no shell ever sees a file name or a queue name. The command's
// standard input is /dev/null and its output never reaches our stdout, where the driver
// protocol lives.
#include <string>
#include <vector>

namespace cobalt {

struct CommandOptions {
  bool captureOutput = false;  // else its stdout goes to /dev/null
  bool quietErrors = false;    // its stderr to /dev/null too
  bool plainLocale = false;    // LC_ALL=C, so that its output can be read
  // > 0: a command still running after this many seconds is left to run on its own (a viewer
  // that stays open) and counts as started well.
  double detachAfterSeconds = 0;
};

struct CommandResult {
  bool ran = false;    // false when it could not be started (not installed)
  int exitCode = -1;   // 0 also for a command left running
  std::string output;  // stdout when captured, at most 64 KiB
};

CommandResult runCommand(const std::vector<std::string>& args, const CommandOptions& options = {});

}  // namespace cobalt
