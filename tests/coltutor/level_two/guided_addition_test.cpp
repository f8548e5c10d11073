// The guided level-two addition driven key by key: the answer row is read back off the screen.
#include "coltutor/level_two/guided_addition.h"

#include <gtest/gtest.h>

#include "coltutor/level_two/fixture.h"

namespace cobalt::test {
namespace {

constexpr int kAnswerY = 120, kCarryY = 35, kWorkX = 230, kWorkAnswerY = 120;
constexpr int kLeadX = 40;  // the cell a carry out of the hundreds lands in

class LevelTwoGuidedAddition : public LevelTwoTest {};

TEST_F(LevelTwoGuidedAddition, NinetyFivePlusSevenCarriesTwiceAndMovesTheLastCarryDown) {
  // 1 then 2 shows "21", wrong for 12; then 2, 1 is right.
  const WalkOutcome out = walk(guidedLevelTwoAddition, problemOf("95", "7"), "12<Enter>21<Enter>01<Enter>");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.count("print", "KEEP TRYING!"), 1);
  EXPECT_EQ(out.count("print", "GREAT JOB!    "), 2);
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kAnswerY, 4), " 102");
  // The first carry stays above the tens; the second has left the carry row for the answer.
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kCarryY, 4), "  1 ");
  EXPECT_EQ(bigRow(out.finalScreen, 60, 60, 3), " 95");
  EXPECT_EQ(out.count("print", "FIRST DO THE ONE'S PLACE"), 1);
  EXPECT_EQ(out.count("print", "NEXT DO THE TEN'S PLACE"), 1);
}

TEST_F(LevelTwoGuidedAddition, NineNineNinePlusNineNineNineEndsWithTheLeadingOneAtForty) {
  const WalkOutcome out = walk(guidedLevelTwoAddition, problemOf("999", "999"), "81<Enter>91<Enter>91<Enter>");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kAnswerY, 4), "1998");
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kCarryY, 4), " 11 ");
  EXPECT_EQ(out.count("print", "NEXT DO THE HUNDRED'S PLACE"), 1);
  // The work panel is empty at the end; the divider is whole after every slide over it.
  EXPECT_TRUE(blank(out.finalScreen, {192, 8, 303, 191}));
  for (int y = 40; y <= 160; ++y) EXPECT_EQ(out.finalScreen.pixel(160, y), 3) << "divider at y " << y;
}

TEST_F(LevelTwoGuidedAddition, FortyPlusThreeHundredFiveBringsTheThreeDownWithoutAsking) {
  const WalkOutcome out = walk(guidedLevelTwoAddition, problemOf("40", "305"), "5<Enter>4<Enter>");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kAnswerY, 4), " 345");
  EXPECT_EQ(out.count("print", "ANSWER?"), 2);
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kCarryY, 4), "    ");
}

TEST_F(LevelTwoGuidedAddition, AnAnswerTypedEightThenZeroShowsZeroEightAndCarriesNothing) {
  snapshotWhen = pauseOf(1);  // after each place
  const WalkOutcome out = walk(guidedLevelTwoAddition, problemOf("15", "3"), "80<Enter>");
  ASSERT_TRUE(out.finished);
  ASSERT_GE(out.snapshots.size(), 1u);
  EXPECT_EQ(bigRow(out.snapshots[0], kWorkX - 20, kWorkAnswerY, 2), "08");
  // The tens has no partner and no carry: brought down.
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kAnswerY, 4), "  18");
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kCarryY, 4), "    ");
  EXPECT_EQ(out.count("print", "ANSWER?"), 1);
}

TEST_F(LevelTwoGuidedAddition, ADigitLeftFiveSecondsIsJudgedAndAThirdDigitStartsAgain) {
  block.soundOn = 1;
  // 1, 2, 3 cancels with a beep; then 7 alone waits past the limit.
  const WalkOutcome out = walk(guidedLevelTwoAddition, problemOf("34", "3"), "123<wait 4>7<wait 7>");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.count("beep"), 1);
  EXPECT_EQ(out.count("print", "KEEP TRYING!"), 0);
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kAnswerY, 4), "  37");
}

TEST_F(LevelTwoGuidedAddition, BackspaceTakesTheDigitTypedFirst) {
  snapshotWhen = printed("GREAT JOB!    ");
  // 1 then 2 shows "21"; Backspace leaves "2", which is the sum.
  const WalkOutcome out = walk(guidedLevelTwoAddition, problemOf("1", "1"), "12<Backspace><Enter>");
  ASSERT_TRUE(out.finished);
  ASSERT_EQ(out.snapshots.size(), 1u);
  EXPECT_EQ(bigRow(out.snapshots[0], kWorkX - 20, kWorkAnswerY, 2), " 2");
  EXPECT_EQ(bigRow(out.finalScreen, kLeadX, kAnswerY, 4), "   2");
}

}  // namespace
}  // namespace cobalt::test
