// F1, and H in the menus, show the keys that work wherever the child is, over the screen, and
// the screen comes back as it was; the key that ends the card is nobody's.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

RunResult practiceMenu(const std::string& keys) {
  TempDisk disk;
  disk.addShippedFiles();
  RunOptions options;
  options.program = kPracticeMenu;
  options.disk = disk.path();
  options.keys = keys;
  return runHeadless(options);
}

TEST(KeysHelp, F1ShowsTheKeysOverTheScreenUntilAKey) {
  const RunResult shown = practiceMenu("<F1>");
  const std::string card = shown.screenText();
  EXPECT_NE(card.find("THE KEYS THAT WORK HERE"), std::string::npos) << card;
  EXPECT_NE(card.find("F1   THESE KEYS"), std::string::npos);
  EXPECT_NE(card.find("PRESS A KEY TO GO ON"), std::string::npos);

  // The key that ends the card starts nothing: the menu is back as it was.
  const RunResult after = practiceMenu("<F1>F");
  const RunResult untouched = practiceMenu("");
  EXPECT_EQ(after.screen, untouched.screen);
  EXPECT_TRUE(after.eventsOf("chain").empty());
}

TEST(KeysHelp, HInAMenuShowsTheSameCard) {
  const RunResult shown = practiceMenu("H");
  EXPECT_NE(shown.screenText().find("THE KEYS THAT WORK HERE"), std::string::npos);
  // A program that binds F10 names it.
  TempDisk disk;
  disk.addShippedFiles();
  RunOptions goals;
  goals.program = kGoalEditor;
  goals.disk = disk.path();
  goals.keys = "<F1>";
  EXPECT_NE(runHeadless(goals).screenText().find("F10  STOP, AFTER A QUESTION"), std::string::npos);
}

}  // namespace
}  // namespace cobalt::test
