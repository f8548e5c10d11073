#pragma once
// Keys from the window as the programs read them: Enter 13, Backspace 8, Esc 27, Tab 9,
// function and cursor keys as a zero byte and the scan code, printable characters as typed
// (shift and keyboard layout included, from the text input). F11, Alt+Enter and F12 belong to
// the window.
#include <SDL.h>

#include <string>
#include <vector>

namespace cobalt {

enum class WindowCommand { None, ToggleFullscreen, Screenshot };

struct KeyDown {
  std::string key;  // "" when the key gives the program nothing
  WindowCommand command = WindowCommand::None;
};

KeyDown translateKeyDown(SDL_Keycode key, Uint16 modifiers);

// The characters of one text input event in the package's character set, one key each;
// characters the set does not have are dropped.
std::vector<std::string> translateTextInput(const char* utf8);

}  // namespace cobalt
