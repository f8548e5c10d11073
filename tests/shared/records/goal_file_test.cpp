/*
 * Checks the goal file down to its bytes: records of 39 characters that hold the goals in 1 to 4,
 * the reward message in 5 and the result counters in 11 to 14 and 16 to 19. The tests put raw
 * bytes on the disk, work on them through GoalFile and look at the raw bytes again, so a mistake
 * made alike in reading and writing cannot cancel itself out. Many of them start from twenty
 * recognisable records, which shows at once when a write touches a neighbour.
 */
#include "shared/records/goal_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/text/charset.h"
#include "host/disk/files.h"
#include "host/text/number_text.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// A data folder of its own for each test, with the goal file written byte by byte.
class GoalFileTest : public ::testing::Test {
 protected:
  // The process number and the test's name keep runs side by side out of each other's folder.
  // Removing the folder first clears what a broken-off run may have left, and it must exist before
  // a test writes into it.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / ("cobalt_goal_file_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    files_ = std::make_unique<FileTable>(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path path() const { return folder_ / kGoalFileName; }

  // Replaces the whole file. Binary mode keeps the bytes from being changed at line ends, and the
  // stream closes on return, so the next reader sees everything.
  void writeDisk(const std::string& bytes) {
    std::ofstream out(path(), std::ios::binary);
    out << bytes;
  }
  std::string disk() const {
    std::ifstream in(path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Records count from 1: record 5 starts at byte 4 * 39 = 156. The file must reach at least that
  // far, because substr throws when the start lies past the end.
  std::string diskRecord(int record) const { return disk().substr(static_cast<std::size_t>(record - 1) * 39, 39); }

  // Twenty records, each telling itself apart from the others: "R01" ... then its letter.
  static std::string numberedRecords() {
    std::string bytes;
    for (int r = 1; r <= 20; ++r) {
      std::string record = (r < 10 ? "R0" : "R") + std::to_string(r);
      // Record 1 becomes "R01" and 36 times b, record 20 "R20" and 36 times u.
      record.resize(39, static_cast<char>('a' + r));
      bytes += record;
    }
    return bytes;
  }

  // A new object for each call over the same FileTable, so what a test reads back cannot come from
  // something an earlier GoalFile object remembered.
  GoalFile goalFile() { return GoalFile(*files_); }

  fs::path folder_;
  std::unique_ptr<FileTable> files_;
};

TEST(GoalRecordFor, EachOperationHasItsRecord) {
  EXPECT_EQ(goalRecordFor("+"), 1);
  EXPECT_EQ(goalRecordFor("-"), 2);
  EXPECT_EQ(goalRecordFor("X"), 3);
  EXPECT_EQ(goalRecordFor("/"), 4);
  EXPECT_EQ(goalRecordFor(kDivisionSignText), 4);
  // 0 stands for no record. The whole text has to match, so a small x and a doubled sign are
  // refused.
  EXPECT_EQ(goalRecordFor(""), 0);
  EXPECT_EQ(goalRecordFor("x"), 0);
  EXPECT_EQ(goalRecordFor("++"), 0);
}

TEST(MaxMissedText, LastTwoCharactersOfTheNumberText) {
  const struct {
    std::int16_t value;
    // A number's text has a blank in the place of the sign, hence " 7". Keeping only two
    // characters loses the front of longer ones: 100 leaves "00", and -12 loses its minus and
    // leaves "12".
    const char* stored;
  } cases[] = {{7, " 7"}, {0, " 0"}, {12, "12"}, {99, "99"}, {100, "00"}, {-5, "-5"}, {-12, "12"}};
  for (const auto& c : cases) EXPECT_EQ(maxMissedText(c.value), c.stored) << c.value;
}

// The check the editor relies on must agree with what the stored text really reads back as.
TEST(MaxMissedText, StoresExactlyMeansItReadsBackAsItself) {
  // The range goes well past both ends of what fits, -9 to 99, so that cut texts such as "00" from
  // 100 and "10" from -10 are tried too.
  for (int v = -300; v <= 300; ++v) {
    const bool readsBack = numericValue(maxMissedText(static_cast<std::int16_t>(v))) == v;
    EXPECT_EQ(maxMissedStoresExactly(v), readsBack) << v;
  }
  EXPECT_TRUE(maxMissedStoresExactly(-9));
  EXPECT_TRUE(maxMissedStoresExactly(99));
  EXPECT_FALSE(maxMissedStoresExactly(100));
  EXPECT_FALSE(maxMissedStoresExactly(-10));
}

TEST(GoalTimeText, SecondsBecomeZeroPaddedMinutesAndSeconds) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {
      {0, "00:00"},
      {59, "00:59"},
      {60, "01:00"},
      {300, "05:00"},
      {661, "11:01"},
      {5999, "99:59"},
      // From 100 minutes on the longest storable time, never a shorter one.
      {6000, "99:59"},
      {6001, "99:59"},
      {9999, "99:59"},
      {-1, "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(goalTimeText(c.seconds), c.text) << c.seconds;
}

// Texts of the same form order as the times do: what the facts test's comparison needs.
TEST(GoalTimeText, TextOrderIsTimeOrder) {
  // Comparing neighbours is enough, as the order carries on from one to the next. Equal texts are
  // allowed because all times from 5999 seconds on share "99:59".
  for (int s = 1; s <= 6100; ++s) EXPECT_LE(goalTimeText(s - 1), goalTimeText(s)) << s;
}

// Three characters go to the missed count and the next five to the time, which is why "4.605:00"
// reads as 4.6, rounded to 5, and "05:00". Text that is no number counts as 0, while the time is
// taken as it stands, even "ab:cd".
TEST_F(GoalFileTest, ReadsGoalRecordFields) {
  const struct {
    const char* first8;
    std::int16_t maxMissed;
    const char* goalTime;
  } cases[] = {
      {" 4 05:00", 4, "05:00"},  {"12 10:30", 12, "10:30"}, {"00 01:00", 0, "01:00"},
      {"-5 00:59", -5, "00:59"}, {"   ab:cd", 0, "ab:cd"},  {"X1 99:59", 0, "99:59"},
      // A fraction typed into the file by hand goes to the nearest whole number.
      {"4.605:00", 5, "05:00"},  {"1.205:00", 1, "05:00"},
  };
  std::string bytes;
  // 8 characters and 31 of filler make one record of 39. The filler must not show up in the
  // result.
  for (const auto& c : cases) bytes += std::string(c.first8) + std::string(31, '#');
  writeDisk(bytes);
  // The cases fill eight records, so readGoal is also used here on records beyond the four
  // operations.
  for (int k = 1; k <= static_cast<int>(std::size(cases)); ++k) {
    const Goal goal = goalFile().readGoal(k);
    EXPECT_EQ(goal.maxMissed, cases[k - 1].maxMissed) << k;
    EXPECT_EQ(goal.goalTime, cases[k - 1].goalTime) << k;
  }
}

TEST_F(GoalFileTest, NeverWrittenGoalReadsAsBlanks) {
  // The file does not exist yet. Reading it gives blanks instead of an error, and a blank count is
  // 0.
  const Goal goal = goalFile().readGoal(3);
  EXPECT_EQ(goal.maxMissed, 0);
  EXPECT_EQ(goal.goalTime, blanks(5));
  EXPECT_EQ(goalFile().readRewardMessage(), blanks(39));
}

TEST_F(GoalFileTest, WritesGoalFieldsAndKeepsFiller) {
  writeDisk(numberedRecords());
  goalFile().writeGoal(1, Goal{4, "05:00"});
  goalFile().writeGoal(2, Goal{100, "99:59"});
  goalFile().writeGoal(3, Goal{-5, "00:59"});
  goalFile().writeGoal(4, Goal{12, "10:00"});
  const std::string before = numberedRecords();
  // Only the first 8 characters belong to the goal: two for the count, a blank and five for the
  // time. The other 31 must come through a write unchanged.
  EXPECT_EQ(diskRecord(1), " 4 05:00" + before.substr(8, 31));
  EXPECT_EQ(diskRecord(2), "00 99:59" + before.substr(39 + 8, 31));
  EXPECT_EQ(diskRecord(3), "-5 00:59" + before.substr(78 + 8, 31));
  EXPECT_EQ(diskRecord(4), "12 10:00" + before.substr(117 + 8, 31));
  EXPECT_EQ(disk().substr(4 * 39), before.substr(4 * 39));
  // 100 cannot be kept: it reads back as 0.
  EXPECT_EQ(goalFile().readGoal(2).maxMissed, 0);
}

TEST_F(GoalFileTest, GoalWrittenIntoMissingFileIsPaddedWithBlanks) {
  goalFile().writeGoal(1, Goal{5, "05:00"});
  // The file ends after record 1; nothing is written for the records behind it.
  EXPECT_EQ(disk(), " 5 05:00" + blanks(31));
}

TEST_F(GoalFileTest, RewardMessageIsPaddedOrCutToItsRecord) {
  writeDisk(numberedRecords());
  goalFile().writeRewardMessage("GOOD WORK!");
  EXPECT_EQ(diskRecord(5), "GOOD WORK!" + blanks(29));
  EXPECT_EQ(goalFile().readRewardMessage(), "GOOD WORK!" + blanks(29));

  const std::string long45 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs";
  // The text has 45 characters, so the last 6 are dropped. Had they been written, they would run
  // into record 6.
  goalFile().writeRewardMessage(long45);
  EXPECT_EQ(diskRecord(5), long45.substr(0, 39));
  EXPECT_EQ(disk().size(), 20u * 39);
  EXPECT_EQ(disk().substr(5 * 39), numberedRecords().substr(5 * 39));
}

TEST_F(GoalFileTest, RewardMessageReadsAllItsBytes) {
  writeDisk(numberedRecords());
  EXPECT_EQ(goalFile().readRewardMessage(), numberedRecords().substr(4 * 39, 39));
}

TEST_F(GoalFileTest, GoalTableRoundTripsAndLeavesOtherRecords) {
  writeDisk(numberedRecords());
  GoalTable table = goalFile().readGoalTable();
  // The table keeps the count as its three characters of text, not as a number. That lets "R01"
  // survive the trip, where a conversion would turn it into 0.
  EXPECT_EQ(table.goals[0].maxMissed, "R01");
  EXPECT_EQ(table.goals[3].goalTime, numberedRecords().substr(3 * 39 + 3, 5));
  EXPECT_EQ(table.rewardMessage, numberedRecords().substr(4 * 39, 39));

  // A count of two characters is filled up with a blank, so the time still starts at the fourth
  // character.
  table.goals[1] = {" 7", "00:59"};
  table.rewardMessage = "YOU DID IT";
  goalFile().writeGoalTable(table);
  const std::string before = numberedRecords();
  EXPECT_EQ(diskRecord(1), before.substr(0, 39));
  EXPECT_EQ(diskRecord(2), " 7 00:59" + before.substr(39 + 8, 31));
  EXPECT_EQ(diskRecord(5), "YOU DID IT" + blanks(29));
  EXPECT_EQ(disk().substr(5 * 39), before.substr(5 * 39));
}

TEST_F(GoalFileTest, ReadsCellsOfBothAlignments) {
  // Slot 2: four zeros, two blanks and 12, then (after the character of no cell) a blank,
  // 12 and a blank. Character 9 holds a digit that must not count.
  const std::string slot1 = "   1   2    3";
  const std::string slot2 = "0000  127 12 ";
  // The last cell, " 9 9", reads as 99 because blanks inside a number are passed over.
  const std::string slot3 = " 999-5  X 9 9";
  writeDisk(blanks(10 * 39) + slot1 + slot2 + slot3);
  EXPECT_EQ(goalFile().readSlot(11, 1), (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(goalFile().readSlot(11, 2), (std::array<int, 3>{0, 12, 12}));
  EXPECT_EQ(goalFile().readSlot(11, 3), (std::array<int, 3>{999, -5, 99}));
  // Record 12 lies past the end of the file and reads as zeros.
  EXPECT_EQ(goalFile().readSlot(12, 1), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(GoalFileTest, LeftAlignedWriteRebuildsTheSlot) {
  const std::string slot1 = "abcdefghijklm";
  const std::string slot2 = "0000  12Z 12 ";
  const std::string slot3 = "nopqrstuvwxyz";
  writeDisk(numberedRecords().substr(0, 10 * 39) + slot1 + slot2 + slot3);
  const auto read = goalFile().readSlot(11, 2);
  // 7 first tries right, the kept cell as read, 12 wrong.
  goalFile().writeSlotLeft(11, 2, {7, read[1], read[2] + 1});
  // Each number gets a leading blank and is filled up on the right: " 7  ", " 12 ", the blank
  // between, " 13 ". The whole slot is rebuilt, so the Z at character 9 goes too.
  EXPECT_EQ(diskRecord(11), slot1 + " 7   12   13 " + slot3);
  // A kept cell of four zeros comes back as a blank and a zero: the same value.
  goalFile().writeSlotLeft(11, 2, {0, 0, 0});
  EXPECT_EQ(diskRecord(11), slot1 + " 0   0    0  " + slot3);
  EXPECT_EQ(disk().substr(0, 10 * 39), numberedRecords().substr(0, 10 * 39));
}

TEST_F(GoalFileTest, RightAlignedWriteReplacesOnlyItsCell) {
  const std::string record = "abcdefghijklm" + std::string("NOPQRSTUVWXYZ") + "nopqrstuvwxyz";
  writeDisk(blanks(11 * 39) + record);
  goalFile().writeCellRight(12, 2, 3, 7);
  // Cell 3 starts after nine characters of the slot, so N to V stay, including the V at character
  // 9 that a left-aligned write would have blanked.
  EXPECT_EQ(diskRecord(12), "abcdefghijklm" + std::string("NOPQRSTUV   7") + "nopqrstuvwxyz");
  goalFile().writeCellRight(12, 3, 1, 12);
  goalFile().writeCellRight(12, 3, 2, 345);
  EXPECT_EQ(diskRecord(12), "abcdefghijklm" + std::string("NOPQRSTUV   7") + "  12 345vwxyz");
  EXPECT_EQ(goalFile().readSlot(12, 3), (std::array<int, 3>{12, 345, 0}));
}

TEST_F(GoalFileTest, CountersStopAtTheLargestValueACellHolds) {
  goalFile().writeSlotLeft(16, 3, {1000, 32767, 999});
  // A cell has four characters and one is kept for the blank or the minus, which leaves three
  // digits. The limit holds downwards as well, at -999.
  EXPECT_EQ(diskRecord(16).substr(26), " 999 999  999");
  goalFile().writeCellRight(17, 1, 2, 4000);
  EXPECT_EQ(diskRecord(17).substr(0, 13), "     999     ");
  goalFile().writeCellRight(17, 1, 3, -4000);
  EXPECT_EQ(diskRecord(17).substr(0, 13), "     999 -999");
  EXPECT_EQ(goalFile().readSlot(16, 3), (std::array<int, 3>{999, 999, 999}));
}

TEST_F(GoalFileTest, ResetZeroesResultsRecordsOnly) {
  writeDisk(numberedRecords());
  goalFile().resetResults();
  const std::string before = numberedRecords();
  for (int r = 1; r <= 20; ++r) {
    // Records 15 and 20 stand next to the results but are not part of them, so they must keep
    // their letters.
    const bool results = (r >= 11 && r <= 14) || (r >= 16 && r <= 19);
    EXPECT_EQ(diskRecord(r), results ? std::string(39, '0') : before.substr(static_cast<std::size_t>(r - 1) * 39, 39))
        << r;
  }
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(goalFile().readSlot(19, slot), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(GoalFileTest, ResetOfMissingFileLeavesBlankRecordsBetween) {
  goalFile().resetResults();
  // Records 1 to 10 and 15 are filled with blanks to reach the later ones. The file ends with
  // record 19, at 741 bytes.
  EXPECT_EQ(disk(), blanks(10 * 39) + std::string(4 * 39, '0') + blanks(39) + std::string(4 * 39, '0'));
}

// Slots and cells count from 1 to 3, so 0 and 4 are the nearest wrong values on either side.
TEST_F(GoalFileTest, BadSlotOrCellIsRefusedAndFileClosed) {
  EXPECT_THROW(goalFile().readSlot(11, 0), std::out_of_range);
  EXPECT_THROW(goalFile().writeSlotLeft(11, 4, {1, 2, 3}), std::out_of_range);
  EXPECT_THROW(goalFile().writeCellRight(11, 1, 4, 1), std::out_of_range);
  // Nothing was left open: the next access works.
  EXPECT_EQ(goalFile().readSlot(11, 1), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace cobalt
