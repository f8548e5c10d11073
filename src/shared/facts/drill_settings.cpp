/*
 * Turns the practice settings into the text of their file and back. Reading starts from the
 * defaults and replaces a setting only when its whole value is understood, so a damaged file still
 * gives usable settings. Saving writes the same text line by line.
 */
#include "shared/facts/drill_settings.h"

#include <charconv>

#include "host/disk/files.h"

namespace cobalt {

namespace {

constexpr int kSettingsFileNumber = 8;

// A '\r' is dropped at the end only, where a file with "\r\n" line ends leaves it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool parseOperations(std::string_view value, std::array<bool, kHistoryOperations>& operations) {
  // Gathered apart and copied at the end, so a list with one unknown name leaves the caller's
  // operations as they were.
  std::array<bool, kHistoryOperations> chosen{};
  bool any = false;
  while (!value.empty()) {
    const size_t comma = value.find(',');
    const std::string_view name = trimmed(value.substr(0, comma));
    bool known = false;
    for (int k = 0; k < kHistoryOperations; ++k) {
      if (name == historyOperationName(static_cast<HistoryOperation>(k))) {
        chosen[static_cast<size_t>(k)] = true;
        known = any = true;
      }
    }
    if (!known) return false;
    // A comma at the very end leaves nothing to read and is accepted; an empty name between two
    // commas is looked up like any other.
    value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
  }
  if (!any) return false;  // a child always has something to practise
  operations = chosen;
  return true;
}

bool parseLength(std::string_view value, SessionLength& length) {
  const size_t blank = value.find(' ');
  if (blank == std::string_view::npos) return false;
  int amount = 0;
  const std::string_view digits = value.substr(0, blank);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
  // The number must reach right up to the blank: "20 facts" is read, "20x facts" is refused.
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  const std::string_view unit = trimmed(value.substr(blank + 1));
  SessionLength parsed{unit == "minutes" ? SessionMeasure::Minutes : SessionMeasure::Problems, amount};
  // Needed because the line above takes any unit but "minutes" for facts.
  if (unit != "minutes" && unit != "facts") return false;
  for (const SessionLength& offered : kSessionLengths)
    if (offered == parsed) {
      length = parsed;
      return true;
    }
  // Only the lengths on offer are accepted: "10 minutes" is one of them, "20 minutes" is not, nor
  // is a negative amount.
  return false;
}

}  // namespace

std::string sessionLengthText(const SessionLength& length) {
  return std::to_string(length.amount) + (length.measure == SessionMeasure::Minutes ? " MINUTES" : " FACTS");
}

SessionLength nextSessionLength(const SessionLength& length) {
  // The remainder wraps the end round: 30 facts leads to 3 minutes, and 10 minutes, at index 5, to
  // index 0, 10 facts. A length not in the list goes to the first.
  for (size_t i = 0; i < kSessionLengths.size(); ++i)
    if (kSessionLengths[i] == length) return kSessionLengths[(i + 1) % kSessionLengths.size()];
  return kSessionLengths.front();
}

// With no operation chosen the list is empty, which parseOperations refuses, so reading the text
// back gives all operations.
std::string drillSettingsText(const DrillSettings& settings) {
  std::string operations;
  for (int k = 0; k < kHistoryOperations; ++k) {
    if (!settings.operations[static_cast<size_t>(k)]) continue;
    if (!operations.empty()) operations += ',';
    operations += historyOperationName(static_cast<HistoryOperation>(k));
  }
  return "operations=" + operations + "\nlength=" + std::to_string(settings.length.amount) +
         (settings.length.measure == SessionMeasure::Minutes ? " minutes" : " facts") + "\n";
}

DrillSettings parseDrillSettings(std::string_view text) {
  DrillSettings settings;
  // When a key stands on several lines, the last one that can be read wins.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    // A line that cannot be read keeps its default: the practice always runs.
    if (key == "operations") parseOperations(value, settings.operations);
    else if (key == "length") parseLength(value, settings.length);
  }
  return settings;
}

DrillSettings readDrillSettings(const FileTable& files) {
  const auto text = files.readWhole(kDrillSettingsFileName);
  return text ? parseDrillSettings(*text) : DrillSettings{};
}

void saveDrillSettings(FileTable& files, const DrillSettings& settings) {
  const std::string text = drillSettingsText(settings);
  files.openTextFile(kSettingsFileNumber, kDrillSettingsFileName, TextMode::Write);
  size_t start = 0;
  while (start < text.size()) {
    // drillSettingsText ends its last line with '\n' too, so a line end is found each time and
    // `end + 1` cannot wrap.
    const size_t end = text.find('\n', start);
    files.writeLine(kSettingsFileNumber, text.substr(start, end - start));
    start = end + 1;
  }
  files.close(kSettingsFileNumber);
}

}  // namespace cobalt
