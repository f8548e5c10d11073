/*
 * Draws and prints on a Screen, then reads the outcome back as single pixels, as a copy of the
 * whole picture or as rows of text recognised from the screen. Cursor rows and columns count from
 * 1, while textRows() and its strings are indexed from 0, so row 25 is rows[24]. The tests build
 * their own screens and share no state.
 */
#include "host/screen/screen.h"

#include <gtest/gtest.h>

#include "host/text/charset.h"

namespace cobalt {
namespace {

Screen graphicsScreen() {
  Screen s;
  s.setMode(1);
  return s;
}

TEST(Screen, XorPutTwiceRestoresTheScreenBitForBit) {
  Screen s = graphicsScreen();
  // Crossing lines in the four colours make sure that both the captured block and the place it is
  // put have something in them.
  for (int i = 0; i < 320; i += 3) s.line(i, 0, 319 - i, 199, i % 4);
  const auto before = s.pixels();
  PixelBlock block = s.capture(10, 10, 60, 40);
  s.put(37, 23, block, PutMode::Xor);
  // Without this check a put that did nothing would pass the test.
  EXPECT_NE(s.pixels(), before);
  s.put(37, 23, block, PutMode::Xor);
  EXPECT_EQ(s.pixels(), before);
}

TEST(Screen, ReplacePutCopiesTheBlockExactly) {
  Screen s = graphicsScreen();
  s.box(0, 0, 3, 3, 2, true);
  s.setPixel(1, 1, 1);
  s.put(100, 50, s.capture(0, 0, 3, 3), PutMode::Replace);
  EXPECT_EQ(s.pixel(100, 50), 2);
  EXPECT_EQ(s.pixel(101, 51), 1);
  // The box spans columns 0 to 3, so its copy ends at 103 and this pixel must stay background.
  EXPECT_EQ(s.pixel(104, 50), 0);
}

TEST(Screen, PaintFillsExactlyTheRegionBoundedByItsColour) {
  Screen s = graphicsScreen();
  s.box(10, 10, 50, 40, 3, false);      // the boundary
  s.line(10, 25, 50, 25, 3);            // splits it in two
  s.setPixel(30, 15, 1);                // another colour inside: painted over
  s.box(100, 100, 120, 120, 2, false);  // a different colour outside stays
  // Starts in the upper half, so the line at y 25 has to keep the paint out of the lower one.
  s.paint(20, 15, 3, 3);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      const bool boundary = ((x == 10 || x == 50) && y >= 10 && y <= 40) || ((y == 10 || y == 40 || y == 25) && x >= 10 && x <= 50);
      const bool upperInside = x > 10 && x < 50 && y > 10 && y < 25;
      const bool otherBox = ((x == 100 || x == 120) && y >= 100 && y <= 120) || ((y == 100 || y == 120) && x >= 100 && x <= 120);
      // The odd pixel at (30,15) lies in the upper half, so it is expected in colour 3 like its
      // surroundings.
      const int expected = boundary || upperInside ? 3 : otherBox ? 2 : 0;
      ASSERT_EQ(s.pixel(x, y), expected) << "at " << x << "," << y;
    }
}

TEST(Screen, PaintStartingOnTheBorderDoesNothing) {
  Screen s = graphicsScreen();
  s.box(10, 10, 20, 20, 3, false);
  const auto before = s.pixels();
  s.paint(10, 15, 3, 3);
  EXPECT_EQ(s.pixels(), before);
}

TEST(Screen, ReadBackReturnsTheTextPrintedInAnyColour) {
  Screen s = graphicsScreen();
  s.box(0, 0, 319, 199, 1, true);  // a coloured background under the text
  for (int colour = 0; colour < 4; ++colour) {
    // Colour 0 is the background and would not show, so 2 stands in for it. Colour 1 matches the
    // box behind, yet stays readable because printing paints the whole character cell.
    s.setGraphicsTextColour(colour == 0 ? 2 : colour);
    s.moveCursor(2 + colour, 3);
    s.print("HELLO 12+7=19 " + kDivisionSignText, false);
  }
  const auto rows = s.textRows();
  // Screen row 2 is index 1 and column 3 is index 2. The text is 14 characters and the division
  // sign, 15 in all.
  for (int colour = 0; colour < 4; ++colour)
    EXPECT_EQ(rows[static_cast<size_t>(1 + colour)].substr(2, 15), "HELLO 12+7=19 " + kDivisionSignText);
}

TEST(Screen, ReadBackInTextModeAtBothWidths) {
  for (int width : {40, 80}) {
    Screen s;
    s.setMode(0);
    s.setTextWidth(width);
    s.setTextColours(14, 1, -1);
    // Four letters from here end one column short of the edge: at width 40 they fill columns 36 to
    // 39, which start at index 35.
    s.moveCursor(25, width - 4);
    s.print("LAST", false);
    const auto rows = s.textRows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[24].size(), static_cast<size_t>(width));
    EXPECT_EQ(rows[24].substr(static_cast<size_t>(width - 5), 4), "LAST");
  }
}

TEST(Screen, RowTwentyFiveWithoutLineEndDoesNotScroll) {
  Screen s = graphicsScreen();
  s.moveCursor(1, 1);
  s.print("TOP", false);
  s.moveCursor(25, 1);
  // One character less than the row holds, which leaves the cursor waiting in column 40.
  s.print(std::string(39, 'A'), false);
  EXPECT_EQ(s.textRows()[0].substr(0, 3), "TOP");
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 40);
}

TEST(Screen, LineEndOnTheLastRowScrollsUp) {
  Screen s = graphicsScreen();
  s.moveCursor(1, 1);
  s.print("TOP", false);
  s.moveCursor(2, 1);
  s.print("SECOND", false);
  s.moveCursor(25, 1);
  // The line end on row 25 moves the picture up one row: TOP is lost, SECOND becomes the first row
  // and BOTTOM moves to index 23.
  s.print("BOTTOM", true);
  const auto rows = s.textRows();
  EXPECT_EQ(rows[0].substr(0, 6), "SECOND");
  EXPECT_EQ(rows[23].substr(0, 6), "BOTTOM");
  EXPECT_EQ(rows[24], std::string(40, ' '));
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Screen, TextPastTheLastColumnGoesOnAtTheNextRow) {
  Screen s;
  s.setMode(0);
  // Columns 38 to 40 take ABC, and DE goes on at the start of row 4.
  s.moveCursor(3, 38);
  s.print("ABCDE", false);
  const auto rows = s.textRows();
  EXPECT_EQ(rows[2].substr(37), "ABC");
  EXPECT_EQ(rows[3].substr(0, 2), "DE");
}

TEST(Screen, PrintingABlankPaintsItsCellInTheBackground) {
  Screen s = graphicsScreen();
  // Fills exactly the first character cell, so a blank that only moved the cursor would leave
  // colour 2 behind.
  s.box(0, 0, 7, 7, 2, true);
  s.moveCursor(1, 1);
  s.print(" ", false);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(s.pixel(x, y), 0);
}

TEST(Screen, LinesIncludeBothEndsAndSetTheLastPoint) {
  Screen s = graphicsScreen();
  s.line(5, 5, 9, 7, 2);
  EXPECT_EQ(s.pixel(5, 5), 2);
  EXPECT_EQ(s.pixel(9, 7), 2);
  EXPECT_EQ(s.lastX(), 9);
  EXPECT_EQ(s.lastY(), 7);
}

}  // namespace
}  // namespace cobalt
