#pragma once
// A key the answer entries take as a digit: one character, 0 to 9.
#include <string_view>

namespace cobalt {

inline bool isDigitKey(std::string_view key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

}  // namespace cobalt
