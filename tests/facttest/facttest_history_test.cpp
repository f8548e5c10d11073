// Whole driven facts tests and the line each leaves in the child's results history.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "facttest/fact_test_brain.h"
#include "host/disk/files.h"
#include "shared/records/results_history.h"

namespace cobalt::test {
namespace {

// missedTwice must not exceed missedOnce, since the second miss falls on facts already in the
// missed list. Each wrong answer counts, so 2 and 1 give a missed count of 3 over 2 distinct
// facts.
struct HistoryCase {
  const char* name;
  const char* operation;  // as --set takes it
  HistoryOperation recorded;
  int factsAsked;
  int missedOnce;   // the first n distinct facts are missed once at their first presentation
  int missedTwice;  // of those, the first n are missed again at their second presentation
  int secondsSpent;
  bool goalMet;
};

// GoogleTest finds this overload by the type's namespace and prints the case name, not its raw
// bytes, when a check fails.
void PrintTo(const HistoryCase& c, std::ostream* out) { *out << c.name; }

class FactTestHistory : public testing::TestWithParam<HistoryCase> {};

// "7 + 5 =" as shown, without the " =".
std::string asSeen(const std::string& problem) { return problem.substr(0, problem.size() - 2); }

// Drives a whole test against a goal of 2 missed in 03:00, then compares the history line with
// what the brain did and what the result screen showed.
TEST_P(FactTestHistory, AFinishedTestAddsItsLineWithEveryField) {
  const HistoryCase& c = GetParam();
  TempDisk disk;
  disk.write("ZER100.DAT", goalFileBytes(" 2 ", "03:00", "WELL DONE"));
  FactTestBrain brain;
  // The command is given before the first answer, so the time falls inside the test: 200 seconds
  // is past the goal's 180.
  if (c.secondsSpent > 0) brain.atFirstProblem = {"advance " + std::to_string(c.secondsSpent)};
  // Shared because std::function copies the lambda: the copy inside the brain and the test body
  // must see the same list, which is read again after the run.
  auto missedInOrder = std::make_shared<std::vector<std::string>>();
  brain.wrongTries = [c, missedInOrder](const std::string& problem, int presentation) {
    auto at = std::find(missedInOrder->begin(), missedInOrder->end(), problem);
    // The brain asks again after TRY AGAIN. By then the problem is in the list, so this branch is
    // passed over, 0 comes back and the right answer is typed: one miss, not an endless row of
    // them.
    if (presentation == 0 && at == missedInOrder->end() && static_cast<int>(missedInOrder->size()) < c.missedOnce) {
      missedInOrder->push_back(problem);
      return 1;
    }
    // At the retry this still gives 1, but one TRY AGAIN already stands on the screen, so the
    // brain answers right.
    if (presentation == 1 && at != missedInOrder->end() && at - missedInOrder->begin() < c.missedTwice) return 1;
    return 0;
  };
  RunOptions options;
  options.program = "FACTTEST";
  options.disk = disk.path();
  options.sets = {"childName=ANN", std::string("operation=") + c.operation, "randomSeed=3", "soundOn=0"};
  options.clock = "09:30:00";
  options.extraArgs = {"--date", "2026-10-05"};
  // Captured by reference, so the rows and counters the run collects end up in this brain and not
  // in a copy.
  const RunResult run = runDriven(options, [&brain](const Events& e) { return brain(e); });
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
  // Rows are filled only once the result screen has waited for a key; without this stop the row
  // index below could run past an empty vector.
  ASSERT_EQ(brain.results.size(), 25u);

  FileTable files(disk.path());
  const HistoryRead read = readHistory(files);
  ASSERT_EQ(read.entries.size(), 1u) << disk.read(kHistoryFileName);
  EXPECT_EQ(read.damagedLines, 0);
  const HistoryEntry& e = read.entries[0];
  EXPECT_EQ(e.kind, HistoryKind::FactTest);
  EXPECT_EQ(e.date, "2026-10-05");
  EXPECT_EQ(e.child, "ANN");
  EXPECT_EQ(e.operation, c.recorded);
  EXPECT_EQ(e.factsAsked, c.factsAsked);
  // The count takes in every wrong answer, while the list of facts below names each missed fact
  // once, in the order first missed.
  EXPECT_EQ(e.missedCount, c.missedOnce + c.missedTwice);
  EXPECT_EQ(e.goalMaxMissed, 2);
  EXPECT_EQ(e.goalTime, "03:00");
  EXPECT_EQ(e.goalMet, c.goalMet);
  std::vector<std::string> expectedFacts;
  for (const auto& problem : *missedInOrder) expectedFacts.push_back(asSeen(problem));
  EXPECT_EQ(e.missedFacts, expectedFacts);
  // The time the result screen showed, in seconds; the line is written when the last fact is done.
  const std::string shown = brain.results[9].substr(12, 5);
  // The label takes 12 columns, so the five characters after it are mm:ss: "03:20" gives 3 * 60 +
  // 20 = 200.
  EXPECT_EQ(e.seconds, std::stol(shown.substr(0, 2)) * 60 + std::stol(shown.substr(3, 2))) << shown;
  EXPECT_GE(e.seconds, c.secondsSpent);
  // Times of the fixed form hh:mm:ss sort as text in the order of the clock.
  EXPECT_GE(e.time, "09:30:00");
  EXPECT_LT(e.time, "09:59:59");
  // The goal file is read, never written, by the test.
  EXPECT_EQ(disk.read("ZER100.DAT"), goalFileBytes(" 2 ", "03:00", "WELL DONE"));
}

// The second case has 2 misses, just within the goal, and fails on time alone; the third is quick
// but its 2 + 1 = 3 misses are over 2.
INSTANTIATE_TEST_SUITE_P(
    Whole, FactTestHistory,
    testing::Values(HistoryCase{"AllRightInTime", "+", HistoryOperation::Addition, 100, 0, 0, 0, true},
                    HistoryCase{"MissedSomeAndTooSlow", "-", HistoryOperation::Subtraction, 100, 2, 0, 200, false},
                    HistoryCase{"MissedOneTwice", "X", HistoryOperation::Multiplication, 100, 2, 1, 0, false},
                    HistoryCase{"DivisionSign", "÷", HistoryOperation::Division, 90, 1, 0, 0, true}),
    [](const testing::TestParamInfo<HistoryCase>& c) { return std::string(c.param.name); });

// Played from a fixed key script, not by a brain. The chain is required first, so that a missing
// history file is not taken as proof when the run itself broke off.
TEST(FactTestHistory, AStoppedTestLeavesNoLine) {
  TempDisk disk;
  disk.addShippedFiles();
  RunOptions options;
  options.program = "FACTTEST";
  options.disk = disk.path();
  options.sets = {"childName=ANN", "operation=+", "soundOn=0"};
  options.keys = "<Space><Esc>y";
  const RunResult run = runHeadless(options);
  ASSERT_TRUE(run.chain().has_value());
  EXPECT_FALSE(disk.exists(kHistoryFileName));
}

// Both runs share one disk, but each needs a new brain: its screen position, presentation counts
// and wait limit belong to a single run.
TEST(FactTestHistory, EachTestAddsALineBelowTheOnesBefore) {
  TempDisk disk;
  disk.addShippedFiles();
  for (int k = 0; k < 2; ++k) {
    FactTestBrain brain;
    RunOptions options;
    options.program = "FACTTEST";
    options.disk = disk.path();
    options.sets = {"childName=BEN", "operation=+", "randomSeed=" + std::to_string(k + 1), "soundOn=0"};
    options.extraArgs = {"--date", k == 0 ? "2026-10-05" : "2026-10-06"};
    runDriven(options, [&brain](const Events& e) { return brain(e); });
  }
  FileTable files(disk.path());
  const HistoryRead read = readHistory(files);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].date, "2026-10-05");
  EXPECT_EQ(read.entries[1].date, "2026-10-06");
  // Searching backwards from position 0 can match only at the very start, so the header must still
  // open the file after the second line is added.
  EXPECT_EQ(disk.read(kHistoryFileName).rfind(kHistoryHeader, 0), 0u);
}

}  // namespace
}  // namespace cobalt::test
