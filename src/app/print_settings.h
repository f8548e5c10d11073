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
#include <vector>

#include "host/paper/print_page.h"

namespace cobalt {

struct CommandLine;

// The settings file's place, or nullopt when neither XDG_CONFIG_HOME nor HOME is set.
std::optional<std::filesystem::path> printSettingsFile(const std::function<const char*(const char*)>& variable);

// Applies the file's good lines over `preferences`; each line that is wrong is skipped and
// given back, in order, as "line N: what is wrong".
std::vector<std::string> applyPrintSettings(std::string_view text, PrintPreferences& preferences);

// Something of the settings file that was not used: for the terminal, and short for the window.
struct PrintSettingsNotice {
  std::string message;
  std::string shortNotice;
  bool operator==(const PrintSettingsNotice&) const = default;
};

// What a run prints with. The window reads the user's file, a headless run does not (its
// output must not depend on the machine's user). A file that cannot be read (a folder, a pipe,
// too large) or a line that is wrong never stops the start: each is added to `notices`, naming
// the file, and the rest is used. Returns "" or a command-line error (--paper).
std::string choosePrintPreferences(const CommandLine& cl, const std::function<const char*(const char*)>& variable,
                                   PrintPreferences& chosen, std::vector<PrintSettingsNotice>& notices);

}  // namespace cobalt
