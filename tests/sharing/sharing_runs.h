#pragma once
// What the results-sharing tests share: whole driven facts tests and tutor sections on a disk,
// the package's commands run in process, and the per-user settings files they read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "facttest/fact_test_brain.h"
#include "shared/records/results_history.h"
#include "support/headless_run.h"

namespace cobalt::test {

namespace fs = std::filesystem;

inline constexpr const char* kSecret = "s3cret-never-shown-0451";

struct Command {
  int code = 0;
  std::string out, err;
};

inline Command cobalt(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = runCobalt(args, in, out, err);
  return {code, out.str(), err.str()};
}

inline void writeLrsConf(const TempHome& home, const std::string& text, fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
  fs::create_directories(home.configFolder());
  const fs::path file = home.configFolder() / "lrs.conf";
  std::ofstream(file) << text;
  fs::permissions(file, perms);
}

inline std::string confFor(const std::string& endpoint) {
  return "# the school's record store\nendpoint = " + endpoint + "\nkey = teacher\nsecret = " + kSecret + "\n";
}

// A whole facts test, driven: the first `missed` distinct facts are answered wrong once.
inline void driveFactTest(const fs::path& disk, const std::string& child, const std::string& operation, int missed,
                   int seconds, const std::string& clock) {
  FactTestBrain brain;
  if (seconds > 0) brain.atFirstProblem = {"advance " + std::to_string(seconds)};
  auto missedSoFar = std::make_shared<std::set<std::string>>();
  brain.wrongTries = [missed, missedSoFar](const std::string& problem, int presentation) {
    if (presentation == 0 && static_cast<int>(missedSoFar->size()) < missed && missedSoFar->insert(problem).second) return 1;
    return 0;
  };
  RunOptions options;
  options.program = "FACTTEST";
  options.disk = disk;
  options.sets = {"childName=" + child, "operation=" + operation, "randomSeed=5", "soundOn=0"};
  options.clock = clock;
  const RunResult run = runDriven(options, [&brain](const Events& e) { return brain(e); });
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
}

// A tutor section left through the stop dialog.
inline void driveTutorSection(const fs::path& disk, const std::string& child) {
  RunOptions options;
  options.program = "coltutor";
  options.disk = disk;
  options.sets = {"childName=" + child, "operation=-", "level=1", "guidedFirst=1", "randomSeed=3", "soundOn=0"};
  options.keys = "<Esc>x<Esc>Y";
  ASSERT_EQ(runHeadless(options).exitCode, 0);
}

inline std::vector<std::string> historyLines(const TempDisk& disk) {
  std::vector<std::string> lines;
  std::istringstream text(disk.read(kHistoryFileName));
  std::string line;
  while (std::getline(text, line))
    if (line != kHistoryHeader && !line.empty()) lines.push_back(line);
  return lines;
}

// A child's disk of the household (the per-user data folder's children/N), named in MESS.
inline fs::path householdDisk(const TempHome& home, int number, const std::string& name) {
  const fs::path folder = home.childFolder(number);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(fs::path(COBALT_SOURCE_DIR) / "data"))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
  std::fstream mess(folder / "MESS", std::ios::in | std::ios::out | std::ios::binary);
  mess.seekp(0);
  mess << (name + std::string(20, ' ')).substr(0, 20);
  return folder;
}

// class-folder.conf naming the folder and this device.
inline void writeClassFolderConf(const TempHome& home, const fs::path& folder, const std::string& device) {
  fs::create_directories(home.configFolder());
  std::ofstream(home.configFolder() / "class-folder.conf") << "folder = " << folder.string() << "\ndevice = " << device << "\n";
}

}  // namespace cobalt::test
