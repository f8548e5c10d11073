#pragma once
// Key scripts: every character stands for itself (a blank included), line ends only lay the
// script out, <Esc> <Enter> <Backspace> <F10> <Tab> <Space> <Lt> name keys, <wait S> lets S
// virtual seconds pass with no key, <ahead>...</ahead> types keys at once, before the
// program asks, <tap X Y> taps a pixel of the 320x200 picture and <pad NAME> the keypad's
// button of that name (NAME as keys are named here); taps and presses may be typed ahead too. Texts are UTF-8 ("÷" is the division sign).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/text/parsed.h"

namespace cobalt {

struct ScriptItem {
  enum class Kind { Key, Wait, Ahead, Tap, Pad };
  Kind kind = Kind::Key;
  std::string key;                // Kind::Key; Kind::Pad: the button's name
  double waitSeconds = 0;         // Kind::Wait
  std::vector<ScriptItem> group;  // Kind::Ahead: the keys, taps and presses typed at once
  int x = 0, y = 0;               // Kind::Tap
};

using KeyScript = std::vector<ScriptItem>;

Parsed<KeyScript> parseKeyScript(std::string_view text);

// One key by name as the driver and scripts name keys: a single character, or Esc, Enter,
// Backspace, F10, Tab, Space, Lt (case-insensitive). nullopt for an unknown name.
std::optional<std::string> keyFromName(std::string_view name);

// "X Y" as a pixel of the 320x200 picture; nullopt unless both are whole numbers inside it.
std::optional<std::pair<int, int>> picturePixelFromText(std::string_view text);

}  // namespace cobalt
