#pragma once
// A run of programs: the start (the household, the chosen child's disk), the chain of programs
// on the host a factory makes, the printer, the results shared behind the run. The desktop's
// command line and the browser's page both start their runs here.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/paper/paper.h"

namespace cobalt {

class Host;
class PrinterSink;
struct CommandLine;

// Makes the host the run draws on, for the disk chosen; null, with the reason on err, when it
// cannot be made.
using HostFactory = std::function<std::unique_ptr<Host>(const CommandLine&, const std::filesystem::path& disk)>;
// Makes the printer a --printer setting names, for the disk in use (as makePrinter); null,
// with the reason in error, when the setting names none.
using PrinterFactory = std::function<std::unique_ptr<PrinterSink>(
    std::string_view setting, const std::filesystem::path& disk, Paper paper, std::string& error)>;
// Starts sending the results behind the run, for the --disk folder or the household's data
// folder (empty with --disk): the sending ends, its last pass made, when the handle is let go;
// null when nothing is set up to send to.
using SharingFactory =
    std::function<std::shared_ptr<void>(const CommandLine&, const std::filesystem::path& householdData)>;

// What a run writes besides the programs' own files (the desktop's trace and end pictures).
class RunOutputs {
 public:
  virtual ~RunOutputs() = default;
  // Once the host is made, before anything is drawn; false, with the reason on err, when an
  // output cannot be set up (the run does not start).
  virtual bool connect(Host& host, std::ostream& err) = 0;
  // Once the chain has ended: the run's exit code, a failure when an output was not written.
  virtual int finish(Host& host, int code, std::ostream& err) = 0;
};

// The exit code of a chain that reached a program this build leaves to another part of the
// package (the browser's child's part leaves the teacher's programs to the teacher's part).
constexpr int kProgramInAnotherPart = 3;

// A program the chain reached that this build leaves to another part of the package, with what
// that part needs to go on where this one stopped.
struct AnotherPart {
  std::string program;
  std::string child;  // whose disk was in use, as typed (UTF-8); empty when none was chosen
  std::string block;  // the chain's settings block (as --block reads it)
};

struct RunEnd {
  int code = 0;
  std::optional<AnotherPart> anotherPart;  // set when the code is kProgramInAnotherPart
};

// What a run is given besides its command line. The desktop gives all of them; the page's
// child's part prints nothing and the page sends the results itself.
struct RunServices {
  HostFactory makeHost;
  PrinterFactory makePrinter;  // absent: nothing is printed
  SharingFactory shareBehind;  // absent: no results are sent behind the run
  RunOutputs* outputs = nullptr;
};

// Runs the chain from the command line's program.
RunEnd runPrograms(const CommandLine& cl, const RunServices& services, std::ostream& err);

}  // namespace cobalt
