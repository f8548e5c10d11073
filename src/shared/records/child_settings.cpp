/*
 * Turns a child's settings into "name: value" lines and back, and keeps them in a file. Reading
 * starts from the defaults and changes only what a line plainly sets, so damaged or missing text
 * costs no more than the setting it held. Writing sends the lines of childSettingsText one by one
 * to the file table.
 */
#include "shared/records/child_settings.h"

#include "host/disk/files.h"

namespace cobalt {

namespace {

constexpr int kSettingsFileNumber = 14;
constexpr std::string_view kReadAloudName = "read aloud";
constexpr std::string_view kUntimedName = "untimed";

// The carriage return is dropped only at the end, where lines ended by CR LF leave one after the
// line feed is cut.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string childSettingsText(const ChildSettings& settings) {
  return std::string(kReadAloudName) + ": " + std::string(readAloudName(settings.readAloud)) + "\n" +
         std::string(kUntimedName) + ": " + (settings.untimed ? "yes" : "no") + "\n";
}

// Unknown names are passed over, and of two readable lines for one setting the later wins. Values
// must match exactly: "Yes" leaves untimed as it was.
ChildSettings parseChildSettings(std::string_view text) {
  ChildSettings settings;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = trimmed(line.substr(0, colon));
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (name == kReadAloudName) {
      if (const auto level = readAloudFromName(value)) settings.readAloud = *level;
    } else if (name == kUntimedName) {
      if (value == "yes" || value == "no") settings.untimed = value == "yes";
    }
  }
  return settings;
}

ChildSettings readChildSettings(const FileTable& files) {
  try {
    if (const auto text = files.readWhole(kChildSettingsFileName)) return parseChildSettings(*text);
  } catch (const FileError&) {
    // A settings file that cannot be read must not keep a child from practising.
  }
  return {};
}

void writeChildSettings(FileTable& files, const ChildSettings& settings) {
  const std::string text = childSettingsText(settings);
  files.openTextFile(kSettingsFileNumber, kChildSettingsFileName, TextMode::Write);
  size_t start = 0;
  // This loop needs every line of the text, the last included, to end in a line feed. Otherwise
  // find gives npos, end + 1 wraps to 0 and the writing starts over without end.
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    files.writeLine(kSettingsFileNumber, std::string_view(text).substr(start, end - start));
    start = end + 1;
  }
  files.close(kSettingsFileNumber);
}

}  // namespace cobalt
