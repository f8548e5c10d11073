// Two goal editors saving into one folder at the same time: every save succeeds, the folder
// only ever holds one whole save or another (never a torn file), and the last file is the last
// save of one of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "host/disk/file_io.h"
#include "host/disk/files.h"
#include "shared/records/goal_file.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

constexpr int kSaves = 100;

// Save `n` of editor `who`: every goal and the message say who and which.
GoalTable tableOf(char who, int n) {
  GoalTable table;
  for (int k = 0; k < kGoalRecords; ++k)
    table.goals[k] = {maxMissedText(static_cast<std::int16_t>(n % 90)), goalTimeText(n)};
  table.rewardMessage = std::string("EDITOR ") + who + " SAVE " + std::to_string(n);
  return table;
}

std::string bytesAfterSaving(const std::string& start, const GoalTable& table) {
  test::TempDisk disk;
  disk.write(kGoalFileName, start);
  FileTable files(disk.path());
  GoalFile(files).writeGoalTable(table);
  return disk.read(kGoalFileName);
}

pid_t startEditor(const std::filesystem::path& folder, char who) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  int failed = 0;
  for (int n = 1; n <= kSaves; ++n) {
    try {
      FileTable files(folder);
      GoalFile(files).writeGoalTable(tableOf(who, n));
    } catch (...) {
      ++failed;
    }
  }
  ::_exit(failed == 0 ? 0 : 1);
}

TEST(HardeningConcurrentGoalSaves, NeitherEditorLosesASaveNorTearsTheFile) {
  test::TempDisk disk;
  disk.addShippedFiles();
  const std::string shipped = disk.read(kGoalFileName);
  // Saving the whole table, every save has the same bytes outside the table: one per save.
  std::set<std::string> saves = {shipped};
  for (char who : {'A', 'B'})
    for (int n = 1; n <= kSaves; ++n) saves.insert(bytesAfterSaving(shipped, tableOf(who, n)));

  const pid_t a = startEditor(disk.path(), 'A');
  const pid_t b = startEditor(disk.path(), 'B');
  int torn = 0, looks = 0;
  for (;;) {
    int status = 0;
    const bool aRunning = ::waitpid(a, &status, WNOHANG) == 0;
    if (!aRunning) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save of editor A failed";
    }
    // Looking while they save: always one whole save.
    const std::string now = disk.read(kGoalFileName);
    ++looks;
    if (!saves.count(now)) ++torn;
    if (!aRunning) break;
  }
  int status = 0;
  ::waitpid(b, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save of editor B failed";

  EXPECT_EQ(torn, 0) << "of " << looks << " looks";
  const std::string last = disk.read(kGoalFileName);
  EXPECT_TRUE(last == bytesAfterSaving(shipped, tableOf('A', kSaves)) ||
              last == bytesAfterSaving(shipped, tableOf('B', kSaves)))
      << "the last file is neither editor's last save";
  for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
    EXPECT_FALSE(entry.path().filename().string().ends_with(kTemporarySuffix)) << entry.path();
}

}  // namespace
}  // namespace cobalt
