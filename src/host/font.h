#pragma once
// The package's own 8x8 font: characters 32 to 126 and the division sign (246).
#include <array>
#include <cstdint>

namespace cobalt {

// Eight rows, top first; bit 7 of a row is the leftmost pixel. Characters outside the font
// are blank.
using GlyphRows = std::array<std::uint8_t, 8>;
const GlyphRows& fontGlyph(unsigned char ch);

// True when the font has a drawing for ch (a blank counts).
bool fontHas(unsigned char ch);

}  // namespace cobalt
