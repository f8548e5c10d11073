// The level-two whole answer: what the typed text accepts, and the entry driven on its own
// screen through whole tutor runs.
#include "coltutor/level_two/answer_entry.h"

#include <gtest/gtest.h>

#include <regex>

#include "block/program_names.h"
#include "coltutor/level_two/drawing.h"
#include "coltutor/level_two/fixture.h"
#include "coltutor/level_two/lesson.h"
#include "coltutor/framework/result_counters.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

LevelTwoTypedAnswer typed(bool decimalMode, const std::vector<std::string>& keys) {
  LevelTwoTypedAnswer answer(decimalMode);
  for (const std::string& key : keys) answer.accept(key);
  return answer;
}

TEST(LevelTwoTypedAnswer, GrowsToTheLeftAndAPointTakesNoCell) {
  const LevelTwoTypedAnswer a = typed(true, {"5", "7", ".", "3"});
  EXPECT_EQ(a.text(), "3.75");
  EXPECT_EQ(a.cells(), 3);
  EXPECT_TRUE(a.isRightFor(3.75));
  EXPECT_TRUE(a.isRightFor(3.75004));
  EXPECT_FALSE(a.isRightFor(3.7502));
}

TEST(LevelTwoTypedAnswer, RefusesAPointOutsideDecimalModeAndASecondPointInIt) {
  EXPECT_EQ(typed(false, {"5", ".", "1"}).text(), "15");
  EXPECT_EQ(typed(true, {"5", ".", "1", ".", "2"}).text(), "21.5");
  EXPECT_EQ(typed(true, {"x", "+", "\r", "5"}).text(), "5");
}

TEST(LevelTwoTypedAnswer, BackspaceDropsTheNewestAndLengthLimitsDependOnTheMode) {
  LevelTwoTypedAnswer a = typed(false, {"1", "2", "3", "4"});
  EXPECT_FALSE(a.tooLongToShow());
  a.accept("5");
  EXPECT_TRUE(a.tooLongToShow());
  a.dropNewest();
  EXPECT_EQ(a.text(), "4321");
  LevelTwoTypedAnswer d = typed(true, {"1", "2", "3", "4", "5"});
  EXPECT_FALSE(d.tooLongToShow());
  d.accept("6");
  EXPECT_TRUE(d.tooLongToShow());
}

TEST(LevelTwoTypedAnswer, ALeadingZeroIsTheSameWholeNumber) {
  EXPECT_TRUE(typed(false, {"8", "7", "0"}).isRightFor(78));
  EXPECT_FALSE(typed(false, {"8", "7"}).isRightFor(87));
}

// The entry on the addition's own screen, with the real host and scripted keys.
class LevelTwoOwnEntry : public LevelTwoTest {
 protected:
  void SetUp() override {
    LevelTwoTest::SetUp();
    block.guidedFirst = 0;
  }
  WalkOutcome answer(const LevelTwoProblem& problem, const std::string& keys) {
    return walk(
        [this](TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& p) {
          drawOwnProblem(session, layout, p, '+', 2);
          right = levelTwoAnswerEntry(session, layout, counts, expectedAnswer(p, false, block.decimalMode == 1));
        },
        problem, keys);
  }
  // Virtual time of the first such event ("" matches any text).
  static double timeOf(const WalkOutcome& out, const std::string& ev, const std::string& text = "") {
    for (const auto& e : out.events)
      if (e["ev"] == ev && (text.empty() || e.value("text", "") == text)) return e["t"];
    return -1;
  }

  static constexpr int kAnswerY = 120;
  const PixelRect answerArea{90, 120, 200, 140};
  FirstTryCounters counts;
  bool right = false;
};

TEST_F(LevelTwoOwnEntry, APointTypedAfterTheLastDigitGoesWithTheWrongAnswer) {
  block.decimalMode = 1;
  snapshotWhen = printed("TRY AGAIN");
  // 2.5 + 1.25. First "." then 5 shows "5." with the point right of the ones cell (wrong);
  // then 5, 7, ".", 3 shows 3.75.
  const WalkOutcome out = answer(problemOf("25", "125", 1, 2), ".5<Enter>57.3<Enter>");
  ASSERT_TRUE(out.finished);
  ASSERT_EQ(out.snapshots.size(), 1u);
  EXPECT_TRUE(blank(out.snapshots[0], answerArea));
  EXPECT_TRUE(right);
  EXPECT_EQ(counts.wrongFirstTry, 1);
  EXPECT_EQ(counts.rightFirstTry, 0);
  // Three cells ending under the ones; the point in the 7's bottom-left corner.
  EXPECT_EQ(bigRow(out.finalScreen, 130, kAnswerY, 3, 0, 2), "375");
  EXPECT_EQ(out.finalScreen.pixel(150, kAnswerY + 19), 1);
  EXPECT_EQ(out.finalScreen.pixel(151, kAnswerY + 18), 1);
  EXPECT_TRUE(blank(out.finalScreen, {190, kAnswerY, 200, kAnswerY + 20}));
}

TEST_F(LevelTwoOwnEntry, NineSecondsWithADigitTypedJudgeItAndAnEmptyAnswerWaitsOn) {
  block.soundOn = 1;
  // 3 + 4: nothing typed for 30 seconds judges nothing; 8 left alone is judged wrong.
  const WalkOutcome out = answer(problemOf("3", "4"), "<wait 30>8<wait 20>7<Enter>");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.count("print", "TRY AGAIN"), 1);
  EXPECT_EQ(out.count("beep"), 1);
  const double typed = timeOf(out, "big", "8");
  const double judged = timeOf(out, "beep");  // the wrong answer's beep
  ASSERT_GT(typed, 30);
  EXPECT_GT(judged - typed, 9);
  EXPECT_LE(judged - typed, 10.1);
  EXPECT_TRUE(right);
  EXPECT_EQ(counts.wrongFirstTry, 1);
}

TEST_F(LevelTwoOwnEntry, EscThenNoGoesOnWithTheAnswerTypedSoFar) {
  // 40 + 8: 8, then Esc and No, then 4: 48 at the first try.
  const WalkOutcome out = answer(problemOf("40", "8"), "8<Esc>N4<Enter>");
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.count("print", "DO YOU WANT TO STOP?                   "), 1);
  EXPECT_TRUE(right);
  EXPECT_EQ(counts.rightFirstTry, 1);
  EXPECT_EQ(bigRow(out.finalScreen, 150, kAnswerY, 2), "48");
}

// Reads the own problem off the trace: the last big texts drawn at the number rows.
struct OwnProblem {
  int first = 0, second = 0;
  char sign = '+';
};
OwnProblem lastOwnProblem(const std::vector<nlohmann::json>& events, int* problemsSeen) {
  OwnProblem p;
  *problemsSeen = 0;
  for (const auto& e : events) {
    if (e["ev"] != "big" || e["x"] != 110) continue;
    const std::string text = e["text"];
    const std::string digits = std::regex_replace(text, std::regex("[^0-9]"), "");
    if (e["y"] == 60) {
      p.first = std::stoi(digits);
      ++*problemsSeen;
    } else if (e["y"] == 85) {
      p.second = std::stoi(digits);
      p.sign = text[0];
    }
  }
  return p;
}

std::string typedOnesFirst(int value) {
  const std::string digits = std::to_string(value);
  return std::string(digits.rbegin(), digits.rend());
}

// A child who answers every problem right at the first try and then wants no more.
RunResult answerASetRight(const TempDisk& disk, std::vector<std::string> sets, int* answered) {
  RunOptions options;
  options.program = kColumnTutor;
  options.disk = disk.path();
  options.sets = std::move(sets);
  *answered = 0;
  return runDriven(options, [answered](const std::vector<nlohmann::json>& events) -> std::string {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if ((*it)["ev"] == "print" && (*it)["text"] == "MORE PRACTICE?") return "key N";
    int seen = 0;
    const OwnProblem p = lastOwnProblem(events, &seen);
    if (seen > *answered) {
      ++*answered;
      return "type " + typedOnesFirst(p.sign == '-' ? p.first - p.second : p.first + p.second) + "\\r";
    }
    return "advance 1";
  });
}

TEST(LevelTwoOwnSet, FiveAdditionsRightAtTheFirstTryAreCountedInRecordEleven) {
  TempDisk disk;
  disk.write("ZER100.DAT", std::string(39 * 19, '0'));
  int answered = 0;
  const RunResult run =
      answerASetRight(disk, {"operation=+", "level=2", "guidedFirst=0", "randomSeed=4", "soundOn=0"}, &answered);
  EXPECT_EQ(answered, 5);
  ASSERT_TRUE(run.chain());
  EXPECT_EQ((*run.chain())["to"], kPracticeMenu);
  EXPECT_EQ(run.screen[9].substr(6, 25), "WE CAN TRY IT AGAIN LATER");
  const std::string file = disk.read("ZER100.DAT");
  EXPECT_EQ(file.substr(10 * 39, 39), std::string(26, '0') + " 5   0    0  ");
  EXPECT_EQ(file.substr(11 * 39, 39), std::string(39, '0'));
  // Each own problem said "VERY GOOD!!!" at row 22, column 13.
  int veryGood = 0;
  for (const auto& e : run.eventsOf("print"))
    if (e["text"] == "VERY GOOD!!!" && e["row"] == 22 && e["col"] == 13) ++veryGood;
  EXPECT_EQ(veryGood, 5);
}

TEST(LevelTwoOwnSet, FiveSubtractionsAtLevelThreeAreCountedInTheirOwnCellsOfRecordTwelve) {
  TempDisk disk;
  disk.write("ZER100.DAT", std::string(39 * 19, '0'));
  int answered = 0;
  const RunResult run =
      answerASetRight(disk, {"operation=-", "level=3", "guidedFirst=0", "randomSeed=9", "soundOn=0"}, &answered);
  EXPECT_EQ(answered, 5);
  ASSERT_TRUE(run.chain());
  // Slot 3: cell 1 as it was, cell 2 right 5, cell 3 wrong 0, right-aligned.
  EXPECT_EQ(disk.read("ZER100.DAT").substr(11 * 39, 39), std::string(26, '0') + "0000   50   0");
}

}  // namespace
}  // namespace cobalt::test
