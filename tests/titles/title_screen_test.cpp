// The title screen pixel for pixel where its geometry is fixed, the window routine, the texts
// a child reads, and the pause that holds it up.
#include "titles/title_screen.h"

#include <gtest/gtest.h>

#include "host/sound/tune.h"
#include "shared/graphics_test_host.h"

namespace cobalt {
namespace {

using test::GraphicsTestHost;

constexpr int kRight = kGraphicsWidth - 1;
constexpr int kBottom = kGraphicsHeight - 1;

class TitleScreenTest : public ::testing::Test {
 protected:
  void show(const std::string& name, const TitleDisk& disk = kFirstDisk) { showTitleScreen(g_.host(), disk, name); }
  int pixel(int x, int y) const { return g_.pixel(x, y); }
  // The text of row r (1-based) from column c (1-based), n characters.
  std::string text(int row, int column, size_t n) const {
    return g_.screen().textRows()[static_cast<size_t>(row - 1)].substr(static_cast<size_t>(column - 1), n);
  }
  GraphicsTestHost g_;
};

TEST_F(TitleScreenTest, SecondWindowFrameAndShadowLieWhereTheGeometrySaysTheyDo) {
  show("ANN");
  struct Probe {
    int x, y, colour;
    const char* what;
  };
  // Frame x 155..269, y 27..77; shadow x 152..266, y 30..80; interior 157..267, 29..75.
  const Probe probes[] = {
      {155, 27, 3, "frame top left"},
      {269, 27, 3, "frame top right"},
      {155, 77, 3, "frame bottom left"},
      {269, 77, 3, "frame bottom right"},
      {156, 28, 3, "frame ring"},
      {157, 29, 0, "interior corner"},
      {267, 75, 0, "interior far corner"},
      {268, 76, 3, "frame ring far"},
      {154, 50, 2, "shadow left of frame"},
      {152, 30, 2, "shadow top left"},
      {152, 80, 2, "shadow bottom left"},
      {266, 80, 2, "shadow bottom right"},
      {266, 78, 2, "shadow below frame"},
      {267, 78, 0, "tile hollow right of shadow"},
      {270, 27, 0, "tile hollow right of frame"},
      {151, 50, 1, "field left of shadow"},
      {160, 81, 1, "field below shadow"},
  };
  for (const auto& p : probes) EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(TitleScreenTest, TheBackgroundShowsRightOfAndBelowTheField) {
  show("ANN");
  for (int y = 0; y <= kBottom; ++y)
    for (int x = 309; x <= kRight; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  for (int y = 195; y <= kBottom; ++y)
    for (int x = 0; x <= kRight; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  // The field itself reaches x 308 and y 194; no tile goes past x 304 or y 192.
  for (int y = 0; y <= 194; ++y)
    for (int x = 305; x <= 308; ++x) ASSERT_EQ(pixel(x, y), 1) << x << "," << y;
  for (int y = 193; y <= 194; ++y)
    for (int x = 0; x <= 308; ++x) ASSERT_EQ(pixel(x, y), 1) << x << "," << y;
  EXPECT_EQ(pixel(304, 5), 3);   // glint of the last tile of the first row
  EXPECT_EQ(pixel(16, 192), 2);  // face of the first tile of the last row
}

TEST_F(TitleScreenTest, TheLastTileIsAFaceWithAHollowAndAGlint) {
  show("ANN");
  // The tile at (293,181): last column, last row, under no window; one field pixel around it.
  const char* expected[] = {
      "11111111111111",  //
      "12222222222231",  // y 181
      "12222222222321",  //
      "10000000000221", "10000000000221", "10000000000221", "10000000000221", "10000000000221",
      "10000000000221", "10000000000221", "10000000000221", "10000000000221",
      "10000000000221",  // y 192
      "11111111111111",
  };
  for (int row = 0; row < 14; ++row) {
    std::string actual;
    for (int x = 292; x <= 305; ++x) actual += static_cast<char>('0' + pixel(x, 180 + row));
    EXPECT_EQ(actual, expected[row]) << "y " << 180 + row;
  }
}

TEST_F(TitleScreenTest, TheChildReadsEveryWindowWhereItBelongs) {
  show("ANN");
  EXPECT_EQ(text(3, 3, 20), " Marlo & Associates ");
  EXPECT_EQ(text(5, 3, 14), "      Software");
  EXPECT_EQ(text(5, 21, 13), " Cobalt Math ");
  EXPECT_EQ(text(6, 21, 9), "   Disk I");
  EXPECT_EQ(text(8, 21, 7), "     By");
  EXPECT_EQ(text(9, 21, 11), " Jory Talvi");
  EXPECT_EQ(text(16, 10, 17), " Written for ANN ");
  EXPECT_EQ(text(23, 4, versionLine(kFirstDisk).size()), versionLine(kFirstDisk));
}

TEST_F(TitleScreenTest, TheSecondDiskShowsItsOwnDiskLine) {
  show("Tavo", kSecondDisk);
  EXPECT_EQ(text(6, 21, 10), "   Disk II");
  EXPECT_EQ(text(23, 4, versionLine(kSecondDisk).size()), versionLine(kSecondDisk));
  EXPECT_EQ(text(16, 10, 18), " Written for Tavo ");
}

TEST_F(TitleScreenTest, AnEmptyNameGivesAWindowFourteenCharactersWide) {
  show("");
  EXPECT_EQ(text(16, 10, 14), " Written for  ");
  // Window row 15, column 9, 14 wide: frame x 67..189, y 115..133.
  EXPECT_EQ(pixel(67, 125), 3);
  EXPECT_EQ(pixel(189, 125), 3);
  EXPECT_EQ(pixel(188, 125), 3);
  EXPECT_EQ(pixel(187, 125), 0);  // interior
  EXPECT_EQ(pixel(190, 125), 0);  // the tile's hollow beyond the frame
}

TEST_F(TitleScreenTest, ALongNameMovesItsWindowLeftSoTheWholeNameShows) {
  struct Case {
    std::string name;
    int textColumn;  // where " Written for " starts
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOP", 10},     // 30 wide: fits in its place
      {"ABCDEFGHIJKLMNOPQ", 9},     // one more: one column left
      {"MARY ELIZABETH JONES", 6},  // the longest name the recorder stores
  };
  for (const auto& c : cases) {
    show(c.name);
    const std::string line = " Written for " + c.name + " ";
    EXPECT_EQ(text(16, c.textColumn, line.size()), line) << c.name;
    // The frame ends on the screen, right of the text.
    const int frameRight = 8 * (c.textColumn - 1 + static_cast<int>(line.size())) + 5;
    EXPECT_LE(frameRight, kRight) << c.name;
    EXPECT_EQ(pixel(frameRight, 125), 3) << c.name;
  }
}

TEST_F(TitleScreenTest, ANameTooLongForTheScreenIsCutAtItsEdgeAndNeverWraps) {
  const std::string name(41, 'W');
  show(name);
  EXPECT_EQ(text(16, 2, 39), (" Written for " + name).substr(0, 39));
  EXPECT_EQ(g_.screen().textRows()[16].find('W'), std::string::npos);
  EXPECT_EQ(text(3, 3, 20), " Marlo & Associates ");  // nothing scrolled
}

TEST_F(TitleScreenTest, TheTitleIsHeldByANinetyTwoTickSilence) {
  show("ANN");
  const auto tones = g_.eventsOf("tone");
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0]["freq"], kSilentFrequency);
  EXPECT_EQ(tones[0]["ticks"], 91);
  EXPECT_EQ(tones[1]["freq"], kSilentFrequency);
  EXPECT_EQ(tones[1]["ticks"], 1);
  // The second waits for the first: 91 ticks of virtual time have gone by.
  EXPECT_GE(g_.host().now(), 91 / kTicksPerSecond - 1e-9);
}

TEST(ShadowColourTest, EachFrameColourHasItsShadowColour) {
  const int shadows[] = {3, 2, 1, 2};
  for (int frame = 0; frame <= 3; ++frame) EXPECT_EQ(shadowColourFor(frame), shadows[frame]) << frame;
}

TEST(TextWindowTest, FrameShadowAndInteriorTakeTheirColours) {
  for (int frame = 0; frame <= 3; ++frame) {
    GraphicsTestHost g;
    g.host().fillBox(0, 0, kRight, kBottom, 1);
    drawTextWindow(g.host(), {{"AB", "C"}, 4, 3, frame});
    // Cells rows 4-5, columns 5-6: L 32, T 24, R 48, B 40.
    EXPECT_EQ(g.pixel(27, 19), frame) << frame;                   // frame corner
    EXPECT_EQ(g.pixel(53, 45), frame) << frame;                   // far frame corner
    EXPECT_EQ(g.pixel(29, 21), 0) << frame;                       // interior corner
    EXPECT_EQ(g.pixel(24, 48), shadowColourFor(frame)) << frame;  // shadow, below left
    EXPECT_EQ(g.pixel(50, 48), shadowColourFor(frame)) << frame;
    EXPECT_EQ(g.pixel(51, 48), 1) << frame;  // right of the shadow
    EXPECT_EQ(g.pixel(23, 30), 1) << frame;  // left of the shadow
    EXPECT_EQ(g.screen().textRows()[3].substr(4, 2), "AB");
    EXPECT_EQ(g.screen().textRows()[4].substr(4, 1), "C");
  }
}

TEST(TextWindowTest, AWindowWithoutLinesOrOffTheGridDrawsNothing) {
  const TextWindow windows[] = {{{}, 4, 3, 3}, {{"AB"}, 0, 3, 3}, {{"AB"}, 4, 0, 3}, {{"AB"}, -2, -1, 3}};
  for (const auto& window : windows) {
    GraphicsTestHost g;
    g.host().fillBox(0, 0, kRight, kBottom, 1);
    const auto before = g.screen().pixels();
    drawTextWindow(g.host(), window);
    EXPECT_EQ(g.screen().pixels(), before) << window.windowCol << "," << window.windowRow;
    EXPECT_TRUE(g.eventsOf("print").empty());
  }
}

TEST(TextWindowTest, AWindowOfEmptyLinesIsStillOneCharacterWide) {
  GraphicsTestHost g;
  g.host().fillBox(0, 0, kRight, kBottom, 1);
  drawTextWindow(g.host(), {{""}, 5, 5, 3});
  // Cell row 6, column 6: frame x 35..53.
  EXPECT_EQ(g.pixel(35, 44), 3);
  EXPECT_EQ(g.pixel(53, 44), 3);
  EXPECT_EQ(g.pixel(52, 44), 3);
  EXPECT_EQ(g.pixel(51, 44), 0);
  EXPECT_EQ(g.pixel(54, 44), 1);
}

// Each disk's title carries its own program version: 3.0 on the first, 2.0 on the second.
TEST(VersionLineTest, EachDiskShowsItsOwnVersionBetweenBlanks) {
  const struct {
    const TitleDisk& disk;
    const char* version;
    const char* otherVersion;
  } cases[] = {{kFirstDisk, "3.0", "2.0"}, {kSecondDisk, "2.0", "3.0"}};
  for (const auto& c : cases) {
    const std::string line = versionLine(c.disk);
    ASSERT_GE(line.size(), 3u);
    EXPECT_EQ(line.front(), ' ') << line;
    EXPECT_EQ(line.back(), ' ') << line;
    EXPECT_NE(line[1], ' ') << line;
    EXPECT_NE(line[line.size() - 2], ' ') << line;
    EXPECT_NE(line.find(c.version), std::string::npos) << line;
    EXPECT_EQ(line.find(c.otherVersion), std::string::npos) << line;
  }
}

TEST(VersionLineTest, ASettingWithoutEndBlanksGetsThem) {
  EXPECT_EQ(versionLine(TitleDisk{"   Disk I", "Version 3.0"}), " Version 3.0 ");
}

}  // namespace
}  // namespace cobalt
