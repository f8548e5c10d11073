#pragma once
// Key scripts: every character stands for itself (a blank included), line ends only lay the
// script out, <Esc> <Enter> <Backspace> <F10> <Tab> <Space> <Lt> name keys, <wait S> lets S
// virtual seconds pass with no key, <ahead>...</ahead> types keys at once, before the
// program asks. Texts are UTF-8 ("÷" is the division sign).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/text/parsed.h"

namespace cobalt {

struct ScriptItem {
  enum class Kind { Key, Wait, Ahead };
  Kind kind = Kind::Key;
  std::string key;                // Kind::Key
  double waitSeconds = 0;         // Kind::Wait
  std::vector<std::string> keys;  // Kind::Ahead
};

using KeyScript = std::vector<ScriptItem>;

Parsed<KeyScript> parseKeyScript(std::string_view text);

// One key by name as the driver and scripts name keys: a single character, or Esc, Enter,
// Backspace, F10, Tab, Space, Lt (case-insensitive). nullopt for an unknown name.
std::optional<std::string> keyFromName(std::string_view name);

}  // namespace cobalt
