// TITLE1: the name from "MESS", the reset of the tutor's results, the display set-up chosen
// by the batch file, and the chain to the practice menu.
#include "titles/first_disk_start_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "block/program_names.h"
#include "host/headless/headless_host.h"
#include "recorder/message_file.h"
#include "titles/start_up_fixture.h"
#include "titles/titles.h"

namespace cobalt {
namespace {

using test::record;

TEST(MessNameTest, TheNameEndsAtTheFirstTwoBlanksInARow) {
  struct Case {
    std::string record;
    std::string name;
  };
  // In the full-width rows the first double blank lies between the two counts, so cutting there
  // alone would give "MARY ELIZABETH JONES 57". The count is dropped only when both numbers agree,
  // which is why the row with 57 and 58 keeps it. A record that opens with two blanks has an empty
  // name, while the single leading blank of " ANN B" stays.
  const Case cases[] = {
      // As the recorder writes it: the name padded to 20, then the sentence count twice.
      {record(record("ANN", 20) + " 57  57", 41), "ANN"},
      {record(record("MARY ANN", 20) + " 123 123", 41), "MARY ANN"},
      {record(record("ANN", 20) + " 5   5", 41), "ANN"},
      {record(record("ABCDEFGHIJKLMNOPQRS", 20) + " 57  57", 41), "ABCDEFGHIJKLMNOPQRS"},
      // A name that fills its twenty columns meets the count after a single blank.
      {record("MARY ELIZABETH JONES 57  57", 41), "MARY ELIZABETH JONES"},
      {record("MARY ELIZABETH JONES 5   5", 41), "MARY ELIZABETH JONES"},
      {record("MARY ELIZABETH JONES 57  58", 41), "MARY ELIZABETH JONES 57"},  // not a header
      {record("  ANN", 41), ""},
      {record(record("  ANN", 20) + " 57  57", 41), ""},
      {record("", 41), ""},
      // No two blanks in a row anywhere: the whole record without its trailing blank.
      {"ABCDEFGHIJ KLMNOPQRST UVWXYZABCD EFGHIJK ", "ABCDEFGHIJ KLMNOPQRST UVWXYZABCD EFGHIJK"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNO"},
      {" ANN B", " ANN B"},
  };
  for (const auto& c : cases) EXPECT_EQ(childNameFromMess(c.record), c.name) << "[" << c.record << "]";
}

TEST(MessNameTest, EveryNameTheRecorderStoresComesBackWhole) {
  for (const std::string name :
       {"ANN", "MARY ANN", "ABCDEFGHIJKLMNOPQRS", "MARY ELIZABETH JONES", "A B C D E F G H I J "})
    for (std::int16_t lastRecord : {1, 5, 57, 999}) {
      const std::string header = record(messageHeader(name, lastRecord), 41);
      // The last name fills twenty columns but ends in a blank, so the expected name is its first
      // 19 characters: a trailing blank cannot be told from padding.
      const std::string expected = name.substr(0, name.find_last_not_of(' ') + 1);
      EXPECT_EQ(childNameFromMess(header), expected) << "[" << header << "]";
    }
}

TEST(BatchItemTest, OnlyTheExactLowerCaseWordChoosesColour) {
  struct Case {
    const char* item;
    bool colour;
  };
  // The item only has to begin with lower-case "color", so "colorful" passes too; "REM color"
  // fails because the word is not at the start.
  const Case cases[] = {
      {"color", true}, {"colorful", true}, {"colour", false}, {"COLOR", false},     {"Color", false},
      {"colo", false}, {"", false},        {"mono", false},   {"REM color", false},
  };
  for (const auto& c : cases) EXPECT_EQ(choosesColour(c.item), c.colour) << c.item;
}

class Title1Test : public test::StartUpRun {
 protected:
  // Gives each test files with which the title reaches its chain. run() creates the host later, so
  // a test can still replace or remove them first.
  void SetUp() override {
    disk_.write("MESS", record(record("ANN", 20) + " 57  57", 41));
    disk_.write("QMATH1.BAT", "color\n");
  }
  void runTitle() { run(runTitle1); }
  // Records count from 1 and take 39 bytes, so record 11 starts at byte 390.
  std::string goalRecord(int k) const { return disk_.read("ZER100.DAT").substr(static_cast<size_t>(39 * (k - 1)), 39); }
};

TEST_F(Title1Test, ResultsRecordsBecomeZerosAndEveryOtherRecordIsUntouched) {
  std::string before;
  // Each record carries its own number, so one that moved would show. Record 20 lies past the last
  // reset one and shows that the file is not cut there.
  for (int k = 1; k <= 20; ++k) before += record("RECORD " + std::to_string(k) + " 12  7 999", 39);
  disk_.write("ZER100.DAT", before);
  runTitle();
  const std::string after = disk_.read("ZER100.DAT");
  ASSERT_EQ(after.size(), before.size());
  for (int k = 1; k <= 20; ++k) {
    const bool reset = (k >= 11 && k <= 14) || (k >= 16 && k <= 19);
    const std::string expected = reset ? std::string(39, '0') : before.substr(static_cast<size_t>(39 * (k - 1)), 39);
    EXPECT_EQ(goalRecord(k), expected) << "record " << k;
  }
}

TEST_F(Title1Test, AMissingGoalFileComesIntoBeingWithTheResultsRecordsReset) {
  runTitle();
  // Record 19 is the last one written, so the new file ends there at 741 bytes; the records
  // skipped on the way, 1 to 10 and 15, read as blanks.
  ASSERT_EQ(disk_.read("ZER100.DAT").size(), 19u * 39u);
  for (int k = 1; k <= 19; ++k) {
    const bool reset = (k >= 11 && k <= 14) || (k >= 16 && k <= 19);
    EXPECT_EQ(goalRecord(k), reset ? std::string(39, '0') : std::string(39, ' ')) << "record " << k;
  }
}

TEST_F(Title1Test, TheNameGoesIntoTheBlockAndOntoTheTitle) {
  runTitle();
  EXPECT_EQ(chainedTo_, kPracticeMenu);
  EXPECT_EQ(block_.childName, "ANN");
  bool written = false;
  for (const auto& print : eventsOf("print")) written |= print["text"] == " Written for ANN ";
  EXPECT_TRUE(written);
}

TEST_F(Title1Test, AMissingMessGivesAnEmptyName) {
  std::filesystem::remove(disk_.path() / "MESS");
  // An old name in the block makes sure the program stores the empty one instead of leaving the
  // field alone.
  block_.childName = "OLD";
  runTitle();
  EXPECT_EQ(block_.childName, "");
  bool written = false;
  for (const auto& print : eventsOf("print")) written |= print["text"] == " Written for  ";
  EXPECT_TRUE(written);
}

TEST_F(Title1Test, TheBatchFilesFirstItemChoosesTheDisplay) {
  struct Case {
    const char* batch;
    bool colour;
  };
  // The first item ends at a comma or at the end of its line, and leading blanks are skipped. An
  // empty first line is an empty item, so the "color" on the second line does not count.
  const Case cases[] = {
      {"color\n", true},         {"color\r\nREM the rest\r\n", true},
      {"colorful,mono\n", true}, {"  color\n", true},
      {"colour\n", false},       {"COLOR\n", false},
      {"mono,color\n", false},   {"\ncolor\n", false},
  };
  for (const auto& c : cases) {
    disk_.write("QMATH1.BAT", c.batch);
    block_ = SettingsBlock{};
    // A map full of 7 matches neither expected result (0 to 15 for colour, all 0 otherwise), so
    // the program must fill it in both cases.
    block_.colourMap.fill(7);
    trace_.events.clear();
    runTitle();
    const Screen& screen = host_->screen();
    std::array<std::int16_t, 16> map{};
    for (int i = 0; i < 16; ++i) map[static_cast<size_t>(i)] = c.colour ? static_cast<std::int16_t>(i) : 0;
    EXPECT_EQ(block_.colourMap, map) << c.batch;
    if (c.colour) {
      EXPECT_EQ(screen.mode(), 0) << c.batch;
      EXPECT_EQ(screen.textForeground(), 15) << c.batch;
      EXPECT_EQ(screen.textBackground(), 0) << c.batch;
      EXPECT_EQ(screen.border(), 0) << c.batch;
    } else {
      EXPECT_EQ(screen.mode(), 1) << c.batch;
      EXPECT_EQ(screen.graphicsBackground(), 0) << c.batch;
    }
    EXPECT_FALSE(screen.cursorVisible()) << c.batch;
    EXPECT_EQ(chainedTo_, kPracticeMenu) << c.batch;
  }
}

TEST_F(Title1Test, TheTitleIsShownThenClearedBeforeTheDisplaySetUp) {
  runTitle();
  // The pause comes before the clear, the clear before the switch of mode.
  size_t lastTone = 0, clearAfterTitle = 0, lastMode = 0;
  // Index 0 means not seen. The first clear after a tone is kept and compared with the last tone,
  // so a clear between two tones would fail the test.
  for (size_t i = 0; i < trace_.events.size(); ++i) {
    const std::string ev = trace_.events[i].value("ev", "");
    if (ev == "tone") lastTone = i;
    if (ev == "cls" && lastTone != 0 && clearAfterTitle == 0) clearAfterTitle = i;
    if (ev == "mode") lastMode = i;
  }
  ASSERT_NE(lastTone, 0u);
  EXPECT_GT(clearAfterTitle, lastTone);
  EXPECT_GT(lastMode, clearAfterTitle);
  EXPECT_EQ(trace_.events[lastMode]["mode"], 0);
}

// The whole program as the package runs it: a missing or empty batch file is reported after
// the title and before the chain, and the results have been reset by then.
TEST(Title1RunTest, ABatchFileWithoutAFirstItemEndsTheRunWithAReportAfterTheTitle) {
  // The cast is needed because a bare nullptr beside string literals gives the list no single type
  // to deduce. Here nullptr means that no batch file is written.
  for (const char* batch : {static_cast<const char*>(nullptr), "", "   "}) {
    test::TempDisk disk;
    // Twelve records, so record 11 exists as blanks beforehand and its zeros at the end come from
    // the reset.
    disk.write("ZER100.DAT", record("GOAL", 39 * 12));
    if (batch) disk.write("QMATH1.BAT", batch);
    const auto result = test::runHeadless({.program = kFirstDiskTitle, .disk = disk.path()});
    const std::string what = batch ? "[" + std::string(batch) + "]" : "missing";
    EXPECT_NE(result.exitCode, 0) << what;
    EXPECT_FALSE(result.chain()) << what;
    ASSERT_EQ(result.eventsOf("error").size(), 1u) << what;
    EXPECT_NE(result.eventsOf("error")[0]["message"].get<std::string>().find("QMATH1.BAT"), std::string::npos) << what;
    EXPECT_EQ(result.eventsOf("tone").size(), 2u) << what;
    EXPECT_EQ(disk.read("ZER100.DAT").substr(39 * 10, 39), std::string(39, '0')) << what;
  }
}

}  // namespace
}  // namespace cobalt
