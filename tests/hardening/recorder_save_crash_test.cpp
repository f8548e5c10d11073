// RECORDER killed while it records: the child is traced and killed at each system call of the
// save in turn, and at random moments of whole runs at full speed. After every kill, once the
// folder has been opened again, MESS, BIRTH.DAY and FRNDLST are all the old files or all the
// new ones, byte for byte: never some new, some old, empty or missing.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <string>

#include "host/disk/file_io.h"
#include "host/disk/files.h"
#include "shared/order/form.h"
#include "recorder/recorder.h"
#include "support/headless_run.h"
#include "support/killed_child.h"

namespace cobalt {
namespace {

using test::KillOutcome;
using test::TempDisk;

constexpr std::array<const char*, 3> kSet = {"MESS", "BIRTH.DAY", "FRNDLST"};
using SetBytes = std::array<std::string, 3>;

SetBytes setOn(const TempDisk& disk) { return {disk.read(kSet[0]), disk.read(kSet[1]), disk.read(kSet[2])}; }

// The shipped disk with a changed form: a new child, one more friend.
std::string newOrder(const TempDisk& shipped) {
  std::string order = shipped.read("ORDER");
  order.replace(order.find("KATIE  "), 7, "NORA   ");
  order.replace(order.find("\n2\nJOSH"), 3, "\n3\nLIAM                 16  2   9BLACK     BLUE\n");
  return order;
}

struct States {
  SetBytes oldSet, newSet;
  std::string order;
};

States states() {
  TempDisk disk;
  disk.addShippedFiles();
  States s;
  s.oldSet = setOn(disk);
  s.order = newOrder(disk);
  disk.write("ORDER", s.order);
  const auto run = test::runHeadless({.program = "RECORDER", .disk = disk.path()});
  EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
  s.newSet = setOn(disk);
  return s;
}

// The whole recorder run, as the child sees it.
void recordOn(const std::filesystem::path& disk) {
  const auto run = test::runHeadless({.program = "RECORDER", .disk = disk});
  if (run.exitCode != 0) throw FileError(run.errorOutput);
}

// Its save: the form read and the three files replaced (the same routine the run calls).
void saveOn(const std::filesystem::path& disk) {
  FileTable files(disk);
  recordOrderForm(files, readOrderForm(files), nullptr, nullptr);
}

struct Tally {
  int torn = 0;  // neither the old set nor the new one, after the folder was opened again
  int oldSets = 0, newSets = 0;
  int journalLeft = 0;  // kills that left the set half replaced, finished by the next opening
  int temporariesLeft = 0;
  bool finished = false;
};

void check(const TempDisk& disk, const States& s, Tally& tally) {
  bool temporary = false, journal = false;
  for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
    const std::string name = entry.path().filename().string();
    journal |= name == kSetJournalName;
    temporary |= name.ends_with(kTemporarySuffix);
  }
  tally.journalLeft += journal;
  tally.temporariesLeft += temporary;
  // Any program that opens a file of the folder finishes what the kill left.
  FileTable files(disk.path());
  files.openRecordFile(1, "MESS", 41);
  files.close(1);
  const SetBytes now = setOn(disk);
  if (now == s.oldSet)
    ++tally.oldSets;
  else if (now == s.newSet)
    ++tally.newSets;
  else
    ++tally.torn;
  for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name == kSetJournalName || name.ends_with(kTemporarySuffix)) << name << " left after recovery";
  }
}

TEST(HardeningRecorderKilled, AtEverySystemCallLeavesTheOldSetOrTheNewOne) {
  const States s = states();
  ASSERT_NE(s.oldSet, s.newSet);
  Tally tally;
  for (int stops = 0; stops < 100000 && !tally.finished; ++stops) {
    TempDisk disk;
    disk.addShippedFiles();
    disk.write("ORDER", s.order);
    const KillOutcome outcome = test::runKilledAtStop([&] { saveOn(disk.path()); }, stops);
    if (outcome == KillOutcome::TraceRefused) GTEST_SKIP() << "this machine does not let a test trace its child";
    ASSERT_NE(outcome, KillOutcome::Failed) << "the recording itself failed";
    tally.finished = outcome == KillOutcome::Finished;
    check(disk, s, tally);
  }
  EXPECT_TRUE(tally.finished);
  EXPECT_EQ(tally.torn, 0);
  EXPECT_GT(tally.oldSets, 0);
  EXPECT_GT(tally.newSets, 1) << "no kill landed after the set was committed";
  EXPECT_GT(tally.journalLeft, 0) << "no kill landed between the journal and its end";
  EXPECT_GT(tally.temporariesLeft, 0) << "no kill landed while the new files were written";
}

// A write error part way (MESS is the largest file, so it is the one that fails): the old set
// stays whole and nothing is left behind.
TEST(HardeningRecorderKilled, AWriteErrorPartWayLeavesTheOldSet) {
  const States s = states();
  TempDisk disk;
  disk.addShippedFiles();
  disk.write("ORDER", s.order);
  ASSERT_LT(s.newSet[1].size(), 1000u);
  ASSERT_GT(s.newSet[0].size(), 1000u);
  EXPECT_EQ(test::runWithFilesLimitedTo(1000, [&] { saveOn(disk.path()); }), KillOutcome::Failed);
  EXPECT_EQ(setOn(disk), s.oldSet);
  for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name == kSetJournalName || name.ends_with(kTemporarySuffix)) << name << " left behind";
  }
}

TEST(HardeningRecorderKilled, AtRandomMomentsLeavesTheOldSetOrTheNewOne) {
  const States s = states();
  // How long a whole recording takes here, to spread the kills over it.
  TempDisk timing;
  timing.addShippedFiles();
  timing.write("ORDER", s.order);
  const auto start = std::chrono::steady_clock::now();
  recordOn(timing.path());
  const auto length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  std::mt19937 random(18);
  Tally tally;
  for (int round = 0; round < 40; ++round) {
    TempDisk disk;
    disk.addShippedFiles();
    disk.write("ORDER", s.order);
    // The fork and the start of the run take time as well: spread over twice the run.
    const auto after = std::chrono::microseconds(random() % (2 * length.count() + 1));
    const KillOutcome outcome = test::runKilledAfter([&] { recordOn(disk.path()); }, after);
    ASSERT_NE(outcome, KillOutcome::Failed);
    check(disk, s, tally);
  }
  EXPECT_EQ(tally.torn, 0);
}

}  // namespace
}  // namespace cobalt
