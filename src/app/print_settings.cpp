#include "app/print_settings.h"

#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "host/paper/paper.h"

namespace cobalt {

namespace {

constexpr size_t kMaxSettingsBytes = 64 * 1024;

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::optional<bool> yesOrNo(std::string_view value) {
  if (value == "yes" || value == "true" || value == "1") return true;
  if (value == "no" || value == "false" || value == "0") return false;
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> printSettingsFile(const std::function<const char*(const char*)>& variable) {
  if (const char* config = variable("XDG_CONFIG_HOME"); config && *config == '/')
    return std::filesystem::path(config) / "cobalt-math" / "printing.conf";
  if (const char* home = variable("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "cobalt-math" / "printing.conf";
  return std::nullopt;
}

std::string applyPrintSettings(std::string_view text, PrintPreferences& preferences) {
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    std::string_view rest = line;
    rest = trimmed(rest.substr(0, rest.find('#')));
    if (rest.empty()) continue;
    const size_t equals = rest.find('=');
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (equals == std::string_view::npos) return where + "wants KEY = VALUE";
    const std::string_view key = trimmed(rest.substr(0, equals));
    const std::string_view value = trimmed(rest.substr(equals + 1));
    if (key == "paper") {
      if (value == "auto") continue;
      const auto paper = parsePaper(value);
      if (!paper) return where + "paper takes a4, letter or auto";
      preferences.paper = *paper;
    } else if (key == "answer-key") {
      const auto on = yesOrNo(value);
      if (!on) return where + "answer-key takes yes or no";
      preferences.answerKeys = *on;
    } else if (key == "name-line") {
      if (value != "child" && value != "blank") return where + "name-line takes child or blank";
      preferences.blankNameLine = value == "blank";
    } else {
      return where + "unknown setting \"" + std::string(key) + "\"";
    }
  }
  return "";
}

std::string choosePrintPreferences(const CommandLine& cl, const std::function<const char*(const char*)>& variable,
                                   PrintPreferences& chosen) {
  PrintPreferences preferences;
  preferences.paper = paperFromEnvironment(variable);
  if (!cl.headless) {
    if (const auto file = printSettingsFile(variable)) {
      std::ifstream in(*file, std::ios::binary);
      if (in) {
        std::string text(kMaxSettingsBytes, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
        const std::string error = applyPrintSettings(text, preferences);
        if (!error.empty()) return file->string() + ": " + error;
      }
    }
  }
  if (cl.paper) {
    const auto paper = parsePaper(*cl.paper);
    if (!paper) return "--paper takes a4 or letter, found \"" + *cl.paper + "\"";
    preferences.paper = *paper;
  }
  if (cl.answerKey) preferences.answerKeys = true;
  if (cl.blankName) preferences.blankNameLine = true;
  chosen = preferences;
  return "";
}

}  // namespace cobalt
