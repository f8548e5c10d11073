#pragma once
// Keys as the programs read them: "" for none, one character for an ordinary key,
// two characters (a zero byte and a scan code) for keys that give no character.
#include <string>
#include <string_view>

namespace cobalt::keys {

inline const std::string enter = "\r";
inline const std::string backspace = "\b";
inline const std::string escape = "\x1b";
inline const std::string tab = "\t";
inline const std::string f10 = std::string("\0D", 2);
inline const std::string f11 = std::string("\0\x85", 2);
inline const std::string f12 = std::string("\0\x86", 2);
inline const std::string up = std::string("\0H", 2);
inline const std::string down = std::string("\0P", 2);
inline const std::string left = std::string("\0K", 2);
inline const std::string right = std::string("\0M", 2);

inline bool isExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }

}  // namespace cobalt::keys
