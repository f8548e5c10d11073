#pragma once
// The grown-up's commands that mend a household without starting a program:
// cobalt --reset-passcode (a forgotten teacher passcode) and
// cobalt --restore-disk [--disk DIR | --child NAME] (the shipped files back on a damaged disk).
#include <iosfwd>

namespace cobalt {

struct CommandLine;

int runResetPasscodeCommand(std::ostream& out, std::ostream& err);
int runRestoreDiskCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace cobalt
