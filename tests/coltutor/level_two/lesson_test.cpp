// The level-two lessons as the menu starts them: the guided walk inside a whole run, the help
// path after three misses, and the stop dialog's save.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

// Runs the tutor program headless from a key script and checks what appears on the screen and what
// is left on the disk. runTutor adds a fixed random seed and sound off after the caller's
// settings, so a script meets the same problems on each run. The lesson tests first fill
// ZER100.DAT with 19 records of 39 zeros, then check the traced events, the hand-over to the next
// program and the saved records. The instruction test at the end needs no run and calls the text
// function directly.
RunResult runTutor(const TempDisk& disk, std::vector<std::string> sets, const std::string& keys) {
  RunOptions options;
  options.program = kColumnTutor;
  options.disk = disk.path();
  sets.insert(sets.end(), {"randomSeed=21", "soundOn=0"});
  options.sets = std::move(sets);
  options.keys = keys;
  return runHeadless(options);
}

// Text, row and column must all match, so a line printed in the wrong place counts as missing and
// one printed twice gives 2.
int printsAt(const RunResult& run, const std::string& text, int row, int col) {
  int n = 0;
  for (const auto& e : run.eventsOf("print"))
    if (e["text"] == text && e["row"] == row && e["col"] == col) ++n;
  return n;
}

TEST(LevelTwoLesson, StoppingInTheGuidedSetKeepsGuidedFirstAndSavesTheAdditionCounters) {
  TempDisk disk;
  disk.write("ZER100.DAT", std::string(39 * 19, '0'));
  const RunResult run = runTutor(disk, {"operation=+", "level=2", "guidedFirst=1"}, "<Esc>Y");
  // Ends the test when the run handed over to no other program, because the next lines dereference
  // the result.
  ASSERT_TRUE(run.chain());
  EXPECT_EQ((*run.chain())["to"], kPracticeMenu);
  EXPECT_EQ((*run.chain())["block"]["guidedFirst"], 1);
  EXPECT_EQ(printsAt(run, "FIRST DO THE ONE'S PLACE", 1, 8), 1);
  EXPECT_EQ(printsAt(run, "ANSWER?", 20, 28), 1);
  // The second number is drawn from the sign's cell left of the hundreds.
  bool signRow = false;
  for (const auto& e : run.eventsOf("big")) signRow |= e["x"] == 40 && e["y"] == 85 && std::string(e["text"])[0] == '+';
  EXPECT_TRUE(signRow);
  // Record 11 starts after 10 records of 39, and 26 more skips two slots of 13. Saved zeros are
  // padded with blanks, which tells them from the zeros written above.
  EXPECT_EQ(disk.read("ZER100.DAT").substr(10 * 39 + 26, 13), " 0   0    0  ");
}

TEST(LevelTwoLesson, ThreeMissesOnTheChildsOwnLeadIntoTheGuidedWalkAndCountOnlyTheFirst) {
  TempDisk disk;
  disk.write("ZER100.DAT", std::string(39 * 19, '0'));
  const RunResult run =
      runTutor(disk, {"operation=-", "level=2", "guidedFirst=0"}, "9999<Enter>9999<Enter>9999<Enter><Esc>Y");
  ASSERT_TRUE(run.chain());
  // The third miss leads to the help text instead of another try, so three misses print this
  // twice.
  EXPECT_EQ(printsAt(run, "TRY AGAIN", 22, 16), 2);
  EXPECT_EQ(printsAt(run, "LET ME HELP YOU.", 10, 12), 1);
  EXPECT_EQ(printsAt(run, "FIRST DO THE ONES PLACE", 1, 8), 1);
  // Level 2: right stays 0 in slot 2 cell 3, wrong 1 in slot 3 cell 1, right-aligned.
  const std::string record = disk.read("ZER100.DAT").substr(11 * 39, 39);
  EXPECT_EQ(record.substr(13 + 9, 4), "   0");
  EXPECT_EQ(record.substr(26, 4), "   1");
  EXPECT_EQ(record.substr(30, 9), "000000000");
}

TEST(LevelTwoLesson, DivisionAtLevelTwoRunsTheAdditionButSavesNothingWhenStopped) {
  TempDisk disk;
  disk.write("ZER100.DAT", std::string(39 * 19, '0'));
  const RunResult run = runTutor(disk, {"operation=/", "level=2", "guidedFirst=0"}, "0<Enter><Esc>Y");
  ASSERT_TRUE(run.chain());
  EXPECT_EQ(printsAt(run, "TRY AGAIN", 22, 16), 1);
  // The miss was counted in the run, but comparing the whole file shows that no counter reached
  // it. Even zero counters would show, since a save pads them with blanks.
  EXPECT_EQ(disk.read("ZER100.DAT"), std::string(39 * 19, '0'));
}

}  // namespace
}  // namespace cobalt::test

#include "coltutor/level_two/instruction.h"

namespace cobalt {
namespace {

TEST(LevelTwoInstruction, CentredOnThePlaceNameWithTheSectionsOwnPlural) {
  struct Case {
    int place;
    InstructionStyle style;
    int column;
    const char* text;
  };
  // In the addition rows the place name has its middle at column 23: ONE'S starts at 8 + 13 = 21,
  // HUNDRED'S at 7 + 12 = 19. The subtraction columns differ from these by 0, 1 and 1, so one
  // fixed shift cannot replace them.
  const Case cases[] = {
      {1, InstructionStyle::Addition, 8, "FIRST DO THE ONE'S PLACE"},
      {2, InstructionStyle::Addition, 9, "NEXT DO THE TEN'S PLACE"},
      {3, InstructionStyle::Addition, 7, "NEXT DO THE HUNDRED'S PLACE"},
      {1, InstructionStyle::Subtraction, 8, "FIRST DO THE ONES PLACE"},
      {2, InstructionStyle::Subtraction, 8, "NEXT DO THE TENS PLACE"},
      {3, InstructionStyle::Subtraction, 6, "NEXT DO THE HUNDREDS PLACE"},
  };
  for (const Case& c : cases) {
    const PlaceInstruction got = placeInstruction(c.place, c.style);
    EXPECT_EQ(got.column, c.column) << c.text;
    EXPECT_EQ(got.text, c.text);
  }
}

}  // namespace
}  // namespace cobalt
