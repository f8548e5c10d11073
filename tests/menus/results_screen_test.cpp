// The teacher menu's RESULTS screen and PRINT A REPORT, driven through the headless host over a
// disk with a known results history.
#include <gtest/gtest.h>

#include <cstdlib>

#include "shared/records/results_history.h"
#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

// One finished test of ANN's against a fixed goal of 04:30, which is 270 seconds, and at most 3
// missed. The caller passes met itself, so it has to agree with the seconds and the missed facts:
// 300 seconds is false, 260 with three missed is true.
HistoryEntry factTest(HistoryOperation operation, const std::string& date, long seconds,
                      std::vector<std::string> missed, bool met) {
  HistoryEntry e;
  e.date = date;
  e.time = "09:00:00";
  e.child = "ANN";
  e.operation = operation;
  e.seconds = seconds;
  e.factsAsked = 100;
  // Counted before the move below, which gives the list away.
  e.missedCount = static_cast<int>(missed.size());
  e.goalMaxMissed = 3;
  e.goalTime = "04:30";
  e.goalMet = met;
  e.missedFacts = std::move(missed);
  return e;
}

// Entries run from oldest to newest, and the expected rows below depend on that order. Addition
// has four tests and division one; subtraction and multiplication have none, so each page shows a
// filled and an empty operation.
void writeHistory(const TempDisk& disk) {
  std::string text = std::string(kHistoryHeader) + "\n";
  for (const auto& e : {factTest(HistoryOperation::Addition, "2026-09-07", 300, {"7 + 8", "6 + 9"}, false),
                        factTest(HistoryOperation::Addition, "2026-09-08", 250, {"7 + 8"}, true),
                        factTest(HistoryOperation::Addition, "2026-09-09", 260, {"6 + 9", "7 + 8", "3 + 4"}, true),
                        factTest(HistoryOperation::Addition, "2026-09-10", 240, {}, true),
                        factTest(HistoryOperation::Division, "2026-09-10", 400, {"56 / 8"}, false)})
    text += historyLine(e) + "\n";
  // No valid entry: it must be counted as unreadable without spoiling the good lines before it.
  text += "lesson,this line was typed by hand\n";
  disk.write(kHistoryFileName, text);
}

// Only the blanks at the end go; those in front stay, so the comparisons also check the centring
// and indents.
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(TeacherMenuResults, ShowsTheLastTestsTheTimesAgainstTheGoalAndTheFactsMissedMost) {
  TempDisk disk;
  disk.addShippedFiles();
  writeHistory(disk);
  RunOptions options;
  options.program = kTeacherMenu;
  options.disk = disk.path();
  // The script ends on the results page, so that is the screen left to check.
  options.keys = "R";
  const RunResult run = runHeadless(options);
  // An assertion that stops the test, since rows up to 24 are indexed below.
  ASSERT_EQ(run.screen.size(), 25u);
  std::vector<std::string> rows;
  for (const auto& row : run.screen) rows.push_back(trimmed(row));
  EXPECT_EQ(rows[1], "             RESULTS OF ANN");
  EXPECT_EQ(rows[2], "    LAST TESTS: TIME (FACTS MISSED)");
  // Two operations a page, their lines spaced as the menus' choices.
  EXPECT_EQ(rows[4], "ADDITION: 4 TESTS, GOAL MET 3");
  // Newest first and three at most: 240 seconds is 04:00, 260 is 04:20 and 250 is 04:10. The
  // oldest test, of 300 seconds, drops out here but still counts among the 4 above.
  EXPECT_EQ(rows[6], " LAST 04:00 (0) 04:20 (3) 04:10 (1)");
  // Best is the shortest time and latest the newest test; here both are the 240 seconds.
  EXPECT_EQ(rows[8], " BEST 04:00  LATEST 04:00  GOAL 04:30");
  // Ordered by how often each was missed over all four tests: 7 + 8 three times, 6 + 9 twice, 3 +
  // 4 once.
  EXPECT_EQ(rows[10], " MISSED MOST 7 + 8, 6 + 9, 3 + 4");
  for (int blank : {3, 5, 7, 9, 11}) EXPECT_EQ(rows[static_cast<size_t>(blank)], "") << blank;
  EXPECT_EQ(rows[13], "SUBTRACTION: NO TESTS YET");
  EXPECT_EQ(rows[22], "1 LINE COULD NOT BE READ");
  EXPECT_EQ(rows[24], "     N: MORE   ANY OTHER KEY: BACK");
}

TEST(TeacherMenuResults, TheSecondPageHoldsMultiplicationAndDivision) {
  TempDisk disk;
  disk.addShippedFiles();
  writeHistory(disk);
  RunOptions options;
  options.program = kTeacherMenu;
  options.disk = disk.path();
  // N turns to the second page, which is the last and so offers no further N.
  options.keys = "RN";
  const RunResult run = runHeadless(options);
  ASSERT_EQ(run.screen.size(), 25u);
  std::vector<std::string> rows;
  for (const auto& row : run.screen) rows.push_back(trimmed(row));
  EXPECT_EQ(rows[4], "MULTIPLICATION: NO TESTS YET");
  // A single test is written TEST, not TESTS.
  EXPECT_EQ(rows[13], "DIVISION: 1 TEST, GOAL MET 0");
  // 400 seconds is 6 minutes and 40 seconds.
  EXPECT_EQ(rows[15], " LAST 06:40 (1)");
  EXPECT_EQ(rows[17], " BEST 06:40  LATEST 06:40  GOAL 04:30");
  EXPECT_EQ(rows[19], " MISSED MOST 56 / 8");
  EXPECT_EQ(rows[22], "1 LINE COULD NOT BE READ");
  EXPECT_EQ(rows[24], "             PRESS ANY KEY");
}

TEST(TeacherMenuResults, AKeyGoesBackToTheMenu) {
  TempDisk disk;
  disk.addShippedFiles();
  RunOptions options;
  options.program = kTeacherMenu;
  options.disk = disk.path();
  // The space leaves the results, being any key but N; G then reaches the goal editor only if the
  // menu is reading keys again.
  options.keys = "R<Space>G";
  const RunResult run = runHeadless(options);
  ASSERT_TRUE(run.chain().has_value());
  EXPECT_EQ((*run.chain())["to"], kGoalEditor);
  // The results page is gone by the end of the run, so its line is sought in the printed text, not
  // on the last screen. No history was written for this disk, hence no tests.
  EXPECT_NE(run.printedText().find("ADDITION: NO TESTS YET"), std::string::npos);
}

TEST(TeacherMenuReport, PrintsTheReportOfTheDiskThroughThePrinter) {
  TempDisk disk;
  disk.addShippedFiles();
  writeHistory(disk);
  RunOptions options;
  options.program = kTeacherMenu;
  options.disk = disk.path();
  options.keys = "A";
  // With this option the report lands on the disk as a PDF file; the last test runs without it.
  options.extraArgs = {"--printer", "pdf"};
  const RunResult run = runHeadless(options);
  ASSERT_TRUE(disk.exists("PRINT001.PDF"));
  EXPECT_EQ(disk.read("PRINT001.PDF").substr(0, 5), "%PDF-");
  // The notice says what became of it (here: saved only), centred.
  EXPECT_EQ(trimmed(run.screen[22]), "         SAVED TO PRINT001.PDF");
  ASSERT_EQ(run.eventsOf("printed").size(), 1u);
  EXPECT_EQ(run.eventsOf("printed")[0]["result"], "saved");
  const auto printed = run.eventsOf("printer");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["document"], "RESULTS REPORT");
  // The checks above need no outside tool; only reading the words back out of the PDF does.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
  const auto pdf = disk.path() / "PRINT001.PDF";
  const auto text = disk.path() / "report.txt";
  // The single quotes keep a path with blanks in one piece for the shell.
  ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
  const std::string words = readBytes(text);
  EXPECT_NE(words.find("RESULTS OF ANN"), std::string::npos);
  EXPECT_NE(words.find("DIVISION: 1 TEST, GOAL 04:30 AND AT MOST 3 MISSED, GOAL MET 0 OF 1"), std::string::npos) << words;
}

}  // namespace
}  // namespace cobalt::test

namespace cobalt::test {
namespace {

// The same key and history as in the test before, but no printer option: the notice in row 22 must
// say that nothing was printed, and no PDF may appear.
TEST(TeacherMenuReport, APrinterThatKeepsNothingIsNotReportedAsPrinted) {
  TempDisk disk;
  disk.addShippedFiles();
  writeHistory(disk);
  RunOptions options;
  options.program = "TOLVEN";
  options.disk = disk.path();
  options.keys = "A";
  const RunResult run = runHeadless(options);
  EXPECT_EQ(trimmed(run.screen[22]), "       NO PRINTER TOOK THE REPORT");
  EXPECT_FALSE(disk.exists("PRINT001.PDF"));
}

}  // namespace
}  // namespace cobalt::test
