#pragma once
// The lines of a settings file of the package's (lrs.conf, class-folder.conf): "name = value",
// blanks and tabs around both dropped, empty lines and lines that start with '#' skipped.
#include <functional>
#include <string>
#include <string_view>

namespace cobalt {

struct SettingLine {
  std::string name;   // empty when the line has no '='
  std::string value;  // empty when the line has no '='
  bool hasEquals = false;
};

// Blanks, tabs and carriage returns off both ends.
std::string trimmedSetting(std::string_view text);

// Hands each setting line to `take`; a refusal it gives back ends the reading and is returned
// as "line N: " and the refusal. "" when every line was taken.
std::string readSettingLines(std::string_view text, const std::function<std::string(const SettingLine&)>& take);

}  // namespace cobalt
