// Whole programs run headless in several processes at once on one disk, started together:
// every save a run reports is kept. Twenty facts tests finishing at once keep twenty lines of
// history; four SHEETS printing at once leave four printouts, each notice naming its own file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "facttest/fact_test_brain.h"
#include "host/disk/file_io.h"
#include "host/disk/files.h"
#include "shared/records/results_history.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

// Children that wait at a gate until the test opens it, so that their work meets.
class Gate {
 public:
  Gate() {
    if (::pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Gate() {
    for (int fd : fds_)
      if (fd >= 0) ::close(fd);
  }
  // In a child: blocks until open() (the pipe's writing end closes).
  void wait() {
    ::close(fds_[1]);
    fds_[1] = -1;
    char byte = 0;
    while (::read(fds_[0], &byte, 1) < 0 && errno == EINTR) {
    }
  }
  void open() {
    ::close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2] = {-1, -1};
};

// Runs `work` in `count` child processes; each one's exit code, in order.
std::vector<int> runInChildren(int count, const std::function<int(int which)>& work, Gate& gate) {
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      int code = 99;
      try {
        code = work(i);
      } catch (...) {
      }
      ::_exit(code);
    }
    children.push_back(child);
  }
  gate.open();
  std::vector<int> codes;
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  return codes;
}

TEST(HardeningConcurrentRuns, TwentyFactsTestsFinishingAtOnceKeepTwentyLines) {
  constexpr int kTests = 20;
  test::TempDisk disk;
  disk.addShippedFiles();
  Gate gate;
  const auto codes = runInChildren(
      kTests,
      [&](int which) {
        test::FactTestBrain brain;
        bool waited = false;
        // Every child answers its last fact only once all of them are there.
        brain.custom = [&](const test::Screenful&, const test::Events&) -> std::string {
          if (brain.presentations.size() == 100 && !waited) {
            waited = true;
            gate.wait();
          }
          return "";
        };
        test::RunOptions options;
        options.program = "FACTTEST";
        options.disk = disk.path();
        options.sets = {"childName=CHILD" + std::to_string(which), "operation=+", "randomSeed=3", "soundOn=0"};
        const auto run = test::runDriven(options, [&brain](const test::Events& e) { return brain(e); });
        return run.exitCode == 0 && brain.results.size() == 25u ? 0 : 1;
      },
      gate);
  for (int i = 0; i < kTests; ++i) EXPECT_EQ(codes[i], 0) << "facts test " << i << " did not end well";

  FileTable files(disk.path());
  const HistoryRead read = readHistory(files);
  std::set<std::string> children;
  for (const auto& entry : read.entries) children.insert(entry.child);
  EXPECT_EQ(read.damagedLines, 0);
  EXPECT_EQ(read.entries.size(), static_cast<size_t>(kTests)) << "lines kept of " << kTests;
  EXPECT_EQ(children.size(), static_cast<size_t>(kTests));
  for (const auto& entry : fs::directory_iterator(disk.path()))
    EXPECT_FALSE(entry.path().filename().string().ends_with(kTemporarySuffix)) << entry.path();
}

TEST(HardeningConcurrentRuns, FourSheetsPrintingAtOnceLeaveFourPrintouts) {
  constexpr int kSheets = 4;
  test::TempDisk disk;
  test::TempDisk notices;  // what each run's notice said
  Gate gate;
  const auto codes = runInChildren(
      kSheets,
      [&](int which) {
        gate.wait();
        test::RunOptions options;
        options.program = "SHEETS";
        options.disk = disk.path();
        options.keys = "x3<Enter>";
        options.extraArgs = {"--printer", "pdf"};
        const auto run = test::runHeadless(options);
        const auto printed = run.eventsOf("printed");
        if (run.exitCode != 0 || printed.size() != 1) return 1;
        notices.write("notice" + std::to_string(which), printed[0].value("where", ""));
        return 0;
      },
      gate);
  std::set<std::string> named;
  for (int i = 0; i < kSheets; ++i) {
    EXPECT_EQ(codes[i], 0) << "SHEETS " << i << " did not end well";
    const std::string where = notices.read("notice" + std::to_string(i));
    ASSERT_TRUE(where.starts_with("SAVED TO ")) << where;
    const fs::path file = where.substr(9);
    named.insert(file.filename().string());
    EXPECT_GT(fs::exists(file) ? fs::file_size(file) : 0, 1000u) << "the notice names " << file;
  }
  EXPECT_EQ(named.size(), static_cast<size_t>(kSheets)) << "every notice names a file of its own";
  int printouts = 0;
  for (const auto& entry : fs::directory_iterator(disk.path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("PRINT") && name.ends_with(".PDF")) {
      ++printouts;
      EXPECT_EQ(test::readBytes(entry.path()).substr(0, 5), "%PDF-") << name;
    }
  }
  EXPECT_EQ(printouts, kSheets) << "printouts kept of " << kSheets;
}

}  // namespace
}  // namespace cobalt
