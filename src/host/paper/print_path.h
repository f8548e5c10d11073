#pragma once
// How a finished printout (a PDF file) reaches paper, and the notice that says what really
// happened. Worksheets and every other printout go this one way.
//
// - desktop (the window's default): the system print queue through `lp` when a printer is
//   configured; otherwise the PDF opens in the desktop's viewer (`xdg-open`), to be printed
//   from there;
// - queue: always `lp`, to the default queue or a named one;
// - save: the file stays where it is and nothing else happens (scripts, tests).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {

struct PrintRoute {
  enum class Kind { Desktop, Queue, Save };
  Kind kind = Kind::Desktop;
  std::string queue;  // Queue: "" is the default queue
};

struct PrintOutcome {
  enum class Result { Sent, Saved, Opened, Refused };
  Result result = Result::Saved;
  std::string notice;       // whole, with the file's full path: the terminal and the trace
  std::string shortNotice;  // at most 40 characters: the window's band
  std::filesystem::path file;  // the printout, by its whole path
};

// A queue name safe to hand to the print command: letters, digits, "_", "-", ".", not
// starting with "-" or ".".
bool isPlainQueueName(std::string_view name);

// The printer the desktop would print on: LPDEST or PRINTER when set, else the default
// destination `lpstat -d` names, else the only queue `lpstat -a` says accepts jobs. "" is not
// returned; nullopt when no printer is configured (or there is no print system).
std::optional<std::string> configuredPrinter();

PrintOutcome deliverPrintout(const std::filesystem::path& pdf, const PrintRoute& route);

}  // namespace cobalt
