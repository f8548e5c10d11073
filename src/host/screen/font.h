#pragma once
// The package's own 8x8 font: characters 32 to 126, the division sign (246), the multiplication
// sign (215) and the accented letters of the western European languages (192-255).
#include <array>
#include <cstdint>
#include <string_view>

namespace cobalt {

// Eight rows, top first; bit 7 of a row is the leftmost pixel. Characters outside the font
// are blank.
using GlyphRows = std::array<std::uint8_t, 8>;
const GlyphRows& fontGlyph(unsigned char ch);

// True when the font has a drawing for ch (a blank counts).
bool fontHas(unsigned char ch);

// True when the font draws every printable byte of the text. Typed text that it cannot show
// is refused rather than stored as blanks.
bool canShow(std::string_view bytes);

}  // namespace cobalt
