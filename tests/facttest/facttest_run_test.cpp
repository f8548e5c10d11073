// Whole facts tests driven through the headless host, as a child would take them.
#include <gtest/gtest.h>

#include <set>

#include "block/program_names.h"
#include "facttest/fact_test_brain.h"

namespace cobalt::test {
namespace {

// The text is 24 characters long, and the fixture stores it in the goal file with three blanks
// behind it.
const std::string kReward = "GREAT JOB!  A GOLD STAR!";

struct FactTestRun : ::testing::Test {
  // The goals allow 4 misses and 05:00. The blanks after the reward check that they are dropped
  // before centring: 24 characters start after 8 blanks, while 27 would start after 6 and fail the
  // reward row check.
  FactTestRun() { disk.write("ZER100.DAT", goalFileBytes(" 4 ", "05:00", kReward + "   ")); }

  // Plays one whole facts test with the brain answering. The brain is captured by reference, so
  // the screens and presentations it collects can be read after the run ends.
  RunResult drive(FactTestBrain& brain, std::vector<std::string> sets, std::string clock = "") {
    RunOptions options;
    options.program = kFactTest;
    options.disk = disk.path();
    options.sets = {"childName=ANN", "randomSeed=7", "soundOn=1", "colourMap=colour"};
    // The test's own settings go in after the defaults. Tests that pass soundOn=0 or another
    // childName rely on the later entry winning, so keep this order.
    options.sets.insert(options.sets.end(), sets.begin(), sets.end());
    options.clock = std::move(clock);
    return runDriven(options, [&brain](const Events& events) { return brain(events); });
  }

  // Rows count from 1 as on the screen. A row outside the captured screen gives a marker text, so
  // a screen that was never captured cannot pass for a blank row.
  static std::string row(const std::vector<std::string>& rows, int r) {
    if (r < 1 || static_cast<size_t>(r) > rows.size()) return "<no row>";
    std::string text = rows[static_cast<size_t>(r - 1)];
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // The row as centred text: leading blanks shown, trailing ones dropped.
  static std::string centred(const std::string& text) {
    // For the 15 characters of "YOU DID IT, ANN" this is 27 / 2 - 1 = 12 blanks, so the text
    // starts in column 13. Text may be at most 40 characters; 41 would give -1, which the cast
    // turns into a huge count.
    return std::string(static_cast<size_t>((42 - static_cast<int>(text.size())) / 2 - 1), ' ') +
           text;
  }

  TempDisk disk;
};

// One operation with the number of different facts its test holds and the title announced for it.
// Division has 90 instead of 100 because the ten facts with divisor 0 are left out.
struct OperationCase {
  const char* operation;
  int facts;
  const char* title;
};

class FactTestWholeRun : public FactTestRun, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(FactTestWholeRun, EveryFactRightSeesEachOnceCountingDownToTheReward) {
  const OperationCase& c = GetParam();
  FactTestBrain brain;
  const RunResult run = drive(brain, {std::string("operation=") + c.operation});

  EXPECT_EQ(row(brain.announcement, 10), centred(std::to_string(c.facts) + " " + c.title));
  ASSERT_EQ(static_cast<int>(brain.presentations.size()), c.facts);
  // A set drops duplicates, so equal sizes prove that no fact was shown twice.
  EXPECT_EQ(std::set<std::string>(brain.presentations.begin(), brain.presentations.end()).size(),
            brain.presentations.size());
  for (const auto& problem : brain.presentations)
    EXPECT_EQ(problem.find("/ 0"), std::string::npos) << problem;

  // The status line counts the problem on the screen as still left: it starts at the full number
  // of facts and ends at 1. Only the part before the time is compared, since the time varies.
  const auto status = printsStarting(run.events, "PROBLEMS LEFT ");
  ASSERT_EQ(static_cast<int>(status.size()), c.facts);
  for (int i = 0; i < c.facts; ++i) {
    const std::string expected = "PROBLEMS LEFT  " + std::to_string(c.facts - i) + "     TIME ";
    EXPECT_EQ(status[static_cast<size_t>(i)].rfind(expected, 0), 0u) << status[static_cast<size_t>(i)];
  }

  EXPECT_EQ(row(brain.results, 12), centred("NUMBER WRONG : 0     YOUR GOAL : 4"));
  EXPECT_EQ(row(brain.results, 18), centred("YOU DID IT, ANN"));
  EXPECT_EQ(row(brain.results, 20), centred(kReward));
  EXPECT_EQ(countEvents(run.events, "beep"), 0);
  ASSERT_TRUE(run.chain());
  EXPECT_EQ(run.chain()->value("to", ""), "tolven2");
  EXPECT_EQ(run.exitCode, 0);
}

// Division is run under both of its signs, which must give the same title and the same 90 facts.
INSTANTIATE_TEST_SUITE_P(FactTestRun, FactTestWholeRun,
                         ::testing::Values(OperationCase{"+", 100, "ADDITION FACTS"},
                                           OperationCase{"-", 100, "SUBTRACTION FACTS"},
                                           OperationCase{"X", 100, "MULTIPLICATION FACTS"},
                                           OperationCase{"÷", 90, "DIVISION FACTS"},
                                           OperationCase{"/", 90, "DIVISION FACTS"}));

TEST_F(FactTestRun, DivisionShowsZeroDividedByADivisor) {
  FactTestBrain brain;
  drive(brain, {"operation=÷"});
  const std::set<std::string> shown(brain.presentations.begin(), brain.presentations.end());
  // Zero is left out only as a divisor; as the number being divided it still appears.
  EXPECT_TRUE(shown.count("0 / 5 ="));
  EXPECT_TRUE(shown.count("81 / 9 ="));
}

TEST_F(FactTestRun, SameFactMissedInThreePresentationsCountsThree) {
  FactTestBrain brain;
  // Misses 7 + 5 once in each of its first three presentations. Each miss brings the fact back, so
  // it is shown four times and the total is 99 + 4 = 103.
  brain.wrongTries = [](const std::string& problem, int presentation) {
    return problem == "7 + 5 =" && presentation < 3 ? 1 : 0;
  };
  const RunResult run = drive(brain, {"operation=+"});
  EXPECT_EQ(brain.presentations.size(), 103u);
  EXPECT_EQ(countEvents(run.events, "beep"), 3);
  // Three misses stay within the goal of 4, so the child still succeeds.
  EXPECT_EQ(row(brain.results, 12), centred("NUMBER WRONG : 3     YOUR GOAL : 4"));
  EXPECT_EQ(row(brain.results, 18), centred("YOU DID IT, ANN"));
}

TEST_F(FactTestRun, ThreeWrongAnswersInOnePresentationCountOneWithThreeBeeps) {
  FactTestBrain brain;
  brain.custom = [&brain](const Screenful& s, const Events&) -> std::string {
    // 123 is more than 9 x 9 = 81, so it is wrong whichever fact comes first. After three refusals
    // the empty answer hands the problem back to the brain's usual play.
    if (brain.presentations.size() == 1 && s.tryAgain < 3) return "type 123";
    return "";
  };
  const RunResult run = drive(brain, {"operation=X"});
  // The missed fact stays in the pool and comes once more.
  EXPECT_EQ(brain.presentations.size(), 101u);
  EXPECT_EQ(countEvents(run.events, "beep"), 3);
  // Beeps count wrong tries, but NUMBER WRONG counts presentations with a miss, so three tries on
  // one showing add only 1.
  EXPECT_EQ(row(brain.results, 12), centred("NUMBER WRONG : 1     YOUR GOAL : 4"));
}

TEST_F(FactTestRun, SoundOffGivesNoBeepAndNoTune) {
  FactTestBrain brain;
  // Every fact is missed at its first showing, which gives the run plenty of occasions to beep.
  brain.wrongTries = [](const std::string&, int presentation) { return presentation == 0 ? 1 : 0; };
  const RunResult run = drive(brain, {"operation=+", "soundOn=0"});
  EXPECT_EQ(countEvents(run.events, "beep"), 0);
  EXPECT_EQ(countEvents(run.events, "tune"), 0);
  // Without this check a run that stopped early would also show no beep and no tune, and would
  // pass.
  EXPECT_FALSE(brain.results.empty());
}

TEST_F(FactTestRun, ElapsedTimeAcrossMidnight) {
  FactTestBrain brain;
  // 100 seconds after 23:59:30 is 00:01:10 on the next day, so a plain subtraction of clock times
  // would turn negative.
  brain.atFirstProblem = {"advance 100"};
  const RunResult run = drive(brain, {"operation=+"}, "23:59:30");
  const auto status = printsStarting(run.events, "PROBLEMS LEFT ");
  ASSERT_GE(status.size(), 2u);
  EXPECT_EQ(status[0], "PROBLEMS LEFT  100     TIME 00:00");
  EXPECT_EQ(status[1], "PROBLEMS LEFT  99     TIME 01:40");
  // The later facts add a little time of their own.
  EXPECT_EQ(row(brain.results, 10).substr(0, 16), "YOUR TIME   01:4");
}

// A test left running for over 99 minutes must neither show a short time nor meet the
// longest goal the editor stores.
TEST_F(FactTestRun, OverNinetyNineMinutesShowsTheLongestTimeAndMissesTheTimeGoal) {
  disk.write("ZER100.DAT", goalFileBytes(" 4 ", "99:59", kReward));
  FactTestBrain brain;
  // 6001 seconds is 100:01, just past the longest time that can be shown, 99:59 or 5999 seconds.
  brain.atFirstProblem = {"advance 6001"};
  const RunResult run = drive(brain, {"operation=+"});
  const auto status = printsStarting(run.events, "PROBLEMS LEFT ");
  ASSERT_GE(status.size(), 2u);
  EXPECT_EQ(status[1], "PROBLEMS LEFT  99     TIME 99:59");
  // Time and goal read the same here, yet the goal counts as missed, so the verdict cannot rest on
  // the shown text alone.
  EXPECT_EQ(row(brain.results, 10), "YOUR TIME   99:59     YOUR GOAL   99:59");
  EXPECT_EQ(row(brain.results, 16), centred("YOU NEED TO WORK ON YOUR SPEED."));
  EXPECT_EQ(row(brain.results, 18), "");
  EXPECT_EQ(row(brain.results, 20), centred("KEEP TRYING!  YOU CAN DO IT NEXT TIME!"));
}

// The name is cut to 17 letters: with the 23 characters of ", YOU WILL BE GIVEN ALL" it fills
// exactly 40 columns. The empty row 9 shows that nothing ran over.
TEST_F(FactTestRun, LongNameIsCutSoNoLineWraps) {
  FactTestBrain brain;
  const RunResult run = drive(brain, {"operation=+", "childName=ABCDEFGHIJKLMNOPQRSTUVWXY"});
  EXPECT_EQ(row(brain.announcement, 8), "ABCDEFGHIJKLMNOPQ, YOU WILL BE GIVEN ALL");
  EXPECT_EQ(row(brain.announcement, 9), "");
  EXPECT_EQ(row(brain.results, 2), centred("HERE IS HOW YOU DID ABCDEFGHIJKLMNOPQ."));
  EXPECT_EQ(row(brain.results, 18), centred("YOU DID IT, ABCDEFGHIJKLMNOPQ"));
}

}  // namespace
}  // namespace cobalt::test
