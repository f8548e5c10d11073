#pragma once
// The teacher's choices for printouts, from three places, each over the one before: the
// locale's paper, the per-user settings file `$XDG_CONFIG_HOME/cobalt-math/printing.conf`
// (else ~/.config/...), and the command line (--paper, --answer-key, --blank-name).
//
// The file holds `key = value` lines; "#" starts a comment:
//   paper = a4 | letter | auto      (auto: from the locale)
//   answer-key = yes | no
//   name-line = child | blank       (blank: for a class set)
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/paper/print_page.h"

namespace cobalt {

struct CommandLine;

// The settings file's place, or nullopt when neither XDG_CONFIG_HOME nor HOME is set.
std::optional<std::filesystem::path> printSettingsFile(const std::function<const char*(const char*)>& variable);

// Applies the file's text over `preferences`. Returns "" or what is wrong (line and key).
std::string applyPrintSettings(std::string_view text, PrintPreferences& preferences);

// What a run prints with. `readFile` is nullopt-free for a missing file; the window reads the
// user's file, a headless run does not (its output must not depend on the machine's user).
// Returns "" or an error for the terminal.
std::string choosePrintPreferences(const CommandLine& cl, const std::function<const char*(const char*)>& variable,
                                   PrintPreferences& chosen);

}  // namespace cobalt
