// Sets of five problems, "NOW TRY IT ON YOUR OWN!", "MORE PRACTICE?", the counters saved in
// the goal file and the way back to the menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "block/program_names.h"
#include "coltutor/tutor_fixture.h"

namespace cobalt::test {
namespace {

constexpr int kRecordLength = 39;

// Plays whole sessions: the helpers predict the problems the tutor will draw and turn them into
// key presses, and the tests then look at the events, the block and the goal file. Records are
// counted from 1, so record 11 starts at byte 390.
class ColtutorSets : public TutorTest {
 protected:
  // The record as it lies in the goal file.
  std::string record(int k) { return disk.read("ZER100.DAT").substr(static_cast<size_t>((k - 1) * kRecordLength), kRecordLength); }

  // Right answers for the next `count` problems on the child's own.
  std::string rightAnswers(int count, bool subtraction, int from = 0) {
    std::string keys;
    // Problems come from one continuing sequence, so the skipped ones have to be predicted too.
    // With count 5 and from 5, ten are drawn and the last five answered.
    const auto problems = predictProblems(from + count, subtraction);
    for (int i = from; i < from + count; ++i) {
      const TwoDigitProblem& p = problems[static_cast<size_t>(i)];
      keys += typedOnesFirst(subtraction ? p.firstNumber() - p.secondNumber() : p.firstNumber() + p.secondNumber()) + "<Enter>";
    }
    return keys;
  }

  // The two place digits of each guided problem, ones then tens.
  std::string guidedAnswers(int count) {
    std::string keys;
    for (const TwoDigitProblem& p : predictProblems(count, false)) {
      // Adds two digit characters and takes one '0' off again: '3' and '4' give '7'. This holds
      // only while the sum is at most 9, so it relies on problems without carrying. No Enter
      // follows a digit.
      keys += static_cast<char>(p.firstDigits[1] + p.secondDigits[1] - '0');
      keys += static_cast<char>(p.firstDigits[0] + p.secondDigits[0] - '0');
    }
    return keys;
  }
};

TEST_F(ColtutorSets, AfterTheResetCountersStartFromZero) {
  disk.write("ZER100.DAT", std::string(kRecordLength * 19, '0'));
  const TutorOutcome out = run(rightAnswers(1, false) + "<Esc>y");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  EXPECT_TRUE(out.printed("OK. JUST A MINUTE ..."));
  // A record is three slots of 13 characters. Only the middle one is rewritten, with one right
  // answer counted; its neighbours keep their zeros.
  EXPECT_EQ(record(11), std::string(13, '0') + " 1   0    0  " + std::string(13, '0'));
}

TEST_F(ColtutorSets, LevelOneSubtractionWritesItsKeptCellBackAsRead) {
  const std::string slot1 = "  1   2    3 ", slot2 = "  5   6   42 ", slot3 = "   7   8   9 ";
  std::string file(kRecordLength * 19, ' ');
  file.replace(11 * kRecordLength, kRecordLength, slot1 + slot2 + slot3);
  disk.write("ZER100.DAT", file);
  block.operation = "-";
  const auto problems = predictProblems(2, true);
  // One more than the right answer, so it is sure to be judged wrong.
  const std::string wrong = typedOnesFirst(problems[1].firstNumber() - problems[1].secondNumber() + 1);
  // One right, then one wrong at the first try (and right at the second), then stop.
  const TutorOutcome out = run(rightAnswers(1, true) + wrong + "<Enter>" + rightAnswers(1, true, 1) + "<Esc>y");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  // Starting from 5, 6 and 42, the right answer makes the first counter 6 and the miss makes the
  // second 7. The right second try adds nothing to the first counter. The 42 comes back unchanged,
  // and so do both outer slots.
  EXPECT_EQ(record(12), slot1 + " 6   7    42 " + slot3);
}

TEST_F(ColtutorSets, DivisionIsSavedWhenLeavingNormallyButNotWhenStopped) {
  block.operation = "/";
  disk.write("ZER100.DAT", std::string(kRecordLength * 19, '0'));
  // At the question after five problems x is neither yes nor no; the n then declines another set.
  const TutorOutcome left = run(rightAnswers(5, false) + "xn");
  ASSERT_EQ(left.chainedTo, kPracticeMenu);
  EXPECT_TRUE(left.printed("MORE PRACTICE?"));
  EXPECT_EQ(left.finalScreen.textRows()[9].substr(6, 25), "WE CAN TRY IT AGAIN LATER");
  EXPECT_EQ(record(14), std::string(13, '0') + " 5   0    0  " + std::string(13, '0'));

  // The same disk is used again, so the two right answers given before stopping would show up as a
  // difference.
  const std::string before = disk.read("ZER100.DAT");
  const TutorOutcome stopped = run(rightAnswers(2, false) + "<Esc>y");
  ASSERT_EQ(stopped.chainedTo, kPracticeMenu);
  EXPECT_EQ(disk.read("ZER100.DAT"), before);
}

TEST_F(ColtutorSets, StoppingInTheGuidedSetKeepsGuidedFirst) {
  block.guidedFirst = 1;
  const TutorOutcome out = run("<Esc>y");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  // The value goes back to the menu as it came, because the guided set was not finished.
  EXPECT_EQ(block.guidedFirst, 1);
  EXPECT_FALSE(out.printed("NOW TRY IT ON YOUR OWN!"));
}

TEST_F(ColtutorSets, AGuidedSetIsFollowedByASetOnTheChildsOwn) {
  block.guidedFirst = 1;
  disk.write("ZER100.DAT", std::string(kRecordLength * 19, '0'));
  // The own set draws its problems after the five guided ones.
  const TutorOutcome out = run(guidedAnswers(5) + rightAnswers(5, false, 5) + "n");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  EXPECT_EQ(block.guidedFirst, 0);
  const int onYourOwn = out.indexOf(printOf("NOW TRY IT ON YOUR OWN!"));
  // Has to stop the test here: a negative index cast to size_t below would reach far outside the
  // events.
  ASSERT_GE(onYourOwn, 0);
  EXPECT_EQ(out.events[static_cast<size_t>(onYourOwn)]["row"], 10);
  EXPECT_EQ(out.events[static_cast<size_t>(onYourOwn)]["col"], 9);
  // Counting both kinds of prompt shows that the five guided problems and the five others each
  // took place once.
  int guidedPrompts = 0, ownPrompts = 0;
  for (const auto& e : out.eventsOf("print")) {
    if (e["text"] == "FIRST DO THE ONE'S PLACE") ++guidedPrompts;
    if (e["text"] == "ANSWER?" && e["row"] == 22) ++ownPrompts;
  }
  EXPECT_EQ(guidedPrompts, 5);
  EXPECT_EQ(ownPrompts, 5);
  // Only the problems on the child's own count.
  EXPECT_EQ(record(11).substr(13, 13), " 5   0    0  ");
}

// With 2 the five problems are asked without the guided prompts, yet the end of the set goes the
// guided way: the announcement instead of the question, and guidedFirst set to 0. The Esc then
// stops the set that follows.
TEST_F(ColtutorSets, GuidedFirstTwoStartsOnTheChildsOwnYetEndsTheSetAsGuided) {
  block.guidedFirst = 2;
  const TutorOutcome out = run(rightAnswers(5, false) + "<Esc>y");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  EXPECT_FALSE(out.printed("FIRST DO THE ONE'S PLACE"));
  EXPECT_TRUE(out.printed("NOW TRY IT ON YOUR OWN!"));
  EXPECT_FALSE(out.printed("MORE PRACTICE?"));
  EXPECT_EQ(block.guidedFirst, 0);
}

TEST_F(ColtutorSets, MorePracticeYesStartsAnotherSet) {
  // The second set goes on in the same random sequence, so its answers start from problem 5. The
  // question is answered with a small y and a capital N.
  const TutorOutcome out = run(rightAnswers(5, false) + "y" + rightAnswers(5, false, 5) + "N");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  int prompts = 0;
  for (const auto& e : out.eventsOf("print")) prompts += e["text"] == "MORE PRACTICE?";
  EXPECT_EQ(prompts, 2);
  // The counter runs on across sets: five and five make 10.
  EXPECT_EQ(record(11).substr(13, 13), " 10  0    0  ");
}

TEST_F(ColtutorSets, SameSeedDrawsTheSameProblems) {
  // Picks out the large numbers drawn at one column in the upper part of the screen, two for each
  // problem.
  auto drawnProblems = [](const TutorOutcome& out) {
    std::vector<std::string> texts;
    for (const auto& e : out.eventsOf("big"))
      if (e["x"] == 120 && e["y"] < 120) texts.push_back(e["text"]);
    return texts;
  };
  const auto first = drawnProblems(run(rightAnswers(5, false) + "n"));
  const auto again = drawnProblems(run(rightAnswers(5, false) + "n"));
  // Five problems with two numbers each. Without this check, a filter that matched nothing would
  // make two empty lists agree.
  EXPECT_EQ(first.size(), 10u);
  EXPECT_EQ(first, again);
}

TEST_F(ColtutorSets, EveryOperationAndLevelStartsALessonThatAsksForAnAnswer) {
  struct Case {
    const char* operation;
    std::int16_t level;
    int resultsRecord;  // the first record the section reads
  };
  // Division runs an addition section but reads record 14 and not 11, so the record is tied to the
  // operation and not to the section alone.
  const Case cases[] = {{"+", 1, 11}, {"+", 2, 11}, {"-", 0, 12}, {"-", 3, 12}, {"X", 1, 13}, {"/", 1, 14}};
  for (const Case& c : cases) {
    // The block is shared by all the cases, so both fields are set anew before each run.
    block.operation = c.operation;
    block.level = c.level;
    const TutorOutcome out = run("<Esc>y");
    EXPECT_EQ(out.chainedTo, kPracticeMenu) << c.operation << c.level;
    EXPECT_TRUE(out.printed("ANSWER?")) << c.operation << c.level;
    const auto reads = out.eventsOf("file");
    // Finds the first event that is a read, passing over other file operations; the check after it
    // guards the dereference.
    const auto firstRead = std::find_if(reads.begin(), reads.end(), [](const auto& e) { return e["op"] == "read"; });
    ASSERT_NE(firstRead, reads.end()) << c.operation << c.level;
    EXPECT_EQ((*firstRead)["record"], c.resultsRecord) << c.operation << c.level;
  }
}

}  // namespace
}  // namespace cobalt::test
