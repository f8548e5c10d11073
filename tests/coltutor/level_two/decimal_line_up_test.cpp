// The decimal line-up before a guided decimal problem: the number with fewer places slides
// left and gains zeros, so that the points stand one above the other.
#include <gtest/gtest.h>

#include "coltutor/level_two/drawing.h"
#include "coltutor/level_two/fixture.h"
#include "coltutor/level_two/guided_addition.h"
#include "coltutor/level_two/guided_subtraction.h"

namespace cobalt::test {
namespace {

constexpr int kProblemX = 60, kProblemY = 60, kSecondY = 85;
constexpr int kDotRows = 2;

void drawAddition(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem) {
  drawGuidedProblem(session, layout, problem, '+', GuidedDrawingOrder::Addition);
}

class LevelTwoDecimalLineUp : public LevelTwoTest {
 protected:
  void SetUp() override {
    LevelTwoTest::SetUp();
    block.decimalMode = 1;
  }
};

TEST_F(LevelTwoDecimalLineUp, ThreePointTwoFiveOverOnePointFiveShowsOnePointFiveZero) {
  const WalkOutcome out = walk(drawAddition, problemOf("325", "15", 2, 1), "");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.count("print", "FIRST LINE UP THE DECIMAL"), 1);
  EXPECT_EQ(out.problem.secondNumber, 150);
  EXPECT_EQ(out.problem.secondDigits, "150");
  EXPECT_EQ(out.problem.answerDecimals, 2);
  EXPECT_EQ(out.problem.firstDecimals, 2);
  EXPECT_EQ(out.problem.secondDecimals, 2);
  // The 1 and 5 one cell further left, the zero in the cell they left, a pixel higher.
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kSecondY, 2, 0, kDotRows), "15");
  EXPECT_EQ(bigDigitAt(out.finalScreen, kProblemX + 40, kSecondY - 1), '0');
  // The second point now stands under the first: after two places.
  EXPECT_EQ(out.finalScreen.pixel(kProblemX + 19, kSecondY + 18), 3);
  EXPECT_EQ(out.finalScreen.pixel(kProblemX + 19, kProblemY + 18), 3);
  EXPECT_EQ(out.finalScreen.pixel(kProblemX + 39, kSecondY + 18), 0);
  // The answer's point is drawn under them; the sign did not move.
  EXPECT_EQ(out.finalScreen.pixel(kProblemX + 19, kProblemY + 78), 3);
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kProblemY, 3, 0, kDotRows), "325");
}

TEST_F(LevelTwoDecimalLineUp, AWholeNumberOverTwoPlacesMovesTwoCellsAndGainsTwoZeros) {
  // 5 on top of .25: the first row moves.
  const WalkOutcome out = walk(drawAddition, problemOf("5", "25", 0, 2), "");
  EXPECT_EQ(out.problem.firstNumber, 500);
  EXPECT_EQ(out.problem.firstDigits, "500");
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kProblemY, 3, 0, kDotRows), "500");
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX + 20, kSecondY, 2, 0, kDotRows), "25");
}

TEST_F(LevelTwoDecimalLineUp, EqualPlacesChangeNothing) {
  const WalkOutcome out = walk(drawAddition, problemOf("325", "150", 2, 2), "");
  EXPECT_EQ(out.count("print", "FIRST LINE UP THE DECIMAL"), 0);
  EXPECT_EQ(out.problem.secondDigits, "150");
  EXPECT_EQ(out.problem.answerDecimals, 2);
  EXPECT_EQ(out.count("tone"), 0);  // no pause either
}

TEST_F(LevelTwoDecimalLineUp, AGuidedDecimalAdditionGivesNoPlaceInstructionsAndLeavesThePointsWhole) {
  // 3.25 + 1.5 = 4.75: ones 5+0, tens 2+5, hundreds 3+1.
  const WalkOutcome out = walk(guidedLevelTwoAddition, problemOf("325", "15", 2, 1), "5<Enter>7<Enter>4<Enter>");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.count("print", "FIRST DO THE ONE'S PLACE"), 0);
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kProblemY + 60, 3, 0, kDotRows), "475");
  for (int y : {kProblemY, kSecondY, kProblemY + 60})
    EXPECT_EQ(out.finalScreen.pixel(kProblemX + 19, y + 18), 3) << "point of the row at " << y;
}

TEST_F(LevelTwoDecimalLineUp, AGuidedDecimalSubtractionLinesUpTheSecondAndBorrows) {
  block.operation = "-";
  // 1.23 - 0.5: the 5 becomes 50; ones 3 - 0, tens 12 - 5, hundreds 0 - 0.
  const WalkOutcome out = walk(guidedLevelTwoSubtraction, problemOf("123", "5", 2, 1), "370");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.problem.secondDigits, "50");
  EXPECT_EQ(out.count("print", " 2   IS SMALLER"), 1);
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kProblemY + 60, 3, 0, kDotRows), "073");
  EXPECT_EQ(out.finalScreen.pixel(kProblemX + 19, kProblemY + 78), 3);
}

// What the child sees while the points are lined up: the subtraction shows how to stop at once
// and draws the bar and the divider afterwards; the addition the other way round.
struct LineUpScreenCase {
  const char* operation;
  void (*guided)(TutorSession&, const LevelTwoLayout&, LevelTwoProblem&);
  const char* keys;
  bool hintDuringLineUp;
  bool barDuringLineUp;
};

class LevelTwoScreenDuringLineUp : public LevelTwoDecimalLineUp,
                                   public ::testing::WithParamInterface<LineUpScreenCase> {};

TEST_P(LevelTwoScreenDuringLineUp, StopHintBarAndDividerAsEachSectionDrawsThem) {
  const LineUpScreenCase& c = GetParam();
  block.operation = c.operation;
  snapshotWhen = pauseOf(4);  // the pause after "FIRST LINE UP THE DECIMAL"
  const WalkOutcome out = walk(c.guided, problemOf("123", "5", 2, 1), c.keys);
  ASSERT_TRUE(out.finished);
  ASSERT_GE(out.snapshots.size(), 1u);
  const Screen& lineUp = out.snapshots[0];
  const std::string row25 = lineUp.textRows()[24];
  EXPECT_EQ(row25.substr(6, 17) == "PRESS ESC TO STOP", c.hintDuringLineUp) << row25;
  EXPECT_EQ(lineUp.pixel(kProblemX + 30, kProblemY + 52) == 3, c.barDuringLineUp);
  EXPECT_EQ(lineUp.pixel(160, kProblemY + 20) == 3, c.barDuringLineUp);
  // In the end both show everything, and the hint only once.
  EXPECT_EQ(out.finalScreen.textRows()[24].substr(6, 17), "PRESS ESC TO STOP");
  EXPECT_EQ(out.finalScreen.pixel(kProblemX + 30, kProblemY + 52), 3);
  EXPECT_EQ(out.finalScreen.pixel(160, kProblemY + 20), 3);
  EXPECT_EQ(out.count("print", "PRESS ESC TO STOP"), 1);
}

INSTANTIATE_TEST_SUITE_P(BySection, LevelTwoScreenDuringLineUp,
                         ::testing::Values(LineUpScreenCase{"-", guidedLevelTwoSubtraction, "370", true, false},
                                           LineUpScreenCase{"+", guidedLevelTwoAddition, "3<Enter>7<Enter>1<Enter>",
                                                            false, true}),
                         [](const ::testing::TestParamInfo<LineUpScreenCase>& param) {
                           return std::string(param.param.operation) == "-" ? "Subtraction" : "Addition";
                         });

}  // namespace
}  // namespace cobalt::test
