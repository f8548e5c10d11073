#include <gtest/gtest.h>

#include "menus/menus.h"
#include "block/settings_block.h"
#include "shared/screen/big_glyphs.h"
#include "shared/graphics_test_host.h"

namespace cobalt {
namespace {

using test::GraphicsTestHost;

// A guided level-one problem as the tutor lays it out: 47 + 25 with its answer bar and the
// divider line between the problem and the work panel.
constexpr int problemX = 60, problemY = 60, workX = 230, workY = 60;
constexpr int dividerX = 160;

class SlidesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fillDefaultGlyphsAndTunes(block);
    glyphs.drawBigText("47", problemX, problemY);
    glyphs.drawBigText("+25", problemX - 20, problemY + 25);
    test.host().fillBox(problemX, problemY + 50, problemX + 39, problemY + 55, 3);
    test.host().line(dividerX, problemY - 20, dividerX, problemY + 100, 3);
    before = test::screenPixels(test.screen());
  }

  // The screen as before, with a copy of the rectangle put by exclusive-or at (x, y).
  std::vector<std::uint8_t> withCopy(PixelRect source, int x, int y) const {
    auto expected = before;
    test::xorPixels(expected, before, source.x1, source.y1, source.x2, source.y2, x, y);
    return expected;
  }

  GraphicsTestHost test;
  SettingsBlock block;
  BigGlyphs glyphs{test.host(), block};
  std::vector<std::uint8_t> before;
};

TEST_F(SlidesTest, OnesColumnCrossesTheDividerAndLeavesItWhole) {
  const PixelRect ones{problemX + 20, problemY, problemX + 39, problemY + 55};
  slideCopy(test.host(), ones, 2, workX);

  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), withCopy(ones, workX, problemY)));
  for (int y = problemY - 20; y <= problemY + 100; ++y) EXPECT_EQ(test.pixel(dividerX, y), 3) << "y " << y;
}

// The tens column's rectangle ends where the ones column's part of the answer bar begins; the
// slide must carry only the column, not smear that bar along its way.
TEST_F(SlidesTest, TensColumnWithItsSignLeavesTheRestOfTheBarAlone) {
  const PixelRect tens{problemX - 20, problemY, problemX + 19, problemY + 55};
  slideCopy(test.host(), tens, 2, workX - 20);

  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), withCopy(tens, workX - 20, problemY)));
}

TEST_F(SlidesTest, AnswerSlidesBackLeftOnePixelAStepAndStaysInThePanel) {
  glyphs.drawBigText("2", workX, workY + 60);
  before = test::screenPixels(test.screen());
  const PixelRect answer{workX, workY + 60, workX + 19, workY + 79};
  slideCopy(test.host(), answer, -1, problemX + 20);

  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), withCopy(answer, problemX + 20, problemY + 60)));
}

TEST_F(SlidesTest, CopyOntoItselfChangesNothing) {
  slideCopy(test.host(), {problemX, problemY, problemX + 19, problemY + 19}, 2, problemX);
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), before));
}

// A move in every direction, across the divider or the bar, some distances no multiple of
// the step: the picture arrives whole, its source is empty, what it crossed is whole.
TEST(SlideMove, LeavesItsSourceEmptyInEveryDirection) {
  struct Case {
    const char* what;
    bool vertical;
    int step;
    int end;
  };
  const Case cases[] = {
      {"right by 2", false, 2, 200},
      {"left by 1", false, -1, 20},
      {"right by 3, uneven", false, 3, 191},
      {"down by 2", true, 2, 150},
      {"up by 1", true, -1, 4},
      {"down by 4, uneven", true, 4, 127},
      {"right, shorter than a step", false, 7, 104},
      {"left, overlapping", false, -2, 90},
  };
  for (const Case& c : cases) {
    GraphicsTestHost test;
    SettingsBlock block;
    fillDefaultGlyphsAndTunes(block);
    BigGlyphs glyphs(test.host(), block);
    glyphs.drawBigText("5", 100, 60);
    test.host().line(160, 0, 160, 199, 1);  // crossed by the horizontal moves
    test.host().line(0, 110, 319, 110, 2);  // crossed by the vertical moves
    const auto before = test::screenPixels(test.screen());
    const PixelRect cell{100, 60, 119, 79};

    if (c.vertical)
      slideMoveVertical(test.host(), cell, c.step, c.end);
    else
      slideMove(test.host(), cell, c.step, c.end);

    // The source is cleared; the picture stands at its end, over whatever lies there.
    auto expected = before;
    test::fillPixels(expected, 100, 60, 119, 79, 0);
    const int x = c.vertical ? 100 : c.end, y = c.vertical ? c.end : 60;
    test::xorPixels(expected, before, 100, 60, 119, 79, x, y);
    EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), expected)) << c.what;
  }
}

TEST(SlideCopy, VerticalCopyKeepsTheSource) {
  GraphicsTestHost test;
  SettingsBlock block;
  fillDefaultGlyphsAndTunes(block);
  BigGlyphs glyphs(test.host(), block);
  glyphs.drawBigText("9", 100, 20);
  const auto before = test::screenPixels(test.screen());
  slideCopyVertical(test.host(), {100, 20, 119, 39}, 3, 101);

  auto expected = before;
  test::xorPixels(expected, before, 100, 20, 119, 39, 100, 101);
  EXPECT_TRUE(test::samePixels(test::screenPixels(test.screen()), expected));
}

}  // namespace
}  // namespace cobalt
