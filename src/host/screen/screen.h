#pragma once
// The display as the programs see it: mode 1 (320x200, four colours, 40x25 text grid over the
// pixels) or mode 0 (text, 40 or 80 columns of 25 rows, sixteen colours). Pure model: no
// platform, no time; both hosts render it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

inline constexpr int kGraphicsWidth = 320;
inline constexpr int kGraphicsHeight = 200;
inline constexpr int kTextRows = 25;

enum class PutMode { Xor, Replace };

// A captured pixel rectangle (colour numbers 0-3).
struct PixelBlock {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row
};

struct TextCell {
  unsigned char ch = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
};

// An RGB picture of the screen, 0xRRGGBB a pixel.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The sixteen colours of the display (0 black ... 15 bright white), as 0xRRGGBB.
std::uint32_t displayColour(int index);

class Screen {
 public:
  Screen();

  // --- modes and colours
  void setMode(int mode);  // 0 text, 1 graphics; clears the screen
  int mode() const { return mode_; }
  void setTextWidth(int columns);  // 40 or 80 (mode 0); clears the screen
  int columns() const { return mode_ == 1 ? 40 : columns_; }
  void setTextColours(int foreground, int background, int border);  // -1 keeps a value
  void setGraphicsColours(int background, int palette);             // -1 keeps a value
  int graphicsBackground() const { return graphicsBackground_; }
  int palette() const { return palette_; }
  void setGraphicsTextColour(int colour) { graphicsTextColour_ = colour & 3; }
  int graphicsTextColour() const { return graphicsTextColour_; }
  int textForeground() const { return foreground_; }
  int textBackground() const { return background_; }
  int border() const { return border_; }

  // --- text
  void clear();
  void moveCursor(int row, int column);  // 1-based; clamped to the screen
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  bool cursorVisible() const { return cursorVisible_; }
  // Prints at the cursor. Past the last column the text goes on at the next row; a line end
  // or a wrap below row 25 scrolls the screen up one row.
  void print(std::string_view text, bool endLine);
  void newLine();
  // Erases the character before the cursor (line input's Backspace).
  void backspace();

  // --- graphics (mode 1; colours 0-3, coordinates clipped to the screen)
  void setPixel(int x, int y, int colour);
  int pixel(int x, int y) const;  // colour number, -1 outside
  void line(int x1, int y1, int x2, int y2, int colour);
  void box(int x1, int y1, int x2, int y2, int colour, bool filled);
  void paint(int x, int y, int colour, int borderColour);
  PixelBlock capture(int x1, int y1, int x2, int y2) const;
  void put(int x, int y, const PixelBlock& block, PutMode mode);
  // The start point of the next line or figure.
  void setLastPoint(int x, int y) { lastX_ = x, lastY_ = y; }
  int lastX() const { return lastX_; }
  int lastY() const { return lastY_; }

  // --- read-back
  // The 25 text rows as they appear: mode 1 reads each 8x8 cell off the pixels by matching
  // it against the font in any colour (a cell that matches nothing reads as '?'); mode 0
  // reads the cells. Trailing blanks are kept; each row has columns() characters.
  std::vector<std::string> textRows() const;
  RgbImage render() const;

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  const std::vector<TextCell>& cells() const { return cells_; }
  // Bumped by every change, so a window knows when to present.
  std::uint64_t version() const { return version_; }

 private:
  void putChar(unsigned char ch);
  void drawCharCell(int row, int column, unsigned char ch);
  void scrollUp();
  char readCell(int row, int column) const;

  int mode_ = 0;
  int columns_ = 40;
  int foreground_ = 7, background_ = 0, border_ = 0;
  int graphicsBackground_ = 0, palette_ = 1, graphicsTextColour_ = 3;
  int row_ = 1, column_ = 1;
  bool cursorVisible_ = false;
  int lastX_ = 160, lastY_ = 100;
  std::vector<std::uint8_t> pixels_;  // mode 1, 320x200
  std::vector<TextCell> cells_;       // mode 0, 25 x columns
  std::uint64_t version_ = 0;
};

}  // namespace cobalt
