/*
 * Checks the counters that a lesson keeps in one slot of a goal file record. Three cells are read,
 * given meaning by the slot's roles, counted up in memory and written back in their original cell
 * order. Loading must come before counting and saving, since the saved numbers build on those
 * already in the file.
 */
#include "coltutor/framework/result_counters.h"

#include <gtest/gtest.h>

#include "host/disk/files.h"
#include "shared/records/goal_file.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

const CounterSlot kSubtractionSlot{12, 2, {CounterRole::RightFirstTry, CounterRole::WrongFirstTry, CounterRole::Kept}};
const CounterSlot kAdditionSlot{11, 2, {CounterRole::RightFirstTry, CounterRole::Kept, CounterRole::WrongFirstTry}};

TEST(ColtutorCounters, CellsAreDealtOutByRoleAndBackInCellOrder) {
  const SlotCounters sub = countersFromCells(kSubtractionSlot, {3, 4, 42});
  EXPECT_EQ(sub.counts.rightFirstTry, 3);
  EXPECT_EQ(sub.counts.wrongFirstTry, 4);
  EXPECT_EQ(sub.kept, 42);
  // The same cells 3, 4, 42 now mean 3 right, 4 kept and 42 wrong, because this slot has its last
  // two roles swapped.
  const SlotCounters add = countersFromCells(kAdditionSlot, {3, 4, 42});
  EXPECT_EQ(add.counts.wrongFirstTry, 42);
  EXPECT_EQ(add.kept, 4);
  EXPECT_EQ(cellsFromCounters(kAdditionSlot, add), (std::array<int, 3>{3, 4, 42}));
}

// On reading, -5 becomes 0 and 5000 becomes 999. Counting takes 998 to 999, and the next right
// answer leaves it there.
TEST(ColtutorCounters, ACountStopsAt999AndDamagedCellsComeIntoRange) {
  SlotCounters c = countersFromCells(kAdditionSlot, {998, -5, 5000});
  EXPECT_EQ(c.counts.rightFirstTry, 998);
  EXPECT_EQ(c.kept, 0);
  EXPECT_EQ(c.counts.wrongFirstTry, 999);
  c.counts.countRight();
  c.counts.countRight();
  c.counts.countWrong();
  EXPECT_EQ(c.counts.rightFirstTry, 999);
  EXPECT_EQ(c.counts.wrongFirstTry, 999);
}

TEST(ColtutorCounters, SavingRewritesOnlyTheLessonsSlot) {
  test::TempDisk disk;
  // Three slots of 13 characters fill the 39-byte record, and eleven blank records before it make
  // it number 12. One wrong answer turns 1, 2, 42 into 1, 3, 42, now left-aligned, while both
  // neighbours stay as they were.
  std::string record12 = "0000000000000" "  1   2   42 " "   7   8   9 ";
  disk.write("ZER100.DAT", std::string(39 * 11, ' ') + record12);
  FileTable files(disk.path());
  GoalFile goalFile(files);
  LeftAlignedCounters counters(kSubtractionSlot);
  counters.load(goalFile);
  counters.counts().countWrong();
  counters.save(goalFile);
  EXPECT_EQ(disk.read("ZER100.DAT").substr(39 * 11), "0000000000000" " 1   3    42 " "   7   8   9 ");
}

// With no slot, counting still works in memory, but saving must not even create the goal file.
TEST(ColtutorCounters, WithoutAResultsRecordNothingIsReadOrWritten) {
  test::TempDisk disk;
  FileTable files(disk.path());
  GoalFile goalFile(files);
  LeftAlignedCounters counters(std::nullopt);
  counters.load(goalFile);
  counters.counts().countRight();
  counters.save(goalFile);
  EXPECT_FALSE(disk.exists("ZER100.DAT"));
}

}  // namespace
}  // namespace cobalt
