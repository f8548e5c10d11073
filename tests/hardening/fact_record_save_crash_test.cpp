// A save of the facts practice's record killed at every point (kill -9 at each system call in
// turn): FACTS.CSV then reads as the old record or the new one, whole, with the other child's
// lines as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/disk/files.h"
#include "shared/facts/record.h"
#include "support/headless_run.h"
#include "support/killed_child.h"

namespace cobalt {
namespace {

using test::KillOutcome;

// The days argument must stay between 1 and 9, because the zero before it is fixed text. Every
// seventh number, from 0, is missed each day and the rest are quick, so records for 2 and 3 days
// differ in their answers as well as in their closing time.
FactRecord recordOf(const std::string& child, int days) {
  FactRecord record;
  record.child = child;
  record.through = "2026-09-0" + std::to_string(days) + " 10:00:00";
  for (int n = 0; n < kFactNumbers; ++n)
    for (int d = 1; d <= days; ++d)
      record.answer(HistoryOperation::Multiplication, n,
                    {"2026-09-0" + std::to_string(d), n % 7 == 0 ? AnswerKind::Missed : AnswerKind::Quick});
  return record;
}

TEST(HardeningFactRecordSaveKilled, LeavesTheOldRecordOrTheNewOneWhole) {
  const FactRecord old = recordOf("ANN", 2), updated = recordOf("ANN", 3), brother = recordOf("BEN", 1);
  bool finished = false, sawOld = false, sawNew = false;
  int stops = 0;
  // The count also rises after the finishing pass: a save that first completes with 40 stops
  // allowed leaves 41 here. The cap ends the sweep if no pass completes.
  for (; stops < 10000 && !finished; ++stops) {
    // A fresh disk each pass, so a kill never starts from what the last one left.
    test::TempDisk disk;
    {
      // Both children are saved, and this table is gone, before the child process opens the
      // folder.
      FileTable files(disk.path());
      saveFactRecord(files, brother);
      saveFactRecord(files, old);
    }
    const KillOutcome outcome = test::runKilledAtStop(
        [folder = disk.path(), &updated] {
          FileTable files(folder);
          saveFactRecord(files, updated);
        },
        stops);
    if (outcome == KillOutcome::TraceRefused) GTEST_SKIP() << "this machine does not let a test trace its child";
    ASSERT_NE(outcome, KillOutcome::Failed) << "the save itself failed";
    finished = outcome == KillOutcome::Finished;

    // Read before any new FileTable opens the folder, so the checks see what the kill left.
    const std::string text = disk.read(kFactRecordFileName);
    const FactRecordRead ann = parseFactRecordText(text, "ANN");
    EXPECT_EQ(ann.damagedLines, 0) << "killed at stop " << stops;
    EXPECT_TRUE(ann.record == old || ann.record == updated) << "killed at stop " << stops;
    sawOld = sawOld || ann.record == old;
    sawNew = sawNew || ann.record == updated;
    EXPECT_EQ(parseFactRecordText(text, "BEN").record, brother) << "killed at stop " << stops;
    // The either-or check above would also accept a completed save that changed nothing.
    if (finished) {
      EXPECT_EQ(ann.record, updated);
    }
  }
  EXPECT_TRUE(finished) << "the save never finished";
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
  EXPECT_GT(stops, 10) << "too few points to mean anything";
}

}  // namespace
}  // namespace cobalt
