// Keys typed while a program is still drawing are dropped where it discards them; keys typed
// while it waits are read.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

bool printed(const test::RunResult& run, const std::string& text) {
  for (const auto& e : run.eventsOf("print"))
    if (e["text"].get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

TEST(TypedAhead, AnEscTypedBeforeTheAnnouncementAsksNeverStopsTheTest) {
  test::TempDisk disk;
  disk.addShippedFiles();
  const std::vector<std::string> sets = {"operation=+", "childName=ANN", "soundOn=0", "colourMap=colour"};
  // Typed ahead at the start: dropped by the announcement's wait; then Enter continues.
  auto ahead = test::runHeadless({.program = kFactTest, .disk = disk.path(), .keys = "<ahead><Esc></ahead><Enter>", .sets = sets});
  EXPECT_FALSE(printed(ahead, "DO YOU WANT TO STOP?"));
  EXPECT_TRUE(printed(ahead, "PROBLEMS LEFT"));
  // The same Esc typed when the announcement waits opens the stop dialog.
  auto waiting = test::runHeadless({.program = kFactTest, .disk = disk.path(), .keys = "<Esc>n", .sets = sets});
  EXPECT_TRUE(printed(waiting, "DO YOU WANT TO STOP?"));
  EXPECT_TRUE(printed(waiting, "PROBLEMS LEFT"));  // "n", then the test starts as after any key
}

TEST(TypedAhead, AScriptThatRunsOutEndsTheRunByItself) {
  test::TempDisk disk;
  disk.addShippedFiles();
  auto run = test::runHeadless({.program = kGoalEditor, .disk = disk.path(), .keys = "1"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.eventsOf("stalled").size(), 1u);
  EXPECT_EQ(run.events.back()["ev"], "end");
  EXPECT_EQ(disk.read("ZER100.DAT"), test::readBytes(std::filesystem::path(COBALT_SOURCE_DIR) / "data" / "ZER100.DAT"));
}

}  // namespace
}  // namespace cobalt
