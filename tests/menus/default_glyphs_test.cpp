#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

#include "host/headless/headless_host.h"
#include "host/screen/png.h"
#include "host/sound/tune.h"
#include "menus/menus.h"
#include "block/settings_block.h"
#include "shared/screen/big_glyphs.h"
#include "shared/graphics_test_host.h"

namespace cobalt {
namespace {

using test::GraphicsTestHost;

// The part of a cell a glyph may use: clear of the neighbouring cells and of the decimal dot
// in the bottom left corner.
constexpr int kFirstColumn = 3, kLastColumn = 16, kFirstRow = 1, kLastRow = 18;
constexpr std::array<int, kGlyphCount> kHoles = {1, 0, 0, 0, 1, 0, 1, 0, 2, 1, 0, 0, 0, 0, 0};
constexpr std::array<int, kGlyphCount> kPieces = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
constexpr int kSmallestHole = 6;  // pixels: a hole a child can see

SettingsBlock defaultBlock() {
  SettingsBlock block;
  fillDefaultGlyphsAndTunes(block);
  return block;
}

using Cell = std::array<std::array<bool, kCellSize>, kCellSize>;  // [y][x]

// The 4-connected regions of the cells marked in `mask`; each with its size and whether it
// touches the edge of the cell.
struct Region {
  int size = 0;
  bool touchesEdge = false;
};
std::vector<Region> regions(const Cell& mask, bool eightWay) {
  Cell seen{};
  std::vector<Region> found;
  for (int y = 0; y < kCellSize; ++y)
    for (int x = 0; x < kCellSize; ++x) {
      if (!mask[y][x] || seen[y][x]) continue;
      Region region;
      std::vector<std::pair<int, int>> stack{{x, y}};
      seen[y][x] = true;
      while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        ++region.size;
        if (px == 0 || py == 0 || px == kCellSize - 1 || py == kCellSize - 1) region.touchesEdge = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0) == (dy == 0) && !(eightWay && dx != 0)) continue;
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= kCellSize || ny >= kCellSize) continue;
            if (mask[ny][nx] && !seen[ny][nx]) seen[ny][nx] = true, stack.emplace_back(nx, ny);
          }
      }
      found.push_back(region);
    }
  return found;
}

constexpr int kCellX = 140, kCellY = 90;

// Every glyph, in every drawing colour, over a cell of every other colour: the fill covers
// the whole glyph between its outlines, stays out of the holes and never leaves the outline.
TEST(DefaultGlyphs, EveryGlyphComesOutAsACleanFilledShape) {
  const SettingsBlock block = defaultBlock();
  for (int n = 0; n < kGlyphCount; ++n)
    for (int colour = 1; colour <= 3; ++colour)
      for (int ground = 0; ground <= 3; ++ground) {
        if (ground == colour) continue;
        SCOPED_TRACE("glyph " + std::to_string(n) + " colour " + std::to_string(colour) + " on " +
                     std::to_string(ground));
        GraphicsTestHost test;
        test.host().fillBox(0, 0, kGraphicsWidth - 1, kGraphicsHeight - 1, ground);
        BigGlyphs glyphs(test.host(), block);
        glyphs.drawColour = colour;
        glyphs.drawGlyph(n, kCellX, kCellY);

        Cell glyph{}, rest{};
        for (int y = 0; y < kGraphicsHeight; ++y)
          for (int x = 0; x < kGraphicsWidth; ++x) {
            const int dx = x - kCellX, dy = y - kCellY, p = test.pixel(x, y);
            const bool inCell = dx >= 0 && dy >= 0 && dx < kCellSize && dy < kCellSize;
            if (!inCell) {
              ASSERT_EQ(p, ground) << "outside the cell at " << x << "," << y;
              continue;
            }
            if (dx == 0 && dy == 0) continue;  // the figure's start point, set to 0
            ASSERT_TRUE(p == colour || p == ground) << "stray colour at " << dx << "," << dy;
            glyph[dy][dx] = p == colour;
            rest[dy][dx] = p != colour;
            if (p == colour) {
              ASSERT_TRUE(dx >= kFirstColumn && dx <= kLastColumn && dy >= kFirstRow && dy <= kLastRow)
                  << "glyph pixel outside its area at " << dx << "," << dy;
            }
          }
        rest[0][0] = true;

        int holes = 0;
        for (const Region& region : regions(rest, false)) {
          if (region.touchesEdge) continue;
          ++holes;
          EXPECT_GE(region.size, kSmallestHole) << "a hole or an unfilled pocket of " << region.size;
        }
        EXPECT_EQ(holes, kHoles[static_cast<size_t>(n)]);
        EXPECT_EQ(static_cast<int>(regions(glyph, true).size()), kPieces[static_cast<size_t>(n)]);
      }
}

// Big and friendly: no part of a glyph is a hairline (every pixel lies in a 2x2 square of
// the glyph), and the strokes are at least three pixels wide (all but the pointed tips of
// slanting strokes lie in a 3x3 square).
bool inSquareOf(const std::function<bool(int, int)>& on, int x, int y, int side) {
  for (int sy = y - side + 1; sy <= y; ++sy)
    for (int sx = x - side + 1; sx <= x; ++sx) {
      bool all = true;
      for (int qy = sy; qy < sy + side && all; ++qy)
        for (int qx = sx; qx < sx + side && all; ++qx) all = on(qx, qy);
      if (all) return true;
    }
  return false;
}

TEST(DefaultGlyphs, StrokesAreThick) {
  const SettingsBlock block = defaultBlock();
  for (int n = 0; n < kGlyphCount; ++n) {
    GraphicsTestHost test;
    BigGlyphs glyphs(test.host(), block);
    glyphs.drawGlyph(n, kCellX, kCellY);
    const std::function<bool(int, int)> on = [&](int x, int y) { return test.pixel(kCellX + x, kCellY + y) == 3; };
    int pixels = 0, thick = 0;
    for (int y = 0; y < kCellSize; ++y)
      for (int x = 0; x < kCellSize; ++x) {
        if (!on(x, y)) continue;
        ++pixels;
        EXPECT_TRUE(inSquareOf(on, x, y, 2)) << "glyph " << n << " has a hairline at " << x << "," << y;
        thick += inSquareOf(on, x, y, 3);
      }
    EXPECT_GE(thick * 100, pixels * 95) << "glyph " << n << ": " << pixels - thick << " pixels in thin strokes";
  }
}

TEST(DefaultGlyphs, FiguresAreWellFormedAndAllDifferent) {
  const SettingsBlock block = defaultBlock();
  std::set<std::vector<std::uint8_t>> pictures;
  for (int n = 0; n < kGlyphCount; ++n) {
    GraphicsTestHost test;
    BigGlyphs glyphs(test.host(), block);
    glyphs.drawGlyph(n, kCellX, kCellY);
    EXPECT_TRUE(test.eventsOf("warning").empty()) << "glyph " << n;
    pictures.insert(test::screenPixels(test.screen()));
  }
  EXPECT_EQ(pictures.size(), static_cast<size_t>(kGlyphCount));
}

struct TuneShape {
  double seconds = 0;
  double meanNoteSeconds = 0;
  double firstHz = 0, lastHz = 0;
  std::vector<std::pair<double, double>> notes;
};

TuneShape shapeOf(const std::string& text) {
  const ParsedTune tune = parseTune(text);
  EXPECT_TRUE(tune.ok) << text << ": " << tune.error;
  EXPECT_FALSE(tune.background) << text << " must hold the program until it ends";
  TuneShape shape;
  int sounding = 0;
  for (const TuneNote& note : tune.notes) {
    shape.seconds += note.totalSeconds;
    shape.notes.emplace_back(note.frequencyHz, note.totalSeconds);
    if (note.frequencyHz <= 0) continue;
    if (sounding++ == 0) shape.firstHz = note.frequencyHz;
    shape.lastHz = note.frequencyHz;
  }
  shape.meanNoteSeconds = sounding ? shape.seconds / sounding : 0;
  return shape;
}

TEST(DefaultTunes, TenOfEachLastingOneToThreeSecondsAllDifferent) {
  const SettingsBlock block = defaultBlock();
  std::set<std::vector<std::pair<double, double>>> melodies;
  for (const auto* tunes : {&block.praiseTune, &block.consoleTune})
    for (size_t i = 0; i < 10; ++i) {
      const TuneShape shape = shapeOf((*tunes)[i]);
      EXPECT_GE(shape.seconds, 1.0) << (*tunes)[i];
      EXPECT_LE(shape.seconds, 3.0) << (*tunes)[i];
      melodies.insert(shape.notes);
    }
  EXPECT_EQ(melodies.size(), 20u);
  EXPECT_EQ(block.praiseTune[10], "");
  EXPECT_EQ(block.consoleTune[10], "");
}

// Praise climbs in quick notes; consolation settles in slower ones.
TEST(DefaultTunes, PraiseIsQuickAndRisingConsolationSlowAndFalling) {
  const SettingsBlock block = defaultBlock();
  double slowestPraise = 0, quickestConsolation = 1e9;
  for (size_t i = 0; i < 10; ++i) {
    const TuneShape praise = shapeOf(block.praiseTune[i]);
    const TuneShape consolation = shapeOf(block.consoleTune[i]);
    EXPECT_GT(praise.lastHz, praise.firstHz) << block.praiseTune[i];
    EXPECT_LE(consolation.lastHz, consolation.firstHz) << block.consoleTune[i];
    slowestPraise = std::max(slowestPraise, praise.meanNoteSeconds);
    quickestConsolation = std::min(quickestConsolation, consolation.meanNoteSeconds);
  }
  EXPECT_LT(slowestPraise, quickestConsolation);
}

TEST(DefaultGlyphsAndTunes, OnlyTheGlyphAndTuneFieldsAreFilled) {
  SettingsBlock block;
  block.operation = "+";
  block.randomSeed = 9;
  block.soundOn = 1;
  block.praiseTune[10] = "KEPT";
  SettingsBlock filled = block;
  fillDefaultGlyphsAndTunes(filled);

  SettingsBlock rest = filled;
  rest.glyphMacro = block.glyphMacro;
  rest.glyphFillX = block.glyphFillX;
  rest.glyphFillY = block.glyphFillY;
  rest.praiseTune = block.praiseTune;
  rest.consoleTune = block.consoleTune;
  EXPECT_EQ(rest, block);
  EXPECT_EQ(filled.praiseTune[10], "KEPT");
}

// The picture of the glyph set in the docs: all fifteen side by side in white on the facts
// test's blue, four times the screen's size. Set COBALT_GLYPH_PICTURE to a file name to
// write it; otherwise the test only checks that the set renders.
constexpr int kPictureScale = 4;
constexpr int kPictureMargin = 10;

// Rows top to top+height of the picture, each pixel made a square of kPictureScale.
RgbImage scaledBand(const RgbImage& image, int top, int height) {
  RgbImage band;
  band.width = image.width * kPictureScale;
  band.height = height * kPictureScale;
  for (int y = 0; y < band.height; ++y)
    for (int x = 0; x < band.width; ++x)
      band.pixels.push_back(image.pixels[static_cast<size_t>((top + y / kPictureScale) * image.width + x / kPictureScale)]);
  return band;
}

TEST(DefaultGlyphs, PictureOfTheSet) {
  const SettingsBlock block = defaultBlock();
  GraphicsTestHost test;
  test.host().graphicsColour(1, 1);
  BigGlyphs glyphs(test.host(), block);
  glyphs.drawBigText("0123456789+-/X=", kPictureMargin, kPictureMargin);
  EXPECT_EQ(glyphs.glyphX, kPictureMargin + kGlyphCount * kCellSize);

  const char* file = std::getenv("COBALT_GLYPH_PICTURE");
  if (file == nullptr) return;
  writeRgbPng(scaledBand(test.screen().render(), 0, kCellSize + 2 * kPictureMargin), file);
}

}  // namespace
}  // namespace cobalt
