/*
 * Converts between single-byte text and UTF-8, where bytes 246 and 247 are swapped against
 * Latin-1.
 */
#include "host/charset.h"

namespace cobalt {

namespace {
// Byte 246 is the division sign and 247 is "ö"; other bytes equal their code points. fromUtf8 has
// to undo the same swap, or text would not survive a round trip.
unsigned codePointOfByte(unsigned char b) {
  if (b == 246) return 0xF7;
  if (b == 247) return 0xF6;
  return b;
}
}  // namespace

std::string toUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    unsigned cp = codePointOfByte(static_cast<unsigned char>(ch));
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      // Code points end at 0xFF here, so two bytes are enough: 0xE9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    auto b0 = static_cast<unsigned char>(utf8[i]);
    if (b0 < 0x80) {
      out += static_cast<char>(b0);
      ++i;
      continue;
    }
    // Only two-byte sequences can stand for U+0080-U+00FF.
    if ((b0 & 0xE0) != 0xC0 || i + 1 >= utf8.size()) return std::nullopt;
    auto b1 = static_cast<unsigned char>(utf8[i + 1]);
    if ((b1 & 0xC0) != 0x80) return std::nullopt;
    unsigned cp = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
    // Refuses overlong forms (C1 81 would give 0x41) and code points beyond one byte (C4 80 gives
    // 0x100).
    if (cp < 0x80 || cp > 0xFF) return std::nullopt;
    if (cp == 0xF7) cp = 246;
    else if (cp == 0xF6) cp = 247;
    out += static_cast<char>(cp);
    i += 2;
  }
  return out;
}

}  // namespace cobalt
