/*
 * Runs strings of drawing commands through runFigure on a real Screen and checks the result, the
 * pixels and the last point. The expected picture is built with addRun as a map from point to
 * colour, and drawn() reads the screen into the same kind of map, so a stray pixel fails a
 * comparison as surely as a missing one. The last point is what one figure hands to the next;
 * colour and scale start afresh. The table tests share one screen among their cases, so they set
 * the mode and the last point again before each.
 */
#include "host/screen/figure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/screen/screen.h"

namespace cobalt {
namespace {

using Point = std::pair<int, int>;
using Pixels = std::map<Point, int>;  // every pixel not in the background colour

// A straight or diagonal run of pixels, both ends included.
void addRun(Pixels& pixels, Point from, Point to, int colour) {
  // The sign of the difference, so the step is -1, 0 or 1: from (10,10) to (6,10) it is (-1,0).
  int dx = (to.first > from.first) - (to.first < from.first);
  int dy = (to.second > from.second) - (to.second < from.second);
  int spanX = std::abs(to.first - from.first), spanY = std::abs(to.second - from.second);
  // With unequal spans the walk would step past its end point and never stop: from (0,0) towards
  // (3,1) it goes through (3,3).
  if (spanX != 0 && spanY != 0 && spanX != spanY) {
    ADD_FAILURE() << "a run is straight or diagonal";
    return;
  }
  // The pixel is set before the end is tested, so a run whose ends are equal still gives one
  // pixel, as the "U0" case needs.
  for (Point p = from;; p = {p.first + dx, p.second + dy}) {
    pixels[p] = colour;
    if (p == to) break;
  }
}

class FigureTest : public ::testing::Test {
 protected:
  FigureTest() {
    screen.setMode(1);
    screen.setLastPoint(0, 0);
  }

  // Reads the whole screen, not just the area around the figure, so that pixels drawn in the wrong
  // place are found too.
  Pixels drawn() const {
    Pixels pixels;
    for (int y = 0; y < kGraphicsHeight; ++y)
      for (int x = 0; x < kGraphicsWidth; ++x)
        if (int colour = screen.pixel(x, y); colour != 0) pixels[{x, y}] = colour;
    return pixels;
  }

  Screen screen;
};

struct Segment {
  Point from, to;
  int colour;
};

// One figure with the point it starts from and what it must leave behind.
struct DrawCase {
  const char* commands;
  Point start;
  std::vector<Segment> runs;  // drawn in this order (later runs overwrite)
  Point end;              // the screen's last point afterwards
};

TEST_F(FigureTest, DrawsWhatTheCommandsSay) {
  // A move without a number is one unit long, so "RRR" ends at (3,0). The scale counts in
  // quarters: S8R3 gives 3*8/4 = 6 pixels, and S2R3 gives 1.5, cut to 1. A sign on the first
  // coordinate makes M relative, and then it is scaled too: under S8, M+2,+2 moves by (4,4). B
  // moves without drawing, N draws and returns, and the two together leave no trace.
  const DrawCase cases[] = {
      {"R10D5", {0, 0}, {{{0, 0}, {10, 0}, 3}, {{10, 0}, {10, 5}, 3}}, {10, 5}},
      {"RRR", {0, 0}, {{{0, 0}, {3, 0}, 3}}, {3, 0}},
      {"r2 ; d 2;", {0, 0}, {{{0, 0}, {2, 0}, 3}, {{2, 0}, {2, 2}, 3}}, {2, 2}},
      {"L4U4", {10, 10}, {{{10, 10}, {6, 10}, 3}, {{6, 10}, {6, 6}, 3}}, {6, 6}},
      {"E2F2G2H2",
       {10, 10},
       {{{10, 10}, {12, 8}, 3}, {{12, 8}, {14, 10}, 3}, {{14, 10}, {12, 12}, 3}, {{12, 12}, {10, 10}, 3}},
       {10, 10}},
      {"BM10,10", {0, 0}, {}, {10, 10}},
      {"BM 10 , 10 R2", {0, 0}, {{{10, 10}, {12, 10}, 3}}, {12, 10}},
      {"M5,0", {0, 0}, {{{0, 0}, {5, 0}, 3}}, {5, 0}},
      {"NU5R3", {20, 20}, {{{20, 20}, {20, 15}, 3}, {{20, 20}, {23, 20}, 3}}, {23, 20}},
      {"NR3NU3ND3", {20, 20}, {{{20, 20}, {23, 20}, 3}, {{20, 20}, {20, 17}, 3}, {{20, 20}, {20, 23}, 3}}, {20, 20}},
      {"BR5NBR5R1", {0, 0}, {{{5, 0}, {6, 0}, 3}}, {6, 0}},
      {"BM10,10M+4,-4", {0, 0}, {{{10, 10}, {14, 6}, 3}}, {14, 6}},
      {"BM10,10M-3,+3", {0, 0}, {{{10, 10}, {7, 13}, 3}}, {7, 13}},
      {"bm10,10m-3,3", {0, 0}, {{{10, 10}, {7, 13}, 3}}, {7, 13}},
      {"S8R3", {0, 0}, {{{0, 0}, {6, 0}, 3}}, {6, 0}},
      {"S2R3", {0, 0}, {{{0, 0}, {1, 0}, 3}}, {1, 0}},  // 1.5 pixels: whole pixels only
      {"S8BM10,10M+2,+2", {0, 0}, {{{10, 10}, {14, 14}, 3}}, {14, 14}},
      {"S8BM10,10R1", {0, 0}, {{{10, 10}, {12, 10}, 3}}, {12, 10}},  // absolute M is not scaled
      {"R2C2R2C0R1", {0, 0}, {{{0, 0}, {2, 0}, 3}, {{2, 0}, {4, 0}, 2}, {{4, 0}, {5, 0}, 0}}, {5, 0}},
      {"U0", {7, 7}, {{{7, 7}, {7, 7}, 3}}, {7, 7}},
      {"", {7, 7}, {}, {7, 7}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.commands);
    screen.setMode(1);
    screen.setLastPoint(c.start.first, c.start.second);
    FigureResult result = runFigure(screen, c.commands, 3);
    EXPECT_TRUE(result.ok) << result.error;
    Pixels expected;
    for (const Segment& run : c.runs) addRun(expected, run.from, run.to, run.colour);
    // drawn() leaves out colour 0, so runs in that colour must vanish here as well. In
    // "R2C2R2C0R1" the last run wipes (4,0) and (5,0), leaving colour 3 at x 0 and 1 and colour 2
    // at x 2 and 3.
    std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(drawn(), expected);
    EXPECT_EQ(Point(screen.lastX(), screen.lastY()), c.end);
  }
}

TEST_F(FigureTest, DrawsInTheCallersColourUntilAColourCommand) {
  // The three figures form an open square: along the top to (2,0), down to (2,2) in colour 2, then
  // back left to (0,2) in the caller's colour again.
  ASSERT_TRUE(runFigure(screen, "R2", 1).ok);
  EXPECT_EQ(screen.pixel(1, 0), 1);
  // The colour of one figure does not carry into the next.
  ASSERT_TRUE(runFigure(screen, "C2D2", 1).ok);
  ASSERT_TRUE(runFigure(screen, "L2", 1).ok);
  EXPECT_EQ(screen.pixel(2, 1), 2);
  EXPECT_EQ(screen.pixel(1, 2), 1);
}

TEST_F(FigureTest, ScaleAppliesOnlyWithinOneFigure) {
  // Doubled, R1 reaches (2,0). The second figure moves a single pixel to (2,1); a scale carried
  // over would end at (2,2).
  ASSERT_TRUE(runFigure(screen, "S8R1", 3).ok);
  ASSERT_TRUE(runFigure(screen, "D1", 3).ok);
  EXPECT_EQ(Point(screen.lastX(), screen.lastY()), Point(2, 1));
}

TEST_F(FigureTest, ContinuesFromWhereTheLastFigureOrLineEnded) {
  // Screen::line leaves the last point at (5,0), and the first figure starts there without a move
  // of its own.
  screen.line(0, 0, 5, 0, 3);
  ASSERT_TRUE(runFigure(screen, "D3", 3).ok);
  EXPECT_EQ(screen.pixel(5, 3), 3);
  ASSERT_TRUE(runFigure(screen, "R2", 3).ok);
  EXPECT_EQ(screen.pixel(7, 3), 3);
}

TEST_F(FigureTest, LinesLeavingTheScreenAreClippedAndThePenKeepsGoing) {
  // R50 takes the pen to x 360 while only 310 to 319 show. BL50 brings it back to 310 and R5 ends
  // at 315, over pixels already drawn. A pen held at the edge would end elsewhere.
  screen.setLastPoint(310, 100);
  FigureResult result = runFigure(screen, "R50BL50R5", 3);
  EXPECT_TRUE(result.ok) << result.error;
  Pixels expected;
  addRun(expected, {310, 100}, {319, 100}, 3);
  EXPECT_EQ(drawn(), expected);
  EXPECT_EQ(Point(screen.lastX(), screen.lastY()), Point(315, 100));
}

TEST_F(FigureTest, HugeMovesStayInSixteenBitCoordinates) {
  // At scale 255 one such move is 32767*255/4, over two million pixels, so the pen is held at
  // 32767. The second move in each direction starts from that limit and must not wrap round.
  FigureResult result = runFigure(screen, "S255BR32767BR32767BD32767BD32767", 3);
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(Point(screen.lastX(), screen.lastY()), Point(32767, 32767));
  EXPECT_TRUE(drawn().empty());
}

struct MalformedCase {
  const char* commands;
  const char* error;
  Point penAfter;  // drawing up to the fault stays, and the pen stays where it got to
};

TEST_F(FigureTest, MalformedCommandStopsTheFigureAndKeepsWhatWasDrawn) {
  // Positions count from 1. A bad number is reported at its command letter, so "R3C4" says 3,
  // while a wrong letter after B or N is reported at that letter itself. The twenty nines exceed a
  // 64-bit integer, yet the message repeats them digit for digit.
  const MalformedCase cases[] = {
      {"R3Q2D9", "figure: unknown command 'Q' at 3", {3, 0}},
      {"R3 ; q", "figure: unknown command 'q' at 6", {3, 0}},
      {"R3C", "figure: number expected after 'C' at 3", {3, 0}},
      {"R3S;D1", "figure: number expected after 'S' at 3", {3, 0}},
      {"R3c", "figure: number expected after 'c' at 3", {3, 0}},
      {"R3C4", "figure: colour 4 out of range 0-3 at 3", {3, 0}},
      {"R3S0", "figure: scale 0 out of range 1-255 at 3", {3, 0}},
      {"R3S256", "figure: scale 256 out of range 1-255 at 3", {3, 0}},
      {"R3U40000", "figure: length 40000 out of range 0-32767 at 3", {3, 0}},
      {"R3U99999999999999999999", "figure: length 99999999999999999999 out of range 0-32767 at 3", {3, 0}},
      {"R3M5", "figure: ',' expected between the coordinates of 'M' at 3", {3, 0}},
      {"R3M5,", "figure: number expected after 'M' at 3", {3, 0}},
      {"R3M,5", "figure: number expected after 'M' at 3", {3, 0}},
      {"R3M+40000,0", "figure: coordinate 40000 out of range -32768-32767 at 3", {3, 0}},
      {"R3M0,-32769", "figure: coordinate -32769 out of range -32768-32767 at 3", {3, 0}},
      {"R3B", "figure: a move must follow 'B' or 'N' at 3", {3, 0}},
      {"R3BC2", "figure: 'B' and 'N' go before a move, not 'C' at 4", {3, 0}},
      {"R3n c2", "figure: 'B' and 'N' go before a move, not 'c' at 5", {3, 0}},
      {"R3\x01", "figure: unknown command character 1 at 3", {3, 0}},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.commands);
    screen.setMode(1);
    screen.setLastPoint(0, 0);
    FigureResult result = runFigure(screen, c.commands, 3);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, c.error);
    Pixels expected;
    // Each case opens with a good R3, so one run serves them all. It also shows that nothing after
    // the fault is carried out, such as the D9 in the first case.
    addRun(expected, {0, 0}, {3, 0}, 3);
    EXPECT_EQ(drawn(), expected);
    EXPECT_EQ(Point(screen.lastX(), screen.lastY()), c.penAfter);
  }
}

}  // namespace
}  // namespace cobalt
