/*
 * Cuts a settings text into lines, splits each at its first '=' and leaves the judging of names
 * and values to the caller's function, whose first refusal ends the walk.
 */
#include "shared/records/setting_lines.h"

namespace cobalt {

std::string trimmedSetting(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::string readSettingLines(std::string_view text, const std::function<std::string(const SettingLine&)>& take) {
  int number = 0;
  size_t start = 0;
  // With <=, text ending in a line end yields one last empty line, which is skipped; start then
  // passes the size and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = trimmedSetting(text.substr(start, end - start));
    start = end + 1;
    // Counted before the skip below, so blank and '#' lines keep the reported number true to the
    // file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    SettingLine setting;
    if (const size_t equals = line.find('='); equals != std::string::npos) {
      setting.hasEquals = true;
      setting.name = trimmedSetting(std::string_view(line).substr(0, equals));
      setting.value = trimmedSetting(std::string_view(line).substr(equals + 1));
    }
    if (const std::string refusal = take(setting); !refusal.empty())
      return "line " + std::to_string(number) + ": " + refusal;
  }
  return "";
}

}  // namespace cobalt
