#pragma once
// Keys from the page as the programs read them, the same as from the window: Enter 13,
// Backspace 8, Esc 27, Tab 9, function and cursor keys as a zero byte and the scan code,
// printable characters as typed, in the package's character set. The page's key events name
// keys as the browser does ("Enter", "F10", "a", "÷"). F11 and F12 belong to the browser, so
// full screen is Alt+Enter (or the page's button).
#include <string>
#include <string_view>

namespace cobalt {

enum class PageCommand { None, ToggleFullscreen };

struct PageKey {
  std::string key;  // "" when the key gives the program nothing
  PageCommand command = PageCommand::None;
};

PageKey translatePageKey(std::string_view browserKey, bool alt);

}  // namespace cobalt
