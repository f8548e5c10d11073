#pragma once
// The package's entry: parses the command line, sets up the host, runs the chain of programs.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/run_programs.h"

namespace cobalt {

// Runs the package with the given arguments (argv without the program name). Returns the
// exit code. out/err stand for stdout/stderr, in for stdin (the driver's commands). windowHost
// makes the windowed host; absent when the package is built without a window.
int runCobalt(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
              const HostFactory& windowHost = {});

}  // namespace cobalt
