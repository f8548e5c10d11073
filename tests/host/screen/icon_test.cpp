/*
 * Checks the icon at two levels: the grid of units whose colours iconUnitColour gives, and the
 * RGBA picture that iconPicture enlarges from it. The signs are compared with the font's glyphs by
 * shape alone, since unitsOf() and inkOf() both shift what they find to the origin. The picture is
 * then checked pixel by pixel against the grid.
 */
#include "host/screen/icon.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "host/screen/font.h"
#include "host/screen/screen.h"

namespace cobalt {
namespace {

using Units = std::set<std::pair<int, int>>;

// The units of one colour inside a square of the grid, moved to start at (0, 0).
Units unitsOf(int colour, int left, int top, int size) {
  Units units;
  // Starts beyond the largest coordinate so that the first match lowers it. The shift must be
  // known before units are stored, hence two passes; a colour that does not occur gives an empty
  // set.
  int minX = kIconUnits, minY = kIconUnits;
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x)
      if (iconUnitColour(x, y) == colour) minX = std::min(minX, x), minY = std::min(minY, y);
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x)
      if (iconUnitColour(x, y) == colour) units.insert({x - minX, y - minY});
  return units;
}

// A glyph's ink, moved to start at (0, 0).
Units inkOf(unsigned char ch) {
  Units ink;
  int minX = 8, minY = 8;
  // Bit 7 of a row is its leftmost pixel, so x 0 tests 0x80 and x 7 tests 0x01.
  const GlyphRows& rows = fontGlyph(ch);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (rows[static_cast<size_t>(y)] & (0x80 >> x)) minX = std::min(minX, x), minY = std::min(minY, y);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (rows[static_cast<size_t>(y)] & (0x80 >> x)) ink.insert({x - minX, y - minY});
  return ink;
}

TEST(Icon, ShowsTheFourSignsOfThePackagesFontEachInItsQuarter) {
  struct Case {
    unsigned char ch;
    int colour, left, top;
  };
  // Character, display colour, and the left and top unit of its 8 by 8 quarter; 246 is the
  // division sign in this font.
  const Case cases[] = {{'+', 14, 0, 0}, {'-', 11, 8, 0}, {'x', 10, 0, 8}, {246, 15, 8, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(unitsOf(c.colour, c.left, c.top, 8), inkOf(c.ch)) << "character " << int(c.ch);
    // The sign's colour appears nowhere else.
    EXPECT_EQ(unitsOf(c.colour, 0, 0, kIconUnits).size(), inkOf(c.ch).size()) << "character " << int(c.ch);
  }
}

TEST(Icon, IsABlueTileWithRoundedCornersAndAMarginAroundTheSigns) {
  for (int y = 0; y < kIconUnits; ++y) {
    for (int x = 0; x < kIconUnits; ++x) {
      // Distances to the nearer edge. A sum below 2 picks three units in each corner, such as
      // (0,0), (1,0) and (0,1), which are transparent.
      const int edgeX = std::min(x, kIconUnits - 1 - x), edgeY = std::min(y, kIconUnits - 1 - y);
      const int colour = iconUnitColour(x, y);
      if (edgeX + edgeY < 2) EXPECT_EQ(colour, -1) << x << "," << y;
      else if (edgeX == 0 || edgeY == 0) EXPECT_EQ(colour, 1) << x << "," << y;  // no sign touches the edge
      else EXPECT_GE(colour, 1) << x << "," << y;
    }
  }
  // Coordinates outside the grid count as transparent too.
  EXPECT_EQ(iconUnitColour(-1, 5), -1);
  EXPECT_EQ(iconUnitColour(5, kIconUnits), -1);
}

TEST(Icon, PictureScalesEveryUnitToASquareOfPixels) {
  for (const int scale : {1, 3, 16}) {
    const IconPicture picture = iconPicture(scale);
    ASSERT_EQ(picture.size, kIconUnits * scale);
    ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(picture.size * picture.size * 4));
    for (int y = 0; y < picture.size; ++y) {
      for (int x = 0; x < picture.size; ++x) {
        // Integer division maps a block of pixels to one unit: at scale 3, pixels 3 to 5 show unit
        // 1.
        const int colour = iconUnitColour(x / scale, y / scale);
        const std::uint8_t* pixel = &picture.rgba[static_cast<size_t>((y * picture.size + x) * 4)];
        // A transparent unit must have zero colour bytes as well as zero alpha.
        const std::uint32_t rgb = colour < 0 ? 0 : displayColour(colour);
        ASSERT_EQ(pixel[0], (rgb >> 16) & 0xFF) << scale << ": " << x << "," << y;
        ASSERT_EQ(pixel[1], (rgb >> 8) & 0xFF) << scale << ": " << x << "," << y;
        ASSERT_EQ(pixel[2], rgb & 0xFF) << scale << ": " << x << "," << y;
        ASSERT_EQ(pixel[3], colour < 0 ? 0 : 255) << scale << ": " << x << "," << y;
      }
    }
  }
  // Scale 0 is allowed and gives an empty picture.
  EXPECT_EQ(iconPicture(0).size, 0);
  EXPECT_TRUE(iconPicture(0).rgba.empty());
}

}  // namespace
}  // namespace cobalt
