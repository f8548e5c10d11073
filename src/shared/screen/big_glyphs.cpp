#include "shared/screen/big_glyphs.h"

#include <string>

#include "host/host.h"
#include "block/settings_block.h"

namespace cobalt {
namespace {

// Glyph numbers of the signs.
constexpr int kPlusGlyph = 10;
constexpr int kMinusGlyph = 11;
constexpr int kSlashGlyph = 12;
constexpr int kTimesGlyph = 13;
constexpr int kEqualsGlyph = 14;

// The decimal point: a 2x2 dot in the bottom left corner of the next cell.
constexpr int kDotSize = 2;

// The text panels clearPanels blanks: the instruction line and the work panel on the right.
constexpr int kScreenColumns = 40;
constexpr int kInstructionRow = 1;
constexpr int kWorkPanelFirstRow = 2;
constexpr int kWorkPanelLastRow = 24;
constexpr int kWorkPanelColumn = 25;
constexpr int kWorkPanelColumns = 13;

// blankCell is captured from this corner of the freshly cleared screen.
constexpr int kBlankCellCaptureX = 1;
constexpr int kBlankCellCaptureY = 1;

// The glyph a character of a big text stands for; -1 when it has none.
int glyphFor(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  switch (ch) {
    case '+':
      return kPlusGlyph;
    case '-':
      return kMinusGlyph;
    case '/':
      return kSlashGlyph;
    case 'X':
      return kTimesGlyph;
    case '=':
      return kEqualsGlyph;
    default:
      return -1;
  }
}

bool insideCell(int dx, int dy) { return dx >= 0 && dx < kCellSize && dy >= 0 && dy < kCellSize; }

PixelBlock emptyCell() {
  PixelBlock block;
  block.width = kCellSize;
  block.height = kCellSize;
  block.pixels.assign(static_cast<size_t>(kCellSize * kCellSize), 0);
  return block;
}

}  // namespace

BigGlyphs::BigGlyphs(Host& host, const SettingsBlock& block) : host_(host), block_(block), blankCell_(emptyCell()) {}

void BigGlyphs::drawGlyph(int n, int x, int y) {
  if (n < 0 || n >= kGlyphCount) return;
  const auto index = static_cast<size_t>(n);
  host_.pset(x, y, 0);
  const std::string& figure = block_.glyphMacro[index];
  // With no outline a paint would flood the whole screen from the cell corner.
  if (figure.empty()) return;
  host_.figure(figure, drawColour);
  const int fillX = block_.glyphFillX[index];
  const int fillY = block_.glyphFillY[index];
  // A fill point off its own cell can only paint somewhere else on the screen.
  if (!insideCell(fillX, fillY)) return;
  host_.paint(x + fillX, y + fillY, drawColour, drawColour);
}

void BigGlyphs::drawBigText(std::string_view text, int x, int y) {
  glyphX = x;
  glyphY = y;
  host_.tell(event::BigText{x, y, drawColour, std::string(text)});
  for (char ch : text) {
    if (ch == '.') {
      host_.fillBox(glyphX, glyphY + kCellSize - kDotSize, glyphX + kDotSize - 1, glyphY + kCellSize - 1, drawColour);
      continue;
    }
    if (ch == ' ') {
      eraseCell(glyphX, glyphY);
    } else if (const int glyph = glyphFor(ch); glyph >= 0) {
      drawGlyph(glyph, glyphX, glyphY);
    }
    glyphX += kCellSize;
  }
}

void BigGlyphs::eraseCell(int x, int y) { host_.fillBox(x, y, x + kCellSize - 1, y + kCellSize - 1, 0); }

void BigGlyphs::captureBlankCell() {
  blankCell_ = host_.capture(kBlankCellCaptureX, kBlankCellCaptureY, kBlankCellCaptureX + kCellSize - 1,
                             kBlankCellCaptureY + kCellSize - 1);
}

void BigGlyphs::eraseCellByReplacing(int x, int y) { host_.put(x, y, blankCell_, PutMode::Replace); }

void BigGlyphs::clearPanels() {
  host_.locate(kInstructionRow, 1);
  host_.print(std::string(kScreenColumns, ' '));
  const std::string panelBlanks(kWorkPanelColumns, ' ');
  for (int row = kWorkPanelFirstRow; row <= kWorkPanelLastRow; ++row) {
    host_.locate(row, kWorkPanelColumn);
    host_.print(panelBlanks);
  }
}

}  // namespace cobalt
