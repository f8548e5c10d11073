#pragma once
// cobalt --report [--child NAME | --all-children | --disk DIR] [--out FILE]: the teacher's
// report of the results history, as FILE (a PDF) and a CSV beside it.
#include <iosfwd>

namespace cobalt {

struct CommandLine;

int runReportCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace cobalt
