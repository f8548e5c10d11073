#pragma once
// The package's entry: parses the command line, sets up the host, runs the chain of programs.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace cobalt {

class Host;
struct CommandLine;

// Makes the windowed host; absent when the package is built without a window.
using WindowHostFactory =
    std::function<std::unique_ptr<Host>(const CommandLine&, const std::filesystem::path& disk)>;

// Runs the package with the given arguments (argv without the program name). Returns the
// exit code. out/err stand for stdout/stderr, in for stdin (the driver's commands).
int runCobalt(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err, const WindowHostFactory& windowHost = {});

}  // namespace cobalt
