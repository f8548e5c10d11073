/*
 * Takes a finished PDF to a print queue, to the desktop's viewer or nowhere at all, and words the
 * notice that tells which of these happened. The path is first made absolute, then the route's
 * kind picks the way; the queue route and a desktop with a printer both end in the same `lp` call,
 * whose result picks the notice. The file is neither moved nor deleted here, so a refusal still
 * leaves a printout to name. No state is kept: the printer is looked up afresh for each desktop
 * printout.
 */
#include "host/paper/print_path.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "host/paper/child_command.h"

namespace cobalt {

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxQueueName = 127;
// xdg-open either hands the file to a running viewer and ends at once, or runs the viewer
// itself until it is closed: a command still running after this is taken as opened.
constexpr double kViewerStartSeconds = 2.0;

// Names from the environment and from `lpstat` pass through here before they can become the
// argument after `-d`.
std::optional<std::string> plainOrNothing(std::string_view name) {
  if (!isPlainQueueName(name)) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> defaultDestination() {
  // The plain locale matters: the name is found by the English sentence below, which a translated
  // answer would not contain.
  const CommandResult listed = runCommand({"lpstat", "-d"}, {.captureOutput = true, .quietErrors = true, .plainLocale = true});
  if (!listed.ran || listed.exitCode != 0) return std::nullopt;
  constexpr std::string_view kLead = "system default destination: ";
  const size_t at = listed.output.find(kLead);
  if (at == std::string::npos) return std::nullopt;
  std::string name = listed.output.substr(at + kLead.size());
  // "office\n" becomes "office"; without a line end the search gives npos and the whole rest is
  // kept.
  name = name.substr(0, name.find_first_of("\r\n"));
  return plainOrNothing(name);
}

std::optional<std::string> onlyAcceptingQueue() {
  const CommandResult listed = runCommand({"lpstat", "-a"}, {.captureOutput = true, .quietErrors = true, .plainLocale = true});
  if (!listed.ran || listed.exitCode != 0) return std::nullopt;
  std::vector<std::string> accepting;
  std::istringstream lines(listed.output);
  for (std::string line; std::getline(lines, line);) {
    const size_t space = line.find(' ');
    // Compares the 11 characters from the first space on: "office accepting requests" passes,
    // "office not accepting requests" does not.
    if (space == std::string::npos || line.compare(space, 11, " accepting ") != 0) continue;
    if (auto name = plainOrNothing(std::string_view(line).substr(0, space))) accepting.push_back(*name);
  }
  // With several and no default the viewer's print dialog lets the teacher choose.
  if (accepting.size() != 1) return std::nullopt;
  return accepting.front();
}

enum class QueueAnswer { Taken, Refused, NoCommand };

QueueAnswer sendToQueue(const std::string& queue, const fs::path& pdf) {
  std::vector<std::string> args = {"lp", "-s"};
  // An empty name leaves `-d` out, so `lp` picks its own default queue.
  if (!queue.empty()) args.insert(args.end(), {"-d", queue});
  args.insert(args.end(), {"--", pdf.string()});
  const CommandResult sent = runCommand(args);
  if (!sent.ran) return QueueAnswer::NoCommand;
  return sent.exitCode == 0 ? QueueAnswer::Taken : QueueAnswer::Refused;
}

bool openInViewer(const fs::path& pdf) {
  const CommandResult opened =
      runCommand({"xdg-open", pdf.string()}, {.quietErrors = true, .detachAfterSeconds = kViewerStartSeconds});
  return opened.ran && opened.exitCode == 0;
}

// Leaves the file path empty; deliverPrintout fills it in for every route.
PrintOutcome outcome(PrintOutcome::Result result, std::string notice, std::string shortNotice) {
  return PrintOutcome{result, std::move(notice), std::move(shortNotice), {}};
}

PrintOutcome queued(const std::string& queue, const fs::path& pdf) {
  const std::string name = pdf.filename().string();
  switch (sendToQueue(queue, pdf)) {
    case QueueAnswer::Taken:
      return outcome(PrintOutcome::Result::Sent, "SENT TO PRINTER", "SENT TO PRINTER");
    case QueueAnswer::NoCommand:
      // No print system on this machine: say so, and where the printout is.
      return outcome(PrintOutcome::Result::Saved, "NO PRINTER: NO lp COMMAND TO PRINT WITH, SAVED TO " + pdf.string(),
                     "NO PRINTER: SAVED " + name);
    case QueueAnswer::Refused:
      break;
  }
  // The longest of the short notices: its 23 characters before the name leave 17 within the band's
  // 40, and PRINT001.PDF takes 12.
  return outcome(PrintOutcome::Result::Refused, "PRINTER REFUSED: SAVED TO " + pdf.string(),
                 "PRINTER REFUSED: SAVED " + name);
}

}  // namespace

bool isPlainQueueName(std::string_view name) {
  // The empty test must come first, as name[0] is read after it. A leading "-" could be taken for
  // an option.
  if (name.empty() || name.size() > kMaxQueueName || name[0] == '-' || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.';
  });
}

std::optional<std::string> configuredPrinter() {
  // The print command itself takes these before the system's default.
  for (const char* variable : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. A filled one ends the search even when its name is not
    // plain: the result is then nullopt, and the desktop route goes to the viewer instead of
    // another printer.
    if (value && *value) return plainOrNothing(value);
  }
  if (auto name = defaultDestination()) return name;
  return onlyAcceptingQueue();
}

namespace {

PrintOutcome deliverAbsolute(const fs::path& pdf, const PrintRoute& route) {
  const std::string name = pdf.filename().string();
  switch (route.kind) {
    case PrintRoute::Kind::Save:
      return outcome(PrintOutcome::Result::Saved, "SAVED TO " + pdf.string(), "SAVED TO " + name);
    case PrintRoute::Kind::Queue:
      return queued(route.queue, pdf);
    case PrintRoute::Kind::Desktop:
      break;
  }
  // Once a printer is found its answer is final: a refusal is reported and the viewer is not
  // tried.
  if (const auto printer = configuredPrinter()) return queued(*printer, pdf);
  if (openInViewer(pdf))
    return outcome(PrintOutcome::Result::Opened, "NO PRINTER: OPENED " + pdf.string() + " IN THE VIEWER",
                   "NO PRINTER: OPENED " + name);
  return outcome(PrintOutcome::Result::Saved, "NO PRINTER: SAVED TO " + pdf.string(), "NO PRINTER: SAVED " + name);
}

}  // namespace

PrintOutcome deliverPrintout(const fs::path& file, const PrintRoute& route) {
  // The notice must let the teacher find the file: its whole path.
  std::error_code ignored;
  // Normalizing works on the text alone: "/data/./PRINT001.PDF" becomes "/data/PRINT001.PDF". The
  // leading "/" also keeps `xdg-open`, which gets no "--", from reading the path as an option.
  const fs::path pdf = fs::absolute(file, ignored).lexically_normal();
  PrintOutcome done = deliverAbsolute(pdf, route);
  done.file = pdf;
  return done;
}

}  // namespace cobalt
