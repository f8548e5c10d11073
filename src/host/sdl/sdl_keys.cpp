/*
 * Turns SDL keyboard events into the strings a program reads, by two separate routes. Key presses
 * give control, cursor and function keys or a command for the window; printable characters come
 * from text input instead, so a press that matches nothing returns an empty KeyDown. Neither route
 * keeps state between calls.
 */
#include "host/sdl/sdl_keys.h"

#include "host/text/charset.h"
#include "host/screen/font.h"
#include "host/input/keys.h"

namespace cobalt {

namespace {

// Built by count because a literal starting with a zero byte would give an empty string; Up
// becomes the two bytes 0 and 72.
std::string extended(unsigned char scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// Scan codes of the keys that give no character.
constexpr unsigned char kF1 = 59;
constexpr unsigned char kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79;
constexpr unsigned char kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;

}  // namespace

KeyDown translateKeyDown(SDL_Keycode key, Uint16 modifiers) {
  const bool alt = (modifiers & KMOD_ALT) != 0;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // Tested before the plain Enter, so Alt+Enter reaches the window and the program gets no
      // key.
      if (alt) return {"", WindowCommand::ToggleFullscreen};
      return {keys::enter};
    case SDLK_F11:
      return {"", WindowCommand::ToggleFullscreen};
    case SDLK_F12:
      return {"", WindowCommand::Screenshot};
    case SDLK_BACKSPACE:
      return {keys::backspace};
    case SDLK_ESCAPE:
      return {keys::escape};
    case SDLK_TAB:
      return {keys::tab};
    case SDLK_F10:
      return {keys::f10};
    case SDLK_UP:
      return {extended(kUp)};
    case SDLK_DOWN:
      return {extended(kDown)};
    case SDLK_LEFT:
      return {extended(kLeft)};
    case SDLK_RIGHT:
      return {extended(kRight)};
    case SDLK_HOME:
      return {extended(kHome)};
    case SDLK_END:
      return {extended(kEnd)};
    case SDLK_PAGEUP:
      return {extended(kPageUp)};
    case SDLK_PAGEDOWN:
      return {extended(kPageDown)};
    case SDLK_INSERT:
      return {extended(kInsert)};
    case SDLK_DELETE:
      return {extended(kDelete)};
    default:
      break;
  }
  // SDL numbers F1 to F9 consecutively, as the scan codes are: F3 gives 59 + 2 = 61.
  if (key >= SDLK_F1 && key <= SDLK_F9) return {extended(static_cast<unsigned char>(kF1 + (key - SDLK_F1)))};
  return {};
}

std::vector<std::string> translateTextInput(const char* utf8) {
  std::vector<std::string> out;
  if (!utf8) return out;
  // One character at a time, so one the package cannot show does not drop its neighbours.
  const std::string text(utf8);
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 0xC3 starts two bytes. A cut-off sequence is shortened by
    // substr, and the loop then ends.
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    const auto bytes = fromUtf8(text.substr(i, length));
    if (bytes && bytes->size() == 1 && static_cast<unsigned char>((*bytes)[0]) >= 32 && canShow(*bytes))
      out.push_back(*bytes);
    else
      out.push_back(keys::unshowable);
    i += length;
  }
  return out;
}

}  // namespace cobalt
