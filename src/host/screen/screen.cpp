/*
 * Keeps the display as data: a grid of character cells for mode 0 and one colour number a pixel
 * for mode 1, where text is drawn into the pixels as 8x8 glyphs. Printing draws at the cursor,
 * advances it, wraps and scrolls. Reading back goes the other way, matching pixels against the
 * font, while rendering turns either store into RGB. Changes to the stored picture or its display
 * colours raise a version counter that a viewer can compare.
 */
#include "host/screen/screen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "host/screen/font.h"

namespace cobalt {

namespace {

// Entry n + 8 is entry n with 0x55 added to each channel, except for 6, whose green goes from 0x55
// to 0xFF.
constexpr std::array<std::uint32_t, 16> kDisplayColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Display colours of graphics colours 1-3 in palettes 0 and 1.
constexpr int kPaletteColours[2][3] = {{2, 4, 6}, {3, 5, 7}};

constexpr char kUnreadable = '?';

}  // namespace

std::uint32_t displayColour(int index) { return kDisplayColours[static_cast<size_t>(index & 15)]; }

// Going through setMode sizes both buffers, so drawing and reading can index them from the start.
Screen::Screen() { setMode(0); }

void Screen::setMode(int mode) {
  mode_ = mode == 1 ? 1 : 0;
  clear();
}

// In mode 1 the new width is only remembered: columns() stays 40 there, and the cells use the
// width once mode 0 is back.
void Screen::setTextWidth(int columns) {
  columns_ = columns == 80 ? 80 : 40;
  clear();
}

void Screen::setTextColours(int foreground, int background, int border) {
  // Five bits are kept here, but render uses the low four: 20 is drawn as colour 4. Cells already
  // written keep the colours they were written with.
  if (foreground >= 0) foreground_ = foreground & 31;
  if (background >= 0) background_ = background & 15;
  if (border >= 0) border_ = border & 15;
  ++version_;
}

void Screen::setGraphicsColours(int background, int palette) {
  // Unlike text colours, these recolour the whole picture at once, because the pixels hold colour
  // numbers that render looks up.
  if (background >= 0) graphicsBackground_ = background & 15;
  if (palette >= 0) palette_ = palette & 1;
  ++version_;
}

void Screen::clear() {
  pixels_.assign(static_cast<size_t>(kGraphicsWidth * kGraphicsHeight), 0);
  TextCell blank;
  blank.foreground = static_cast<std::uint8_t>(foreground_);
  blank.background = static_cast<std::uint8_t>(background_);
  // The grid must be rebuilt whenever columns_ changes, since every cell index is worked out from
  // it.
  cells_.assign(static_cast<size_t>(kTextRows * columns_), blank);
  row_ = 1;
  column_ = 1;
  ++version_;
}

void Screen::moveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kTextRows);
  column_ = std::clamp(column, 1, columns());
  ++version_;
}

void Screen::print(std::string_view text, bool endLine) {
  // Each byte is drawn as a character, control codes included; only endLine ends a line.
  for (char ch : text) putChar(static_cast<unsigned char>(ch));
  if (endLine) newLine();
  ++version_;
}

void Screen::putChar(unsigned char ch) {
  drawCharCell(row_, column_, ch);
  // The wrap comes right after the last column is filled, so the cursor never rests outside the
  // grid. A 40-character line printed from column 1 of a 40-column row 3 with endLine therefore
  // leaves the cursor on row 5.
  if (++column_ > columns()) newLine();
}

void Screen::newLine() {
  column_ = 1;
  if (row_ < kTextRows) {
    ++row_;
  } else {
    scrollUp();
  }
  ++version_;
}

void Screen::backspace() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = columns();
  } else {
    return;
  }
  drawCharCell(row_, column_, ' ');
  ++version_;
}

// Expects a row and column inside the grid, as the cursor always is; nothing is clipped here.
void Screen::drawCharCell(int row, int column, unsigned char ch) {
  if (mode_ == 0) {
    TextCell& cell = cells_[static_cast<size_t>((row - 1) * columns_ + (column - 1))];
    cell.ch = ch;
    cell.foreground = static_cast<std::uint8_t>(foreground_);
    cell.background = static_cast<std::uint8_t>(background_);
    return;
  }
  const GlyphRows& glyph = fontGlyph(ch);
  const int x0 = 8 * (column - 1);
  const int y0 = 8 * (row - 1);
  for (int dy = 0; dy < 8; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      // Bit 7 is the leftmost pixel: a glyph row of 0x81 lights dx 0 and 7. Unlit pixels are
      // written as 0, so a character replaces what was under it.
      const bool on = (glyph[static_cast<size_t>(dy)] >> (7 - dx)) & 1;
      pixels_[static_cast<size_t>((y0 + dy) * kGraphicsWidth + x0 + dx)] =
          static_cast<std::uint8_t>(on ? graphicsTextColour_ : 0);
    }
}

void Screen::scrollUp() {
  if (mode_ == 0) {
    // Moving forwards is right for this overlap, as the target lies before the source.
    std::move(cells_.begin() + columns_, cells_.end(), cells_.begin());
    TextCell blank;
    blank.foreground = static_cast<std::uint8_t>(foreground_);
    blank.background = static_cast<std::uint8_t>(background_);
    std::fill(cells_.end() - columns_, cells_.end(), blank);
  } else {
    const size_t rowBytes = static_cast<size_t>(8 * kGraphicsWidth);
    std::move(pixels_.begin() + static_cast<long>(rowBytes), pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - static_cast<long>(rowBytes), pixels_.end(), 0);
  }
}

// --- graphics

void Screen::setPixel(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= kGraphicsWidth || y >= kGraphicsHeight) return;
  pixels_[static_cast<size_t>(y * kGraphicsWidth + x)] = static_cast<std::uint8_t>(colour & 3);
  ++version_;
}

int Screen::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kGraphicsWidth || y >= kGraphicsHeight) return -1;
  return pixels_[static_cast<size_t>(y * kGraphicsWidth + x)];
}

void Screen::line(int x1, int y1, int x2, int y2, int colour) {
  // Set before the early return, so the next figure starts from this end even when nothing is
  // drawn.
  setLastPoint(x2, y2);
  // A line wholly off the screen draws nothing: no need to walk it.
  if (std::max(x1, x2) < 0 || std::min(x1, x2) >= kGraphicsWidth || std::max(y1, y2) < 0 ||
      std::min(y1, y2) >= kGraphicsHeight)
    return;
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Bresenham's method: dy is negative, and error tells which axis steps next. From (0,0) to (3,1)
  // it starts at 3 - 1 = 2 and sets (0,0), (1,0), (2,1), (3,1).
  int error = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    setPixel(x, y, colour);
    if (x == x2 && y == y2) break;
    // Taken once, so both tests see the error from before either step.
    const int e2 = 2 * error;
    if (e2 >= dy) error += dy, x += sx;
    if (e2 <= dx) error += dx, y += sy;
  }
}

void Screen::box(int x1, int y1, int x2, int y2, int colour, bool filled) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (filled) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) setPixel(x, y, colour);
  } else {
    for (int x = x1; x <= x2; ++x) setPixel(x, y1, colour), setPixel(x, y2, colour);
    for (int y = y1; y <= y2; ++y) setPixel(x1, y, colour), setPixel(x2, y, colour);
  }
}

void Screen::paint(int x, int y, int colour, int borderColour) {
  colour &= 3;
  borderColour &= 3;
  // Pixels outside read as -1 and so act as a wall. Excluding the fill colour is what ends the
  // loop, since painted pixels stop being fillable; it also means that areas already in that
  // colour block the fill.
  auto fillable = [&](int px, int py) {
    const int c = pixel(px, py);
    return c >= 0 && c != borderColour && c != colour;
  };
  if (!fillable(x, y)) return;
  // Scan-line fill with an explicit stack: no recursion depth on big regions.
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    // A run filled since this seed was pushed may have covered it.
    if (!fillable(sx, sy)) continue;
    int left = sx, right = sx;
    while (fillable(left - 1, sy)) --left;
    while (fillable(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      pixels_[static_cast<size_t>(sy * kGraphicsWidth + px)] = static_cast<std::uint8_t>(colour);
    }
    for (int ny : {sy - 1, sy + 1}) {
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool f = fillable(px, ny);
        // One seed for each unbroken run is enough: for a span 10-20 with a wall at 15 in the next
        // row, x = 10 and x = 16 are pushed.
        if (f && !inRun) stack.emplace_back(px, ny);
        inRun = f;
      }
    }
  }
  ++version_;
}

// Both corners count, in either order: (0,0) to (9,4) gives 10x5 pixels. Points off the screen are
// stored as colour 0.
PixelBlock Screen::capture(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  PixelBlock block;
  block.width = x2 - x1 + 1;
  block.height = y2 - y1 + 1;
  block.pixels.reserve(static_cast<size_t>(block.width * block.height));
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) block.pixels.push_back(static_cast<std::uint8_t>(std::max(0, pixel(x, y))));
  return block;
}

void Screen::put(int x, int y, const PixelBlock& block, PutMode mode) {
  for (int dy = 0; dy < block.height; ++dy)
    for (int dx = 0; dx < block.width; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px < 0 || py < 0 || px >= kGraphicsWidth || py >= kGraphicsHeight) continue;
      auto& target = pixels_[static_cast<size_t>(py * kGraphicsWidth + px)];
      const std::uint8_t source = block.pixels[static_cast<size_t>(dy * block.width + dx)];
      // Xor with the same block twice restores the picture: 2 ^ 3 = 1, then 1 ^ 3 = 2.
      target = mode == PutMode::Xor ? static_cast<std::uint8_t>((target ^ source) & 3) : source;
    }
  ++version_;
}

// --- read-back

char Screen::readCell(int row, int column) const {
  const int x0 = 8 * (column - 1), y0 = 8 * (row - 1);
  std::array<std::uint8_t, 64> cell{};
  int first = -1, second = -1;
  for (int dy = 0; dy < 8; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      const std::uint8_t c = pixels_[static_cast<size_t>((y0 + dy) * kGraphicsWidth + x0 + dx)];
      cell[static_cast<size_t>(dy * 8 + dx)] = c;
      // The first colour is merely that of the top left pixel, which may be ink or paper, so both
      // are tried below. A third colour cannot come from a single glyph.
      if (first < 0) first = c;
      else if (c != first && second < 0) second = c;
      else if (c != first && c != second) return kUnreadable;
    }
  if (second < 0) return ' ';  // one colour: blank in any colour
  // Try each of the two colours as the ink.
  for (int ink : {first, second}) {
    GlyphRows rows{};
    for (int dy = 0; dy < 8; ++dy) {
      std::uint8_t bits = 0;
      for (int dx = 0; dx < 8; ++dx)
        if (cell[static_cast<size_t>(dy * 8 + dx)] == ink) bits |= static_cast<std::uint8_t>(0x80 >> dx);
      rows[static_cast<size_t>(dy)] = bits;
    }
    // Starts after the space, which the one-colour case has answered. If characters share a shape,
    // the lowest code wins.
    for (int ch = 33; ch < 256; ++ch) {
      if (!fontHas(static_cast<unsigned char>(ch))) continue;
      if (fontGlyph(static_cast<unsigned char>(ch)) == rows) return static_cast<char>(ch);
    }
  }
  return kUnreadable;
}

std::vector<std::string> Screen::textRows() const {
  std::vector<std::string> rows;
  rows.reserve(kTextRows);
  for (int r = 1; r <= kTextRows; ++r) {
    std::string text;
    for (int c = 1; c <= columns(); ++c) {
      if (mode_ == 0) {
        text += static_cast<char>(cells_[static_cast<size_t>((r - 1) * columns_ + (c - 1))].ch);
      } else {
        text += readCell(r, c);
      }
    }
    rows.push_back(std::move(text));
  }
  return rows;
}

RgbImage Screen::render() const {
  RgbImage image;
  if (mode_ == 1) {
    image.width = kGraphicsWidth;
    image.height = kGraphicsHeight;
    // Colour 0 is the chosen background; the rest come from the palette: pixel 2 in palette 1 is
    // display colour 5, 0xAA00AA.
    std::array<std::uint32_t, 4> colours = {displayColour(graphicsBackground_), 0, 0, 0};
    for (int i = 0; i < 3; ++i) colours[static_cast<size_t>(i + 1)] = displayColour(kPaletteColours[palette_][i]);
    // Written through a pointer: a size-optimised build calls push_back (and indexing) for
    // every one of the 64,000 pixels.
    image.pixels.resize(pixels_.size());
    std::uint32_t* out = image.pixels.data();
    for (const auto p : pixels_) *out++ = colours[p & 3];
    return image;
  }
  image.width = 8 * columns_;
  image.height = 8 * kTextRows;
  image.pixels.assign(static_cast<size_t>(image.width * image.height), 0);
  std::uint32_t* const pixels = image.pixels.data();
  for (int r = 0; r < kTextRows; ++r)
    for (int c = 0; c < columns_; ++c) {
      const TextCell& cell = cells_[static_cast<size_t>(r * columns_ + c)];
      const GlyphRows& glyph = fontGlyph(cell.ch);
      const std::uint32_t ink = displayColour(cell.foreground & 15);
      const std::uint32_t paper = displayColour(cell.background);
      for (int dy = 0; dy < 8; ++dy) {
        // At 40 columns, r = 1, c = 2, dy = 3 starts at 11 * 320 + 16 = 3536.
        std::uint32_t* out = pixels + static_cast<size_t>((r * 8 + dy) * image.width + c * 8);
        const unsigned row = glyph[static_cast<size_t>(dy)];
        for (int dx = 0; dx < 8; ++dx) out[dx] = (row >> (7 - dx)) & 1 ? ink : paper;
      }
    }
  return image;
}

}  // namespace cobalt
