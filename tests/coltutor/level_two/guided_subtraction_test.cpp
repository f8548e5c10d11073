// The guided level-two subtraction driven key by key: borrows, the zero case, bring-downs.
#include "coltutor/level_two/guided_subtraction.h"

#include <gtest/gtest.h>

#include "coltutor/level_two/borrow.h"
#include "coltutor/level_two/fixture.h"

namespace cobalt::test {
namespace {

constexpr int kProblemX = 60, kAnswerY = 120, kCarryY = 35;

class LevelTwoGuidedSubtraction : public LevelTwoTest {
 protected:
  void SetUp() override {
    LevelTwoTest::SetUp();
    block.operation = "-";
  }
  // Rows 20-22 from column 23, trailing blanks dropped.
  static std::vector<std::string> explanation(const Screen& screen) {
    std::vector<std::string> lines;
    for (int row = 20; row <= 22; ++row) {
      std::string line = screen.textRows()[static_cast<size_t>(row - 1)].substr(22);
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(LevelTwoGuidedSubtraction, SixFortyTwoLessThreeFiftyEightBorrowsTwiceAndReads284) {
  snapshotWhen = pauseOf(5);  // each borrow explanation, then the end
  const WalkOutcome out = walk(guidedLevelTwoSubtraction, problemOf("642", "358"), "482");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kAnswerY, 3), "284");
  // Reduced digits in the carry row above the tens and the hundreds (past the small one).
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kCarryY, 3, 2), "53 ");
  ASSERT_GE(out.snapshots.size(), 2u);
  EXPECT_EQ(explanation(out.snapshots[0]),
            (std::vector<std::string>{" 2   IS SMALLER", " 8      THAN.", "WE NEED TO BORROW."}));
  EXPECT_EQ(explanation(out.snapshots[1]),
            (std::vector<std::string>{" 3   IS SMALLER", " 5      THAN.", "WE NEED TO BORROW."}));
  // The small one of the tens stands in the carry row, at the left edge of the reduced 3.
  EXPECT_EQ(out.finalScreen.pixel(80, kCarryY + 10), 2);
  EXPECT_EQ(out.finalScreen.pixel(81, kCarryY + 10), 2);
  // The small one of the ones, in the first number's row.
  EXPECT_EQ(out.finalScreen.pixel(100, 70), 2);
  EXPECT_EQ(out.count("print", "FIRST DO THE ONES PLACE"), 1);
  EXPECT_EQ(out.count("print", "NEXT DO THE HUNDREDS PLACE"), 1);
  EXPECT_EQ(explanation(out.finalScreen), (std::vector<std::string>{"", "", ""}));
}

TEST_F(LevelTwoGuidedSubtraction, AZeroInTheTensBorrowsThroughTheHundreds) {
  block.level = 3;
  snapshotWhen = [](const nlohmann::json& e) {
    // the zero-case texts are up while the pause runs; the second texts when the 9 is drawn
    return pauseOf(5)(e) || (e["ev"] == "big" && e["x"] == 80 && e["y"] == kCarryY);
  };
  const WalkOutcome out = walk(guidedLevelTwoSubtraction, problemOf("305", "147"), "851");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kAnswerY, 3), "158");
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kCarryY, 3), "29 ");
  ASSERT_GE(out.snapshots.size(), 3u);
  EXPECT_EQ(explanation(out.snapshots[0]),
            (std::vector<std::string>{" 5   IS SMALLER", " 7      THAN.", "WE NEED TO BORROW."}));
  EXPECT_EQ(explanation(out.snapshots[1]),
            (std::vector<std::string>{"CAN'T BORROW FROM", "0 IN 10'S  PLACE.", "TRY 100'S  PLACE."}));
  EXPECT_EQ(explanation(out.snapshots[2]),
            (std::vector<std::string>{"NOW WE CAN BORROW", " FROM  THE 10 IN", " THE 10'S PLACE."}));
  // The 9 has no small one in front: that went before the tens' 0 in the first row.
  EXPECT_EQ(out.finalScreen.pixel(80, kCarryY + 10), 0);
  EXPECT_EQ(out.finalScreen.pixel(80, 70), 2);
  // Both the hundreds and the tens are crossed out in the mark colour.
  EXPECT_EQ(out.finalScreen.pixel(kProblemX + 18, 60), 2);
  EXPECT_EQ(out.finalScreen.pixel(kProblemX + 38, 60), 2);
}

TEST_F(LevelTwoGuidedSubtraction, TheReducedHundredsIsBroughtDownAsALeadingZero) {
  const WalkOutcome out = walk(guidedLevelTwoSubtraction, problemOf("123", "45"), "87");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kAnswerY, 3), "078");
  EXPECT_EQ(out.count("print", "ANSWER?"), 2);
}

TEST_F(LevelTwoGuidedSubtraction, AWrongKeyBeepsAndWaitsForTheRightOneWithoutEnter) {
  block.soundOn = 1;
  const WalkOutcome out = walk(guidedLevelTwoSubtraction, problemOf("555", "555"), "x10<Enter>00");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.count("beep"), 1);
  EXPECT_EQ(out.count("print", "KEEP TRYING!  "), 1);
  EXPECT_EQ(out.count("print", "GREAT JOB!    "), 3);
  EXPECT_EQ(bigRow(out.finalScreen, kProblemX, kAnswerY, 3), "000");
}

TEST(LevelTwoBorrowText, SmallerLinesHoldTheDigitsAsNumberTexts) {
  EXPECT_EQ(smallerExplanation(2, 8)[0], " 2   IS SMALLER");
  EXPECT_EQ(smallerExplanation(2, 8)[1], " 8      THAN.");
  EXPECT_EQ(smallerExplanation(0, 9)[0], " 0   IS SMALLER");
}

TEST(LevelTwoBorrowText, AWorkingDigitIsReducedOnceBorrowedFromAndAZeroBecomesNine) {
  BorrowMarks marks;
  EXPECT_EQ(workingDigit("305", marks, 2), 0);
  marks.borrowedFrom[2] = true;
  marks.borrowedFrom[3] = true;
  EXPECT_EQ(workingDigit("305", marks, 2), 9);
  EXPECT_EQ(workingDigit("305", marks, 3), 2);
  EXPECT_EQ(workingDigit("305", marks, 1), 5);
}

}  // namespace
}  // namespace cobalt::test
