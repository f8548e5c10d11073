// The facts practice read aloud: its opening, each problem as words, the correction of a miss.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

TEST(DrillSpoken, TheOpeningTheProblemsAndTheCorrectionAreSaid) {
  TempDisk disk;
  disk.addShippedFiles();
  RunOptions options;
  options.program = kFactsPractice;
  options.disk = disk.path();
  options.sets = {"childName=ANN", "randomSeed=3"};
  options.extraArgs = {"--read-aloud", "all"};
  // On, then a wrong answer to the first problem (2 + 6), then the right one typed after it.
  options.keys = "5" "9<Enter>" "8<Enter>";
  std::vector<std::string> said;
  for (const auto& e : runHeadless(options).eventsOf("speak")) said.push_back(e["text"]);
  ASSERT_GE(said.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + 7),
            (std::vector<std::string>{"Ann, let's practise your facts.", "Addition facts, twenty of them today.",
                                      "You know zero of the one hundred.", "Touch any key to continue.",
                                      "two plus six", "Two plus six is eight. Type it, please.", "four plus nine"}));
}

}  // namespace
}  // namespace cobalt::test
