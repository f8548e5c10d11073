#pragma once
// The grown-up's commands that mend a household without starting a program:
// cobalt --reset-passcode (a forgotten teacher passcode) and
// cobalt --restore-disk [--disk DIR | --child NAME] (the shipped files back on a damaged disk),
// cobalt --bring-back-child NAME (a removed child back in the class).
#include <iosfwd>

namespace cobalt {

struct CommandLine;

int runResetPasscodeCommand(std::ostream& out, std::ostream& err);
int runRestoreDiskCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
// cobalt --bring-back-child NAME: a child's disk taken out of the class back in the list.
int runBringBackChildCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace cobalt
