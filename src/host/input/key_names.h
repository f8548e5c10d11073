#pragma once
// A key as key scripts and the trace name it: "Enter", "Esc", "Backspace", "F10", "Space", or
// the character itself in UTF-8 ("7", "Y", "÷"); "" for no key.
#include <string>
#include <string_view>

namespace cobalt {

std::string keyScriptName(std::string_view key);

}  // namespace cobalt
