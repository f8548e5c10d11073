/*
 * Names a key by trying the special keys first, then extended keys by their second byte, and last
 * the character itself.
 */
#include "host/input/key_names.h"

#include "host/input/keys.h"
#include "host/text/charset.h"

namespace cobalt {

std::string keyScriptName(std::string_view key) {
  if (key.empty()) return "";
  if (key == keys::enter) return "Enter";
  if (key == keys::escape) return "Esc";
  if (key == keys::backspace) return "Backspace";
  if (key == keys::tab) return "Tab";
  if (key == keys::f10) return "F10";
  if (key == keys::up) return "Up";
  if (key == keys::down) return "Down";
  if (key == keys::left) return "Left";
  if (key == keys::right) return "Right";
  if (key == " ") return "Space";
  // The cast keeps bytes above 127 positive: 0x85 reads "scan 133", not a negative number.
  if (keys::isExtended(key)) return "scan " + std::to_string(static_cast<unsigned char>(key[1]));
  return toUtf8(key);
}

}  // namespace cobalt
