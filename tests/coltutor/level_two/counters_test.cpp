// The level-two results counters in records 11, 12, 16 and 17: unit checks of the cells and
// whole tutor runs that count a first try and save through the goal file.
#include "coltutor/level_two/counters.h"

#include <gtest/gtest.h>

#include <string>

#include "block/program_names.h"
#include "host/disk/files.h"
#include "shared/records/goal_file.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

constexpr int kRecordLength = 39;

// A results record whose nine cells hold base, base+1, ... base+8, right-aligned, with a mark
// in each slot's ninth character (which belongs to no cell).
std::string recordWithCells(int base) {
  std::string record;
  for (int slot = 0; slot < 3; ++slot) {
    for (int cell = 0; cell < 3; ++cell) {
      std::string number = std::to_string(base + slot * 3 + cell);
      record += std::string(4 - number.size(), ' ') + number;
      if (cell == 1) record += "*";  // character 9 belongs to no cell
    }
  }
  return record;
}

std::string seededGoalFile() {
  std::string file;
  for (int record = 1; record <= 19; ++record)
    file += record >= 11 ? recordWithCells(record * 10) : std::string(kRecordLength, 'g');
  return file;
}

std::string recordOf(const std::string& file, int record) {
  return file.substr(static_cast<size_t>((record - 1) * kRecordLength), kRecordLength);
}

// Every record but `changed` is byte for byte as before.
void expectOnlyRecordChanged(const std::string& before, const std::string& after, int changed) {
  ASSERT_EQ(before.size(), after.size());
  for (int record = 1; record <= 19; ++record)
    if (record != changed) {
      EXPECT_EQ(recordOf(after, record), recordOf(before, record)) << "record " << record;
    }
}

class LevelTwoCounters : public ::testing::Test {
 protected:
  // Starts the tutor on its own, answers the first problem wrong once, and stops.
  RunResult wrongOnceThenStop(std::vector<std::string> sets, const std::string& wrongAnswer) {
    disk.write("ZER100.DAT", seededGoalFile());
    RunOptions options;
    options.program = kColumnTutor;
    options.disk = disk.path();
    sets.insert(sets.end(), {"guidedFirst=0", "randomSeed=11", "soundOn=0"});
    options.sets = sets;
    options.keys = wrongAnswer + "<Enter><Esc>Y";
    return runHeadless(options);
  }

  TempDisk disk;
};

TEST(LevelTwoCounterCells, RecordsAndCellsFollowLessonAndLevel) {
  EXPECT_EQ(levelTwoResultsRecord(false, false), 11);
  EXPECT_EQ(levelTwoResultsRecord(false, true), 16);
  EXPECT_EQ(levelTwoResultsRecord(true, false), 12);
  EXPECT_EQ(levelTwoResultsRecord(true, true), 17);
  const SubtractionCells two = subtractionCellsFor(2);
  EXPECT_EQ((std::array<int, 4>{two.right.slot, two.right.cell, two.wrong.slot, two.wrong.cell}),
            (std::array<int, 4>{2, 3, 3, 1}));
  for (int level : {3, 4, 9}) {
    const SubtractionCells three = subtractionCellsFor(level);
    EXPECT_EQ((std::array<int, 4>{three.right.slot, three.right.cell, three.wrong.slot, three.wrong.cell}),
              (std::array<int, 4>{3, 2, 3, 3}))
        << "level " << level;
  }
}

TEST(LevelTwoCounterCells, AfterTheResetEveryCounterReadsZero) {
  TempDisk disk;
  FileTable files(disk.path());
  GoalFile goalFile(files);
  goalFile.resetResults();
  RightAlignedCounters sub(12, subtractionCellsFor(3));
  sub.load(goalFile);
  EXPECT_EQ(sub.counts().rightFirstTry, 0);
  EXPECT_EQ(sub.counts().wrongFirstTry, 0);
  LeftAlignedCounters add(levelTwoAdditionSlot(true));
  add.load(goalFile);
  EXPECT_EQ(add.counters().counts.rightFirstTry + add.counters().counts.wrongFirstTry + add.counters().kept, 0);
}

TEST(LevelTwoCounterCells, RightAlignedSaveReplacesOnlyItsTwoCells) {
  TempDisk disk;
  const std::string before = seededGoalFile();
  disk.write("ZER100.DAT", before);
  FileTable files(disk.path());
  GoalFile goalFile(files);
  RightAlignedCounters sub(12, subtractionCellsFor(2));
  sub.load(goalFile);
  EXPECT_EQ(sub.counts().rightFirstTry, 125);  // slot 2 cell 3
  EXPECT_EQ(sub.counts().wrongFirstTry, 126);  // slot 3 cell 1
  sub.counts().countRight();
  sub.save(goalFile);
  files.closeAll();
  const std::string after = disk.read("ZER100.DAT");
  expectOnlyRecordChanged(before, after, 12);
  std::string expected = recordOf(before, 12);
  expected.replace(13 + 9, 4, " 126");
  EXPECT_EQ(recordOf(after, 12), expected);
}

TEST_F(LevelTwoCounters, AdditionCountsAWrongFirstTryInSlotThreeOfRecordElevenLeftAligned) {
  const std::string before = seededGoalFile();
  const RunResult run = wrongOnceThenStop({"operation=+", "level=2"}, "0");
  ASSERT_TRUE(run.chain());
  EXPECT_EQ((*run.chain())["to"], kPracticeMenu);
  const std::string after = disk.read("ZER100.DAT");
  expectOnlyRecordChanged(before, after, 11);
  // Slots 1 and 2 as they were; slot 3 rebuilt: right 116, kept 117, wrong 118 + 1.
  EXPECT_EQ(recordOf(after, 11), recordOf(before, 11).substr(0, 26) + " 116 117  119");
}

TEST_F(LevelTwoCounters, DecimalAdditionUsesRecordSixteen) {
  const std::string before = seededGoalFile();
  wrongOnceThenStop({"operation=+", "level=2", "decimalMode=1"}, "0");
  const std::string after = disk.read("ZER100.DAT");
  expectOnlyRecordChanged(before, after, 16);
  EXPECT_EQ(recordOf(after, 16).substr(26), " 166 167  169");
}

struct SubtractionCase {
  const char* level;
  const char* decimalMode;
  int record;
  std::string expectedRecord;  // what the stop leaves in the record
};

class LevelTwoSubtractionCounters : public LevelTwoCounters, public ::testing::WithParamInterface<SubtractionCase> {};

TEST_P(LevelTwoSubtractionCounters, AWrongFirstTryLandsRightAlignedInTheLevelsOwnCells) {
  const SubtractionCase& c = GetParam();
  const std::string before = seededGoalFile();
  wrongOnceThenStop({"operation=-", std::string("level=") + c.level, std::string("decimalMode=") + c.decimalMode},
                    "9999");
  const std::string after = disk.read("ZER100.DAT");
  expectOnlyRecordChanged(before, after, c.record);
  EXPECT_EQ(recordOf(after, c.record), c.expectedRecord);
}

// Record 12 holds 120-128 in its cells, record 17 170-178 (see recordWithCells).
INSTANTIATE_TEST_SUITE_P(ByLevel, LevelTwoSubtractionCounters,
                         ::testing::Values(
                             // level 2: right in slot 2 cell 3 (written back as read), wrong in slot 3 cell 1
                             SubtractionCase{"2", "0", 12, " 120 121* 122 123 124* 125 127 127* 128"},
                             // level 3: slot 3 cells 2 and 3
                             SubtractionCase{"3", "0", 12, " 120 121* 122 123 124* 125 126 127* 129"},
                             // a higher level adds to the level-3 cells rather than overwriting them
                             SubtractionCase{"4", "0", 12, " 120 121* 122 123 124* 125 126 127* 129"},
                             SubtractionCase{"2", "1", 17, " 170 171* 172 173 174* 175 177 177* 178"}));

}  // namespace
}  // namespace cobalt::test
