// The results history's lines, its damaged lines, its appends and its rotation.
#include "shared/records/results_history.h"

#include <gtest/gtest.h>

#include "host/text/charset.h"
#include "host/disk/files.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

// Level, decimal and the lesson counts keep their defaults, because a test's line has no values
// for them and could not give others back.
HistoryEntry aTest() {
  HistoryEntry e;
  e.kind = HistoryKind::FactTest;
  e.date = "2026-09-07";
  e.time = "08:15:30";
  e.child = "ANN";
  e.operation = HistoryOperation::Addition;
  e.seconds = 245;
  e.factsAsked = 100;
  // Three missed but only two facts listed: the count and the list are separate fields, and a line
  // in which they disagree still reads back.
  e.missedCount = 3;
  e.goalMaxMissed = 4;
  e.goalTime = "05:00";
  e.goalMet = true;
  e.missedFacts = {"7 + 8", "9 + 6"};
  return e;
}

// The opposite half of the fields from aTest: the goal and the missed facts stay at their defaults
// and come out as empty fields.
HistoryEntry aLesson() {
  HistoryEntry e;
  e.kind = HistoryKind::TutorSection;
  e.date = "2026-09-08";
  e.time = "09:00:05";
  e.child = "ANN";
  e.operation = HistoryOperation::Subtraction;
  e.seconds = 612;
  e.level = 2;
  e.decimal = true;
  e.rightFirstTry = 12;
  e.wrongFirstTry = 3;
  e.problemsDone = 20;
  return e;
}

TEST(ResultsHistoryLine, IsTheDocumentedCsvLine) {
  // Each kind writes all 17 fields and leaves empty those it does not use, so a column means the
  // same in each line. The five commas at the end stand for level to problems_done.
  EXPECT_EQ(historyLine(aTest()), "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8;9 + 6,,,,,");
  EXPECT_EQ(historyLine(aLesson()), "lesson,2026-09-08,09:00:05,ANN,subtraction,612,,,,,,,2,yes,12,3,20");
  HistoryEntry untimed = aTest();
  untimed.kind = HistoryKind::UntimedPractice;
  EXPECT_EQ(historyLine(untimed), "practice,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8;9 + 6,,,,,");
  EXPECT_EQ(std::string(kHistoryHeader),
            "kind,date,time,child,operation,seconds,facts_asked,missed_count,goal_max_missed,goal_time,goal_met,"
            "missed_facts,level,decimal,right_first_try,wrong_first_try,problems_done");
}

TEST(ResultsHistoryLine, ReadsBackWhatItWrote) {
  HistoryEntry odd = aTest();
  // The comma forces quotes around the name, and each quote inside it is doubled. The division
  // sign is one byte in the program's own character set but two in the file.
  odd.child = "O'NEIL, \"JO\" " + kDivisionSignText;  // a comma, quotes and a byte above 127
  odd.operation = HistoryOperation::Division;
  odd.missedFacts = {"56 / 8", "0 / 3"};
  odd.goalTime = "";
  odd.goalMet = false;
  HistoryEntry untimed = aTest();
  untimed.kind = HistoryKind::UntimedPractice;
  for (const HistoryEntry& entry : {aTest(), aLesson(), odd, untimed}) {
    // A fresh entry for each line, so a field the parser forgot cannot be filled from the line
    // before.
    HistoryEntry back;
    ASSERT_TRUE(parseHistoryLine(historyLine(entry), back)) << historyLine(entry);
    EXPECT_EQ(back, entry) << historyLine(entry);
  }
  // The name is written as UTF-8, the division sign as U+00F7.
  EXPECT_NE(historyLine(odd).find("\"O'NEIL, \"\"JO\"\" \xC3\xB7\""), std::string::npos) << historyLine(odd);
}

TEST(ResultsHistoryLine, ADamagedLineIsRefused) {
  const std::string good = historyLine(aTest());
  // The sound line has to be accepted first. If the parser refused everything, the checks below
  // would pass and prove nothing.
  ASSERT_TRUE([&] {
    HistoryEntry e;
    return parseHistoryLine(good, e);
  }());
  const char* damaged[] = {
      "",
      "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8,,,,",     // a field short
      "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8,,,,,,",   // a field over
      "exam,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8,,,,,",    // no such kind
      "test,2026-02-30,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8,,,,,",    // no such day
      "test,2026-09-07,8:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8,,,,,",     // time of day
      "test,2026-09-07,08:15:30,ANN,adding,245,100,3,4,05:00,yes,7 + 8,,,,,",      // operation
      "test,2026-09-07,08:15:30,ANN,addition,-5,100,3,4,05:00,yes,7 + 8,,,,,",     // seconds
      "test,2026-09-07,08:15:30,ANN,addition,245,many,3,4,05:00,yes,7 + 8,,,,,",   // facts asked
      "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,maybe,7 + 8,,,,,",  // goal met
      "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 X 8,,,,,",    // fact of another sign
      "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,17 + 8,,,,,",   // no fact of the test
      "test,2026-09-07,08:15:30,\"ANN,addition,245,100,3,4,05:00,yes,7 + 8,,,,,",  // quote left open
      "lesson,2026-09-08,09:00:05,ANN,subtraction,612,,,,,,,2,perhaps,12,3,20",    // decimal
      "lesson,2026-09-08,09:00:05,ANN,subtraction,612,,,,,,,2,yes,12,,20",         // a count missing
      "test,2026-09-07,08:15:30,\"A\rN\",addition,245,100,3,4,05:00,yes,7 + 8,,,,,",  // a line end inside
  };
  // A line is refused as a whole on one bad field. Only the return value is checked, so do not
  // rely on what the entry holds after a refusal.
  for (const char* line : damaged) {
    HistoryEntry e;
    EXPECT_FALSE(parseHistoryLine(line, e)) << line;
  }
}

TEST(ResultsHistoryText, SkipsAndCountsDamagedLinesAndKeepsTheRest) {
  // Two good lines, one of them with a carriage return, among four other things: the header, a
  // line of garbage, an empty line and a last line broken off. Only the garbage and the broken
  // line count as damaged.
  const std::string text = std::string(kHistoryHeader) + "\n" + historyLine(aTest()) + "\n" +
                           "test,garbage typed by hand\n\n" + historyLine(aLesson()) + "\r\n" + "lesson,2026";
  const HistoryRead read = parseHistoryText(text);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0], aTest());
  EXPECT_EQ(read.entries[1], aLesson());
  EXPECT_EQ(read.damagedLines, 2);
}

struct FactCellCase {
  const char* fact;
  HistoryOperation operation;
  int row;
  int column;
};

TEST(ResultsHistoryFacts, EachFactHasItsCellOfTheTable) {
  // Addition and multiplication use their two numbers as row and column. The other two use the
  // result as the row and the second number as the column: 15 - 8 is row 7, column 8, and so is 56
  // / 8.
  const FactCellCase cases[] = {
      {"7 + 8", HistoryOperation::Addition, 7, 8},       {"0 + 0", HistoryOperation::Addition, 0, 0},
      {"15 - 8", HistoryOperation::Subtraction, 7, 8},   {"9 - 9", HistoryOperation::Subtraction, 0, 9},
      {"7 X 8", HistoryOperation::Multiplication, 7, 8}, {"0 X 9", HistoryOperation::Multiplication, 0, 9},
      {"56 / 8", HistoryOperation::Division, 7, 8},      {"0 / 1", HistoryOperation::Division, 0, 1},
      {"81 / 9", HistoryOperation::Division, 9, 9},
  };
  for (const auto& c : cases) {
    // The -1 makes sure that a row or column of 0 was really set and is not just the starting
    // value.
    int row = -1, column = -1;
    ASSERT_TRUE(factCell(c.fact, c.operation, row, column)) << c.fact;
    EXPECT_EQ(row, c.row) << c.fact;
    EXPECT_EQ(column, c.column) << c.fact;
  }
  // Refused are results below 0 or above 9, a division with a remainder or by 0, numbers off the
  // table, and a fact whose spacing or ending is not exact.
  const std::pair<const char*, HistoryOperation> notFacts[] = {
      {"7 + 18", HistoryOperation::Addition},   {"10 + 8", HistoryOperation::Addition},
      {"5 - 8", HistoryOperation::Subtraction}, {"20 - 8", HistoryOperation::Subtraction},
      {"57 / 8", HistoryOperation::Division},   {"5 / 0", HistoryOperation::Division},
      {"7+8", HistoryOperation::Addition},      {"7 + 8 =", HistoryOperation::Addition},
  };
  for (const auto& [fact, operation] : notFacts) {
    int row = 0, column = 0;
    EXPECT_FALSE(factCell(fact, operation, row, column)) << fact;
  }
}

TEST(ResultsHistoryFile, AppendsAHeaderThenOneLineEach) {
  test::TempDisk disk;
  FileTable files(disk.path());
  appendHistory(files, aTest());
  appendHistory(files, aLesson());
  // The header is written once, when the file is started; the second append adds only its line.
  EXPECT_EQ(disk.read(kHistoryFileName),
            std::string(kHistoryHeader) + "\n" + historyLine(aTest()) + "\n" + historyLine(aLesson()) + "\n");
  const HistoryRead read = readHistory(files);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.damagedLines, 0);
}

TEST(ResultsHistoryFile, AHandEditedLastLineWithoutItsEndDoesNotSwallowTheNextLine) {
  test::TempDisk disk;
  // The text has no line end after the test. The append has to add one first, or the lesson would
  // be joined to that line and neither entry could be read.
  disk.write(kHistoryFileName, std::string(kHistoryHeader) + "\n" + historyLine(aTest()));
  FileTable files(disk.path());
  appendHistory(files, aLesson());
  const HistoryRead read = readHistory(files);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[1], aLesson());
  EXPECT_EQ(read.damagedLines, 0);
}

TEST(ResultsHistoryFile, PastItsSizeTheLinesMoveToTheOlderFileAndNothingIsLost) {
  test::TempDisk disk;
  FileTable files(disk.path());
  const size_t lineSize = historyLine(aTest()).size() + 1;
  // Room for the header with its line end and exactly three lines. The seconds used below, 100 to
  // 106, have three digits like the 245 in aTest, so all seven lines are equally long.
  const size_t limit = std::char_traits<char>::length(kHistoryHeader) + 1 + 3 * lineSize;
  std::vector<HistoryEntry> written;
  for (int k = 0; k < 7; ++k) {
    HistoryEntry e = aTest();
    e.seconds = 100 + k;
    appendHistory(files, e, limit);
    written.push_back(e);
    // Checked after each append: the move has to come before the line that would go over the
    // limit, not after it.
    EXPECT_LE(disk.read(kHistoryFileName).size(), limit) << k;
  }
  // 3 lines fill a file: the 4th moved them, the 7th moved 4-6 over 1-3.
  const HistoryRead read = readHistory(files);
  ASSERT_EQ(read.entries.size(), 4u);
  // The older file is read first, then the current one: entries 4 to 6 from the older file and the
  // 7th from the new one, still in the order they were written.
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(read.entries[k], written[k + 3]) << k;
  EXPECT_EQ(disk.read(kOlderHistoryFileName).substr(0, std::char_traits<char>::length(kHistoryHeader)),
            kHistoryHeader);
}

TEST(ResultsHistoryFile, AMoveStoppedHalfWayIsReadOnce) {
  test::TempDisk disk;
  const std::string text = std::string(kHistoryHeader) + "\n" + historyLine(aTest()) + "\n";
  disk.write(kHistoryFileName, text);
  // With both files holding the same line, simply reading one after the other would count the test
  // twice.
  disk.write(kOlderHistoryFileName, text);  // the older file written, the new one not yet started
  FileTable files(disk.path());
  EXPECT_EQ(readHistory(files).entries.size(), 1u);
}

TEST(ResultsHistoryFile, NoFileIsAnEmptyHistory) {
  test::TempDisk disk;
  FileTable files(disk.path());
  const HistoryRead read = readHistory(files);
  EXPECT_TRUE(read.entries.empty());
  // A missing file is not damage, so the count stays 0 as well.
  EXPECT_EQ(read.damagedLines, 0);
}

}  // namespace
}  // namespace cobalt
