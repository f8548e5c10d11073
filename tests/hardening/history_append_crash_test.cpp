// An append to the results history killed at every point (kill -9 at each system call in
// turn): the history then reads as it was or with the whole new line, never with a torn line,
// a line twice or a lost one; the same for an append that moves the lines to the older file,
// which replaces both files as one set (an older file already there is never lost).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/disk/file_io.h"
#include "host/disk/files.h"
#include "shared/records/results_history.h"
#include "support/headless_run.h"
#include "support/killed_child.h"

namespace cobalt {
namespace {

using test::KillOutcome;

HistoryEntry testOn(const std::string& date, long seconds) {
  HistoryEntry e;
  e.date = date;
  e.time = "10:00:00";
  e.child = "ANN";
  e.seconds = seconds;
  e.factsAsked = 100;
  e.missedCount = 1;
  e.goalMaxMissed = 4;
  e.goalTime = "05:00";
  e.goalMet = true;
  e.missedFacts = {"7 + 8"};
  return e;
}

std::string fileOf(const std::vector<HistoryEntry>& entries) {
  std::string text = std::string(kHistoryHeader) + "\n";
  for (const auto& e : entries) text += historyLine(e) + "\n";
  return text;
}

struct AppendCase {
  const char* name;
  std::vector<HistoryEntry> older;    // RESULTS.OLD before the append
  std::vector<HistoryEntry> current;  // RESULTS.CSV before the append
  size_t limitBytes;
  // What a reader may find after a kill: each a whole history.
  std::vector<std::vector<HistoryEntry>> allowed;
  std::vector<HistoryEntry> finished;  // after the append ran to its end
};

const HistoryEntry kNew = testOn("2026-10-01", 999);

AppendCase plainAppend() {
  const std::vector<HistoryEntry> current = {testOn("2026-09-07", 300), testOn("2026-09-08", 280)};
  return {"Append", {}, current, kHistoryLimitBytes, {current, {current[0], current[1], kNew}},
          {current[0], current[1], kNew}};
}

AppendCase movingAppend() {
  const std::vector<HistoryEntry> older = {testOn("2026-09-01", 400)};
  const std::vector<HistoryEntry> current = {testOn("2026-09-07", 300), testOn("2026-09-08", 280)};
  const size_t limit = fileOf(current).size();  // full: the next line moves them
  return {"AppendThatMovesTheLines", older, current, limit,
          {{older[0], current[0], current[1]}, {current[0], current[1], kNew}},
          {current[0], current[1], kNew}};
}

class HistoryAppendKilled : public testing::TestWithParam<AppendCase> {};

TEST_P(HistoryAppendKilled, NeverLeavesATornLineNorLosesOne) {
  const AppendCase& c = GetParam();
  const auto layOut = [&c](const test::TempDisk& disk) {
    if (!c.older.empty()) disk.write(kOlderHistoryFileName, fileOf(c.older));
    disk.write(kHistoryFileName, fileOf(c.current));
  };
  const auto appendTo = [&c](const std::filesystem::path& folder) {
    return [&c, folder] {
      FileTable files(folder);
      appendHistory(files, kNew, c.limitBytes);
    };
  };
  bool finished = false, sawBefore = false, killedMidAppend = false;
  int stops = 0, lost = 0;
  for (; stops < 10000 && !finished; ++stops) {
    test::TempDisk disk;
    layOut(disk);
    const KillOutcome outcome = test::runKilledAtStop(appendTo(disk.path()), stops);
    if (outcome == KillOutcome::TraceRefused) GTEST_SKIP() << "this machine does not let a test trace its child";
    ASSERT_NE(outcome, KillOutcome::Failed) << "the append itself failed";
    finished = outcome == KillOutcome::Finished;

    // Before anything opens the folder again (which finishes a set and sweeps temporary files).
    for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
      const std::string name = entry.path().filename().string();
      if (name != kHistoryFileName && name != kOlderHistoryFileName) killedMidAppend = true;
    }
    FileTable files(disk.path());
    const HistoryRead read = readHistory(files);
    EXPECT_EQ(read.damagedLines, 0) << "killed at stop " << stops;
    bool allowed = false;
    for (const auto& history : c.allowed) allowed = allowed || read.entries == history;
    EXPECT_TRUE(allowed) << "killed at stop " << stops << ": " << read.entries.size() << " entries";
    if (read.entries == c.allowed.front()) sawBefore = true;
    if (finished) {
      EXPECT_EQ(read.entries, c.finished);
    }
    for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
      EXPECT_FALSE(entry.path().filename().string().ends_with(kTemporarySuffix)) << "left after reading, stop " << stops;
    if (!allowed) ++lost;
  }
  RecordProperty("kill_points", stops);
  RecordProperty("kill_points_losing_the_history", lost);
  EXPECT_EQ(lost, 0) << "of " << stops << " kill points, " << lost << " left neither the old history nor the new";
  EXPECT_TRUE(finished) << "the append never finished";
  EXPECT_TRUE(sawBefore);
  EXPECT_TRUE(killedMidAppend) << "no kill landed between a temporary file and its rename";
  EXPECT_GT(stops, 10) << "too few points to mean anything";
}

INSTANTIATE_TEST_SUITE_P(Hardening, HistoryAppendKilled, testing::Values(plainAppend(), movingAppend()),
                         [](const testing::TestParamInfo<AppendCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cobalt
