#pragma once
// The package's 8-bit character set. Texts inside the programs and files are bytes; on the
// command line, in JSON and in the trace they are UTF-8. Byte 246 is the division sign.
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {

inline constexpr unsigned char kDivisionSign = 246;
inline const std::string kDivisionSignText(1, static_cast<char>(kDivisionSign));

// Bytes of the package's set to UTF-8. Bytes 128-255 map to U+0080-U+00FF, except that
// 246 and 247 trade places so that 246 is U+00F7 (the division sign).
std::string toUtf8(std::string_view bytes);

// UTF-8 to the package's set; nullopt when the text is not valid UTF-8 or holds a character
// outside the set.
std::optional<std::string> fromUtf8(std::string_view utf8);

}  // namespace cobalt
