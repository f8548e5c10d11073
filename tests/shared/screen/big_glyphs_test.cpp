/*
 * Checks the big 20 by 20 glyphs by comparing whole screens pixel by pixel. The expected screen is
 * mostly put together from glyphs drawn alone on hosts of their own, so these tests are about
 * place, colour and erasing, not about the shape of a glyph. Text drawing, cell erasing and panel
 * clearing all work on the same screen, and glyphX and glyphY tell where the next glyph would go.
 */
#include "shared/screen/big_glyphs.h"

#include <gtest/gtest.h>

#include "host/text/charset.h"
#include "menus/menus.h"
#include "block/settings_block.h"
#include "shared/graphics_test_host.h"

namespace cobalt {
namespace {

using test::GraphicsTestHost;

SettingsBlock defaultBlock() {
  SettingsBlock block;
  fillDefaultGlyphsAndTunes(block);
  return block;
}

// The screen with only glyph n drawn in the cell at (x, y).
std::vector<std::uint8_t> glyphAlone(int n, int x, int y, int colour = 3) {
  // A host of its own starts with an empty screen, so nothing but this glyph is in the returned
  // pixels.
  GraphicsTestHost test;
  const SettingsBlock block = defaultBlock();
  BigGlyphs glyphs(test.host(), block);
  glyphs.drawColour = colour;
  glyphs.drawGlyph(n, x, y);
  return test::screenPixels(test.screen());
}

// Overlays the drawn pixels of `layer` onto `into`.
void overlay(std::vector<std::uint8_t>& into, const std::vector<std::uint8_t>& layer) {
  // Pixels of value 0 count as not drawn and leave the ones below alone, so a layer can add to the
  // picture but never erase. Both pictures must have the same size.
  for (size_t i = 0; i < into.size(); ++i)
    if (layer[i] != 0) into[i] = layer[i];
}

class BigGlyphsTest : public ::testing::Test {
 protected:
  // The order of these three matters: members are set up from top to bottom, and glyphs takes the
  // host and the block.
  GraphicsTestHost test;
  SettingsBlock block = defaultBlock();
  BigGlyphs glyphs{test.host(), block};
};

TEST_F(BigGlyphsTest, PointBetweenDigitsStandsInTheNextCellWithoutAdvancing) {
  glyphs.drawBigText("3.5", 100, 40);

  std::vector<std::uint8_t> expected(kGraphicsWidth * kGraphicsHeight, 0);
  overlay(expected, glyphAlone(3, 100, 40));
  overlay(expected, glyphAlone(5, 120, 40));
  // The point lies in the lower left corner of the cell at x = 120, the same cell in which the 5
  // is drawn. Drawing the 5 must therefore not wipe it out.
  test::fillPixels(expected, 120, 58, 121, 59, 3);
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), expected));
  // Two digits of 20 pixels each: 100 + 40 = 140. The point adds nothing.
  EXPECT_EQ(glyphs.glyphX, 140);
  EXPECT_EQ(glyphs.glyphY, 40);
}

TEST_F(BigGlyphsTest, BlankErasesItsCellAndTheDigitsFollow) {
  // Without these remains a blank that merely moved on would pass the test as well.
  test.host().fillBox(60, 60, 79, 79, 2);  // an old digit's remains in the first cell
  glyphs.drawBigText(" 47", 60, 60);

  std::vector<std::uint8_t> expected(kGraphicsWidth * kGraphicsHeight, 0);
  overlay(expected, glyphAlone(4, 80, 60));
  overlay(expected, glyphAlone(7, 100, 60));
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), expected));
}

TEST_F(BigGlyphsTest, LowerCaseXDrawsNothingButTakesItsCell) {
  glyphs.drawBigText("x7", 60, 60);

  std::vector<std::uint8_t> expected(kGraphicsWidth * kGraphicsHeight, 0);
  overlay(expected, glyphAlone(7, 80, 60));
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), expected));
  // The x takes the cell at 60 and the 7 the one at 80, so the next is at 100.
  EXPECT_EQ(glyphs.glyphX, 100);
}

TEST_F(BigGlyphsTest, EveryCharacterOfTheSetDrawsItsOwnGlyph) {
  // The characters stand in the order of the glyph numbers, as the loop below expects glyph n at
  // 20 * n: the plus sign is glyph 10, at x = 200.
  const std::string text = "0123456789+-/X=";
  glyphs.drawColour = 2;
  glyphs.drawBigText(text, 0, 100);

  std::vector<std::uint8_t> expected(kGraphicsWidth * kGraphicsHeight, 0);
  for (int n = 0; n < kGlyphCount; ++n) overlay(expected, glyphAlone(n, 20 * n, 100, 2));
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), expected));
}

// One event per call, not per character, with the place where the text starts and the colour set
// at that moment.
TEST_F(BigGlyphsTest, EachBigTextIsOneTraceEventInUtf8) {
  glyphs.drawColour = 1;
  glyphs.drawBigText("35 " + kDivisionSignText + " 5", 40, 60);
  glyphs.drawColour = 3;
  glyphs.drawBigText("7", 230, 120);

  const auto events = test.eventsOf("big");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["x"], 40);
  EXPECT_EQ(events[0]["y"], 60);
  EXPECT_EQ(events[0]["colour"], 1);
  EXPECT_EQ(events[0]["text"], "35 \u00f7 5");
  EXPECT_EQ(events[1]["x"], 230);
  EXPECT_EQ(events[1]["colour"], 3);
  EXPECT_EQ(events[1]["text"], "7");
}

TEST_F(BigGlyphsTest, ClearPanelsBlanksTheInstructionLineAndWorkPanelOnly) {
  // The whole screen is coloured first, so that clearing too much shows as clearly as clearing too
  // little.
  test.host().fillBox(0, 0, kGraphicsWidth - 1, kGraphicsHeight - 1, 1);
  glyphs.clearPanels();

  std::vector<std::uint8_t> expected(kGraphicsWidth * kGraphicsHeight, 1);
  test::fillPixels(expected, 0, 0, kGraphicsWidth - 1, 7, 0);  // row 1
  // A text cell is 8 pixels wide and high: column 25 starts at 24 * 8 = 192, and column 37 ends at
  // 37 * 8 - 1 = 295.
  test::fillPixels(expected, 192, 8, 295, 191, 0);             // columns 25-37 of rows 2-24
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), expected));
}

TEST_F(BigGlyphsTest, EraseCellClearsExactlyTheCell) {
  test.host().fillBox(0, 0, kGraphicsWidth - 1, kGraphicsHeight - 1, 2);
  glyphs.eraseCell(100, 60);

  std::vector<std::uint8_t> expected(kGraphicsWidth * kGraphicsHeight, 2);
  // Both corners belong to the box, so 100 to 119 is 20 pixels.
  test::fillPixels(expected, 100, 60, 119, 79, 0);
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), expected));
}

TEST_F(BigGlyphsTest, ReplacingWithTheBlankCellLeavesAnEmptyCell) {
  glyphs.captureBlankCell();
  glyphs.drawBigText("8", 100, 60);
  glyphs.eraseCellByReplacing(100, 60);
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()),
                               std::vector<std::uint8_t>(kGraphicsWidth * kGraphicsHeight, 0)));
}

// The same steps as above without captureBlankCell: erasing must not depend on that call having
// been made.
TEST_F(BigGlyphsTest, BlankCellIsEmptyEvenBeforeItIsCaptured) {
  glyphs.drawBigText("8", 100, 60);
  glyphs.eraseCellByReplacing(100, 60);
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()),
                               std::vector<std::uint8_t>(kGraphicsWidth * kGraphicsHeight, 0)));
}

// Glyph data comes from the block, which a caller may hand over half filled: a glyph with
// no outline, a fill point off its cell, or a glyph number out of range must not paint the
// screen.
TEST(BigGlyphsBadData, NothingFloodsTheScreen) {
  struct Case {
    const char* what;
    int glyph;
    std::string figure;
    std::int16_t fillX, fillY;
  };
  const Case cases[] = {
      {"no figure at all", 3, "", 0, 0},
      {"fill point left of the cell", 3, "BM+3,+3R4D4L4U4", -30, 5},
      {"fill point below the cell", 3, "BM+3,+3R4D4L4U4", 5, 20},
      {"glyph number below the set", -1, "BM+3,+3R4D4L4U4", 5, 5},
      {"glyph number above the set", kGlyphCount, "BM+3,+3R4D4L4U4", 5, 5},
  };
  for (const Case& c : cases) {
    GraphicsTestHost test;
    SettingsBlock block;
    // A number outside the set has no place in the block's arrays, so writing it there would go
    // out of bounds. For those two cases the block stays as it was built.
    if (c.glyph >= 0 && c.glyph < kGlyphCount) {
      block.glyphMacro[static_cast<size_t>(c.glyph)] = c.figure;
      block.glyphFillX[static_cast<size_t>(c.glyph)] = c.fillX;
      block.glyphFillY[static_cast<size_t>(c.glyph)] = c.fillY;
    }
    BigGlyphs glyphs(test.host(), block);
    glyphs.drawGlyph(c.glyph, 100, 60);
    int painted = 0;
    for (std::uint8_t p : test::screenPixels(test.screen())) painted += p != 0;
    // The figure is a square outline of 5 by 5 pixels: 5 along the top and 4, 4 and 3 for the
    // other sides make 16. One pixel more means that a fill has run.
    EXPECT_LE(painted, 16) << c.what;  // at most the outline itself
  }
}

}  // namespace
}  // namespace cobalt
