#pragma once
// Big glyphs: numbers and signs drawn in 20x20-pixel cells from the block's figure strings,
// and the slides that carry columns and answers across the screen by exclusive-or puts.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "host/screen/screen.h"

namespace cobalt {

class Host;
struct SettingsBlock;

inline constexpr int kCellSize = 20;

// An inclusive pixel rectangle.
struct PixelRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class BigGlyphs {
 public:
  BigGlyphs(Host& host, const SettingsBlock& block);

  // Colour of big glyphs (3 unless a lesson sets another for a while).
  int drawColour = 3;
  // Cell position drawBigText draws at next; glyphX advances 20 a cell.
  int glyphX = 0;
  int glyphY = 0;

  // Glyph n (0-9 digits, 10 "+", 11 "-", 12 "/", 13 "X", 14 "=") in the cell at (x, y).
  void drawGlyph(int n, int x, int y);
  // Draws text from (x, y), one cell a character: digits and + - X / =; "." a 2x2 dot at the
  // bottom left of the next cell (no advance); " " erases its cell; anything else draws
  // nothing but advances. Emits the "big" trace event.
  void drawBigText(std::string_view text, int x, int y);
  // Filled box of the cell in colour 0.
  void eraseCell(int x, int y);
  // Captures blankCell from the empty screen, rectangle (1,1)-(20,20).
  void captureBlankCell();
  // Puts blankCell at (x, y), replacing the screen.
  void eraseCellByReplacing(int x, int y);
  // Blanks the instruction line (row 1) and the work panel (columns 25-37 of rows 2-24).
  void clearPanels();

 private:
  Host& host_;
  const SettingsBlock& block_;
  PixelBlock blankCell_;
};

// Moves a copy of the rectangle horizontally by `step` pixels a put (negative: leftward)
// until its left edge stands at endX; the source stays.
void slideCopy(Host& host, PixelRect source, int step, int endX);
// Moves the picture itself horizontally; its old place is left empty.
void slideMove(Host& host, PixelRect source, int step, int endX);
// The same vertically: the top edge ends at endY.
void slideMoveVertical(Host& host, PixelRect source, int step, int endY);
void slideCopyVertical(Host& host, PixelRect source, int step, int endY);

// Copies of several rectangles travelling right together, one frame a step, each stopping
// when its left edge reaches endX. The pictures are taken when it is made, so a caller can
// lift something out of them first (a decimal dot) and put it back before they travel.
class SlideTogether {
 public:
  SlideTogether(Host& host, std::initializer_list<PixelRect> sources);
  void run(int step, int endX);

 private:
  struct Travelling {
    PixelRect source;
    PixelBlock picture;
  };
  Host& host_;
  std::vector<Travelling> copies_;
};

}  // namespace cobalt
