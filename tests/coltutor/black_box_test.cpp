// The tutor as the menu sees it: started by the command line, it hands the block back.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

TEST(ColtutorBlackBox, StoppedInTheGuidedSetHandsBackGuidedFirstOneAndSavesTheCounters) {
  TempDisk disk;
  disk.write("ZER100.DAT", std::string(39 * 19, '0'));
  RunOptions options;
  options.program = "coltutor";
  options.disk = disk.path();
  options.sets = {"operation=-", "level=1", "guidedFirst=1", "randomSeed=3", "soundOn=0"};
  options.keys = "<Esc>x<Esc>Y";
  const RunResult result = runHeadless(options);
  EXPECT_EQ(result.exitCode, 0);
  const auto chain = result.chain();
  ASSERT_TRUE(chain);
  EXPECT_EQ((*chain)["to"], kPracticeMenu);
  EXPECT_EQ((*chain)["block"]["guidedFirst"], 1);
  EXPECT_EQ(result.screen[9].substr(9, 21), "OK. JUST A MINUTE ...");
  // Nothing was answered on the child's own: slot 2 of record 12 holds three zeros, left-aligned.
  EXPECT_EQ(disk.read("ZER100.DAT").substr(11 * 39 + 13, 13), " 0   0    0  ");
}

}  // namespace
}  // namespace cobalt::test
