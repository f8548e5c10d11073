// The big glyphs: thick, rounded figures that a child reads at a glance. Each figure starts
// at its cell's top-left corner, outlines the glyph inside columns 3-16 and rows 1-18 of the
// 20x20 cell (so neighbouring cells never touch and the decimal dot in a cell's bottom left
// corner stands clear), and the fill point lies in the stroke between the outlines. The inner
// outlines of 0, 4, 6, 8 and 9 are the holes: the fill stops at them.
#include <array>
#include <cstdint>
#include <string_view>

#include "menus/default_sets.h"
#include "menus/menus.h"
#include "block/settings_block.h"

namespace cobalt {
namespace {

struct GlyphFigure {
  std::string_view figure;
  std::int16_t fillX;
  std::int16_t fillY;
};

constexpr std::array<GlyphFigure, kGlyphCount> kGlyphFigures = {{
    // 0: outer ring with cut corners, then the hole.
    {"BM+6,+1R7F3D11G3L7H3U11E3BM+1,+3R5F1D9G1L5H1U9E1", 4, 10},
    // 1: stem with a flag and a foot.
    {"BM+8,+1R3D14R3D3L9U3R2U8G2L1U4E4", 9, 10},
    // 2: round top, diagonal, flat base.
    {"BM+3,+4E3R7F3D4G7R7D3L13U3M+9,-8U2H1L3G1D1L4U2", 14, 5},
    // 3: flat top, two bowls meeting at the middle arm.
    {"BM+3,+1R10F3D3G2D1F2D3G3L10U3R9E1U1M-1,-2L5U3R5E1U2H1L9U3", 5, 2},
    // 4: closed 4 with a triangular hole.
    {"BM+10,+1R4D10R2D3L2D4L3U4L8U3M+7,-10BM+1,+3D7L5M+5,-7", 12, 10},
    // 5: flag, short stem, round belly.
    {"BM+4,+1R12D3L9D3R6F3D5G3L10U3R9E1U3H1L8U9", 5, 5},
    // 6: hook over a closed bowl.
    {"BM+6,+1R9D3L8G1D2R7F3D5G3L7H3U11E3BM+1,+9R5F1D3G1L5H1U3E1", 4, 10},
    // 7: top bar and a slanting stem.
    {"BM+3,+1R13D3M-6,+14L4M+6,-14L9U3", 8, 2},
    // 8: waisted outline with a small upper and a larger lower hole.
    {"BM+6,+1R7F3D3G2D1F2D3G3L7H3U3E2U1H2U3E3BM+1,+2R5F1D2G1L5H1U2E1BD8R5F1D2G1L5H1U2E1", 9, 9},
    // 9: closed bowl over a tail.
    {"BM+6,+1R7F3D11G3L9U3R8E1U2L7H3U5E3BM+1,+3R5F1D3G1L5H1U3E1", 4, 6},
    // +: arms four pixels thick, centred in the cell.
    {"BM+8,+3R3D5R5D3L5D5L3U5L5U3R5U5", 9, 9},
    // -: the plus sign's bar.
    {"BM+3,+8R13D3L13U3", 5, 9},
    // /: a slanting bar.
    {"BM+12,+1R4D1M-9,+16L4U1M+9,-16", 9, 10},
    // X: the times sign, two crossed bars with square ends.
    {"BF3R2F4R1E4R2D2G4D1F4D2L2H4L1G4L2U2E4U1H4U2", 9, 9},
    // =: one fill point reaches only one bar, so the upper bar is drawn solid, row by row,
    // and the lower one outlined and filled.
    {"BM+3,+4R13D1L13D1R13D1L13BD5R13D3L13U3", 5, 13},
}};

}  // namespace

void fillDefaultGlyphs(SettingsBlock& block) {
  for (size_t n = 0; n < kGlyphFigures.size(); ++n) {
    block.glyphMacro[n] = std::string(kGlyphFigures[n].figure);
    block.glyphFillX[n] = kGlyphFigures[n].fillX;
    block.glyphFillY[n] = kGlyphFigures[n].fillY;
  }
}

void fillDefaultGlyphsAndTunes(SettingsBlock& block) {
  fillDefaultGlyphs(block);
  fillDefaultTunes(block);
}

}  // namespace cobalt
