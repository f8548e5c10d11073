// A goal-file save killed at every point: the child process is traced and stopped at each
// system call of the save in turn, killed there, and the disk must hold the old file or the new
// one, byte for byte, never a torn mixture, and still read as a goal file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "host/disk/files.h"
#include "shared/records/goal_file.h"
#include "support/headless_run.h"
#include "support/killed_child.h"

namespace cobalt {
namespace {

using test::KillOutcome;

// The shipped goal file with counters in the results records, so every kind of save changes it.
std::string goalFileWithCounters() {
  test::TempDisk disk;
  disk.addShippedFiles();
  std::string bytes = disk.read(kGoalFileName);
  constexpr size_t kResultsStart = 10 * kGoalRecordLength;
  if (bytes.size() > kResultsStart) bytes.replace(kResultsStart, bytes.size() - kResultsStart, bytes.size() - kResultsStart, '5');
  return bytes;
}

// Runs `save` in a traced child and kills it at its `stopsAllowed`-th system-call stop (every
// call stops twice, on entry and on exit). Finished when the save ran to its end first.
KillOutcome runSaveKilledAt(const std::filesystem::path& folder, const std::function<void(GoalFile&)>& save,
                            int stopsAllowed) {
  const KillOutcome outcome = test::runKilledAtStop(
      [&] {
        FileTable files(folder);
        GoalFile goals(files);
        save(goals);
      },
      stopsAllowed);
  if (outcome == KillOutcome::Failed) {
    ADD_FAILURE() << "the save itself failed";
    return KillOutcome::Finished;
  }
  return outcome;
}

struct SaveCase {
  const char* name;
  std::function<void(GoalFile&)> save;
};

GoalTable newTable() {
  GoalTable table;
  for (int k = 0; k < kGoalRecords; ++k) table.goals[k] = {maxMissedText(static_cast<std::int16_t>(k + 2)), "0" + std::to_string(k + 1) + ":30"};
  table.rewardMessage = "WELL DONE, YOU MET YOUR GOAL TODAY!";
  return table;
}

struct Sweep {
  bool traceRefused = false;
  int tornStates = 0;       // kills after which the file was neither the old nor the new one
  int unreadable = 0;       // kills after which the goal module refused the file
  bool sawOld = false;
  bool killedMidSave = false;  // killed while a second file (the temporary one) was there
  bool finished = false;
};

// Kills the save after 0, 1, 2 ... system-call stops until it runs to its end, each time from
// the old file, and sorts out what each kill left on the disk.
Sweep killAtEveryPoint(const std::string& oldBytes, const std::string& newBytes,
                       const std::function<void(GoalFile&)>& save) {
  Sweep sweep;
  for (int stops = 0; stops < 10000 && !sweep.finished; ++stops) {
    test::TempDisk disk;
    disk.write(kGoalFileName, oldBytes);
    const KillOutcome outcome = runSaveKilledAt(disk.path(), save, stops);
    if (outcome == KillOutcome::TraceRefused) return {.traceRefused = true};
    sweep.finished = outcome == KillOutcome::Finished;

    const std::string onDisk = disk.read(kGoalFileName);
    if (onDisk != oldBytes && onDisk != newBytes) ++sweep.tornStates;
    if (onDisk == oldBytes) sweep.sawOld = true;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
      if (entry.path().filename() != kGoalFileName) sweep.killedMidSave = true;
    FileTable files(disk.path());
    try {
      GoalFile(files).readGoalTable();
    } catch (const FileError&) {
      ++sweep.unreadable;
    }
  }
  return sweep;
}

// The new file, as an uninterrupted save leaves it.
std::string savedOnce(const std::string& oldBytes, const std::function<void(GoalFile&)>& save) {
  test::TempDisk disk;
  disk.write(kGoalFileName, oldBytes);
  FileTable files(disk.path());
  GoalFile goals(files);
  save(goals);
  return disk.read(kGoalFileName);
}

class GoalSaveKilled : public testing::TestWithParam<SaveCase> {};

TEST_P(GoalSaveKilled, LeavesTheOldFileOrTheNewOneNeverATornOne) {
  const std::string oldBytes = goalFileWithCounters();
  ASSERT_FALSE(oldBytes.empty());
  const std::string newBytes = savedOnce(oldBytes, GetParam().save);
  ASSERT_NE(newBytes, oldBytes) << "the save must change something for the test to mean anything";

  const Sweep sweep = killAtEveryPoint(oldBytes, newBytes, GetParam().save);
  if (sweep.traceRefused) GTEST_SKIP() << "this machine does not let a test trace its child";
  EXPECT_TRUE(sweep.finished) << "the save never finished";
  EXPECT_EQ(sweep.tornStates, 0);
  EXPECT_EQ(sweep.unreadable, 0);
  EXPECT_TRUE(sweep.sawOld);
  EXPECT_TRUE(sweep.killedMidSave) << "no kill landed between the temporary file and the rename";
}

// The sweep itself finds a torn file when the writer overwrites in place, piece by piece.
TEST(HardeningSweep, CatchesAWriterThatOverwritesInPlace) {
  const std::string oldBytes = goalFileWithCounters();
  const std::string newBytes(oldBytes.size(), '7');
  std::filesystem::path folder;
  const auto overwrite = [&](GoalFile&) {
    const std::filesystem::path path = folder / kGoalFileName;
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    const size_t half = newBytes.size() / 2;
    if (fd < 0 || ::write(fd, newBytes.data(), half) != static_cast<ssize_t>(half) ||
        ::write(fd, newBytes.data() + half, newBytes.size() - half) != static_cast<ssize_t>(newBytes.size() - half))
      throw FileError("write failed");
    ::close(fd);
  };
  Sweep sweep;
  for (int stops = 0; stops < 10000 && !sweep.finished; ++stops) {
    test::TempDisk disk;
    folder = disk.path();
    disk.write(kGoalFileName, oldBytes);
    const KillOutcome outcome = runSaveKilledAt(disk.path(), overwrite, stops);
    if (outcome == KillOutcome::TraceRefused) GTEST_SKIP() << "this machine does not let a test trace its child";
    sweep.finished = outcome == KillOutcome::Finished;
    const std::string onDisk = disk.read(kGoalFileName);
    if (onDisk != oldBytes && onDisk != newBytes) ++sweep.tornStates;
  }
  EXPECT_TRUE(sweep.finished);
  EXPECT_GT(sweep.tornStates, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hardening, GoalSaveKilled,
    testing::Values(SaveCase{"GoalTable", [](GoalFile& goals) { goals.writeGoalTable(newTable()); }},
                    SaveCase{"OneGoal", [](GoalFile& goals) { goals.writeGoal(3, {7, "02:15"}); }},
                    SaveCase{"RewardMessage", [](GoalFile& goals) { goals.writeRewardMessage("GREAT WORK"); }},
                    SaveCase{"TutorCounter", [](GoalFile& goals) { goals.writeCellRight(12, 2, 3, 17); }},
                    SaveCase{"ResultsReset", [](GoalFile& goals) { goals.resetResults(); }}),
    [](const testing::TestParamInfo<SaveCase>& saveCase) { return std::string(saveCase.param.name); });

}  // namespace
}  // namespace cobalt
