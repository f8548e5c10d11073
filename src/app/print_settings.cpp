/*
 * Builds the printing preferences in layers, each overwriting just the fields it names.
 * choosePrintPreferences works on a local copy and hands it over at the very end. Trouble with the
 * settings file turns into notices and the run goes on; a bad --paper is the one thing that comes
 * back as an error.
 */
#include "app/print_settings.h"

#include <cctype>
#include <sstream>

#include "app/command_line.h"
#include "host/disk/file_io.h"
#include "host/paper/paper.h"

namespace cobalt {

namespace {

// The limit itself still passes: 65536 bytes are applied, 65537 are refused as a whole.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

// Cutting "\r" lets a file with CRLF line ends work, since getline leaves it on the line. The
// result is a view into `text` and must not outlive it.
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Letter case counts: "Yes" gives nullopt, and the caller reports the line.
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

std::vector<std::string> applyPrintSettings(std::string_view text, PrintPreferences& preferences) {
  std::vector<std::string> skipped;
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank and comment lines are dropped, so the number in a notice matches the
    // one an editor shows.
    ++lineNumber;
    std::string_view rest = line;
    // "paper = a4  # school" becomes "paper = a4". Without a "#", find gives npos and substr keeps
    // the whole line.
    rest = trimmed(rest.substr(0, rest.find('#')));
    if (rest.empty()) continue;
    // The first "=" splits the line, so "name-line = child = x" has the value "child = x" and is
    // refused.
    const size_t equals = rest.find('=');
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    // Records the reason and no more; the branches below must leave `preferences` alone themselves
    // when they call it.
    const auto skip = [&](const std::string& why) { skipped.push_back(where + why); };
    if (equals == std::string_view::npos) {
      skip("wants KEY = VALUE");
      continue;
    }
    const std::string_view key = trimmed(rest.substr(0, equals));
    const std::string_view value = trimmed(rest.substr(equals + 1));
    if (key == "paper") {
      // Sets nothing, so the paper already in `preferences` stays.
      if (value == "auto") continue;
      const auto paper = parsePaper(value);
      if (!paper) skip("paper takes a4, letter or auto");
      else preferences.paper = *paper;
    } else if (key == "answer-key") {
      const auto on = yesOrNo(value);
      if (!on) skip("answer-key takes yes or no");
      else preferences.answerKeys = *on;
    } else if (key == "name-line") {
      if (value != "child" && value != "blank") skip("name-line takes child or blank");
      else preferences.blankNameLine = value == "blank";
    } else {
      skip("unknown setting \"" + std::string(key) + "\"");
    }
  }
  return skipped;
}

namespace {

std::string upperCase(std::string text) {
  // toupper is undefined for negative values, which a plain char above 127 may have, hence the
  // cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// On an error `chosen` keeps its old value, but notices gathered up to then stay in `notices`.
std::string choosePrintPreferences(const CommandLine& cl, const std::function<const char*(const char*)>& variable,
                                   PrintPreferences& chosen, std::vector<PrintSettingsNotice>& notices) {
  PrintPreferences preferences;
  preferences.paper = paperFromEnvironment(variable);
  if (!cl.headless) {
    if (const auto file = printSettingsFile(variable)) {
      // Read as every other file is: an ordinary file of bounded size, never a pipe that would
      // hold the start. What cannot be read, or a line that is wrong, is skipped and said.
      // The window's notice band has 40 columns.
      const std::string shown = "the printing settings file " + file->string();
      const auto notUsed = [&](const std::string& problem, const char* shortProblem) {
        notices.push_back({shown + " " + problem + "; it is not used",
                           std::string("PRINTING.CONF ") + shortProblem + ": NOT USED"});
      };
      try {
        if (const auto text = readRegularFileIfPresent(*file, shown)) {
          if (text->size() > kMaxSettingsBytes)
            notUsed("is too large: the most it may hold is " + std::to_string(kMaxSettingsBytes) + " bytes",
                    "IS TOO LARGE");
          else
            for (const std::string& skipped : applyPrintSettings(*text, preferences))
              notices.push_back({file->string() + ": " + skipped + "; the line is skipped",
                                 "PRINTING.CONF " + upperCase(skipped.substr(0, skipped.find(':'))) +
                                     " IS WRONG: SKIPPED"});
        }
      } catch (const FileError& error) {
        const std::string message = error.what();
        // When the error already begins with the file's name, that part is cut off, because
        // notUsed puts it in front again.
        const std::string problem = message.starts_with(shown + " ") ? message.substr(shown.size() + 1) : message;
        // The kind is looked up only after the read has failed, and only picks the short wording.
        switch (fileKind(*file)) {
          case FileKind::Folder: notUsed(problem, "IS A FOLDER"); break;
          case FileKind::Special: notUsed(problem, "IS NOT A FILE"); break;
          case FileKind::DanglingLink: notUsed(problem, "IS A BROKEN LINK"); break;
          default: notUsed(problem, "CANNOT BE READ"); break;
        }
      }
    }
  }
  if (cl.paper) {
    const auto paper = parsePaper(*cl.paper);
    if (!paper) return "--paper takes a4 or letter, found \"" + *cl.paper + "\"";
    preferences.paper = *paper;
  }
  // The flags can only switch on: without --answer-key, a "yes" from the file stands.
  if (cl.answerKey) preferences.answerKeys = true;
  if (cl.blankName) preferences.blankNameLine = true;
  chosen = preferences;
  return "";
}

}  // namespace cobalt
