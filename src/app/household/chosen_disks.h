#pragma once
// The disks a command works on: --disk DIR, --child NAME, --all-children, or (none given) the
// only child's disk.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace cobalt {

struct ChosenDisk {
  std::string child;  // the child's name, empty for --disk
  std::filesystem::path folder;
};

// Sets error when there are none to be had; what in the children's folder is not the
// package's is named on `notices` (once).
std::vector<ChosenDisk> disksOfCommandLine(const CommandLine& cl, std::string& error, std::ostream* notices = nullptr);

}  // namespace cobalt
