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
// A letter typed that the package's characters or font cannot show (an Ł): delivered as a byte
// the font has no drawing for, so a field refuses it with its message, instead of the letter
// vanishing before the field sees it.
inline const std::string unshowable = "\x80";

// The scan codes of the keys that give no character, as every realisation delivers them.
inline std::string extended(unsigned char scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }
inline constexpr unsigned char kF1Scan = 59;  // F1 to F10 follow on
inline constexpr unsigned char kHomeScan = 71, kUpScan = 72, kPageUpScan = 73, kLeftScan = 75, kRightScan = 77;
inline constexpr unsigned char kEndScan = 79, kDownScan = 80, kPageDownScan = 81, kInsertScan = 82, kDeleteScan = 83;

inline bool isExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }

}  // namespace cobalt::keys
