/*
 * Puts small shell scripts named like the print commands in a temporary folder and places that
 * folder first on PATH. Scripts and test talk through files there: the setters write the answers,
 * which a script reads when it is called, so they can change between calls, and each recorded call
 * is appended to a log that calls() reads back. The changes to the environment hold for the whole
 * process until the destructor undoes them, so objects that overlap must be destroyed in reverse
 * order.
 */
#include "support/fake_desktop.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace cobalt::test {

namespace fs = std::filesystem;

namespace {

// Each script sets its own PATH, so cat and basename are found whatever PATH the caller has. The
// stream is a temporary that closes at the end of its statement, so the script is complete before
// it becomes executable.
void writeScript(const fs::path& file, const std::string& body) {
  std::ofstream(file) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << body;
  fs::permissions(file, fs::perms::owner_all);
}

// Single quotes keep spaces and $ in a path from the shell; the path itself must not contain a
// single quote.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

}  // namespace

FakeDesktop::FakeDesktop(bool withPrintSystem) {
  // The process id separates test processes running at once, and the address separates objects
  // alive in the same process.
  folder_ = fs::temp_directory_path() / ("cobalt-desktop-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  fs::remove_all(folder_);
  fs::create_directories(folder_ / "bin");
  const std::string calls = quoted(folder_ / "calls");
  // Leaves the brace group open. Each script adds its own line end and closes it, so the whole
  // record goes to the log through one redirection.
  const std::string record = "{ printf '%s' \"$(basename \"$0\")\"; for a in \"$@\"; do printf '\\t%s' \"$a\"; done; ";
  if (withPrintSystem) {
    writeScript(folder_ / "bin" / "lpstat",
                record + "printf '\\tLC_ALL=%s\\n' \"$LC_ALL\"; } >> " + calls + "\n" +
                    "case \"$1\" in\n"
                    "  -d) if [ -f " + quoted(folder_ / "default") + " ]; then echo \"system default destination: $(cat " +
                    quoted(folder_ / "default") + ")\"; else echo 'no system default destination'; fi ;;\n"
                    "  -a) [ -f " + quoted(folder_ / "queues") + " ] && cat " + quoted(folder_ / "queues") + " ;;\n"
                    "esac\nexit 0\n");
    // Until setLpExit writes the file, cat fails and echo supplies 0.
    writeScript(folder_ / "bin" / "lp", record + "echo; } >> " + calls + "\necho 'request id is office-1 (1 file(s))'\n" +
                                            "exit $(cat " + quoted(folder_ / "lp-exit") + " 2>/dev/null || echo 0)\n");
  } else {
    // Shadows a real print system: 127 is what the shell gives for a command not found.
    for (const char* command : {"lpstat", "lp"}) writeScript(folder_ / "bin" / command, "exit 127\n");
  }
  writeScript(folder_ / "bin" / "xdg-open", record + "echo; } >> " + calls + "\n" + "exit $(cat " +
                                                quoted(folder_ / "viewer-exit") + " 2>/dev/null || echo 0)\n");
  const char* path = std::getenv("PATH");
  savedPath_ = path ? path : "";
  // Only the stand-ins and the shell's own tools: a real print system never answers.
  ::setenv("PATH", ((folder_ / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
  for (const char* name : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(name);
    savedVariables_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    ::unsetenv(name);
  }
}

FakeDesktop::~FakeDesktop() {
  ::setenv("PATH", savedPath_.c_str(), 1);
  for (const auto& [name, value] : savedVariables_) {
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
  }
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void FakeDesktop::setDefaultPrinter(const std::string& name) { std::ofstream(folder_ / "default") << name; }

void FakeDesktop::setQueues(const std::vector<std::string>& names) {
  std::ofstream out(folder_ / "queues");
  for (const auto& name : names) out << name << " accepting requests since Thu 24 Dec 2026 08:00:00 UTC\n";
}

void FakeDesktop::setLpExit(int code) { std::ofstream(folder_ / "lp-exit") << code; }
void FakeDesktop::setViewerExit(int code) { std::ofstream(folder_ / "viewer-exit") << code; }

std::vector<std::string> FakeDesktop::calls() const {
  std::vector<std::string> lines;
  std::ifstream in(folder_ / "calls");
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> FakeDesktop::callsOf(const std::string& command) const {
  // Compares everything before the first tab, so "lp" does not also pick up "lpstat" calls.
  std::vector<std::string> found;
  for (const auto& call : calls())
    if (call.substr(0, call.find('\t')) == command) found.push_back(call);
  return found;
}

}  // namespace cobalt::test
