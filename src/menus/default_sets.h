#pragma once
// The glyph figures and the tunes the practice menu fills into the block
// (fillDefaultGlyphsAndTunes in menus.h fills both).

namespace cobalt {

struct SettingsBlock;

// glyphMacro, glyphFillX and glyphFillY for all 15 glyphs.
void fillDefaultGlyphs(SettingsBlock& block);
// praiseTune and consoleTune entries 0-9 (entry 10 is never played and stays as it is).
void fillDefaultTunes(SettingsBlock& block);

}  // namespace cobalt
