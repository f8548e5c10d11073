// The answer entry of the facts test, driven key by key through the headless host.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "facttest/fact_test_brain.h"

namespace cobalt::test {
namespace {

// Each test gets a fresh disk whose goal file allows 4 misses and 05:00 for all four operations,
// so the runs do not depend on the shipped files.
struct FactTestEntry : ::testing::Test {
  FactTestEntry() { disk.write("ZER100.DAT", goalFileBytes(" 4 ", "05:00", "WELL DONE")); }

  // Runs a whole facts test with the brain answering at each wait. The brain is captured by
  // reference, so the presentations and screens it gathers can be read by the test after the run.
  RunResult drive(FactTestBrain& brain, const std::string& operation) {
    RunOptions options;
    options.program = kFactTest;
    options.disk = disk.path();
    options.sets = {"childName=ANN", "randomSeed=3", "soundOn=1", "colourMap=mono",
                    "operation=" + operation};
    return runDriven(options, [&brain](const Events& events) { return brain(events); });
  }

  // Events from the first problem's clear to the next clear.
  static Events firstProblemEvents(const Events& events) {
    Events out;
    bool inside = false;
    for (const auto& e : events) {
      const std::string ev = e.value("ev", "");
      // Clears before the first problem, such as that of the announcement, are passed over; the
      // first clear after the problem appears ends the stretch.
      if (ev == "cls" && inside) break;
      // Collecting starts with the big event in the problem colour, so the first entry of the
      // result is the problem itself.
      if (ev == "big" && e.value("colour", -1) == 1) inside = true;
      if (inside) out.push_back(e);
    }
    return out;
  }

  TempDisk disk;
};

int wrongCountShown(const FactTestBrain& brain) {
  for (const auto& row : brain.results) {
    const auto at = row.find("NUMBER WRONG :");
    // The label is 14 characters long. stoi skips the blanks after it and stops at the blank
    // behind the number, so the goal further along the row is not read.
    if (at != std::string::npos) return std::stoi(row.substr(at + 14));
  }
  // No count can be -1, so a run that never reached the result screen fails the comparison with 0
  // or 1.
  return -1;
}

TEST_F(FactTestEntry, LeadingZeroThenEnterAnswersTheDigit) {
  FactTestBrain brain;  // subtraction: every answer is one digit
  brain.custom = [](const Screenful& s, const Events&) {
    // An answer of 7 is typed as 07 and Enter. The doubled backslash sends a backslash and an r to
    // the driver, which turns them into the key.
    return "type 0" + std::to_string(solve(s.problem)) + "\\r";
  };
  const RunResult run = drive(brain, "-");
  EXPECT_EQ(brain.presentations.size(), 100u);
  EXPECT_EQ(countEvents(run.events, "beep"), 0);
  EXPECT_EQ(wrongCountShown(brain), 0);
}

TEST_F(FactTestEntry, ThreeDigitsAreJudgedAtOnce) {
  FactTestBrain brain;
  int typed012 = 0;
  brain.custom = [&typed012](const Screenful& s, const Events&) -> std::string {
    // An empty command lets the brain fall back to its usual right answer for all other sums.
    if (solve(s.problem) != 12) return "";
    ++typed012;
    return "type 012";  // no Enter: the third digit ends the entry
  };
  const RunResult run = drive(brain, "+");
  // One command per fact: had 012 waited for an Enter, the same problem would have come round for
  // another command and raised this count.
  EXPECT_EQ(typed012, 7);  // 3+9 ... 9+3
  EXPECT_EQ(brain.presentations.size(), 100u);
  EXPECT_EQ(wrongCountShown(brain), 0);
  // The third digit is judged without being drawn, so the three digits never appear as a big
  // event.
  for (const auto& e : run.eventsOf("big")) EXPECT_NE(e.value("text", ""), "012");
}

TEST_F(FactTestEntry, ThirdDigitEndsTheEntryWrong) {
  FactTestBrain brain;
  // No product here is above 81, so 123 is wrong for whichever fact comes first. The brain answers
  // right at the next wait, which keeps the count at one.
  brain.atFirstProblem = {"type 123"};
  const RunResult run = drive(brain, "X");
  const Events first = firstProblemEvents(run.events);
  EXPECT_EQ(countEvents(first, "beep"), 1);
  EXPECT_EQ(printsStarting(first, "TRY AGAIN").size(), 1u);
  EXPECT_EQ(wrongCountShown(brain), 1);
}

TEST_F(FactTestEntry, EnterAndBackspaceOnAnEmptyAnswerDoNothing) {
  FactTestBrain brain;
  // Enter, Backspace and Enter again, all on an empty entry. An Enter taken as an answer would
  // beep and ask for another try.
  brain.atFirstProblem = {"type \\r\\b\\r"};
  const RunResult run = drive(brain, "+");
  const Events first = firstProblemEvents(run.events);
  EXPECT_EQ(countEvents(first, "beep"), 0);
  EXPECT_TRUE(printsStarting(first, "TRY AGAIN").empty());
  EXPECT_EQ(wrongCountShown(brain), 0);
  EXPECT_EQ(brain.presentations.size(), 100u);
}

TEST_F(FactTestEntry, BackspaceAfterOneAndTwoLeavesTwoInTheLastCell) {
  FactTestBrain brain;
  // "12", Backspace, then Backspace again to empty the entry before the real answer.
  brain.atFirstProblem = {"type 12\\b", "type \\b"};
  const RunResult run = drive(brain, "+");
  const Events first = firstProblemEvents(run.events);
  const std::string problem = brain.presentations.at(0);
  // Cells are 20 wide and the answer follows the problem text. For "7 + 5 =", 7 characters long,
  // the last cell is at 260 and a two-digit answer starts one cell earlier, at 240.
  const int lastCellX = 120 + 20 * static_cast<int>(problem.size());
  std::vector<nlohmann::json> answers;
  for (const auto& e : first)
    if (e.value("ev", "") == "big" && e.value("colour", -1) == 2) answers.push_back(e);
  ASSERT_GE(answers.size(), 3u);
  EXPECT_EQ(answers[0].value("text", ""), "1");
  EXPECT_EQ(answers[0].value("x", 0), lastCellX);
  EXPECT_EQ(answers[1].value("text", ""), "12");
  EXPECT_EQ(answers[1].value("x", 0), lastCellX - 20);
  // Backspace dropped the 1 typed first, and the 2 that is left is drawn again in the last cell.
  EXPECT_EQ(answers[2].value("text", ""), "2");
  EXPECT_EQ(answers[2].value("x", 0), lastCellX);
  EXPECT_EQ(answers[2].value("y", 0), 100);
  EXPECT_EQ(wrongCountShown(brain), 0);
}

TEST_F(FactTestEntry, EscThenNoKeepsTheFactAndLeavesTheBottomLineBlank) {
  FactTestBrain brain;
  // Reads the screen once with the dialog open and once after N, so the two states can be
  // compared.
  brain.atFirstProblem = {"key Esc", "screen", "key N", "screen"};
  std::vector<std::string> during, after;
  const RunResult run = drive(brain, "+");
  const auto screens = run.eventsOf("screen");
  // The announcement and result screens are read back too; the two here come first.
  ASSERT_GE(screens.size(), 4u);
  // Screen 0 is the announcement, which the brain reads back before it presses Space.
  during = rowsOf(screens[1]);
  after = rowsOf(screens[2]);
  EXPECT_EQ(during[24].substr(0, 20), "DO YOU WANT TO STOP?");
  EXPECT_EQ(after[24], std::string(40, ' '));
  // Still 100: opening and refusing the dialog neither finishes the fact nor counts a miss.
  EXPECT_EQ(after[3].substr(4, 18), "PROBLEMS LEFT  100");
  EXPECT_EQ(brain.presentations.size(), 100u);
  EXPECT_EQ(wrongCountShown(brain), 0);
}

TEST_F(FactTestEntry, TimeInTheStopDialogCountsInTheElapsedTime) {
  FactTestBrain brain;
  brain.atFirstProblem = {"key Esc", "advance 70", "key N"};
  const RunResult run = drive(brain, "+");
  const auto status = printsStarting(run.events, "PROBLEMS LEFT ");
  ASSERT_GE(status.size(), 2u);
  // Entry 0 belongs to the first problem. By the second one the 70 seconds spent in the dialog
  // show as 01:10.
  EXPECT_EQ(status[1], "PROBLEMS LEFT  99     TIME 01:10");
}

TEST_F(FactTestEntry, EscThenYesLeavesForTheMenuAtOnce) {
  FactTestBrain brain;
  // The 4 has no Enter, so the stop comes in the middle of an entry.
  brain.atFirstProblem = {"type 4", "key Esc", "key Y"};
  const RunResult run = drive(brain, "+");
  ASSERT_TRUE(run.chain());
  EXPECT_EQ(run.chain()->value("to", ""), kPracticeMenu);
  EXPECT_EQ(brain.presentations.size(), 1u);
  EXPECT_TRUE(brain.results.empty());
  EXPECT_FALSE(printsStarting(run.events, "OK. JUST A MINUTE ...").empty());
}

TEST_F(FactTestEntry, EscOnTheAnnouncementThenNoStartsTheTest) {
  FactTestBrain brain;
  int announcementWaits = 0;
  // A reference wrapper keeps the brain from being copied; a copy would collect the presentations
  // that are checked below.
  auto answer = std::ref(brain);
  const RunResult run = [&] {
    RunOptions options;
    options.program = kFactTest;
    options.disk = disk.path();
    options.sets = {"childName=ANN", "operation=+", "colourMap=mono"};
    return runDriven(options, [&](const Events& events) -> std::string {
      // The announcement has its key prompt on row 24 and the result screen on row 25. The dialog
      // does not clear the screen, so the second wait still finds row 24 and sends the n; later
      // waits go to the brain.
      const Screenful s = currentScreen(events);
      if (s.problem.empty() && s.keyPromptRow == 24 && announcementWaits < 2)
        return ++announcementWaits == 1 ? "key Esc" : "key n";
      return answer(events);
    });
  }();
  EXPECT_EQ(brain.presentations.size(), 100u);
  EXPECT_FALSE(printsStarting(run.events, "DO YOU WANT TO STOP?").empty());
}

}  // namespace
}  // namespace cobalt::test
